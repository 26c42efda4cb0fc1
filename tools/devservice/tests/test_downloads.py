"""Downloads: raw bytes with Last-Modified, 304 for a current copy, 404."""

import email.utils
import unittest

from wire_client import (ServiceTestCase, download, header, query_url, split_head, url_encode)

NOT_MODIFIED = b"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"
NOT_FOUND = b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"


class ImageDownloadTest(ServiceTestCase):
    def image_url(self):
        code, rows = self.q("API_RESOURCE_IMAGE_LIST.asp", *self.app_pairs())
        return rows[0][4]

    def test_listed_image_then_304_with_its_last_modified(self):
        url = self.image_url()
        self.assertRegex(url, rb"^[A-Za-z0-9/._-]+\.[A-Za-z0-9]{1,10}$")
        path = b"/" + url_encode(url.decode("ascii"))
        self.assertIn(b"%2F", path)
        raw = download(self.port, path)
        head, body = split_head(raw)
        self.assertLess(len(head) + 4, 1024)
        self.assertEqual(b"HTTP/1.1 200 OK", head.split(b"\r\n")[0])
        self.assertEqual(b"%d" % len(body), header(head, b"Content-Length"))
        self.assertTrue(body.startswith(b"\x89PNG\r\n\x1a\n"))
        modified = header(head, b"Last-Modified")
        self.assertRegex(modified, rb"^(Sun|Mon|Tue|Wed|Thu|Fri|Sat), \d\d "
                                   rb"(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} "
                                   rb"\d\d:\d\d:\d\d GMT$")

        self.assertEqual(NOT_MODIFIED, download(self.port, path, modified))
        later = email.utils.formatdate(email.utils.parsedate_to_datetime(
            modified.decode()).timestamp() + 3600, usegmt=True).encode()
        self.assertEqual(NOT_MODIFIED, download(self.port, path, later))
        earlier = b"Thu, 15 Jan 2015 08:09:10 GMT"
        for since in (earlier, b"not a date"):
            with self.subTest(since=since):
                self.assertEqual(raw, download(self.port, path, since))

    def test_unknown_files_are_404(self):
        for path in (b"/res%2Fimage%2F1%2F999.png", b"/nothing", b"/",
                     b"/API/API_RESOURCE_VIDEO_LOAD.asp?pAdminSeq=1&pProjectSeq=1"
                     b"&pResourceSeq=1&pResolution=1001",   # an image is not a video
                     b"/API/TemplateResourceVideoLoad.asp?pTemplateSeq=1&pResourceSeq=999",
                     b"/API/NoSuchDownload.asp"):
            with self.subTest(path=path):
                self.assertEqual(NOT_FOUND, download(self.port, path))


class VideoDownloadTest(ServiceTestCase):
    def test_raw_bytes_are_served_untouched_and_scoped(self):
        raw_bytes = b"\x49\x44\x33\x03\x00"
        self.assertEqual(0, self.up("API_RESOURCE_VIDEO_SAVE.asp", raw_bytes, *self.app_pairs(),
                                    ("pResolution", 1001), ("pName", "clip"), ("pDescription", ""),
                                    ("pFileName", "clip.mp3"))[0])
        code, rows = self.q("API_RESOURCE_VIDEO_LIST.asp", *self.app_pairs())
        seq = int(rows[0][0])
        self.assertTrue(rows[0][4].endswith(b".mp3"))

        def d2(admin):
            return query_url("API_RESOURCE_VIDEO_LOAD.asp", ("pAdminSeq", admin), ("pProjectSeq", 1),
                             ("pResourceSeq", seq), ("pResolution", 1001))
        head, body = split_head(download(self.port, d2(1)))
        self.assertEqual(raw_bytes, body)
        self.assertEqual(b"5", header(head, b"Content-Length"))
        self.assertEqual(NOT_MODIFIED, download(self.port, d2(1), header(head, b"Last-Modified")))
        self.assertEqual(NOT_FOUND, download(self.port, d2(2)))
        # The listed url serves the same bytes.
        self.assertEqual(body, split_head(download(self.port, b"/" + url_encode(rows[0][4].decode())))[1])


if __name__ == "__main__":
    unittest.main()
