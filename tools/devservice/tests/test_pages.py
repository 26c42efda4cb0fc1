"""The web pages: guide markers, the Template Market's links, sign-up,
the Data Manager and the QR viewer."""

import re
import unittest
import urllib.error
import urllib.parse
import urllib.request

from wire_client import DEMO_PW_MD5, ServiceTestCase


class PagesTest(ServiceTestCase):
    def get_bytes(self, path, data=None):
        url = "http://127.0.0.1:%d%s" % (self.service.web_port, path)
        with urllib.request.urlopen(url, data=data, timeout=10) as reply:
            return reply.read()

    def get(self, path, data=None):
        return self.get_bytes(path, data).decode("utf-8")

    def test_guide_carries_the_three_links_with_or_without_the_development_folder(self):
        for path in ("/resource/resource_guide_step1.do", "/MyPellora/resource/resource_guide_step1.do"):
            with self.subTest(path=path):
                text = self.get(path)
                for marker in ("/resource/template_market_view.do", "/resource/new_app_start.do",
                               "/resource/info_done.do"):
                    self.assertIn(marker + '"', text)

    def test_market_links_every_template_that_the_api_knows(self):
        text = self.get("/MyPellora/resource/resource_pellora_template_studio.do?admin_seq=1")
        seqs = re.findall(r'href="[^"]*/resource_pellora_template_studio\.do\?template_seq=(\d+)"', text)
        self.assertTrue(seqs)
        for seq in seqs:
            self.assertEqual(0, self.q("TemplateDataLoad.asp", ("pTemplateSeq", int(seq)))[0])
            self.assertEqual(0, self.q("TemplateResouceList.asp", ("pTemplateSeq", int(seq)))[0])
        image = re.search(r'<img src="(/media/[^"]+)"', text).group(1)
        self.assertTrue(self.get_bytes(image).startswith(b"\x89PNG"))

    def test_sign_up_form_creates_an_account_for_the_api(self):
        form = urllib.parse.urlencode({"company": "회사", "phone": "1", "id": "web-user",
                                       "password": "가", "name": "이름"}).encode()
        self.assertIn("is ready", self.get("/login/signup.do", form))
        self.assertIn("taken", self.get("/login/signup.do", form))
        code, rows = self.q("API_AUTH.asp", ("pID", "web-user"), ("pPW", "795d6a1c51f0ac4b0856f5cac1846f3f"))
        self.assertEqual("이름".encode("cp949"), rows[0][1])

    def test_data_manager_signs_in_with_the_stored_digest(self):
        self.q("TemplateCreateDB.asp", ("pAdminSeq", 1), ("pProjectSeq", 1), ("pTableName", "notice"),
               ("pColumnInfo", "title|Text"))
        text = self.get("/login/loginApp.do?admin_id=demo&admin_pw=%s&project_seq=1" % DEMO_PW_MD5)
        self.assertIn("notice", text)
        self.assertIn("title (Text)", text)
        self.assertIn("failed", self.get("/XRL/login/loginApp.do?admin_id=demo&admin_pw=%s&project_seq=1"
                                         % ("0" * 32)))
        self.assertIn("Signed out", self.get("/XRL/login/logout.do"))

    def test_qr_viewer_and_unknown_pages(self):
        self.assertIn("Demo App", self.get("/resource/resource_qr_view.do?id=demo&code=1&ver=0.1"))
        self.assertIn("not known", self.get("/resource/resource_qr_view.do?id=other&code=1&ver=0.1"))
        with self.assertRaises(urllib.error.HTTPError) as caught:
            self.get("/nothing.do")
        self.assertEqual(404, caught.exception.code)


if __name__ == "__main__":
    unittest.main()
