"""Screens, folders and screen documents (Q12-Q18, U1)."""

import unittest

from wire_client import ServiceTestCase, exchange

DOC = '<?xml version="1.0" encoding="utf-8"?>\r\n<VERRANE>\r\n<T v="홍길동 가"/>\r\n</VERRANE>\r\n'


class ScreensTest(ServiceTestCase):
    def create(self, name, kind="V", depth=0, parent=0):
        return self.q("API_UI_CREATE.asp", *self.version_pairs(), ("pName", name), ("pDescription", "d"),
                      ("pKind", kind), ("pDepth", depth), ("pParentUiNumber", parent))

    def save(self, ui_seq, content, resolution=1001):
        return self.up("API_UI_SAVE.asp", content, *self.version_pairs(), ("pUiSeq", ui_seq),
                       ("pResolution", resolution))

    def load(self, ui_seq, resolution=1001):
        return self.q("API_UI_LOAD.asp", *self.version_pairs(), ("pUISeq", ui_seq),
                      ("pResolution", resolution))

    def test_create_list_rename_move_delete(self):
        folder = self.create("Folder A", "F")[1][0]
        screen = self.create("Screen A", "V", 1, int(folder[1]))[1][0]
        self.assertEqual([b"Folder A", b"d", b"F", b"0", b"0"], folder[2:])
        self.assertEqual([b"Screen A", b"d", b"V", b"1", folder[1]], screen[2:])
        self.assertEqual(int(folder[1]) + 1, int(screen[1]))
        seq = int(screen[0])
        self.assertRefused(134, self.create("Screen A"))
        self.assertRefused(134, self.q("API_UI_UPDATE.asp", *self.version_pairs(), ("pUISeq", seq),
                                       ("pName", "Folder A"), ("pDescription", "")))
        self.assertEqual((0, []), self.q("API_UI_UPDATE.asp", *self.version_pairs(), ("pUISeq", seq),
                                         ("pName", "Screen B"), ("pDescription", "e")))
        self.assertEqual((0, []), self.q("API_UI_UPDATE_MOVE.asp", *self.version_pairs(), ("pUISeq", seq),
                                         ("pDepth", 0), ("pParentUiNumber", 0)))
        listed = self.q("API_UI_LIST.asp", *self.version_pairs())[1]
        self.assertIn([screen[0], screen[1], b"Screen B", b"e", b"V", b"0", b"0"], listed)
        self.assertRefused(111, self.q("API_UI_DELETE.asp", *self.version_pairs(), ("pUISeq", seq),
                                       ("pUiNumber", int(screen[1]) + 5)))
        self.assertEqual((0, []), self.q("API_UI_DELETE.asp", *self.version_pairs(), ("pUISeq", seq),
                                         ("pUiNumber", int(screen[1]))))
        self.assertNotIn(screen[0], [r[0] for r in self.q("API_UI_LIST.asp", *self.version_pairs())[1]])
        self.assertRefused(122, self.load(seq))
        # A deleted screen's name is free again, its number is not reused.
        again = self.create("Screen A")[1][0]
        self.assertGreater(int(again[1]), int(screen[1]))

    def test_save_then_load_converts_utf8_to_cp949(self):
        seq = int(self.create("Doc screen")[1][0][0])
        self.assertEqual((0, []), self.load(seq))                     # never saved
        self.assertEqual((0, []), self.save(seq, DOC.encode("utf-8")))
        self.assertEqual((0, [[DOC.encode("cp949")]]), self.load(seq))
        self.assertEqual((0, []), self.load(seq, 1002))               # other resolution: never saved
        self.assertEqual((0, []), self.save(seq, b"", 1002))
        raw = exchange(self.port, b"GET /API/API_UI_LOAD.asp?pAdminSeq=1&pProjectSeq=1&pProjectVersionSeq=1"
                                  b"&pUISeq=%d&pResolution=1002\r\n\r\n" % seq)
        self.assertTrue(raw.endswith(b"\r\n\r\n\r\n0\x02\x03\x02\x03"), raw)  # a saved empty document
        self.assertEqual((0, [[b"1001"], [b"1002"]]),
                         self.q("API_UI_RESOLUTION_LIST.asp", *self.version_pairs(), ("pUISeq", seq)))

    def test_load_loses_what_cp949_cannot_hold(self):
        # As the real service: the load answers in CP949, so a character it
        # lacks comes back as '?' while Korean, Hanja and the euro sign stay.
        seq = int(self.create("Lossy screen")[1][0][0])
        doc = '<A T="caf\u00e9 \u2713 \u00f1 \U0001F600 \u4e00\u4e01 \ud55c \u20ac"/>'
        self.assertEqual((0, []), self.save(seq, doc.encode("utf-8")))
        self.assertEqual((0, [['<A T="caf? ? ? ? \u4e00\u4e01 \ud55c \u20ac"/>'.encode("cp949")]]), self.load(seq))

    def test_refused_saves_keep_the_stored_document(self):
        seq = int(self.create("Kept screen")[1][0][0])
        self.save(seq, b"<A/>")
        for label, content in {"framing byte": b"<A>\x02</A>", "NUL": b"<A>\x00</A>",
                               "not UTF-8": b"<A>\xb0\xa1</A>"}.items():
            with self.subTest(label):
                self.assertRefused(111, self.save(seq, content))
        self.assertRefused(122, self.save(9999, b"<A/>"))
        self.assertRefused(112, self.up("API_UI_SAVE.asp", b"<A/>", ("pAdminSeq", 1), ("pProjectSeq", 1),
                                        ("pProjectVersionSeq", 99), ("pUiSeq", seq), ("pResolution", 1001)))
        self.assertEqual((0, [[b"<A/>"]]), self.load(seq))

    def test_unknown_ui_is_122_and_empty_version_has_no_rows(self):
        self.assertRefused(122, self.load(9999))
        self.assertRefused(122, self.q("API_UI_RESOLUTION_LIST.asp", *self.version_pairs(), ("pUISeq", 9999)))
        version = self.q("API_PROJECT_VERSION_CREATE.asp", ("pProjectSeq", 1), ("pAdminSeq", 1),
                         ("pVersion", "empty"), ("pDescription", ""), ("pIsDeploy", "N"),
                         ("pIsPay", "N"))[1][0][0]
        self.assertEqual((0, []), self.q("API_UI_LIST.asp", *self.version_pairs(1, int(version))))


if __name__ == "__main__":
    unittest.main()
