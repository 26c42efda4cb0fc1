"""Global variables and tables (Q31, Q32, Q34-Q36, Q46, Q47)."""

import unittest

from wire_client import ServiceTestCase, exchange, reply_of


class GlobalVariablesTest(ServiceTestCase):
    def save(self, packed):
        return self.q("API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp", *self.app_pairs(), ("pName", "name"),
                      ("pDescription", "description"), ("pGlobalVariable", packed))

    def load(self):
        return self.q("API_RESOURCE_GLOBAL_VARIABLES_LOAD.asp", *self.app_pairs())

    def test_worked_request_and_whole_list_replacement(self):
        raw = exchange(self.port, b"GET /API/API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp?pAdminSeq=1&pProjectSeq=1"
                                  b"&pName=name&pDescription=description"
                                  b"&pGlobalVariable=String%2Cname%2Cvalue%2C\r\n\r\n")
        self.assertEqual((0, [[b"1"]]), reply_of(raw))
        self.assertEqual((0, [[b"String", b"name", b"value"]]), self.load())
        self.save("String,a,1,File,b,img.png,")
        self.assertEqual((0, [[b"String", b"a", b"1"], [b"File", b"b", b"img.png"]]), self.load())
        self.assertEqual((0, [[b"0"]]), self.save(""))
        self.assertEqual((0, []), self.load())

    def test_unescaped_commas_stay_in_their_value(self):
        cases = [
            ("String,greeting,hello, world,String,n,1,", [[b"String", b"greeting", b"hello, world"],
                                                          [b"String", b"n", b"1"]]),
            ("String,csv,a,b,c,", [[b"String", b"csv", b"a,b,c"]]),
            ("String,empty,,", [[b"String", b"empty", b""]]),
            ("String,이름,값,", [["String".encode(), "이름".encode("cp949"), "값".encode("cp949")]]),
        ]
        for packed, rows in cases:
            with self.subTest(packed=packed):
                self.assertEqual(0, self.save(packed)[0])
                self.assertEqual((0, rows), self.load())

    def test_malformed_lists_are_refused_and_keep_the_old_list(self):
        self.save("String,keep,1,")
        for packed in ("String,a,1", "String,a,", "String,,v,", "String,a," + "v" * 56 + ","):
            with self.subTest(packed=packed):
                self.assertRefused(111, self.save(packed))
        self.assertEqual((0, [[b"String", b"keep", b"1"]]), self.load())


class TablesTest(ServiceTestCase):
    def test_the_demo_app_has_its_data_table(self):
        tables = self.q("API_TABLE_LIST.asp", *self.app_pairs())[1]
        demo = [r for r in tables if r[1] == b"DemoTable"]
        self.assertEqual(1, len(demo))
        self.assertEqual((0, [[b"Text", b"Text", b"image", b"image", b"Content", b"Content"]]),
                         self.q("API_BOARD_COLUNM2.asp", ("pBoardSeq", int(demo[0][0]))))

    def test_create_list_columns_and_delete(self):
        pairs = self.app_pairs()
        raw = exchange(self.port, b"GET /API/TemplateCreateDB.asp?pAdminSeq=1&pProjectSeq=1&pTableName=a%26b"
                                  b"&pColumnInfo=name%7CText%2Cage%7CText\r\n\r\n")
        self.assertEqual(0, reply_of(raw)[0])
        self.q("TemplateCreateDB.asp", *pairs, ("pTableName", "게시판"), ("pColumnInfo", ""))
        tables = [r for r in self.q("API_TABLE_LIST.asp", *pairs)[1] if r[1] not in (b"wide", b"DemoTable")]
        self.assertEqual([b"a&b", "게시판".encode("cp949")], [r[1] for r in tables])
        self.assertEqual(self.q("API_TABLE_LIST.asp", *pairs), self.q("TemplateUseTableList.asp", *pairs))
        board = int(tables[0][0])
        self.assertEqual((0, [[b"name", b"Text", b"age", b"Text"]]),
                         self.q("API_BOARD_COLUNM2.asp", ("pBoardSeq", board)))
        self.assertEqual((0, []), self.q("API_BOARD_COLUNM2.asp", ("pBoardSeq", int(tables[1][0]))))
        self.assertRefused(122, self.q("API_BOARD_COLUNM2.asp", ("pBoardSeq", -1)))

        self.assertRefused(111, self.q("TemplateCreateDB.asp", *pairs, ("pTableName", "a&b"),
                                       ("pColumnInfo", "")))
        self.assertEqual((0, []), self.q("TemplateDeleteDB.asp", *pairs, ("pTableName", "a&b")))
        self.assertRefused(122, self.q("TemplateDeleteDB.asp", *pairs, ("pTableName", "a&b")))
        self.assertNotIn(b"a&b", [r[1] for r in self.q("API_TABLE_LIST.asp", *pairs)[1]])

    def test_column_info_limits(self):
        pairs = self.app_pairs()
        thirty = ",".join("c%d|Text" % i for i in range(30))
        self.assertEqual(0, self.q("TemplateCreateDB.asp", *pairs, ("pTableName", "wide"),
                                   ("pColumnInfo", thirty))[0])
        board = [r[0] for r in self.q("API_TABLE_LIST.asp", *pairs)[1] if r[1] == b"wide"][0]
        self.assertEqual(60, len(self.q("API_BOARD_COLUNM2.asp", ("pBoardSeq", int(board)))[1][0]))
        for info in (thirty + ",c30|Text", "nobar", "|Text", "a|"):
            with self.subTest(info=info[-12:]):
                self.assertRefused(111, self.q("TemplateCreateDB.asp", *pairs, ("pTableName", "t"),
                                               ("pColumnInfo", info)))


if __name__ == "__main__":
    unittest.main()
