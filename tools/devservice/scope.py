"""The checks that scope every call to an account, an app, a version and a UI."""

from params import Params
from reply import BAD_PROJECT_INFO, NO_PERMISSION, NOT_EXIST, WRONG_PARAMETER, Refusal


def account(store, p: Params):
    """The account of pAdminSeq; an unknown one is a wrong parameter."""
    admin_seq = p.num("pAdminSeq")
    row = store.one("SELECT admin_seq FROM accounts WHERE admin_seq = ?", (admin_seq,))
    if not row:
        raise Refusal(WRONG_PARAMETER, "unknown pAdminSeq")
    return admin_seq


def project(store, p: Params) -> int:
    """pProjectSeq, checked to be an app of pAdminSeq's account."""
    admin_seq = account(store, p)
    project_seq = p.num("pProjectSeq")
    row = store.one("SELECT admin_seq FROM projects WHERE project_seq = ?", (project_seq,))
    if not row:
        raise Refusal(BAD_PROJECT_INFO, "unknown pProjectSeq")
    if row[0] != admin_seq:
        raise Refusal(NO_PERMISSION, "app of another account")
    return project_seq


def version(store, p: Params, project_seq: int) -> int:
    """pProjectVersionSeq, checked to be a version of the app."""
    version_seq = p.num("pProjectVersionSeq")
    if not store.one("SELECT 1 FROM versions WHERE version_seq = ? AND project_seq = ?",
                     (version_seq, project_seq)):
        raise Refusal(BAD_PROJECT_INFO, "unknown pProjectVersionSeq")
    return version_seq


def live_ui(store, version_seq: int, ui_seq: int):
    """The row of a live UI of the version; one that does not exist is a 122."""
    row = store.one("SELECT ui_seq, ui_number, name, kind FROM uis "
                    "WHERE ui_seq = ? AND version_seq = ? AND live = 1", (ui_seq, version_seq))
    if not row:
        raise Refusal(NOT_EXIST, "unknown UI")
    return row
