"""Tests of tools/langcheck: each rule on small tables, then the real tables."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tools", "langcheck"))

import langcheck  # noqa: E402

ENGLISH_TABLE = os.path.join(TOP, "resources", "strings", "en.tsv")
KOREAN_TABLE = os.path.join(TOP, "langpack", "ko.tsv")
KOREAN_MERGES = os.path.join(TOP, "tools", "langcheck", "ko_merges.tsv")
TOOL = os.path.join(TOP, "tools", "langcheck", "langcheck.py")
ENGLISH_ONLY_FILE = os.path.join(TOP, "langpack", "english_only_ids.tsv")
ENGLISH_ONLY = langcheck.read_english_only(ENGLISH_ONLY_FILE, [])


def run_check(english, pack, merges=(), english_only=ENGLISH_ONLY):
    return langcheck.check(english, pack, [(set(ids), "reason", "merges:1") for ids in merges], english_only)


class ConversionsTest(unittest.TestCase):
    def test_conversions_in_order(self):
        cases = [
            ("plain", []),
            ("(ErrorCode=%d)", ["%d"]),
            ("%s (Error Code : %d)", ["%s", "%d"]),
            ("100%% of %-5.2f and %ld, %05d, %ls, %I64d", ["%%", "%-5.2f", "%ld", "%05d", "%ls", "%I64d"]),
            ("%*d", ["%*d"]),
            ("50% done", ["% d"]),  # a blank flag: printf reads a conversion here
            ("50%!", ["%?"]),
            ("ends with %", ["%?"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(langcheck.conversions(text), expected)

    def test_ampersands(self):
        cases = [
            ("Home(&H)", ["&H"]),
            ("홈(&h)", ["&H"]),
            ("name && description", ["&&"]),
            ("&File && &Edit", ["&F", "&&", "&E"]),
            ("none", []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(langcheck.ampersands(text), expected)


class CheckTest(unittest.TestCase):
    def test_sound_pack_has_no_mismatch(self):
        english = {100: "framework", 128: "Title", 2000: "   My Apps", 8010: "Failed (ErrorCode=%d)", 57344: "Pellora"}
        pack = {128: "Title", 2000: "   내 앱", 8010: "실패 (에러코드=%d)"}
        self.assertEqual(run_check(english, pack), [])

    def test_each_rule_names_its_id(self):
        # (English, pack, text expected in the one mismatch line, id it starts with)
        cases = [
            ({3100: "Login"}, {}, "no Korean text", "3100"),
            ({3100: "Login"}, {3100: ""}, "no Korean text", "3100"),
            ({3100: "Login"}, {3100: "로그인", 3101: "로그아웃"}, "the English table has no such id", "3101"),
            ({100: "OLE", 3100: "Login"}, {100: "OLE", 3100: "로그인"}, "not an id that the pack carries", "100"),
            ({7079: "", 3100: "Login"}, {7079: "x", 3100: "로그인"}, "not an id that the pack carries", "7079"),
            ({8020: "error code=%d"}, {8020: "오류"}, "printf conversions", "8020"),
            ({8020: "%s: %d"}, {8020: "%d: %s"}, "printf conversions", "8020"),
            ({8020: "%5d"}, {8020: "%d"}, "printf conversions", "8020"),
            ({8020: "100%%"}, {8020: "100%"}, "printf conversions", "8020"),
            ({3000: "Home(&H)"}, {3000: "홈"}, "'&' marks", "3000"),
            ({3000: "Home(&H)"}, {3000: "홈(&M)"}, "'&' marks", "3000"),
            ({7362: "name && description"}, {7362: "이름 & 설명"}, "'&' marks", "7362"),
            ({2000: "   My Apps"}, {2000: "내 앱"}, "0 leading blanks, the English has 3", "2000"),
            ({7123: " components."}, {7123: "  컴포넌트"}, "2 leading blanks, the English has 1", "7123"),
        ]
        for english, pack, expected, first_id in cases:
            with self.subTest(english=english, pack=pack):
                found = run_check(english, pack)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])
                self.assertTrue(found[0].startswith(first_id + ":"), found[0])

    def test_every_mismatch_is_printed(self):
        english = {2000: "   My Apps", 3000: "Home(&H)", 3100: "Login", 8010: "(ErrorCode=%d)"}
        pack = {2000: "내 앱", 3000: "홈", 8010: "(에러코드)"}
        found = run_check(english, pack)
        self.assertEqual([line.split(":")[0] for line in found], ["2000", "3000", "3100", "8010"])

    def test_different_english_texts_need_different_korean_texts(self):
        english = {7140: "Left", 7141: "Right", 7142: "Center", 7173: "Center"}
        pack = {7140: "왼쪽", 7141: "왼쪽", 7142: "가운데", 7173: "가운데"}
        found = run_check(english, pack)
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("7140, 7141:"), found[0])

    def test_texts_equal_but_for_case_count_as_one(self):
        english = {7158: "URL", 7316: "Navigate URL", 7397: "URL Address"}
        pack = {7158: "URL", 7316: "url", 7397: "URL 주소"}
        found = run_check(english, pack)
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("7158, 7316:"), found[0])

    def test_a_listed_merge_passes_and_a_stale_one_is_reported(self):
        english = {7237: "Cancel", 7258: "CANCEL", 7300: "New Work", 7327: "New\\nWork"}
        pack = {7237: "취소", 7258: "취소", 7300: "새 작업", 7327: "새\\n작업"}
        found = run_check(english, pack, merges=[{7237, 7258}, {7300, 7327}])
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("7300 7327: listed as a merge"), found[0])

    def test_a_merge_covers_only_the_pairs_it_lists(self):
        english = {7004: "취소", 7237: "Cancel", 7258: "CANCEL"}
        pack = {7004: "취소", 7237: "취소", 7258: "취소"}
        found = run_check(english, pack, merges=[{7237, 7258}])
        self.assertEqual(sorted(line.split(":")[0] for line in found), ["7004, 7237", "7004, 7258"])


class EnglishTableTest(unittest.TestCase):
    def test_hangul_only_in_a_language_own_name(self):
        # (English table, ids reported)
        cases = [
            ({7004: "Cancel", 7060: "Language"}, []),
            ({7059: "한국어", 7061: "english"}, []),  # a language list shows each name as its speakers write it
            ({7004: "취소"}, [7004]),
            ({7005: "Connecting... 중입니다"}, [7005]),
            ({7060: "한국어 (Korean)"}, [7060]),  # more than the name alone
            ({306: "편집", 2000: "   My Apps", 8131: "템플릿 DB"}, [306, 8131]),
            ({3100: "\u1100"}, [3100]),  # a lone jamo
        ]
        for english, expected in cases:
            with self.subTest(english=english):
                found = langcheck.check_english(english)
                self.assertEqual([int(line.split(":")[0]) for line in found], expected, found)
                for line in found:
                    self.assertIn("Korean in the English table", line)

    def test_the_tool_reports_korean_in_the_english_table(self):
        with tempfile.TemporaryDirectory() as folder:
            english = os.path.join(folder, "en.tsv")
            pack = os.path.join(folder, "ko.tsv")
            with open(english, "w", encoding="utf-8") as f:
                f.write("128\tTitle\n7004\t취소\n")
            with open(pack, "w", encoding="utf-8") as f:
                f.write("128\tTitle\n7004\t취소\n")
            result = subprocess.run([sys.executable, TOOL, english, pack], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, '7004: Korean in the English table: "취소"\n')


class FileFormTest(unittest.TestCase):
    def read(self, data):
        with tempfile.NamedTemporaryFile("wb", suffix=".tsv", delete=False) as f:
            f.write(data)
        self.addCleanup(os.unlink, f.name)
        problems = []
        table = langcheck.read_table(f.name, problems)
        return table, problems

    def test_a_sound_file(self):
        table, problems = self.read("2000\t   내 앱\n7011\t내 앱\\n설명\n".encode())
        self.assertEqual(problems, [])
        self.assertEqual(table, {2000: "   내 앱", 7011: "내 앱\\n설명"})

    def test_form_faults(self):
        cases = [
            (b"3100\t\xec\x95\n", "not UTF-8"),
            (b"3100\tLogin\r\n", "carriage return"),
            (b"3101\ta\n3100\tb\n", "out of order"),
            (b"3100\ta\n3100\tb\n", "listed twice"),
            (b"3100 Login\n", "not an 'id<TAB>text' line"),
            (b"3100\tLog\tin\n", "a raw tab"),
            (b"3100\tC:\\temp\\x\n", "a backslash"),
        ]
        for data, expected in cases:
            with self.subTest(data=data):
                _, problems = self.read(data)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])


class RealTablesTest(unittest.TestCase):
    """The pack as shipped."""

    @classmethod
    def setUpClass(cls):
        problems = []
        cls.english = langcheck.read_table(ENGLISH_TABLE, problems)
        cls.korean = langcheck.read_table(KOREAN_TABLE, problems)
        cls.problems = problems

    def test_the_check_passes(self):
        result = subprocess.run(
            [sys.executable, TOOL, ENGLISH_TABLE, KOREAN_TABLE, "--merges", KOREAN_MERGES],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_the_check_reports_a_broken_copy(self):
        with open(KOREAN_TABLE, encoding="utf-8") as f:
            lines = f.read().split("\n")
        broken = [line.replace("(에러코드=%d)", "(에러코드)") for line in lines if not line.startswith("3100\t")]
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".tsv", delete=False) as f:
            f.write("\n".join(broken))
        self.addCleanup(os.unlink, f.name)
        result = subprocess.run([sys.executable, TOOL, ENGLISH_TABLE, f.name, "--merges", KOREAN_MERGES],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertEqual([line.split(":")[0] for line in result.stdout.splitlines()], ["3100", "8010"])

    def test_pinned_texts(self):
        # The texts every Korean user of the designer has seen, kept exactly.
        pinned = {
            128: "Pellora™ Studio",
            2000: "   프로젝트 탐색기",
            3000: "홈(&H)",
            3100: "로그인",
            3109: "새 앱",
            7327: "새 작업",
            7350: "조건없음",
            8000: "언어 선택이 변경 되었습니다. 프로그램을 다시 시작해 주십시오.",
            8077: "등록되지 않은 사용자입니다.",
            9000: "전체화면 속성",
            9050: "원본 이미지 크기로",
        }
        self.assertEqual(self.problems, [])
        for id_, text in pinned.items():
            with self.subTest(id=id_):
                self.assertEqual(self.korean.get(id_), text)
        self.assertTrue(self.korean[8010].endswith("(에러코드=%d)"))
        self.assertIn("error code=%d", self.korean[8020])
        english_and_korean = {
            7002: ("Password", "비밀번호"),
            7004: ("Cancel", "취소"),
            7005: ("Connecting to the network.", "네트워크 접속 중입니다."),
            8131: ("Deleting the template DB.", "템플릿 DB를 삭제하는 중입니다."),
        }
        for id_, (english, korean) in english_and_korean.items():
            with self.subTest(id=id_):
                self.assertEqual(self.english[id_], english)
                self.assertEqual(self.korean[id_], korean)
        self.assertEqual(self.korean[128], self.english[128])

    def test_the_english_table_is_english(self):
        self.assertEqual(langcheck.check_english(self.english), [])

    def test_the_pack_leaves_out_the_unused_and_framework_ids(self):
        self.assertEqual(ENGLISH_ONLY, {100, 305, 306, 57344, 7079, 7200, 7201, 7202})
        for id_ in ENGLISH_ONLY:
            with self.subTest(id=id_):
                self.assertNotIn(id_, self.korean)

    def check_with_english_line(self, line, english_only=None):
        """The tool's exit status and output with one more line in a copy of the English table."""
        with open(ENGLISH_TABLE, encoding="utf-8") as f:
            english = dict(row.split("\t", 1) for row in f.read().split("\n") if row)
        id_text, text = line.split("\t", 1)
        english[id_text] = text
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "en.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(f"{i}\t{english[i]}\n" for i in sorted(english, key=int)))
        command = [sys.executable, TOOL, path, KOREAN_TABLE, "--merges", KOREAN_MERGES]
        if english_only is not None:
            listed = os.path.join(folder, "english_only.tsv")
            with open(ENGLISH_ONLY_FILE, encoding="utf-8") as f:
                kept = f.read()
            with open(listed, "w", encoding="utf-8") as f:
                f.write(kept + english_only + "\n")
            command += ["--english-only", listed]
        result = subprocess.run(command, capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_a_new_english_text_without_korean_fails_wherever_its_id_lies(self):
        for id_ in (1999, 5555, 9150, 12000, 60000):
            with self.subTest(id=id_):
                code, out = self.check_with_english_line(f"{id_}\tA new text")
                self.assertEqual(code, 1, out)
                self.assertEqual(out, f'{id_}: no Korean text (English "A new text")\n')

    def test_an_id_listed_as_english_only_passes(self):
        code, out = self.check_with_english_line("60001\tFramework text", english_only="60001\ta framework text")
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
