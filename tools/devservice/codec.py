"""Text and byte conversions of the service: form decoding, CP949, digests."""

import hashlib

CODE_PAGE = "cp949"

# Bytes that frame a reply; a cell can never carry them.
FRAMING_BYTES = b"\x00\x02\x03"


def form_unquote(raw: bytes) -> bytes:
    """Form-style decoding: '+' is a blank and %XX is one byte.

    A '%' not followed by two hex digits is kept as it is, as lenient
    form decoders do.
    """
    out = bytearray()
    i = 0
    n = len(raw)
    while i < n:
        b = raw[i]
        if b == 0x2B:  # '+'
            out.append(0x20)
            i += 1
        elif b == 0x25 and i + 2 < n and _is_hex(raw[i + 1:i + 3]):
            out.append(int(raw[i + 1:i + 3], 16))
            i += 3
        else:
            out.append(b)
            i += 1
    return bytes(out)


def _is_hex(two: bytes) -> bool:
    return len(two) == 2 and all(c in b"0123456789abcdefABCDEF" for c in two)


def from_cp949(raw: bytes) -> str:
    # Bytes that are not CP949 become U+FFFD, which goes back out as '?'.
    return raw.decode(CODE_PAGE, errors="replace")


def to_cp949(text: str) -> bytes:
    """CP949 bytes of a text; a character CP949 cannot hold becomes '?'."""
    return text.encode(CODE_PAGE, errors="replace")


def cp949_len(text: str) -> int:
    return len(to_cp949(text))


def sanitize_cell(raw: bytes) -> bytes:
    """A cell never holds the reply's framing bytes; each becomes '?'."""
    if not any(b in raw for b in FRAMING_BYTES):
        return raw
    return bytes(0x3F if b in FRAMING_BYTES else b for b in raw)


def holds_framing_bytes(raw: bytes) -> bool:
    return any(b in raw for b in FRAMING_BYTES)


def parse_query(query: bytes) -> dict:
    """Parameters of a query string by name (the first of a repeated name wins)."""
    params = {}
    if not query:
        return params
    for pair in query.split(b"&"):
        if not pair:
            continue
        name, _, value = pair.partition(b"=")
        key = from_cp949(form_unquote(name))
        if key not in params:
            params[key] = from_cp949(form_unquote(value))
    return params


def password_digest(password: str) -> str:
    """MD5 of the password's CP949 bytes, lower-case hex, as the client sends it."""
    return hashlib.md5(to_cp949(password)).hexdigest()
