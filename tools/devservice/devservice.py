#!/usr/bin/env python3
"""Stand-in for the Pellora web service: the API on one port, the web pages
on another, state in one SQLite file. Listens on 127.0.0.1 only.

First line on stdout: `devservice api=<port> web=<port>`.
"""

import argparse
import os
import signal
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# The endpoint modules fill the route table when imported.
import endpoints_account    # noqa: E402,F401
import endpoints_apps       # noqa: E402,F401
import endpoints_data       # noqa: E402,F401
import endpoints_resources  # noqa: E402,F401
import endpoints_screens    # noqa: E402,F401
import endpoints_templates  # noqa: E402,F401
from pages import PageServer  # noqa: E402
from seed import seed_demo  # noqa: E402
from store import Store  # noqa: E402
from transport import ApiServer, Service  # noqa: E402


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Pellora stand-in web service")
    parser.add_argument("--port", type=int, default=9191, help="API port (0 = a free port)")
    parser.add_argument("--web-port", type=int, default=8080, help="web page port (0 = a free port)")
    parser.add_argument("--db", default="devservice.sqlite3", help="SQLite state file")
    parser.add_argument("--files", default=None,
                        help="folder of stored media (default: <db>.files beside the db)")
    parser.add_argument("--seed-demo", action="store_true", help="create the demo account")
    parser.add_argument("--log", default=None, help="append one line per API request to this file")
    parser.add_argument("--program-files", default=None, metavar="FILE",
                        help="replace the update check's rows with those of FILE "
                             "(UTF-8, one line per file: name<TAB>size<TAB>version<TAB>base URL)")
    parser.add_argument("--closed", action="store_true",
                        help="start switched to closed: every query gets 11121")
    return parser.parse_args(argv)


def read_program_files(path):
    """The rows of a program-file list: name, size, version, base URL."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line:
                continue
            cells = line.split("\t")
            if len(cells) != 4:
                raise SystemExit("%s:%d: expected name, size, version and base URL" % (path, number))
            rows.append((cells[0], int(cells[1]), cells[2], cells[3]))
    return rows


class Running:
    """Both servers of one service, started and stopped together."""

    def __init__(self, args):
        self.store = Store(args.db, args.files or args.db + ".files")
        if args.seed_demo:
            seed_demo(self.store)
        if args.program_files:
            self.store.set_program_files(read_program_files(args.program_files))
        self.log_file = open(args.log, "a", encoding="utf-8") if args.log else None
        self.service = Service(self.store, self.log_file)
        self.service.open = not args.closed
        self.api = ApiServer(args.port, self.service)
        self.web = PageServer(args.web_port, self.service)
        self.threads = [threading.Thread(target=s.serve_forever, kwargs={"poll_interval": 0.2},
                                         daemon=True) for s in (self.api, self.web)]
        for t in self.threads:
            t.start()

    @property
    def api_port(self):
        return self.api.server_address[1]

    @property
    def web_port(self):
        return self.web.server_address[1]

    def stop(self):
        for server in (self.api, self.web):
            server.shutdown()
            server.server_close()
        with self.store.lock:
            if self.log_file:
                self.log_file.close()
        self.store.close()


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    stop = threading.Event()
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda *_: stop.set())
    running = Running(args)
    print("devservice api=%d web=%d" % (running.api_port, running.web_port), flush=True)
    while not stop.wait(0.5):
        pass
    running.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
