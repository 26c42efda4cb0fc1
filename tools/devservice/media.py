"""Stored media files: their urls, their extensions and serving them."""

import re

from reply import (NOT_FOUND, NOT_MODIFIED, WRONG_PARAMETER, Refusal, file_response,
                   parse_http_date)

_EXTENSION = re.compile(r"\.[A-Za-z0-9]{1,10}")

# Every url the service hands out, with the table its file belongs to.
URL_TABLES = (("resources", "resource_seq"),
              ("template_images", "image_seq"),
              ("template_resources", "resource_seq"))


def extension_of(file_name: str) -> str:
    """The extension (dot included) of an uploaded file's name.

    Urls end in it and hold only ASCII letters, digits, '/', '.', '-' and
    '_', so a name whose extension is anything else is refused.
    """
    base = re.split(r"[\\/]", file_name)[-1]
    dot = base.rfind(".")
    ext = base[dot:] if dot >= 0 else ""
    if not _EXTENSION.fullmatch(ext):
        raise Refusal(WRONG_PARAMETER, "file name without a usable extension")
    return ext


def require_bytes(content):
    # A download of 0 bytes is a failure for the client, so no empty file is kept.
    if not content:
        raise Refusal(WRONG_PARAMETER, "no file bytes")
    return content


def keep(store, table: str, seq: int, url: str, content: bytes):
    """Writes a row's file and gives the row its url (built from numbers only)."""
    store.write_file(table, seq, content)
    key = dict(URL_TABLES)[table]
    store.run("UPDATE " + table + " SET url = ? WHERE " + key + " = ?", (url, seq))


def find_by_url(store, url: str):
    """(table, seq, modified) of the file listed under exactly this url, or None."""
    for table, key in URL_TABLES:
        row = store.one("SELECT " + key + ", modified FROM " + table + " WHERE url = ? AND url <> ''",
                        (url,))
        if row:
            return table, row[0], row[1]
    return None


def serve(store, found, if_modified_since):
    """The download answer for a found file: 200 with the bytes, 304, or 404."""
    if not found:
        return NOT_FOUND
    table, seq, modified = found
    if if_modified_since is not None:
        since = parse_http_date(if_modified_since)
        if since is not None and modified <= since:
            return NOT_MODIFIED
    data = store.read_file(table, seq)
    if not data:
        return NOT_FOUND
    return file_response(data, modified)
