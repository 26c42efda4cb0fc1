"""The service's web pages, on their own port: the first-run guide, the
Template Market, the QR viewer, the Data Manager sign-in/out and sign-up."""

import html
import http.server
import socketserver
import urllib.parse

from codec import password_digest
from endpoints_account import check_sign_in, create_account
from endpoints_data import board_columns
from media import find_by_url, serve
from reply import Refusal

# The designer watches the guide's navigations for these addresses.
GUIDE_LINKS = (
    ("/resource/template_market_view.do", "Browse the Template Market"),
    ("/resource/new_app_start.do", "Create a new app"),
    ("/resource/info_done.do", "Done, close this guide"),
)
MARKET_PATH = "/resource/resource_pellora_template_studio.do"


def page(title: str, body: str) -> bytes:
    return ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head>\n"
            "<body>\n<h1>%s</h1>\n%s\n</body></html>\n"
            % (html.escape(title), html.escape(title), body)).encode("utf-8")


def guide_page(prefix: str, params, store) -> bytes:
    links = "\n".join('<li><a href="%s%s">%s</a></li>' % (prefix, path, html.escape(text))
                      for path, text in GUIDE_LINKS)
    return page("Welcome to Pellora Studio",
                "<p>Your account has no apps yet. Start from a template or from an empty app.</p>\n"
                "<ul>\n%s\n</ul>" % links)


def guide_choice_page(prefix, params, store) -> bytes:
    return page("Pellora Studio", "<p>You can close this window.</p>")


def market_page(prefix: str, params, store) -> bytes:
    chosen = params.get("template_seq", "")
    if chosen.isdigit():
        return template_page(int(chosen), store)
    admin_seq = params.get("admin_seq", "")
    parts = []
    for category_seq, name in store.all("SELECT category_seq, name FROM template_categories "
                                        "ORDER BY sort_order, category_seq"):
        items = []
        for seq, title, description, owner in store.all(
                "SELECT template_seq, name, description, admin_seq FROM templates "
                "WHERE category_seq = ? ORDER BY template_seq", (category_seq,)):
            preview = store.one("SELECT url FROM template_images WHERE template_seq = ? "
                                "ORDER BY image_seq LIMIT 1", (seq,))
            image = ('<img src="/media/%s" alt="" height="96"> ' % html.escape(preview[0])
                     if preview else "")
            mine = " (yours)" if str(owner) == admin_seq else ""
            items.append('<li>%s<a href="%s%s?template_seq=%d">%s</a>%s<br>%s</li>'
                         % (image, prefix, MARKET_PATH, seq, html.escape(title), mine,
                            html.escape(_description_text(description))))
        parts.append("<h2>%s</h2>\n<ul>\n%s\n</ul>" % (html.escape(name), "\n".join(items)
                                                        or "<li>No templates yet.</li>"))
    return page("Template Market", "\n".join(parts))


def _description_text(description: str) -> str:
    # The designer sends apostrophes as the HTML reference.
    return description.replace("&#39;", "'")


def template_page(template_seq: int, store) -> bytes:
    row = store.one("SELECT name, description FROM templates WHERE template_seq = ?", (template_seq,))
    if not row:
        return page("Template Market", "<p>This template does not exist.</p>")
    return page(row[0], "<p>%s</p>\n<p>Template %d is being applied in the designer.</p>"
                % (html.escape(_description_text(row[1])), template_seq))


def qr_page(prefix, params, store) -> bytes:
    login_id, code, ver = params.get("id", ""), params.get("code", ""), params.get("ver", "")
    if not code:
        return page("QR viewer", "<p>Select an app to see its code.</p>")
    app = store.one("SELECT p.name FROM projects p JOIN accounts a ON a.admin_seq = p.admin_seq "
                    "WHERE p.project_seq = ? AND a.login_id = ?",
                    (int(code) if code.isdigit() else -1, login_id))
    if not app:
        return page("QR viewer", "<p>This app is not known.</p>")
    target = "pellora://app?id=%s&code=%s&ver=%s" % (login_id, code, ver)
    return page("QR viewer", "<p>%s, version %s</p>\n<p>Open on a phone: <code>%s</code></p>"
                % (html.escape(app[0]), html.escape(ver), html.escape(target)))


def data_manager_page(prefix, params, store) -> bytes:
    try:
        admin_seq = check_sign_in(store, params.get("admin_id", ""), params.get("admin_pw", ""))[0]
    except Refusal:
        return page("Data Manager", "<p>Sign-in failed.</p>")
    project = params.get("project_seq", "")
    boards = store.all("SELECT b.board_seq, b.name FROM boards b JOIN projects p "
                       "ON p.project_seq = b.project_seq WHERE p.project_seq = ? AND p.admin_seq = ? "
                       "ORDER BY b.board_seq", (int(project) if project.isdigit() else -1, admin_seq))
    if not boards:
        return page("Data Manager", "<p>This app has no tables.</p>")
    parts = []
    for board_seq, name in boards:
        columns = "".join("<th>%s (%s)</th>" % (html.escape(c), html.escape(t))
                          for c, t in board_columns(store, board_seq))
        parts.append("<h2>%s</h2>\n<table border=\"1\"><tr>%s</tr></table>"
                     % (html.escape(name), columns))
    return page("Data Manager", "\n".join(parts))


def sign_out_page(prefix, params, store) -> bytes:
    return page("Data Manager", "<p>Signed out.</p>")


SIGN_UP_FIELDS = (("company", "Company"), ("phone", "Company phone"), ("id", "ID"),
                  ("password", "Password"), ("name", "Name"))


def sign_up_page(prefix, params, store, posted=None) -> bytes:
    message = ""
    if posted is not None:
        values = {key: posted.get(key, "").strip() for key, _ in SIGN_UP_FIELDS}
        if any(not v for v in values.values()):
            message = "<p>Please fill in every field.</p>"
        else:
            try:
                with store.transaction():
                    create_account(store, values["id"], password_digest(values["password"]),
                                   values["name"], values["company"], values["phone"])
                return page("Sign up", "<p>Your account %s is ready. Sign in from the designer.</p>"
                            % html.escape(values["id"]))
            except Refusal:
                message = "<p>This ID is taken.</p>"
    rows = "\n".join('<p><label>%s <input name="%s" type="%s"></label></p>'
                     % (label, key, "password" if key == "password" else "text")
                     for key, label in SIGN_UP_FIELDS)
    return page("Sign up", '%s<form method="post" action="/login/signup.do">\n%s\n'
                           '<p><button type="submit">Join</button></p>\n</form>' % (message, rows))


def index_page(prefix, params, store) -> bytes:
    links = ["/resource/resource_guide_step1.do", MARKET_PATH, "/login/signup.do"]
    return page("Pellora service (development)",
                "<ul>\n%s\n</ul>" % "\n".join('<li><a href="%s">%s</a></li>' % (l, l) for l in links))


PAGES = {
    "/": index_page,
    "/resource/resource_guide_step1.do": guide_page,
    "/resource/template_market_view.do": guide_choice_page,
    "/resource/new_app_start.do": guide_choice_page,
    "/resource/info_done.do": guide_choice_page,
    MARKET_PATH: market_page,
    "/resource/resource_qr_view.do": qr_page,
    "/login/loginApp.do": data_manager_page,
    "/login/logout.do": sign_out_page,
    "/login/signup.do": sign_up_page,
}
# The development addresses put the pages below these folders.
PREFIXES = ("/MyPellora", "/XRL")


def find_page(path: str):
    """(prefix, page function) for a path, with or without a development folder."""
    if path in PAGES:
        return "", PAGES[path]
    for prefix in PREFIXES:
        if path.startswith(prefix + "/") and path[len(prefix):] in PAGES:
            return prefix, PAGES[path[len(prefix):]]
    return None, None


class PageHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "PelloraDevService"

    def do_GET(self):
        path, _, query = self.path.partition("?")
        service = self.server.service
        if path.startswith("/media/"):
            return self.media(service, urllib.parse.unquote(path[len("/media/"):]))
        if path == "/devservice/switch":
            return self.switch(service, _form(query))
        prefix, handler = find_page(path)
        if handler is None:
            return self.send(404, page("Not found", "<p>There is no such page.</p>"))
        with service.store.lock:
            self.send(200, handler(prefix, _form(query), service.store))

    def do_POST(self):
        path = self.path.partition("?")[0]
        prefix, handler = find_page(path)
        length = self.headers.get("Content-Length", "0")
        body = self.rfile.read(int(length)) if length.isdigit() and int(length) < 1 << 20 else b""
        if handler is not sign_up_page:
            return self.send(404, page("Not found", "<p>There is no such page.</p>"))
        with self.server.service.store.lock:
            self.send(200, sign_up_page(prefix, {}, self.server.service.store,
                                        posted=_form(body.decode("latin-1"))))

    def media(self, service, url):
        with service.store.lock:
            raw = serve(service.store, find_by_url(service.store, url),
                        self.headers.get("If-Modified-Since"))
        self.wfile.write(raw)
        self.close_connection = True

    def switch(self, service, params):
        # Test switch: while closed, every query is answered with 11121.
        service.open = params.get("open", "1") != "0"
        self.send(200, b"open=%d\n" % service.open, "text/plain")

    def send(self, status: int, body: bytes, kind: str = "text/html; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def log_message(self, format, *args):
        pass


def _form(query: str) -> dict:
    return {k: v[0] for k, v in urllib.parse.parse_qs(query, keep_blank_values=True,
                                                        encoding="utf-8", errors="replace").items()}


class PageServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port: int, service):
        self.service = service
        super().__init__(("127.0.0.1", port), PageHandler)

    def server_bind(self):
        # HTTPServer would look up the host's full name here, which can
        # stall for seconds on a machine without a resolver.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]
