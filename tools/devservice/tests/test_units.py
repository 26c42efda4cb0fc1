"""The byte-level helpers, in-process: decoding, digests, replies, dates, multipart."""

import calendar
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import multipart  # noqa: E402
from codec import form_unquote, parse_query, password_digest  # noqa: E402
from media import extension_of  # noqa: E402
from reply import Refusal, db_reply, http_date, parse_http_date  # noqa: E402
from wire_client import BOUNDARY, upload_request  # noqa: E402


class DecodingTest(unittest.TestCase):
    def test_client_encodings_decode_back(self):
        cases = [
            (b"a+b.c%2Dd%5FE", "a b.c-d_E"),
            (b"%B0%A1", "가"),
            (b"%C8%AB%B1%E6%B5%BF", "홍길동"),
            (b"a%26b", "a&b"),
            (b"String%2Cname%2Cvalue%2C", "String,name,value,"),
            (b"name%7CText%2Cage%7CText", "name|Text,age|Text"),
            (b"%7E%2A", "~*"),
            (b"it%26%2339%3Bs", "it&#39;s"),
            (b"100%", "100%"),          # a stray percent stays
            (b"%zz", "%zz"),
        ]
        for wire, text in cases:
            with self.subTest(wire=wire):
                self.assertEqual(text, parse_query(b"v=" + wire)["v"])

    def test_parameters_by_name(self):
        params = parse_query(b"pProjectSeq=2&pAdminSeq=7&pEmpty=&pAdminSeq=8&flag")
        self.assertEqual({"pProjectSeq": "2", "pAdminSeq": "7", "pEmpty": "", "flag": ""}, params)
        self.assertEqual(b"\x00\xff ", form_unquote(b"%00%FF+"))

    def test_password_digests_use_cp949_bytes(self):
        cases = {"": "d41d8cd98f00b204e9800998ecf8427e", "abc": "900150983cd24fb0d6963f7d28e17f72",
                 "message digest": "f96b697d7cb7938d525a2f31aaf161d0",
                 "jk": "051a9911de7b5bbc610b76f4eda834a0",
                 "password": "5f4dcc3b5aa765d61d8327deb882cf99",
                 "가": "795d6a1c51f0ac4b0856f5cac1846f3f"}
        for text, digest in cases.items():
            self.assertEqual(digest, password_digest(text), text)


class ReplyTest(unittest.TestCase):
    def test_db_reply_bytes(self):
        self.assertEqual(b"\r\n0\x02\x03", db_reply())
        self.assertEqual(b"\r\n131\x02\x03", db_reply(131))
        self.assertEqual(b"\r\n0\x02\x037\x02abc\x02\x038\x02de\x02\x03",
                         db_reply(0, [[7, "abc"], [8, "de"]]))
        self.assertEqual(b"\r\n0\x02\x03\x02\x03", db_reply(0, [[b""]]))
        self.assertEqual(b"\r\n0\x02\x03\xb0\xa1?\x02\x03", db_reply(0, [["가\u00e9"]]))
        with self.assertRaises(ValueError):
            db_reply(0, [[1, 2], [3]])

    def test_http_dates(self):
        when = calendar.timegm((2015, 1, 15, 8, 9, 10))
        self.assertEqual("Thu, 15 Jan 2015 08:09:10 GMT", http_date(when))
        self.assertEqual("Sun, 06 Nov 1994 08:49:37 GMT", http_date(784111777))
        self.assertEqual(when, parse_http_date("Thu, 15 Jan 2015 08:09:10 GMT"))
        for bad in ("", "yesterday", "Thu, 45 Foo 2015 08:09:10 GMT"):
            self.assertIsNone(parse_http_date(bad), bad)

    def test_extensions(self):
        self.assertEqual(".png", extension_of("a.b.png"))
        self.assertEqual(".JPG", extension_of("C:\\dir.x\\photo.JPG"))
        self.assertEqual(".mp4", extension_of("사진.mp4"))
        for bad in ("noext", "dir.x/noext", "a.", "a.abcdefghijk", "a.p-g", "a.가"):
            with self.assertRaises(Refusal, msg=bad):
                extension_of(bad)


class MultipartTest(unittest.TestCase):
    def body_of(self, content, fields):
        request = upload_request(b"/x", content, fields)
        head, _, body = request.partition(b"\r\n\r\n")
        length = int(head.split(b"Content-Length: ")[1].split(b"\r\n")[0])
        self.assertEqual(len(body) - 4, length)
        return body[:length]   # ends at the close delimiter, no CRLF after it

    def test_content_and_fields(self):
        content = b"\x00\x01\r\n-----not a delimiter\r\n\xff"
        body = self.body_of(content, (("pName", "홍길동"), ("pTemplateSeq", 4), ("pEmpty", "")))
        self.assertTrue(body.endswith(b"--" + BOUNDARY + b"--"))
        self.assertEqual((content, {"pName": "홍길동", "pTemplateSeq": "4", "pEmpty": ""}),
                         multipart.parse(body, BOUNDARY))
        self.assertEqual(1169, len(self.body_of(b"x" * 1000, ())))

    def test_boundary_and_malformed_bodies(self):
        self.assertEqual(BOUNDARY, multipart.boundary_of(b"multipart/form-data; boundary=" + BOUNDARY))
        with self.assertRaises(multipart.MultipartError):
            multipart.boundary_of(b"text/plain")
        good = self.body_of(b"abc", (("pA", 1),))
        for bad in (b"", b"junk" + good, good[:60], good[:-len(BOUNDARY) - 10]):
            with self.subTest(bad=bad[-20:]):
                with self.assertRaises(multipart.MultipartError):
                    multipart.parse(bad, BOUNDARY)


if __name__ == "__main__":
    unittest.main()
