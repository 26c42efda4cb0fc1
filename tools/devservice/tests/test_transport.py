"""The wire itself: query framing, version-less requests, long lines,
uploads by the Content-Length rule, the closed switch and the request log."""

import socket
import time
import unittest
import urllib.request

from wire_client import (DEMO_ADMIN, DEMO_PW_MD5, ServiceProcess, ServiceTestCase, exchange,
                         query, query_url, reply_of, upload_request)

HEAD_5 = (b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n"
          b"Connection: close\r\n\r\n")


class QueryFramingTest(ServiceTestCase):
    def test_refusals_are_exact_bytes_without_rows(self):
        cases = [
            (b"/API/API_AUTH.asp?pID=nobody&pPW=" + b"0" * 32, b"\r\n100\x02\x03"),
            (b"/API/API_AUTH.asp?pID=demo&pPW=" + b"0" * 32, b"\r\n101\x02\x03"),
            (b"/API/API_AUTH.asp?pID=demo", b"\r\n111\x02\x03"),
            (b"/API/API_AUTH.asp?pID=&pPW=" + b"0" * 32, b"\r\n111\x02\x03"),
            (b"/API/API_PROJECT_LIST.asp?pAdminSeq=x", b"\r\n111\x02\x03"),
            (b"/API/API_PROJECT_LIST.asp?pAdminSeq=999", b"\r\n111\x02\x03"),
            (b"/API/API_NO_SUCH_THING.asp", b"\r\n121\x02\x03"),
        ]
        for url, body in cases:
            with self.subTest(url=url):
                raw = exchange(self.port, b"GET " + url + b"\r\n\r\n")
                self.assertEqual(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n"
                                 b"Connection: close\r\n\r\n" % len(body) + body, raw)

    def test_sign_in_reply_is_byte_exact(self):
        # The worked sign-in: an account "tester" / "password" named Tester of Company.
        self.assertEqual((0, []), self.q("API_USER_CREATE.asp", ("pCompanyName", "Company"),
                                         ("pCompanyPhone", "x"), ("pAdminID", "tester"),
                                         ("pAdminPW", "5f4dcc3b5aa765d61d8327deb882cf99"),
                                         ("pAdminName", "Tester")))
        raw = exchange(self.port, b"GET /API/API_AUTH.asp?pID=tester&pPW="
                                  b"5f4dcc3b5aa765d61d8327deb882cf99\r\n\r\n")
        code, rows = reply_of(raw)
        seq = rows[0][0]
        body = b"\r\n0\x02\x03" + seq + b"\x02Tester\x02Company\x02" + b"Y\x02" * 24 + b"C\x02x\x02\x03"
        self.assertEqual(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n"
                         b"Connection: close\r\n\r\n" % len(body) + body, raw)
        self.assertEqual(29, len(rows[0]))

    def test_query_is_answered_without_waiting_for_the_empty_line(self):
        with socket.create_connection(("127.0.0.1", self.port), timeout=5) as sock:
            sock.sendall(b"GET /API/API_PROJECT_LIST.asp?pAdminSeq=%d\r\n" % DEMO_ADMIN)
            raw = sock.recv(1 << 16)
        self.assertTrue(raw.startswith(b"HTTP/1.1 200 OK\r\n"), raw)

    def test_request_sent_in_small_pieces(self):
        request = b"GET /API/API_RESOLUTION_LIST.asp\r\n\r\n"
        with socket.create_connection(("127.0.0.1", self.port), timeout=5) as sock:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            for i in range(0, len(request), 5):
                sock.sendall(request[i:i + 5])
                time.sleep(0.01)
            raw = b""
            while True:
                chunk = sock.recv(1 << 16)
                if not chunk:
                    break
                raw += chunk
        code, rows = reply_of(raw)
        self.assertEqual(11, len(rows))

    def test_request_line_of_over_a_mebibyte(self):
        pairs = self.app_pairs()
        packed = "".join("String,v%05d,%s," % (i, "x" * 40) for i in range(20000))
        url = query_url("API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp", *pairs, ("pName", "name"),
                        ("pDescription", "description"), ("pGlobalVariable", packed))
        self.assertGreater(len(url), 1 << 20)
        self.assertEqual((0, [[b"20000"]]), reply_of(exchange(self.port, b"GET " + url + b"\r\n\r\n")))
        code, rows = self.q("API_RESOURCE_GLOBAL_VARIABLES_LOAD.asp", *pairs)
        self.assertEqual(20000, len(rows))
        self.assertEqual([b"String", b"v19999", b"x" * 40], rows[-1])
        self.q("API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp", *pairs, ("pName", "name"),
               ("pDescription", "description"), ("pGlobalVariable", ""))

    def test_korean_name_round_trips_as_cp949(self):
        pairs = self.app_pairs()
        self.q("API_PROJECT_UPDATE.asp", *pairs, ("pName", "홍길동 앱"), ("pDescription", "가"))
        raw = exchange(self.port, b"GET /API/API_PROJECT_LIST.asp?pAdminSeq=%d\r\n\r\n" % DEMO_ADMIN)
        self.assertIn(b"\x02\xc8\xab\xb1\xe6\xb5\xbf \xbe\xdb\x02\xb0\xa1\x02", raw)
        self.q("API_PROJECT_UPDATE.asp", *pairs, ("pName", "Demo App"), ("pDescription", "A demo app"))

    def test_framing_bytes_sent_in_a_name_never_reach_a_cell(self):
        pairs = self.version_pairs()
        code, rows = self.q("API_UI_CREATE.asp", *pairs, ("pName", "a\x02b\x03c\x00"), ("pDescription", ""),
                            ("pKind", "V"), ("pDepth", 0), ("pParentUiNumber", 0))
        self.assertEqual(b"a?b?c?", rows[0][2])
        self.q("API_UI_DELETE.asp", *pairs, ("pUISeq", int(rows[0][0])), ("pUiNumber", int(rows[0][1])))

    def test_peer_reset_does_not_stop_the_service(self):
        sock = socket.create_connection(("127.0.0.1", self.port))
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
        sock.sendall(b"GET /API/API_RESOLU")
        sock.close()
        self.assertEqual(0, self.q("API_RESOLUTION_LIST.asp")[0])


class UploadRuleTest(ServiceTestCase):
    seed = False

    def test_worked_screen_save_bytes(self):
        # State where adminSeq 7 owns app 1 with version 2 holding UI 3.
        for i in range(7):
            self.q("API_USER_CREATE.asp", ("pCompanyName", "c"), ("pCompanyPhone", "p"),
                   ("pAdminID", "user%d" % i), ("pAdminPW", "0" * 32), ("pAdminName", "n"))
        self.q("API_PROJECT_CREATE.asp", ("pAdminSeq", 7), ("pName", "app"), ("pDescription", ""),
               ("pBasicResoultion", 1001))
        for v in ("0.1", "0.2"):
            self.q("API_PROJECT_VERSION_CREATE.asp", ("pProjectSeq", 1), ("pAdminSeq", 7),
                   ("pVersion", v), ("pDescription", ""), ("pIsDeploy", "N"), ("pIsPay", "N"))
        for name in ("a", "b", "c"):
            code, rows = self.q("API_UI_CREATE.asp", ("pAdminSeq", 7), ("pProjectSeq", 1),
                                ("pProjectVersionSeq", 2), ("pName", name), ("pDescription", ""),
                                ("pKind", "V"), ("pDepth", 0), ("pParentUiNumber", 0))
        self.assertEqual(b"3", rows[0][0])

        delimiter = b"-------1234567890abcdef-------\r\n"
        head = (b"POST /API/API_UI_SAVE.asp HTTP/1.1\r\n"
                b"Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
                b"application/x-shockwave-flash, application/vnd.ms-excel, "
                b"application/vnd.ms-powerpoint, application/msword, */*\r\n"
                b"Accept-Language: ko\r\n"
                b"Content-Type: multipart/form-data; boundary=-----1234567890abcdef-------\r\n"
                b"Content-Length: 624\r\nHost: 127.0.0.1\r\nConnection: Keep-Alive\r\n"
                b"Cache-Control: no-cache\r\n\r\n")
        body = (delimiter + b"Content-Disposition: form-data; name=\"pContentsData\"; "
                b"filename=\"C:\\1.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n<X></X>\r\n")
        for name, value in ((b"pAdminSeq", b"7"), (b"pProjectSeq", b"1"), (b"pProjectVersionSeq", b"2"),
                            (b"pUiSeq", b"3"), (b"pResolution", b"1001")):
            body += (delimiter + b"Content-Disposition: form-data; name=\"" + name + b"\"\r\n\r\n"
                     + value + b"\r\n")
        body += b"-------1234567890abcdef---------\r\n\r\n"
        request = head + body
        self.assertEqual((1022, 394), (len(request), len(head)))
        self.assertEqual(request, upload_request(b"/API/API_UI_SAVE.asp", b"<X></X>",
                                                 (("pAdminSeq", 7), ("pProjectSeq", 1),
                                                  ("pProjectVersionSeq", 2), ("pUiSeq", 3),
                                                  ("pResolution", 1001))))

        # The reply must come after the 624 declared bytes, before the last 4 are sent.
        with socket.create_connection(("127.0.0.1", self.port), timeout=5) as sock:
            sock.sendall(request[:-4])
            reply = b""
            while not reply.endswith(b"\x03"):
                chunk = sock.recv(1 << 16)
                self.assertTrue(chunk, "closed before the reply")
                reply += chunk
            sock.sendall(request[-4:])
            while True:
                chunk = sock.recv(1 << 16)
                if not chunk:
                    break
                reply += chunk
        self.assertEqual(HEAD_5 + b"\r\n0\x02\x03", reply)
        self.assertEqual((0, [[b"<X></X>"]]),
                         query(self.port, "API_UI_LOAD.asp", ("pAdminSeq", 7), ("pProjectSeq", 1),
                               ("pProjectVersionSeq", 2), ("pUISeq", 3), ("pResolution", 1001)))

    def test_bytes_beyond_content_length_are_not_a_new_request(self):
        request = upload_request(b"/API/API_UI_SAVE.asp", b"<Y/>", (("pAdminSeq", 999),))
        raw = exchange(self.port, request + b"GET /API/API_RESOLUTION_LIST.asp\r\n\r\n")
        self.assertEqual(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 7\r\n"
                         b"Connection: close\r\n\r\n\r\n111\x02\x03", raw)

    def test_malformed_uploads_are_refused_with_111(self):
        good = upload_request(b"/API/API_UI_SAVE.asp", b"<Y/>", (("pAdminSeq", 1),))
        head, _, body = good.partition(b"\r\n\r\n")
        cases = {
            "no content length": head.replace(b"Content-Length", b"X-Length") + b"\r\n\r\n" + body,
            "not multipart": head.replace(b"multipart/form-data", b"text/plain") + b"\r\n\r\n" + body,
            "body without delimiter": head + b"\r\n\r\n" + b"x" * (len(body) - 4) + b"\r\n\r\n",
        }
        for name, request in cases.items():
            with self.subTest(name):
                self.assertEqual((111, []), reply_of(exchange(self.port, request)))


class SwitchAndLogTest(ServiceTestCase):
    def test_closed_service_answers_every_query_with_11121(self):
        web = "http://127.0.0.1:%d/devservice/switch?open=" % self.service.web_port
        urllib.request.urlopen(web + "0").read()
        try:
            self.assertEqual((11121, []), self.q("API_RESOLUTION_LIST.asp"))
            self.assertEqual((11121, []), self.q("API_AUTH.asp", ("pID", "demo"), ("pPW", DEMO_PW_MD5)))
        finally:
            urllib.request.urlopen(web + "1").read()
        self.assertEqual(0, self.q("API_RESOLUTION_LIST.asp")[0])

    def test_log_has_one_line_per_request_and_no_password_digest(self):
        self.q("API_AUTH.asp", ("pID", "demo"), ("pPW", DEMO_PW_MD5))
        with open(self.service.log) as f:
            lines = f.read().splitlines()
        self.assertIn("query /API/API_AUTH.asp?pID=demo&pPW=*", lines)
        self.assertNotIn(DEMO_PW_MD5, "\n".join(lines))


class CommandLineTest(unittest.TestCase):
    def test_state_survives_a_restart_and_seeding_twice_adds_nothing(self):
        service = ServiceProcess()
        try:
            code, rows = query(service.api_port, "API_PROJECT_CREATE.asp", ("pAdminSeq", DEMO_ADMIN),
                               ("pName", "Kept"), ("pDescription", "across restarts"),
                               ("pBasicResoultion", 1002))
            self.assertEqual(0, service.stop())
            service.start()
            code, rows = query(service.api_port, "API_PROJECT_LIST.asp", ("pAdminSeq", DEMO_ADMIN))
            self.assertEqual([[b"1", b"Demo App", b"A demo app", b"1001"],
                              [b"2", b"Kept", b"across restarts", b"1002"]], rows)
        finally:
            service.close()

    def test_sigint_ends_cleanly(self):
        service = ServiceProcess(seed=False)
        try:
            service.proc.send_signal(2)
            self.assertEqual(0, service.proc.wait(10))
        finally:
            service.close()


if __name__ == "__main__":
    unittest.main()
