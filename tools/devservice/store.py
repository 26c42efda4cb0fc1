"""The service's state: one SQLite file plus a folder of stored media files.

Media files are named by table and seq only, never by a name the client
sent, so nothing from outside ever becomes part of a path.
"""

import os
import sqlite3
import threading
import time

SCHEMA = """
CREATE TABLE IF NOT EXISTS settings(
    key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    admin_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    login_id TEXT NOT NULL UNIQUE, pw_md5 TEXT NOT NULL,
    name TEXT NOT NULL, company TEXT NOT NULL, phone TEXT NOT NULL,
    flags TEXT NOT NULL, kind TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS resolutions(
    code INTEGER PRIMARY KEY, width INTEGER NOT NULL, height INTEGER NOT NULL,
    status_bar INTEGER NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS program_files(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, file_name TEXT NOT NULL,
    size INTEGER NOT NULL, version TEXT NOT NULL, base_url TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS projects(
    project_seq INTEGER PRIMARY KEY AUTOINCREMENT, admin_seq INTEGER NOT NULL,
    name TEXT NOT NULL, description TEXT NOT NULL,
    basic_resolution INTEGER NOT NULL,
    next_resource_number INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS versions(
    version_seq INTEGER PRIMARY KEY AUTOINCREMENT, project_seq INTEGER NOT NULL,
    version TEXT NOT NULL, description TEXT NOT NULL,
    is_deploy TEXT NOT NULL, is_pay TEXT NOT NULL, created TEXT NOT NULL,
    start_page INTEGER NOT NULL DEFAULT 0, update_method INTEGER NOT NULL DEFAULT 0,
    is_gps TEXT NOT NULL DEFAULT 'N', client_id TEXT NOT NULL DEFAULT '',
    merchant_name TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS uis(
    ui_seq INTEGER PRIMARY KEY AUTOINCREMENT, version_seq INTEGER NOT NULL,
    ui_number INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    kind TEXT NOT NULL, depth INTEGER NOT NULL, parent_ui_number INTEGER NOT NULL,
    live INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS documents(
    ui_seq INTEGER NOT NULL, resolution INTEGER NOT NULL, body BLOB NOT NULL,
    saved INTEGER NOT NULL, PRIMARY KEY(ui_seq, resolution));
CREATE TABLE IF NOT EXISTS resources(
    resource_seq INTEGER PRIMARY KEY AUTOINCREMENT, project_seq INTEGER NOT NULL,
    kind TEXT NOT NULL, resource_number INTEGER NOT NULL,
    name TEXT NOT NULL, description TEXT NOT NULL, url TEXT NOT NULL DEFAULT '',
    resolution INTEGER NOT NULL, modified INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS external_apis(
    resource_seq INTEGER PRIMARY KEY AUTOINCREMENT, project_seq INTEGER NOT NULL,
    resource_number INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    server_ip TEXT NOT NULL, port INTEGER NOT NULL, url TEXT NOT NULL,
    params TEXT NOT NULL, method INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS global_variables(
    project_seq INTEGER NOT NULL, position INTEGER NOT NULL,
    type TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY(project_seq, position));
CREATE TABLE IF NOT EXISTS boards(
    board_seq INTEGER PRIMARY KEY AUTOINCREMENT, project_seq INTEGER NOT NULL,
    name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS board_columns(
    board_seq INTEGER NOT NULL, position INTEGER NOT NULL,
    name TEXT NOT NULL, type TEXT NOT NULL, PRIMARY KEY(board_seq, position));
CREATE TABLE IF NOT EXISTS template_categories(
    category_seq INTEGER PRIMARY KEY AUTOINCREMENT, sort_order INTEGER NOT NULL,
    name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS templates(
    template_seq INTEGER PRIMARY KEY AUTOINCREMENT, category_seq INTEGER NOT NULL,
    admin_seq INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    package BLOB, created TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS template_images(
    image_seq INTEGER PRIMARY KEY AUTOINCREMENT, template_seq INTEGER NOT NULL,
    file_name TEXT NOT NULL, url TEXT NOT NULL DEFAULT '', modified INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS template_resources(
    resource_seq INTEGER PRIMARY KEY AUTOINCREMENT, template_seq INTEGER NOT NULL,
    number INTEGER NOT NULL, kind INTEGER NOT NULL, name TEXT NOT NULL,
    url TEXT NOT NULL DEFAULT '', modified INTEGER NOT NULL);
"""

# Tables whose rows own one stored file each, with the column of their seq.
FILE_TABLES = {
    "resources": "resource_seq",
    "template_images": "image_seq",
    "template_resources": "resource_seq",
}

# Resolution codes and sizes the service offers (status-bar height, name).
RESOLUTIONS = [
    (1001, 320, 480, 25, "Android 320x480"),
    (1002, 480, 800, 38, "Android 480x800"),
    (1003, 540, 960, 38, "Android 540x960"),
    (1004, 600, 1024, 38, "Android 600x1024"),
    (1005, 720, 1280, 50, "Android 720x1280"),
    (1006, 800, 1280, 50, "Android 800x1280"),
    (1007, 1280, 800, 50, "Android 1280x800"),
    (1008, 1080, 1920, 75, "Android 1080x1920"),
    (2001, 320, 480, 20, "iPhone 320x480"),
    (2002, 768, 1024, 20, "iPad 768x1024"),
    (2003, 320, 568, 20, "iPhone 320x568"),
]

# One program-file row naming a file no install has: the update check
# succeeds and never hands over to the updater.
PROGRAM_FILES = [
    ("PelloraDevServiceMarker.dat", 0, "1.0.0.0", "http://127.0.0.1/update/"),
]

TEMPLATE_CATEGORIES = [(1, "General")]


def now() -> int:
    return int(time.time())


def now_text() -> str:
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime())


class Store:
    """The database and the file folder, used under one lock at a time."""

    def __init__(self, db_path: str, files_dir: str):
        self.files_dir = files_dir
        os.makedirs(files_dir, exist_ok=True)
        if os.path.dirname(db_path):
            os.makedirs(os.path.dirname(db_path), exist_ok=True)
        self.db = sqlite3.connect(db_path, check_same_thread=False, isolation_level=None)
        self.db.execute("PRAGMA foreign_keys = ON")
        self.lock = threading.RLock()
        with self.lock:
            self.db.executescript(SCHEMA)
            self._seed_defaults()

    def close(self):
        with self.lock:
            self.db.close()

    # -- SQL helpers (always with bound parameters) --
    def one(self, sql: str, args=()):
        return self.db.execute(sql, args).fetchone()

    def all(self, sql: str, args=()):
        return self.db.execute(sql, args).fetchall()

    def run(self, sql: str, args=()) -> int:
        """Executes a statement; returns the new row id of an INSERT."""
        return self.db.execute(sql, args).lastrowid

    def transaction(self):
        """One transaction; inside an open one it just joins it."""
        return _Transaction(self.db)

    def set_program_files(self, rows):
        """Replaces the update check's program-file rows, kept in this order."""
        with self.transaction():
            self.run("DELETE FROM program_files")
            self.db.executemany("INSERT INTO program_files(file_name, size, version, base_url) "
                                "VALUES(?, ?, ?, ?)", rows)

    # -- settings --
    def setting(self, key: str, default: str = "") -> str:
        row = self.one("SELECT value FROM settings WHERE key = ?", (key,))
        return row[0] if row else default

    def set_setting(self, key: str, value: str):
        self.run("INSERT INTO settings(key, value) VALUES(?, ?) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value", (key, value))

    # -- stored media --
    def file_path(self, table: str, seq: int) -> str:
        if table not in FILE_TABLES:
            raise ValueError(table)
        return os.path.join(self.files_dir, table, "%d" % int(seq))

    def write_file(self, table: str, seq: int, data: bytes):
        path = self.file_path(table, seq)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)

    def read_file(self, table: str, seq: int):
        try:
            with open(self.file_path(table, seq), "rb") as f:
                return f.read()
        except OSError:
            return None

    def delete_file(self, table: str, seq: int):
        try:
            os.remove(self.file_path(table, seq))
        except OSError:
            pass

    def _seed_defaults(self):
        with self.transaction():
            if not self.one("SELECT 1 FROM resolutions LIMIT 1"):
                self.db.executemany("INSERT INTO resolutions VALUES(?, ?, ?, ?, ?)", RESOLUTIONS)
            if not self.one("SELECT 1 FROM program_files LIMIT 1"):
                self.db.executemany("INSERT INTO program_files(file_name, size, version, base_url) "
                                    "VALUES(?, ?, ?, ?)", PROGRAM_FILES)
            if not self.one("SELECT 1 FROM template_categories LIMIT 1"):
                self.db.executemany("INSERT INTO template_categories(sort_order, name) "
                                    "VALUES(?, ?)", TEMPLATE_CATEGORIES)


class _Transaction:
    def __init__(self, db):
        self.db = db

    def __enter__(self):
        self.outer = not self.db.in_transaction
        if self.outer:
            self.db.execute("BEGIN IMMEDIATE")

    def __exit__(self, exc_type, exc, tb):
        if self.outer:
            self.db.execute("ROLLBACK" if exc_type else "COMMIT")
        return False
