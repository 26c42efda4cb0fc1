"""Reading the designer's multipart uploads.

The declared body ends right at the close delimiter `--B--`; whatever the
client sends after it is not part of the body and is never looked at here.
"""

import re

from codec import form_unquote, from_cp949

CONTENT_FIELD = "pContentsData"

_BOUNDARY = re.compile(rb'boundary=(?:"([^"]+)"|([^;\s]+))', re.IGNORECASE)
_NAME = re.compile(rb'\bname="([^"]*)"', re.IGNORECASE)


class MultipartError(ValueError):
    pass


def boundary_of(content_type: bytes) -> bytes:
    m = _BOUNDARY.search(content_type or b"")
    if not m or not b"multipart/form-data" in content_type.lower():
        raise MultipartError("not a multipart/form-data body")
    return m.group(1) or m.group(2)


def parse(body: bytes, boundary: bytes):
    """Returns (content bytes or None, {field name: decoded text}).

    Field values are form-decoded and then read as CP949; the part named
    pContentsData is returned raw. The filename parameter means nothing and
    is not read (its backslash is not an escape).
    """
    delimiter = b"--" + boundary
    if not body.startswith(delimiter):
        raise MultipartError("body does not start with the delimiter")
    content = None
    fields = {}
    pos = len(delimiter)
    while True:
        if body.startswith(b"--", pos):
            return content, fields
        if not body.startswith(b"\r\n", pos):
            raise MultipartError("delimiter not followed by CRLF")
        head_start = pos + 2
        head_end = body.find(b"\r\n\r\n", head_start)
        if head_end < 0:
            raise MultipartError("part head without its end")
        data_start = head_end + 4
        data_end = body.find(b"\r\n" + delimiter, data_start)
        if data_end < 0:
            raise MultipartError("part without a following delimiter")
        name = _part_name(body[head_start:head_end])
        data = body[data_start:data_end]
        if name == CONTENT_FIELD:
            if content is None:
                content = data
        elif name is not None and name not in fields:
            fields[name] = from_cp949(form_unquote(data))
        pos = data_end + 2 + len(delimiter)


def _part_name(head: bytes):
    for line in head.split(b"\r\n"):
        if line.lower().startswith(b"content-disposition:"):
            m = _NAME.search(line)
            if m:
                return m.group(1).decode("latin-1")
    return None
