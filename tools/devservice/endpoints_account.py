"""Sign-in, sign-up, the update check's file list and the resolution list (Q1-Q3, Q19)."""

import re

import routes
from params import Params
from reply import UNREGISTERED_USER, WRONG_PARAMETER, WRONG_PASSWORD, Refusal

ALL_FLAGS = "Y" * 24
DEFAULT_KIND = "C"
_MD5_HEX = re.compile(r"[0-9a-fA-F]{32}")


def create_account(store, login_id: str, pw_md5: str, name: str, company: str, phone: str) -> int:
    """A new account of kind C with every feature flag set; a taken id is a 111."""
    if not _MD5_HEX.fullmatch(pw_md5):
        raise Refusal(WRONG_PARAMETER, "password is not an MD5 digest")
    if store.one("SELECT 1 FROM accounts WHERE login_id = ?", (login_id,)):
        raise Refusal(WRONG_PARAMETER, "id taken")
    return store.run("INSERT INTO accounts(login_id, pw_md5, name, company, phone, flags, kind) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?)",
                     (login_id, pw_md5.lower(), name, company, phone, ALL_FLAGS, DEFAULT_KIND))


def check_sign_in(store, login_id: str, pw_md5: str):
    """The account row of a correct id and digest, else the refusal code."""
    row = store.one("SELECT admin_seq, pw_md5, name, company, phone, flags, kind "
                    "FROM accounts WHERE login_id = ?", (login_id,))
    if not row:
        raise Refusal(UNREGISTERED_USER)
    if row[1] != pw_md5.lower():
        raise Refusal(WRONG_PASSWORD)
    return row


@routes.query("/API/API_AUTH.asp")
def sign_in(store, p: Params):
    login_id = p.text("pID", required=True)
    pw_md5 = p.text("pPW", required=True)
    admin_seq, _, name, company, phone, flags, kind = check_sign_in(store, login_id, pw_md5)
    return [[admin_seq, name, company, *flags.ljust(24, "N")[:24], kind, phone]]


@routes.query("/API/API_USER_CREATE.asp")
def sign_up(store, p: Params):
    company = p.text("pCompanyName", limit=255, required=True)
    phone = p.text("pCompanyPhone", limit=49, required=True)
    login_id = p.text("pAdminID", limit=49, required=True)
    pw_md5 = p.text("pAdminPW", required=True)
    name = p.text("pAdminName", limit=49, required=True)
    create_account(store, login_id, pw_md5, name, company, phone)
    return []


@routes.query("/API/API_VERSION_CONTROL.asp")
def program_files(store, p: Params):
    return [list(r) for r in store.all(
        "SELECT file_name, size, version, base_url FROM program_files ORDER BY seq")]


@routes.query("/API/API_RESOLUTION_LIST.asp")
def resolutions(store, p: Params):
    return [list(r) for r in store.all(
        "SELECT code, width, height, status_bar, name FROM resolutions ORDER BY code")]
