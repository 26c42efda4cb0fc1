"""The API port: version-less queries, downloads and multipart uploads.

Every connection carries one exchange. After answering, the service
half-closes and drains what the client still sends (an upload's four bytes
beyond Content-Length, a query's empty line) so that closing never resets
the connection under a reply the client has not read yet.
"""

import socket
import socketserver
import sys
import time
import traceback

import multipart
import routes
from codec import form_unquote, from_cp949, parse_query
from media import find_by_url, serve
from params import Params
from reply import (BAD_REQUEST, NO_SERVICE, NOT_FOUND, SERVICE_NOT_OPEN, WRONG_PARAMETER,
                   Refusal, db_reply, query_response)

RECEIVE_TIMEOUT = 30.0
DRAIN_SECONDS = 2.0
MAX_HEAD_BYTES = 64 * 1024 * 1024      # request lines have no limit of their own
MAX_UPLOAD_BYTES = 256 * 1024 * 1024
SERVER_ERROR = (b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"
                b"Connection: close\r\n\r\n")


class Request:
    def __init__(self, method: bytes, target: bytes, versioned: bool, headers: dict, rest: bytes):
        self.method = method
        self.target = target
        self.versioned = versioned
        self.headers = headers  # lower-case name -> value bytes (first occurrence)
        self.rest = rest        # bytes received after the head
        path, _, self.query = target.partition(b"?")
        self.path = path.decode("latin-1")


def read_request(sock):
    """The request head, or None when the peer closes, stalls or sends too much.

    A version-less request line is complete at its CRLF: no header follows
    it, so nothing more is waited for.
    """
    buf = bytearray()
    scan = 0   # where the next search may start: earlier bytes hold no match
    line_end = -1
    while True:
        if line_end < 0:
            line_end = buf.find(b"\r\n", scan)
            if line_end >= 0:
                words = bytes(buf[:line_end]).split(b" ")
                if not (len(words) == 3 and words[2].startswith(b"HTTP/")):
                    if len(words) != 2:
                        return Request(b"", b"", False, {}, b"")
                    return Request(words[0], words[1], False, {}, bytes(buf[line_end + 2:]))
        if line_end >= 0:
            head_end = buf.find(b"\r\n\r\n", max(scan, line_end))
            if head_end >= 0:
                return _versioned(bytes(buf[:head_end]), bytes(buf[head_end + 4:]))
        scan = max(0, len(buf) - 3)
        chunk = sock.recv(1 << 16)
        if not chunk or len(buf) + len(chunk) > MAX_HEAD_BYTES:
            return None
        buf += chunk


def _versioned(head: bytes, rest: bytes) -> Request:
    lines = head.split(b"\r\n")
    method, target, _ = lines[0].split(b" ")
    headers = {}
    for line in lines[1:]:
        name, colon, value = line.partition(b":")
        if colon:
            headers.setdefault(name.strip().lower().decode("latin-1"), value.strip())
    return Request(method, target, True, headers, rest)


def read_body(sock, have: bytes, length: int):
    """Exactly `length` body bytes (never more), or None when the peer stops short."""
    buf = bytearray(have[:length])
    while len(buf) < length:
        chunk = sock.recv(min(1 << 20, length - len(buf)))
        if not chunk:
            return None
        buf += chunk
    return bytes(buf)


class ApiHandler(socketserver.BaseRequestHandler):
    def handle(self):
        sock = self.request
        service = self.server.service
        try:
            sock.settimeout(RECEIVE_TIMEOUT)
            request = read_request(sock)
            if request is None:
                return
            answer = self.answer(service, sock, request)
            if answer:
                sock.sendall(answer)
        except OSError:
            # Resets, broken pipes and time-outs end only this exchange.
            pass
        except Exception:
            traceback.print_exc(file=sys.stderr)
            try:
                sock.sendall(SERVER_ERROR)
            except OSError:
                pass
        finally:
            drain_and_close(sock)

    def answer(self, service, sock, request: Request):
        if request.method == b"GET" and not request.versioned:
            service.log_request("query", request.target)
            return query_response(service.run(routes.QUERIES.get(request.path),
                                              Params(parse_query(request.query))))
        if request.method == b"GET":
            service.log_request("download", request.target)
            return self.download(service, request)
        if request.method == b"POST" and request.versioned:
            service.log_request("upload", request.target)
            return self.upload(service, sock, request)
        return BAD_REQUEST

    def download(self, service, request: Request):
        if_modified_since = request.headers.get("if-modified-since")
        if if_modified_since is not None:
            if_modified_since = if_modified_since.decode("latin-1")
        handler = routes.DOWNLOADS.get(request.path)
        with service.store.lock:
            if handler:
                try:
                    found = handler(service.store, Params(parse_query(request.query)))
                except Refusal:
                    found = None
            elif request.path in routes.QUERIES:
                # A browser's look at a query path gets the query's answer.
                return query_response(service.run(routes.QUERIES[request.path],
                                                  Params(parse_query(request.query))))
            elif request.path.startswith("/API/"):
                return NOT_FOUND
            else:
                url = from_cp949(form_unquote(request.path[1:].encode("latin-1")))
                found = find_by_url(service.store, url)
            return serve(service.store, found, if_modified_since)

    def upload(self, service, sock, request: Request):
        length = request.headers.get("content-length", b"")
        if not length.isdigit() or int(length) > MAX_UPLOAD_BYTES:
            return query_response(db_reply(WRONG_PARAMETER))
        body = read_body(sock, request.rest, int(length))
        if body is None:
            return None
        try:
            boundary = multipart.boundary_of(request.headers.get("content-type", b""))
            content, fields = multipart.parse(body, boundary)
        except multipart.MultipartError:
            return query_response(db_reply(WRONG_PARAMETER))
        handler = routes.UPLOADS.get(request.path)
        upload_handler = (lambda store, p: handler(store, p, content)) if handler else None
        return query_response(service.run(upload_handler, Params(fields)))


def drain_and_close(sock):
    try:
        sock.shutdown(socket.SHUT_WR)
    except OSError:
        pass
    deadline = time.monotonic() + DRAIN_SECONDS
    try:
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                break
            sock.settimeout(left)
            if not sock.recv(1 << 16):
                break
    except OSError:
        pass
    sock.close()


class Service:
    """What both ports share: the store, the open/closed switch and the request log."""

    def __init__(self, store, log_file=None):
        self.store = store
        self.open = True
        self.log_file = log_file

    def run(self, handler, params: Params) -> bytes:
        """A DBReply body for one query or upload."""
        if not self.open:
            return db_reply(SERVICE_NOT_OPEN)
        if handler is None:
            return db_reply(NO_SERVICE)
        try:
            with self.store.lock, self.store.transaction():
                rows = handler(self.store, params)
        except Refusal as refusal:
            return db_reply(refusal.code)
        return db_reply(0, rows)

    def log_request(self, kind: str, target: bytes):
        if self.log_file is None:
            return
        text = _masked(target)
        if len(text) > 400:
            text = text[:400] + "..."
        with self.store.lock:
            self.log_file.write("%s %s\n" % (kind, text))
            self.log_file.flush()


_SECRET_NAMES = (b"pPW", b"pAdminPW", b"admin_pw")


def _masked(target: bytes) -> str:
    """The request target with password digests left out, for the log."""
    path, mark, query = target.partition(b"?")
    pairs = []
    for pair in query.split(b"&") if mark else []:
        name, eq, _ = pair.partition(b"=")
        pairs.append(name + b"=*" if eq and name in _SECRET_NAMES else pair)
    return (path + mark + b"&".join(pairs)).decode("latin-1")


class ApiServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64

    def __init__(self, port: int, service: Service):
        self.service = service
        super().__init__(("127.0.0.1", port), ApiHandler)

    def shutdown_request(self, request):
        pass  # the handler has closed it already

    def handle_error(self, request, client_address):
        traceback.print_exc(file=sys.stderr)
