"""Screens and folders of a version, and the screen documents (Q12-Q18, U1)."""

import routes
import scope
from codec import holds_framing_bytes, to_cp949
from params import Params
from reply import UI_NAME_EXISTS, WRONG_PARAMETER, Refusal
from store import now

_UI_COLUMNS = "ui_seq, ui_number, name, description, kind, depth, parent_ui_number"


def _scoped_version(store, p: Params) -> int:
    project_seq = scope.project(store, p)
    return scope.version(store, p, project_seq)


def _scoped_ui(store, p: Params, field: str = "pUISeq"):
    """(versionSeq, UI row) of the live UI that the call names."""
    version_seq = _scoped_version(store, p)
    return version_seq, scope.live_ui(store, version_seq, p.num(field))


def _check_name_free(store, version_seq, name, ui_seq=-1):
    if store.one("SELECT 1 FROM uis WHERE version_seq = ? AND name = ? AND live = 1 "
                 "AND ui_seq <> ?", (version_seq, name, ui_seq)):
        raise Refusal(UI_NAME_EXISTS)


@routes.query("/API/API_UI_LIST.asp")
def ui_list(store, p: Params):
    version_seq = _scoped_version(store, p)
    return [list(r) for r in store.all("SELECT " + _UI_COLUMNS + " FROM uis "
                                       "WHERE version_seq = ? AND live = 1 ORDER BY ui_seq",
                                       (version_seq,))]


@routes.query("/API/API_UI_CREATE.asp")
def ui_create(store, p: Params):
    version_seq = _scoped_version(store, p)
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDescription", limit=255)
    kind = p.flag("pKind", allowed=("V", "F"))
    depth = p.num("pDepth")
    parent = p.num("pParentUiNumber")
    _check_name_free(store, version_seq, name)
    # uiNumbers are never reused within a version, so a page move or start
    # page that named a deleted screen cannot land on a new one.
    (last,) = store.one("SELECT COALESCE(MAX(ui_number), 0) FROM uis WHERE version_seq = ?",
                        (version_seq,))
    ui_seq = store.run("INSERT INTO uis(version_seq, ui_number, name, description, kind, depth, "
                       "parent_ui_number) VALUES(?, ?, ?, ?, ?, ?, ?)",
                       (version_seq, last + 1, name, description, kind, depth, parent))
    return [list(store.one("SELECT " + _UI_COLUMNS + " FROM uis WHERE ui_seq = ?", (ui_seq,)))]


@routes.query("/API/API_UI_DELETE.asp")
def ui_delete(store, p: Params):
    _, row = _scoped_ui(store, p)
    ui_seq = row[0]
    if row[1] != p.num("pUiNumber"):
        raise Refusal(WRONG_PARAMETER, "pUiNumber is not that UI's")
    store.run("UPDATE uis SET live = 0 WHERE ui_seq = ?", (ui_seq,))
    store.run("DELETE FROM documents WHERE ui_seq = ?", (ui_seq,))
    return []


@routes.query("/API/API_UI_UPDATE.asp")
def ui_update(store, p: Params):
    version_seq, (ui_seq, *_) = _scoped_ui(store, p)
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDescription", limit=255)
    _check_name_free(store, version_seq, name, ui_seq)
    store.run("UPDATE uis SET name = ?, description = ? WHERE ui_seq = ?", (name, description, ui_seq))
    return []


@routes.query("/API/API_UI_UPDATE_MOVE.asp")
def ui_move(store, p: Params):
    _, (ui_seq, *_) = _scoped_ui(store, p)
    store.run("UPDATE uis SET depth = ?, parent_ui_number = ? WHERE ui_seq = ?",
              (p.num("pDepth"), p.num("pParentUiNumber"), ui_seq))
    return []


@routes.query("/API/API_UI_RESOLUTION_LIST.asp")
def ui_resolutions(store, p: Params):
    _, (ui_seq, *_) = _scoped_ui(store, p)
    return [[code] for (code,) in store.all(
        "SELECT resolution FROM documents WHERE ui_seq = ? ORDER BY resolution", (ui_seq,))]


@routes.query("/API/API_UI_LOAD.asp")
def ui_load(store, p: Params):
    _, (ui_seq, *_) = _scoped_ui(store, p)
    resolution = p.num("pResolution")
    row = store.one("SELECT body FROM documents WHERE ui_seq = ? AND resolution = ?",
                    (ui_seq, resolution))
    if not row:
        return []  # never saved for this resolution
    # Stored as uploaded (UTF-8); the designer reads the load as CP949.
    return [[to_cp949(bytes(row[0]).decode("utf-8"))]]


@routes.upload("/API/API_UI_SAVE.asp")
def ui_save(store, p: Params, content):
    _, (ui_seq, *_) = _scoped_ui(store, p, "pUiSeq")
    resolution = p.num("pResolution")
    if content is None:
        raise Refusal(WRONG_PARAMETER, "no document")
    # A document a load could not carry back intact is refused now, while
    # the designer still holds it, rather than cut or garbled later.
    if holds_framing_bytes(content):
        raise Refusal(WRONG_PARAMETER, "document holds framing bytes")
    try:
        content.decode("utf-8")
    except UnicodeDecodeError:
        raise Refusal(WRONG_PARAMETER, "document is not UTF-8") from None
    store.run("INSERT INTO documents(ui_seq, resolution, body, saved) VALUES(?, ?, ?, ?) "
              "ON CONFLICT(ui_seq, resolution) DO UPDATE SET body = excluded.body, "
              "saved = excluded.saved", (ui_seq, resolution, content, now()))
    return []
