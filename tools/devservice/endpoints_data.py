"""An app's global variables and its boards (tables) with their columns
(Q31, Q32, Q34-Q36, Q46, Q47)."""

import routes
import scope
from codec import cp949_len
from params import Params
from reply import NOT_EXIST, WRONG_PARAMETER, Refusal

VARIABLE_TYPES = ("String", "File")
VARIABLE_TEXT_LIMIT = 55
MAX_COLUMNS = 30
TABLE_NAME_LIMIT = 259   # characters
COLUMN_TEXT_LIMIT = 63


def unpack_variables(packed: str):
    """[(type, name, value)] from `type,name,value,` repeated.

    Commas inside values are not escaped by the client. When the texts do
    not fall into clean threes, a value runs on over commas up to the next
    known type word that still leaves a whole variable after it.
    """
    if packed == "":
        return []
    if not packed.endswith(","):
        raise Refusal(WRONG_PARAMETER, "packed variables without their last comma")
    tokens = packed[:-1].split(",")
    if len(tokens) % 3 == 0 and all(t in VARIABLE_TYPES for t in tokens[0::3]):
        found = [tuple(tokens[i:i + 3]) for i in range(0, len(tokens), 3)]
    else:
        found = []
        i = 0
        while i < len(tokens):
            if i + 2 >= len(tokens):
                raise Refusal(WRONG_PARAMETER, "a variable without its value")
            j = i + 3
            while j < len(tokens) and not (tokens[j] in VARIABLE_TYPES and len(tokens) - j >= 3):
                j += 1
            found.append((tokens[i], tokens[i + 1], ",".join(tokens[i + 2:j])))
            i = j
    for variable in found:
        if any(cp949_len(t) > VARIABLE_TEXT_LIMIT for t in variable) or variable[1] == "":
            raise Refusal(WRONG_PARAMETER, "variable text")
    return found


def unpack_columns(info: str):
    """[(name, type)] from `name|type` joined by ','; empty for no columns."""
    if info == "":
        return []
    columns = []
    for item in info.split(","):
        name, bar, kind = item.rpartition("|")
        if not bar or not name or not kind:
            raise Refusal(WRONG_PARAMETER, "column info")
        if cp949_len(name) > COLUMN_TEXT_LIMIT or cp949_len(kind) > COLUMN_TEXT_LIMIT:
            raise Refusal(WRONG_PARAMETER, "column text")
        columns.append((name, kind))
    if len(columns) > MAX_COLUMNS:
        raise Refusal(WRONG_PARAMETER, "too many columns")
    return columns


def _table_name(p: Params) -> str:
    name = p.text("pTableName", required=True)
    if len(name) > TABLE_NAME_LIMIT:
        raise Refusal(WRONG_PARAMETER, "table name too long")
    return name


@routes.query("/API/API_RESOURCE_GLOBAL_VARIABLES_LOAD.asp")
def variables_load(store, p: Params):
    project_seq = scope.project(store, p)
    return [list(r) for r in store.all("SELECT type, name, value FROM global_variables "
                                       "WHERE project_seq = ? ORDER BY position", (project_seq,))]


@routes.query("/API/API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp")
def variables_save(store, p: Params):
    project_seq = scope.project(store, p)
    p.text("pName")
    p.text("pDescription")
    variables = unpack_variables(p.text("pGlobalVariable"))
    store.run("DELETE FROM global_variables WHERE project_seq = ?", (project_seq,))
    store.db.executemany("INSERT INTO global_variables(project_seq, position, type, name, value) "
                         "VALUES(?, ?, ?, ?, ?)",
                         [(project_seq, i, *variable) for i, variable in enumerate(variables)])
    return [[len(variables)]]


def _boards(store, p: Params):
    project_seq = scope.project(store, p)
    return [list(r) for r in store.all("SELECT board_seq, name FROM boards WHERE project_seq = ? "
                                       "ORDER BY board_seq", (project_seq,))]


@routes.query("/API/API_TABLE_LIST.asp")
def table_list(store, p: Params):
    return _boards(store, p)


@routes.query("/API/TemplateUseTableList.asp")
def tables_in_use(store, p: Params):
    return _boards(store, p)


def board_columns(store, board_seq: int):
    return store.all("SELECT name, type FROM board_columns WHERE board_seq = ? ORDER BY position",
                     (board_seq,))


@routes.query("/API/API_BOARD_COLUNM2.asp")
def column_list(store, p: Params):
    # The call names a board by its seq alone; there is no account to scope it by.
    board_seq = p.num("pBoardSeq")
    if not store.one("SELECT 1 FROM boards WHERE board_seq = ?", (board_seq,)):
        raise Refusal(NOT_EXIST)
    cells = [text for column in board_columns(store, board_seq) for text in column]
    return [cells] if cells else []


@routes.query("/API/TemplateCreateDB.asp")
def table_create(store, p: Params):
    project_seq = scope.project(store, p)
    name = _table_name(p)
    columns = unpack_columns(p.text("pColumnInfo"))
    if store.one("SELECT 1 FROM boards WHERE project_seq = ? AND name = ?", (project_seq, name)):
        raise Refusal(WRONG_PARAMETER, "table name taken")
    board_seq = store.run("INSERT INTO boards(project_seq, name) VALUES(?, ?)", (project_seq, name))
    for position, (column, kind) in enumerate(columns):
        store.run("INSERT INTO board_columns(board_seq, position, name, type) VALUES(?, ?, ?, ?)",
                  (board_seq, position, column, kind))
    return [[board_seq]]


@routes.query("/API/TemplateDeleteDB.asp")
def table_delete(store, p: Params):
    project_seq = scope.project(store, p)
    name = _table_name(p)
    row = store.one("SELECT board_seq FROM boards WHERE project_seq = ? AND name = ?",
                    (project_seq, name))
    if not row:
        raise Refusal(NOT_EXIST)
    store.run("DELETE FROM board_columns WHERE board_seq = ?", (row[0],))
    store.run("DELETE FROM boards WHERE board_seq = ?", (row[0],))
    return []
