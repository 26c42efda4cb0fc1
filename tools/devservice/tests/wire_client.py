"""A raw-bytes client for the tests: starts the service and speaks its wire
format byte by byte, as the designer does."""

import os
import re
import socket
import subprocess
import sys
import tempfile
import unittest

DEVSERVICE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                          "devservice.py")
BOUNDARY = b"-----1234567890abcdef-------"
UPLOAD_ACCEPT = (b"image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
                 b"application/x-shockwave-flash, application/vnd.ms-excel, "
                 b"application/vnd.ms-powerpoint, application/msword, */*")
_FIRST_LINE = re.compile(r"devservice api=(\d+) web=(\d+)\n")


class ServiceProcess:
    """The service as a child process on free ports, with its own state folder."""

    def __init__(self, state_dir=None, seed=True, extra=()):
        self._tmp = None
        if state_dir is None:
            self._tmp = tempfile.TemporaryDirectory()
            state_dir = self._tmp.name
        self.state_dir = state_dir
        self.db = os.path.join(state_dir, "state.sqlite3")
        self.log = os.path.join(state_dir, "requests.log")
        self.args = ["--db", self.db, "--log", self.log] + (["--seed-demo"] if seed else []) + list(extra)
        self.start()

    def start(self):
        if getattr(self, "proc", None):
            self.proc.stdout.close()
        self.proc = subprocess.Popen([sys.executable, DEVSERVICE, "--port", "0", "--web-port", "0"]
                                     + self.args, stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        m = _FIRST_LINE.fullmatch(line)
        if not m:
            self.proc.kill()
            raise RuntimeError("unexpected first line %r" % line)
        self.api_port, self.web_port = int(m.group(1)), int(m.group(2))

    def stop(self):
        self.proc.terminate()
        return self.proc.wait(10)

    def close(self):
        if self.proc.poll() is None:
            self.stop()
        self.proc.stdout.close()
        if self._tmp:
            self._tmp.cleanup()


def exchange(port: int, data: bytes, timeout: float = 10.0) -> bytes:
    """Sends the bytes and reads until the service closes."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as sock:
        sock.sendall(data)
        chunks = []
        while True:
            chunk = sock.recv(1 << 16)
            if not chunk:
                return b"".join(chunks)
            chunks.append(chunk)


def url_encode(text) -> bytes:
    """The designer's UrlEncode of a CP949 text."""
    raw = text.encode("cp949") if isinstance(text, str) else text
    out = bytearray()
    for b in raw:
        if b == 0x20:
            out += b"+"
        elif chr(b) in ".@" or chr(b).isascii() and chr(b).isalnum():
            out.append(b)
        else:
            out += b"%%%02X" % b
    return bytes(out)


def query_url(path: str, *pairs) -> bytes:
    """`/API/<path>?name=value&...`; ints go as %d, texts URL-encoded."""
    parts = []
    for name, value in pairs:
        encoded = b"%d" % value if isinstance(value, int) else url_encode(value)
        parts.append(name.encode("ascii") + b"=" + encoded)
    url = b"/API/" + path.encode("ascii")
    return url + (b"?" + b"&".join(parts) if parts else b"")


def split_head(raw: bytes):
    head, sep, body = raw.partition(b"\r\n\r\n")
    assert sep, "no end of head in %r" % raw[:200]
    return head, body


def parse_db_reply(body: bytes):
    """(code, rows of cell bytes), checking the framing rules as it goes."""
    assert body.startswith(b"\r\n"), body[:20]
    assert body.endswith(b"\x03") and b"\x00" not in body, body[:50]
    first = body.index(b"\x03")
    code = int(body[2:first - 1] or b"0")
    assert body[first - 1:first] == b"\x02"
    rows = []
    for row in body[first + 1:].split(b"\x03")[:-1]:
        assert row.endswith(b"\x02"), row
        rows.append(row[:-1].split(b"\x02"))
    if rows:
        assert all(len(r) == len(rows[0]) for r in rows)
    return code, rows


def reply_of(raw: bytes):
    """Checks the query head and returns the DBReply's (code, rows)."""
    head, body = split_head(raw)
    lines = head.split(b"\r\n")
    assert lines[0] == b"HTTP/1.1 200 OK", lines[0]
    assert b"Content-Length: %d" % len(body) in lines, head
    assert b"Connection: close" in lines, head
    return parse_db_reply(body)


def query(port: int, path: str, *pairs):
    return reply_of(exchange(port, b"GET " + query_url(path, *pairs) + b"\r\n\r\n"))


def upload_request(url: bytes, content: bytes, fields=(), host: bytes = b"127.0.0.1") -> bytes:
    """All the bytes of an upload, including the 4 sent beyond Content-Length."""
    delimiter = b"--" + BOUNDARY
    part_head = (delimiter + b"\r\nContent-Disposition: form-data; name=\"pContentsData\"; "
                 b"filename=\"C:\\1.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n")
    trailer = bytearray(b"\r\n")
    for name, value in fields:
        encoded = b"%d" % value if isinstance(value, int) else url_encode(value)
        trailer += (delimiter + b"\r\nContent-Disposition: form-data; name=\""
                    + name.encode("ascii") + b"\"\r\n\r\n" + encoded + b"\r\n")
    trailer += delimiter + b"--\r\n\r\n"
    length = len(part_head) + len(content) + len(trailer) - 4
    head = (b"POST " + url + b" HTTP/1.1\r\nAccept: " + UPLOAD_ACCEPT + b"\r\n"
            b"Accept-Language: ko\r\nContent-Type: multipart/form-data; boundary=" + BOUNDARY
            + b"\r\nContent-Length: %d\r\nHost: " % length + host
            + b"\r\nConnection: Keep-Alive\r\nCache-Control: no-cache\r\n\r\n")
    return head + part_head + content + bytes(trailer)


def upload(port: int, path: str, content: bytes, *fields):
    return reply_of(exchange(port, upload_request(b"/API/" + path.encode("ascii"), content, fields)))


def download(port: int, path: bytes, if_modified_since: bytes = None) -> bytes:
    request = b"GET " + path + b" HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n" % port
    if if_modified_since is not None:
        request += b"If-Modified-Since: " + if_modified_since + b"\r\n"
    return exchange(port, request + b"\r\n")


def header(head: bytes, name: bytes):
    for line in head.split(b"\r\n")[1:]:
        if line.startswith(name + b":"):
            return line[len(name) + 1:].strip()
    return None


DEMO_ADMIN = 1   # the demo account's adminSeq in a fresh seeded state
DEMO_APP = 1
DEMO_VERSION = 1
DEMO_PW_MD5 = "fe01ce2a7fbac8fafaed7c982a04e229"  # MD5 of "demo"


class ServiceTestCase(unittest.TestCase):
    """One service per test class, seeded with the demo account unless told not to."""

    seed = True

    @classmethod
    def setUpClass(cls):
        cls.service = ServiceProcess(seed=cls.seed)
        cls.port = cls.service.api_port

    @classmethod
    def tearDownClass(cls):
        cls.service.close()

    def q(self, path, *pairs):
        return query(self.port, path, *pairs)

    def up(self, path, content, *fields):
        return upload(self.port, path, content, *fields)

    def assertRefused(self, code, reply):
        self.assertEqual((code, []), reply)

    def app_pairs(self, app=DEMO_APP):
        return (("pAdminSeq", DEMO_ADMIN), ("pProjectSeq", app))

    def version_pairs(self, app=DEMO_APP, version=DEMO_VERSION):
        return self.app_pairs(app) + (("pProjectVersionSeq", version),)
