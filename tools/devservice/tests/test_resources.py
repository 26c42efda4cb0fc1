"""An app's images, videos and external APIs (Q21-Q29, U2, U3)."""

import unittest

from wire_client import ServiceTestCase, download, split_head, url_encode

PNG = b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 4


class ResourcesTest(ServiceTestCase):
    def save_image(self, name, file_name, content=PNG, path="API_RESOURCE_IMAGE_SAVE.asp"):
        return self.up(path, content, *self.app_pairs(), ("pResolution", 1001), ("pName", name),
                       ("pDescription", "about " + name), ("pFileName", file_name))

    def images(self):
        return self.q("API_RESOURCE_IMAGE_LIST.asp", *self.app_pairs())[1]

    def test_upload_lists_downloads_and_deletes(self):
        self.assertEqual(0, self.save_image("사진", "사진.JPG")[0])
        row = [r for r in self.images() if r[2] == "사진".encode("cp949")][0]
        self.assertEqual("about 사진".encode("cp949"), row[3])
        self.assertRegex(row[4], rb"^[A-Za-z0-9/._-]+\.JPG$")
        self.assertEqual(PNG, split_head(download(self.port, b"/" + url_encode(row[4].decode())))[1])
        numbers = [int(r[1]) for r in self.images()]
        self.assertEqual(len(numbers), len(set(numbers)))

        seq, number = int(row[0]), int(row[1])
        pairs = self.app_pairs()
        self.assertRefused(113, self.q("API_RESOURCE_IMAGE_DELETE.asp", *pairs, ("pResourceSeq", seq),
                                       ("pResourceNumber", number + 100)))
        self.assertRefused(113, self.q("API_RESOURCE_VIDEO_DELETE.asp", *pairs, ("pResourceSeq", seq),
                                       ("pResourceNumber", number)))
        self.assertEqual((0, []), self.q("API_RESOURCE_IMAGE_DELETE.asp", *pairs, ("pResourceSeq", seq),
                                         ("pResourceNumber", number)))
        self.assertNotIn(row, self.images())
        self.assertTrue(download(self.port, b"/" + url_encode(row[4].decode())).startswith(
            b"HTTP/1.1 404 Not Found\r\n"))

    def test_refused_uploads(self):
        cases = {
            "no extension": ("a", "noext", PNG),
            "extension too long": ("a", "a.abcdefghijk", PNG),
            "extension not ASCII": ("a", "a.가", PNG),
            "empty file": ("a", "a.png", b""),
            "empty name": ("", "a.png", PNG),
        }
        before = self.images()
        for label, (name, file_name, content) in cases.items():
            with self.subTest(label):
                self.assertRefused(111, self.save_image(name, file_name, content))
        self.assertEqual(before, self.images())

    def test_upload_to_another_accounts_app_is_131(self):
        self.q("API_USER_CREATE.asp", ("pCompanyName", "c"), ("pCompanyPhone", "p"), ("pAdminID", "second"),
               ("pAdminPW", "0" * 32), ("pAdminName", "n"))
        self.assertRefused(131, self.up("API_RESOURCE_IMAGE_SAVE.asp", PNG, ("pAdminSeq", 2),
                                        ("pProjectSeq", 1), ("pResolution", 1001), ("pName", "x"),
                                        ("pDescription", ""), ("pFileName", "x.png")))

    def test_videos_are_listed_apart_from_images(self):
        self.save_image("movie", "movie.mp4", b"video bytes", "API_RESOURCE_VIDEO_SAVE.asp")
        videos = self.q("API_RESOURCE_VIDEO_LIST.asp", *self.app_pairs())[1]
        self.assertEqual([b"movie"], [r[2] for r in videos])
        self.assertNotIn(b"movie", [r[2] for r in self.images()])

    def test_external_apis(self):
        pairs = self.app_pairs()

        def create(name="weather", ip="10.0.0.1", port=8080, url="/w"):
            return self.q("API_RESOURCE_EXTERNAL_API_CREATE.asp", *pairs, ("pName", name),
                          ("pDescription", "d"), ("pExternalServerIP", ip), ("pExternalServerPort", port),
                          ("pURL", url), ("pParam", "city,day,"), ("pMethod", 0))
        seq = int(create()[1][0][0])
        row = self.q("API_RESOURCE_EXTERNAL_API_LIST.asp", *pairs)[1][0]
        self.assertEqual([b"%d" % seq, b"weather", b"d", b"10.0.0.1", b"8080", b"/w", b"city,day,"],
                         [row[0]] + row[2:])
        for bad in ({"name": ""}, {"ip": ""}, {"url": ""}, {"port": 0}, {"port": -1}):
            with self.subTest(bad):
                self.assertRefused(111, create(**bad))
        self.assertRefused(113, self.q("API_RESOURCE_EXTERNAL_API_DELETE.asp", *pairs, ("pResourceSeq", seq),
                                       ("pResourceNumber", 0)))
        self.assertEqual((0, []), self.q("API_RESOURCE_EXTERNAL_API_DELETE.asp", *pairs,
                                         ("pResourceSeq", seq), ("pResourceNumber", int(row[1]))))
        self.assertEqual((0, []), self.q("API_RESOURCE_EXTERNAL_API_LIST.asp", *pairs))


if __name__ == "__main__":
    unittest.main()
