"""Apps and their versions (Q4-Q11)."""

import routes
import scope
from params import Params
from reply import (PROJECT_DEPLOYED, PROJECT_NAME_EXISTS, VERSION_EXISTS,
                   WRONG_PARAMETER, Refusal)
from store import now_text

_APP_COLUMNS = "project_seq, name, description, basic_resolution"

# Q8 layout: seq, version, description, app seq, isDeploy, live UI count,
# creation time, start page, update method, isGPS. Cells 3, 5 and 6 are kept
# but unused by the designer; these are the values the service shows.
_VERSION_SELECT = (
    "SELECT v.version_seq, v.version, v.description, v.project_seq, v.is_deploy, "
    "(SELECT COUNT(*) FROM uis u WHERE u.version_seq = v.version_seq AND u.live = 1), "
    "v.created, v.start_page, v.update_method, v.is_gps FROM versions v ")


def _app_row(store, project_seq):
    return list(store.one("SELECT " + _APP_COLUMNS + " FROM projects WHERE project_seq = ?",
                          (project_seq,)))


def _check_name_free(store, admin_seq, name, project_seq=-1):
    if store.one("SELECT 1 FROM projects WHERE admin_seq = ? AND name = ? AND project_seq <> ?",
                 (admin_seq, name, project_seq)):
        raise Refusal(PROJECT_NAME_EXISTS)


@routes.query("/API/API_PROJECT_LIST.asp")
def app_list(store, p: Params):
    admin_seq = scope.account(store, p)
    return [list(r) for r in store.all(
        "SELECT " + _APP_COLUMNS + " FROM projects WHERE admin_seq = ? ORDER BY project_seq",
        (admin_seq,))]


@routes.query("/API/API_PROJECT_CREATE.asp")
def app_create(store, p: Params):
    admin_seq = scope.account(store, p)
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDescription", limit=255)
    resolution = p.num("pBasicResoultion")
    if not store.one("SELECT 1 FROM resolutions WHERE code = ?", (resolution,)):
        raise Refusal(WRONG_PARAMETER, "unknown resolution")
    _check_name_free(store, admin_seq, name)
    project_seq = store.run("INSERT INTO projects(admin_seq, name, description, basic_resolution) "
                            "VALUES(?, ?, ?, ?)", (admin_seq, name, description, resolution))
    return [_app_row(store, project_seq)]


@routes.query("/API/API_PROJECT_UPDATE.asp")
def app_update(store, p: Params):
    project_seq = scope.project(store, p)
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDescription", limit=255)
    _check_name_free(store, p.num("pAdminSeq"), name, project_seq)
    store.run("UPDATE projects SET name = ?, description = ? WHERE project_seq = ?",
              (name, description, project_seq))
    return []


@routes.query("/API/API_PROJECT_DELETE.asp")
def app_delete(store, p: Params):
    # Deleting a whole app is allowed even with a deployed version: every new
    # app starts with a deployed 0.1, so refusing would make apps undeletable.
    project_seq = scope.project(store, p)
    for (resource_seq,) in store.all("SELECT resource_seq FROM resources WHERE project_seq = ?",
                                     (project_seq,)):
        store.delete_file("resources", resource_seq)
    for (version_seq,) in store.all("SELECT version_seq FROM versions WHERE project_seq = ?",
                                    (project_seq,)):
        _delete_version_rows(store, version_seq)
    store.run("DELETE FROM board_columns WHERE board_seq IN "
              "(SELECT board_seq FROM boards WHERE project_seq = ?)", (project_seq,))
    for table in ("boards", "resources", "external_apis", "global_variables", "projects"):
        store.run("DELETE FROM " + table + " WHERE project_seq = ?", (project_seq,))
    return []


def _delete_version_rows(store, version_seq):
    store.run("DELETE FROM documents WHERE ui_seq IN (SELECT ui_seq FROM uis WHERE version_seq = ?)",
              (version_seq,))
    store.run("DELETE FROM uis WHERE version_seq = ?", (version_seq,))
    store.run("DELETE FROM versions WHERE version_seq = ?", (version_seq,))


@routes.query("/API/API_PROJECT_VERSION_LIST.asp")
def version_list(store, p: Params):
    project_seq = scope.project(store, p)
    return [list(r) for r in store.all(_VERSION_SELECT + "WHERE v.project_seq = ? "
                                       "ORDER BY v.version_seq", (project_seq,))]


@routes.query("/API/API_PROJECT_VERSION_CREATE.asp")
def version_create(store, p: Params):
    project_seq = scope.project(store, p)
    version = p.text("pVersion", limit=15, required=True)
    description = p.text("pDescription", limit=255)
    is_deploy = p.flag("pIsDeploy")
    is_pay = p.flag("pIsPay")
    if store.one("SELECT 1 FROM versions WHERE project_seq = ? AND version = ?",
                 (project_seq, version)):
        raise Refusal(VERSION_EXISTS)
    version_seq = store.run(
        "INSERT INTO versions(project_seq, version, description, is_deploy, is_pay, created) "
        "VALUES(?, ?, ?, ?, ?, ?)", (project_seq, version, description, is_deploy, is_pay, now_text()))
    return [list(store.one(_VERSION_SELECT + "WHERE v.version_seq = ?", (version_seq,)))]


@routes.query("/API/API_PROJECT_VERSION_UPDATE.asp")
def version_update(store, p: Params):
    project_seq = scope.project(store, p)
    version_seq = scope.version(store, p, project_seq)
    values = (p.text("pDescription", limit=255), p.num("pStartPage"), p.num("pUpdateMethod"),
              p.flag("pIsGPS"), p.flag("pIsDeploy"), p.flag("pIsPay"),
              p.text("pClientID", limit=63), p.text("pMerchantName", limit=63), version_seq)
    store.run("UPDATE versions SET description = ?, start_page = ?, update_method = ?, is_gps = ?, "
              "is_deploy = ?, is_pay = ?, client_id = ?, merchant_name = ? WHERE version_seq = ?",
              values)
    return []


@routes.query("/API/API_PROJECT_VERSION_DELETE.asp")
def version_delete(store, p: Params):
    # A deployed version has to be withdrawn (Q10 with pIsDeploy=N) first.
    project_seq = scope.project(store, p)
    version_seq = scope.version(store, p, project_seq)
    if store.one("SELECT is_deploy FROM versions WHERE version_seq = ?", (version_seq,))[0] == "Y":
        raise Refusal(PROJECT_DEPLOYED)
    _delete_version_rows(store, version_seq)
    return []
