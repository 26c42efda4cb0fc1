"""Accounts, the start-up lists, apps and versions (Q1-Q11, Q19)."""

import os
import tempfile
import unittest

from wire_client import (DEMO_ADMIN, DEMO_PW_MD5, ServiceProcess, ServiceTestCase, exchange, query,
                         reply_of)


def sign_up(case, login_id, pw_md5="0" * 32, name="n"):
    return case.q("API_USER_CREATE.asp", ("pCompanyName", "c"), ("pCompanyPhone", "p"),
                  ("pAdminID", login_id), ("pAdminPW", pw_md5), ("pAdminName", name))


class AccountTest(ServiceTestCase):
    def test_sign_up_then_sign_in_with_a_korean_name(self):
        self.assertEqual((0, []), sign_up(self, "kim@example.com", "795d6a1c51f0ac4b0856f5cac1846f3f",
                                          "홍길동"))
        code, rows = self.q("API_AUTH.asp", ("pID", "kim@example.com"),
                            ("pPW", "795d6a1c51f0ac4b0856f5cac1846f3f"))
        self.assertEqual(b"\xc8\xab\xb1\xe6\xb5\xbf", rows[0][1])
        self.assertEqual([b"Y"] * 24 + [b"C"], rows[0][3:28])

    def test_sign_up_refusals(self):
        sign_up(self, "taken")
        for label, pairs in {
            "taken id": (("pAdminID", "taken"), ("pAdminPW", "0" * 32)),
            "empty id": (("pAdminID", ""), ("pAdminPW", "0" * 32)),
            "password not a digest": (("pAdminID", "other"), ("pAdminPW", "secret")),
        }.items():
            with self.subTest(label):
                self.assertRefused(111, self.q("API_USER_CREATE.asp", ("pCompanyName", "c"),
                                               ("pCompanyPhone", "p"), *pairs, ("pAdminName", "n")))

    def test_id_with_a_dash_is_url_encoded(self):
        sign_up(self, "a-b", DEMO_PW_MD5)
        raw = exchange(self.port, b"GET /API/API_AUTH.asp?pID=a%2Db&pPW=" + DEMO_PW_MD5.encode() + b"\r\n\r\n")
        self.assertEqual(0, reply_of(raw)[0])
        self.assertEqual(1, len(reply_of(raw)[1]))

    def test_update_check_and_resolution_lists(self):
        code, rows = self.q("API_VERSION_CONTROL.asp")
        self.assertEqual(1, len(rows))
        self.assertEqual(4, len(rows[0]))
        code, rows = self.q("API_RESOLUTION_LIST.asp")
        sizes = {int(r[0]): (int(r[1]), int(r[2])) for r in rows}
        self.assertEqual({1001: (320, 480), 1002: (480, 800), 1003: (540, 960), 1004: (600, 1024),
                          1005: (720, 1280), 1006: (800, 1280), 1007: (1280, 800),
                          1008: (1080, 1920), 2001: (320, 480), 2002: (768, 1024),
                          2003: (320, 568)}, sizes)
        self.assertTrue(all(len(r) == 5 for r in rows))


class AppsTest(ServiceTestCase):
    def create(self, name, admin=DEMO_ADMIN, resolution=1001):
        return self.q("API_PROJECT_CREATE.asp", ("pAdminSeq", admin), ("pName", name),
                      ("pDescription", "d"), ("pBasicResoultion", resolution))

    def test_create_list_update_delete(self):
        code, rows = self.create("Shop")
        self.assertEqual(0, code)
        seq = int(rows[0][0])
        self.assertEqual([b"Shop", b"d", b"1001"], rows[0][1:])
        self.assertIn(rows[0], self.q("API_PROJECT_LIST.asp", ("pAdminSeq", DEMO_ADMIN))[1])
        self.assertEqual((0, []), self.q("API_PROJECT_UPDATE.asp", ("pAdminSeq", DEMO_ADMIN),
                                         ("pProjectSeq", seq), ("pName", "Shop 2"), ("pDescription", "")))
        self.assertIn([b"%d" % seq, b"Shop 2", b"", b"1001"],
                      self.q("API_PROJECT_LIST.asp", ("pAdminSeq", DEMO_ADMIN))[1])
        self.assertEqual((0, []), self.q("API_PROJECT_DELETE.asp", ("pAdminSeq", DEMO_ADMIN),
                                         ("pProjectSeq", seq)))
        self.assertNotIn(seq, [int(r[0]) for r in self.q("API_PROJECT_LIST.asp",
                                                         ("pAdminSeq", DEMO_ADMIN))[1]])

    def test_refusals(self):
        sign_up(self, "stranger")
        (stranger,) = [int(self.q("API_AUTH.asp", ("pID", "stranger"), ("pPW", "0" * 32))[1][0][0])]
        self.assertRefused(135, self.create("Demo App"))
        self.assertRefused(111, self.create(""))
        self.assertRefused(111, self.create("x", resolution=1234))
        self.assertRefused(111, self.create("x", admin=999))
        self.assertRefused(135, self.q("API_PROJECT_UPDATE.asp", ("pAdminSeq", DEMO_ADMIN),
                                       ("pProjectSeq", self.create("Other")[1][0][0].decode()),
                                       ("pName", "Demo App"), ("pDescription", "")))
        self.assertRefused(112, self.q("API_PROJECT_DELETE.asp", ("pAdminSeq", DEMO_ADMIN),
                                       ("pProjectSeq", 999)))
        self.assertRefused(131, self.q("API_PROJECT_DELETE.asp", ("pAdminSeq", stranger),
                                       ("pProjectSeq", 1)))
        self.assertEqual((0, []), self.q("API_PROJECT_LIST.asp", ("pAdminSeq", stranger)))


class VersionsTest(ServiceTestCase):
    def test_version_rows_and_the_worked_update(self):
        code, rows = self.q("API_PROJECT_VERSION_CREATE.asp", ("pProjectSeq", 1),
                            ("pAdminSeq", DEMO_ADMIN), ("pVersion", "0.2"), ("pDescription", "next"),
                            ("pIsDeploy", "N"), ("pIsPay", "N"))
        row = rows[0]
        self.assertEqual(10, len(row))
        self.assertEqual([b"0.2", b"next"], row[1:3])
        self.assertEqual(b"N", row[4])
        version = int(row[0])
        raw = exchange(self.port, b"GET /API/API_PROJECT_VERSION_UPDATE.asp?pAdminSeq=1&pProjectSeq=1"
                                  b"&pProjectVersionSeq=%d&pDescription=d&pStartPage=5&pUpdateMethod=0"
                                  b"&pIsGPS=Y&pIsDeploy=N&pIsPay=Y&pClientID=&pMerchantName=\r\n\r\n" % version)
        self.assertEqual((0, []), reply_of(raw))
        listed = self.q("API_PROJECT_VERSION_LIST.asp", ("pProjectSeq", 1), ("pAdminSeq", DEMO_ADMIN))[1]
        mine = [r for r in listed if int(r[0]) == version][0]
        self.assertEqual([b"d", b"1", b"N"], [mine[2], mine[3], mine[4]])
        self.assertEqual([b"5", b"0", b"Y"], mine[7:])

        self.assertRefused(132, self.q("API_PROJECT_VERSION_CREATE.asp", ("pProjectSeq", 1),
                                       ("pAdminSeq", DEMO_ADMIN), ("pVersion", "0.2"),
                                       ("pDescription", ""), ("pIsDeploy", "N"), ("pIsPay", "N")))
        self.assertEqual((0, []), self.q("API_PROJECT_VERSION_DELETE.asp", *self.version_pairs(1, version)))
        self.assertRefused(112, self.q("API_PROJECT_VERSION_DELETE.asp", *self.version_pairs(1, version)))

    def test_deployed_version_is_not_deleted(self):
        self.assertEqual(b"Y", self.q("API_PROJECT_VERSION_LIST.asp", *self.app_pairs())[1][0][4])
        self.assertRefused(133, self.q("API_PROJECT_VERSION_DELETE.asp", *self.version_pairs()))

    def test_bad_flags_and_unknown_app(self):
        self.assertRefused(111, self.q("API_PROJECT_VERSION_CREATE.asp", ("pProjectSeq", 1),
                                       ("pAdminSeq", DEMO_ADMIN), ("pVersion", "9"), ("pDescription", ""),
                                       ("pIsDeploy", "y"), ("pIsPay", "N")))
        self.assertRefused(112, self.q("API_PROJECT_VERSION_LIST.asp", ("pProjectSeq", 77),
                                       ("pAdminSeq", DEMO_ADMIN)))


if __name__ == "__main__":
    unittest.main()


class ProgramFilesTest(unittest.TestCase):
    def test_rows_given_at_start_replace_the_default_in_order(self):
        with tempfile.TemporaryDirectory() as folder:
            rows = os.path.join(folder, "rows.tsv")
            with open(rows, "w", encoding="utf-8") as f:
                f.write("Pellora\t100\t1.0.1.8\thttp://127.0.0.1/a/\n\nHanpack.so\t5\t1.0.1.7\thttp://b/\n")
            service = ServiceProcess(os.path.join(folder, "state"), extra=("--program-files", rows))
            try:
                code, rows = query(service.api_port, "API_VERSION_CONTROL.asp")
                self.assertEqual(0, code)
                self.assertEqual([[b"Pellora", b"100", b"1.0.1.8", b"http://127.0.0.1/a/"],
                                  [b"Hanpack.so", b"5", b"1.0.1.7", b"http://b/"]], rows)
            finally:
                service.close()
