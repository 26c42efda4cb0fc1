"""An app's images, videos and external APIs (Q21-Q29, U2, U3, D2)."""

import media
import routes
import scope
from params import Params
from reply import BAD_RESOURCE_INFO, WRONG_PARAMETER, Refusal
from store import now

IMAGE = "image"
VIDEO = "video"


def _next_resource_number(store, project_seq: int) -> int:
    """resourceNumbers are unique within an app across all its resources."""
    (number,) = store.one("SELECT next_resource_number FROM projects WHERE project_seq = ?",
                          (project_seq,))
    store.run("UPDATE projects SET next_resource_number = ? WHERE project_seq = ?",
              (number + 1, project_seq))
    return number


def _list(store, p: Params, kind: str):
    project_seq = scope.project(store, p)
    return [list(r) for r in store.all(
        "SELECT resource_seq, resource_number, name, description, url FROM resources "
        "WHERE project_seq = ? AND kind = ? ORDER BY resource_seq", (project_seq, kind))]


def _save(store, p: Params, content, kind: str):
    project_seq = scope.project(store, p)
    resolution = p.num("pResolution")
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDescription", limit=255)
    ext = media.extension_of(p.text("pFileName", required=True))
    media.require_bytes(content)
    number = _next_resource_number(store, project_seq)
    seq = store.run("INSERT INTO resources(project_seq, kind, resource_number, name, description, "
                    "resolution, modified) VALUES(?, ?, ?, ?, ?, ?, ?)",
                    (project_seq, kind, number, name, description, resolution, now()))
    media.keep(store, "resources", seq, "res/%s/%d/%d%s" % (kind, project_seq, seq, ext), content)
    return [[seq]]


def _delete(store, p: Params, kind: str):
    project_seq = scope.project(store, p)
    seq = p.num("pResourceSeq")
    number = p.num("pResourceNumber")
    if not store.one("SELECT 1 FROM resources WHERE resource_seq = ? AND resource_number = ? "
                     "AND project_seq = ? AND kind = ?", (seq, number, project_seq, kind)):
        raise Refusal(BAD_RESOURCE_INFO)
    store.run("DELETE FROM resources WHERE resource_seq = ?", (seq,))
    store.delete_file("resources", seq)
    return []


@routes.query("/API/API_RESOURCE_IMAGE_LIST.asp")
def image_list(store, p):
    return _list(store, p, IMAGE)


@routes.query("/API/API_RESOURCE_VIDEO_LIST.asp")
def video_list(store, p):
    return _list(store, p, VIDEO)


@routes.upload("/API/API_RESOURCE_IMAGE_SAVE.asp")
def image_save(store, p, content):
    return _save(store, p, content, IMAGE)


@routes.upload("/API/API_RESOURCE_VIDEO_SAVE.asp")
def video_save(store, p, content):
    return _save(store, p, content, VIDEO)


@routes.query("/API/API_RESOURCE_IMAGE_DELETE.asp")
def image_delete(store, p):
    return _delete(store, p, IMAGE)


@routes.query("/API/API_RESOURCE_VIDEO_DELETE.asp")
def video_delete(store, p):
    return _delete(store, p, VIDEO)


@routes.download("/API/API_RESOURCE_VIDEO_LOAD.asp")
def video_load(store, p: Params):
    project_seq = scope.project(store, p)
    row = store.one("SELECT resource_seq, modified FROM resources WHERE resource_seq = ? "
                    "AND project_seq = ? AND kind = ?", (p.num("pResourceSeq"), project_seq, VIDEO))
    return ("resources", row[0], row[1]) if row else None


@routes.query("/API/API_RESOURCE_EXTERNAL_API_LIST.asp")
def external_api_list(store, p: Params):
    project_seq = scope.project(store, p)
    return [list(r) for r in store.all(
        "SELECT resource_seq, resource_number, name, description, server_ip, port, url, params "
        "FROM external_apis WHERE project_seq = ? ORDER BY resource_seq", (project_seq,))]


@routes.query("/API/API_RESOURCE_EXTERNAL_API_CREATE.asp")
def external_api_create(store, p: Params):
    project_seq = scope.project(store, p)
    name = p.text("pName", limit=47, required=True)
    description = p.text("pDescription", limit=255)
    server_ip = p.text("pExternalServerIP", limit=19, required=True)
    port = p.num("pExternalServerPort")
    url = p.text("pURL", limit=255, required=True)
    params = p.text("pParam", limit=255)
    method = p.num("pMethod")
    if port <= 0:
        raise Refusal(WRONG_PARAMETER, "port")
    number = _next_resource_number(store, project_seq)
    seq = store.run("INSERT INTO external_apis(project_seq, resource_number, name, description, "
                    "server_ip, port, url, params, method) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    (project_seq, number, name, description, server_ip, port, url, params, method))
    return [[seq]]


@routes.query("/API/API_RESOURCE_EXTERNAL_API_DELETE.asp")
def external_api_delete(store, p: Params):
    project_seq = scope.project(store, p)
    seq = p.num("pResourceSeq")
    number = p.num("pResourceNumber")
    if not store.one("SELECT 1 FROM external_apis WHERE resource_seq = ? AND resource_number = ? "
                     "AND project_seq = ?", (seq, number, project_seq)):
        raise Refusal(BAD_RESOURCE_INFO)
    store.run("DELETE FROM external_apis WHERE resource_seq = ?", (seq,))
    return []
