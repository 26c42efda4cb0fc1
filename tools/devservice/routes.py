"""The table of endpoints by path, filled in by the endpoints_* modules."""

QUERIES = {}    # path -> fn(store, params) -> rows
UPLOADS = {}    # path -> fn(store, params, content) -> rows
DOWNLOADS = {}  # path -> fn(store, params) -> (bytes, modified) or None


def query(path):
    def register(fn):
        QUERIES[path] = fn
        return fn
    return register


def upload(path):
    def register(fn):
        UPLOADS[path] = fn
        return fn
    return register


def download(path):
    def register(fn):
        DOWNLOADS[path] = fn
        return fn
    return register
