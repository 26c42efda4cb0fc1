"""Template categories, templates, packages, previews and resources
(Q37, Q38, U4-U7, Q43-Q45, D1 and D3 on template files)."""

import socket
import time
import unittest

from wire_client import (ServiceTestCase, download, header, query_url, split_head, upload_request,
                         url_encode)

SEPARATOR = "\n#TEMPALTE_DATA_SEPERATOR#\n"


class TemplatesTest(ServiceTestCase):
    def new_template(self, name="Shop", desc="it's new"):
        code, rows = self.q("TemplateSave.asp", ("pAdminSeq", 1), ("pCategorySeq", self.category()),
                            ("pName", name), ("pDesc", desc.replace("'", "&#39;")))
        self.assertEqual(0, code)
        return int(rows[0][0])

    def category(self):
        return int(self.q("TemplateCategoryList.asp")[1][0][0])

    def test_categories_have_three_cells(self):
        code, rows = self.q("TemplateCategoryList.asp")
        self.assertTrue(rows)
        self.assertTrue(all(len(r) == 3 and r[2] for r in rows))

    def test_package_round_trips_exactly(self):
        seq = self.new_template()
        self.assertEqual((0, []), self.q("TemplateDataLoad.asp", ("pTemplateSeq", seq)))  # no package yet
        package = SEPARATOR.join(["<VERRANE>홍길동</VERRANE>", "<TEMPLATE/>", "Detail", ""]).encode("cp949")
        # The designer closes right after its last byte and never reads the reply.
        request = upload_request(b"/API/TemplateDataSave.asp", package, (("pTemplateSeq", seq),))
        with socket.create_connection(("127.0.0.1", self.port)) as sock:
            sock.sendall(request)
        # The upload is handled on its own connection; give it a moment to land.
        for _ in range(50):
            loaded = self.q("TemplateDataLoad.asp", ("pTemplateSeq", seq))
            if loaded[1]:
                break
            time.sleep(0.02)
        self.assertEqual((0, [[package]]), loaded)
        self.assertRefused(111, self.up("TemplateDataSave.asp", b"a\x03b", ("pTemplateSeq", seq)))
        self.assertRefused(122, self.up("TemplateDataSave.asp", package, ("pTemplateSeq", 999)))
        self.assertRefused(122, self.q("TemplateDataLoad.asp", ("pTemplateSeq", 999)))

    def test_resources_images_first_then_media(self):
        seq = self.new_template("With files")
        self.assertEqual(0, self.up("TemplateImageSave.asp", b"preview", ("pTemplateSeq", seq),
                                    ("pFileName", "p.png"))[0])
        self.assertEqual(0, self.up("TemplateResouceSave.asp", b"image bytes", ("pTemplateSeq", seq),
                                    ("pFileName", "배경.png"), ("pName", "배경"))[0])
        self.assertEqual(0, self.up("TemplateResouceVideoSave.asp", b"media bytes", ("pTemplateSeq", seq),
                                    ("pFileName", "intro.mp4"), ("pName", "intro"))[0])
        images = self.q("TemplateResouceList.asp", ("pTemplateSeq", seq))[1]
        media = self.q("TemplateResouceVideoList.asp", ("pTemplateSeq", seq))[1]
        self.assertEqual([[b"1000", "배경".encode("cp949")]], [r[2:4] for r in images])
        self.assertEqual([[b"1001", b"intro"]], [r[2:4] for r in media])
        self.assertTrue(images[0][5].endswith(b".png") and media[0][5].endswith(b".mp4"))
        self.assertTrue(all(len(r) == 6 for r in images + media))

        head, body = split_head(download(self.port, b"/" + url_encode(images[0][5].decode())))
        self.assertEqual(b"image bytes", body)
        self.assertIsNotNone(header(head, b"Last-Modified"))
        d3 = query_url("TemplateResourceVideoLoad.asp", ("pTemplateSeq", seq), ("pResourceSeq", int(media[0][0])))
        head, body = split_head(download(self.port, d3))
        self.assertEqual(b"media bytes", body)
        self.assertEqual(b"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n",
                         download(self.port, d3, header(head, b"Last-Modified")))
        self.assertRefused(122, self.q("TemplateResouceList.asp", ("pTemplateSeq", 999)))

    def test_template_save_refusals(self):
        self.assertRefused(111, self.q("TemplateSave.asp", ("pAdminSeq", 1), ("pCategorySeq", 999),
                                       ("pName", "x"), ("pDesc", "")))
        self.assertRefused(111, self.q("TemplateSave.asp", ("pAdminSeq", 999), ("pCategorySeq", self.category()),
                                       ("pName", "x"), ("pDesc", "")))
        self.assertRefused(111, self.q("TemplateSave.asp", ("pAdminSeq", 1), ("pCategorySeq", self.category()),
                                       ("pName", ""), ("pDesc", "")))


if __name__ == "__main__":
    unittest.main()
