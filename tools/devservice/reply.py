"""The bytes the service answers with: DBReply bodies and HTTP heads."""

import email.utils

from codec import sanitize_cell, to_cp949

# Service result codes (sent as the code of a reply without rows).
OK = 0
UNREGISTERED_USER = 100
WRONG_PASSWORD = 101
WRONG_PARAMETER = 111
BAD_PROJECT_INFO = 112
BAD_RESOURCE_INFO = 113
RESOURCE_IN_USE = 114
NO_SERVICE = 121
NOT_EXIST = 122
NO_PERMISSION = 131
VERSION_EXISTS = 132
PROJECT_DEPLOYED = 133
UI_NAME_EXISTS = 134
PROJECT_NAME_EXISTS = 135
SERVICE_NOT_OPEN = 11121


class Refusal(Exception):
    """Raised by an endpoint to answer with a result code and no rows."""

    def __init__(self, code: int, why: str = ""):
        super().__init__(f"{code} {why}".strip())
        self.code = code


def cell_bytes(value) -> bytes:
    if isinstance(value, bytes):
        raw = value
    elif isinstance(value, bool):
        raw = b"Y" if value else b"N"
    elif isinstance(value, int):
        raw = b"%d" % value
    elif value is None:
        raw = b""
    else:
        raw = to_cp949(str(value))
    return sanitize_cell(raw)


def db_reply(code: int = OK, rows=()) -> bytes:
    """`\\r\\n<code>\\x02\\x03` followed by each row's cells, each cell + 0x02, each row + 0x03."""
    rows = list(rows)
    if rows:
        width = len(rows[0])
        if width == 0 or any(len(r) != width for r in rows):
            raise ValueError("every row must have as many cells as row 0")
    out = bytearray(b"\r\n%d\x02\x03" % code)
    for row in rows:
        for cell in row:
            out += cell_bytes(cell)
            out += b"\x02"
        out += b"\x03"
    return bytes(out)


def query_response(body: bytes) -> bytes:
    head = (b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
            b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body))
    return head + body


def http_date(seconds: int) -> str:
    """`Sun, 06 Nov 1994 08:49:37 GMT` for a time in whole seconds, UTC."""
    return email.utils.formatdate(int(seconds), usegmt=True)


def parse_http_date(text: str):
    """Seconds since the epoch, or None when the text is not an HTTP date."""
    try:
        when = email.utils.parsedate_to_datetime(text.strip())
    except (TypeError, ValueError, IndexError):
        return None
    if when is None or when.tzinfo is None:
        return None
    return int(when.timestamp())


def file_response(data: bytes, modified: int) -> bytes:
    head = (b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nLast-Modified: %s\r\n"
            b"Connection: close\r\n\r\n" % (len(data), http_date(modified).encode("ascii")))
    return head + data


NOT_MODIFIED = b"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"
NOT_FOUND = b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
BAD_REQUEST = b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
