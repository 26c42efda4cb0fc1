// The SCRIPT section: the generated script of the worked example, where the
// section goes, the user script's extraction and replacement, and the
// version stamp.
#include <gtest/gtest.h>

#include <ctime>
#include <cwchar>
#include <string>

#include "server/DBManager.h"
#include "platform/text/TextFunctions.h"
#include "tests/support/NodeCheck.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

using namespace workstest;

const std::wstring kExampleBlock =
    L"btn1.onClick = function(data)\r\n"
    L"{\r\n"
    L"\tif (\r\n"
    L"\t\tString(config.count) == String(\"3\")\r\n"
    L"\t)\r\n"
    L"\t{\r\n"
    L"\t\tpage.move(2);\r\n"
    L"\t}\r\n"
    L"\telse\r\n"
    L"\t{\r\n"
    L"\t\tapp.exit();\r\n"
    L"\t}\r\n"
    L"}\r\n"
    L"\r\n";

const std::wstring kHead = L"<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n";
const std::wstring kTail = L"<UITEMPLATE/>\r\n</VERRANE>\r\n";

std::wstring Section(const std::wstring& script) {
  return L"<SCRIPT>\r\n<![CDATA[\r\n" + script + L"]]>\r\n</SCRIPT>\r\n";
}

class ScriptSectionTest : public ::testing::Test {
 protected:
  CDBManager db;
  std::wstring Build(const std::wstring& xml, const std::wstring& user = L"") {
    std::wstring text = xml;
    placed = RecordWorks(db).BuildScriptSection(text, kProject, kVersion, kUi, user);
    return text;
  }
  bool placed = false;
};

TEST_F(ScriptSectionTest, WorkedExampleWithAndWithoutConditions) {
  RecordWorks(db).AddWork(ExampleButtonWork());
  EXPECT_EQ(Build(kHead + kTail), kHead + Section(kExampleBlock) + kTail);
  EXPECT_TRUE(placed);

  CDBManager plain;
  RecordWorks(plain).AddWork(ExampleButtonWork(0));
  std::wstring xml = kHead + kTail;
  ASSERT_TRUE(RecordWorks(plain).BuildScriptSection(xml, kProject, kVersion, kUi, L"var x = 1;"));
  EXPECT_EQ(xml, kHead +
                     Section(L"btn1.onClick = function(data)\r\n{\r\n\tpage.move(2);\r\n}\r\n\r\n"
                             L"//USER_SCRIPT\r\nvar x = 1;") +
                     kTail);
}

TEST_F(ScriptSectionTest, BothSectionsInAWriterDocument) {
  RecordWorks(db).AddWork(ExampleButtonWork());
  CScreenData screen;
  screen.m_nWidth = 320;
  screen.m_nHeight = 480;
  const std::wstring saved = CParser().SaveXml(&screen);
  const size_t headEnd = saved.find(L"</HEAD>\r\n") + 9;
  ASSERT_GT(headEnd, 9u);

  std::wstring xml = saved;
  ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
  ASSERT_TRUE(RecordWorks(db).BuildScriptSection(xml, kProject, kVersion, kUi, L"u();\r\n"));
  const std::wstring script = Section(kExampleBlock + L"//USER_SCRIPT\r\nu();\r\n");
  const std::wstring works = L"<WORKMANAGER>\r\n";
  ASSERT_EQ(xml.substr(0, headEnd), saved.substr(0, headEnd));
  EXPECT_EQ(xml.substr(headEnd, script.size()), script);
  EXPECT_EQ(xml.compare(headEnd + script.size(), works.size(), works), 0);
  EXPECT_EQ(xml.substr(xml.size() - (saved.size() - headEnd)), saved.substr(headEnd));

  // Saving again replaces both in place.
  std::wstring again = xml;
  ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(again, kProject, kVersion, kUi));
  ASSERT_TRUE(RecordWorks(db).BuildScriptSection(again, kProject, kVersion, kUi, L"u();\r\n"));
  EXPECT_EQ(again, xml);
  // Extract then replace gives the section back.
  EXPECT_EQ(RecordWorks::ExtractSystemScript(xml), kExampleBlock);
  EXPECT_EQ(RecordWorks::ExtractUserScript(xml), L"u();\r\n");
  EXPECT_EQ(RecordWorks::ReplaceUserScript(xml, RecordWorks::ExtractSystemScript(xml),
                                          RecordWorks::ExtractUserScript(xml)),
            xml);
}

TEST_F(ScriptSectionTest, PlacementAndItsRefusals) {
  EXPECT_EQ(Build(kHead + kTail), kHead + Section(L"") + kTail);
  EXPECT_EQ(Build(kHead + L"  <SCRIPT>old</SCRIPT>\r\n" + kTail), kHead + L"  " + Section(L"") + kTail);
  // The end tag ends the section whatever follows it on its line.
  EXPECT_EQ(Build(kHead + L"<SCRIPT>old</SCRIPT><WORKMANAGER>" + kTail),
            kHead + Section(L"") + L"<WORKMANAGER>" + kTail);
  EXPECT_TRUE(placed);
  // A section without an end tag ends where the next section begins, or at
  // the text's end.
  EXPECT_EQ(Build(kHead + L"<SCRIPT><![CDATA[old" + kTail), kHead + Section(L"") + kTail);
  EXPECT_TRUE(placed);
  EXPECT_EQ(Build(L"<VERRANE/>"), L"<VERRANE/>");
  EXPECT_FALSE(placed);
  const std::wstring endFirst = L"</SCRIPT>\r\n" + kHead;
  EXPECT_EQ(Build(endFirst + L"<SCRIPT>"), endFirst + Section(L""));
  // A section in a comment is none, nor a HEAD end tag in one: the section
  // goes after the HEAD element, for a build and a replacement alike.
  const std::wstring comment = L"<!-- <SCRIPT>old</SCRIPT> </HEAD> -->\r\n";
  EXPECT_EQ(Build(comment + kHead + comment + kTail), comment + kHead + Section(L"") + comment + kTail);
  EXPECT_TRUE(placed);
  EXPECT_EQ(RecordWorks::ReplaceUserScript(comment + kHead + comment + kTail, L"", L"u"),
            comment + kHead.substr(0, kHead.size() - 2) + L"\r\n<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nu\r\n]]>\r\n"
                                                          L"</SCRIPT>\r\n" + comment + kTail);
}

// Another writer's document whose lines end in LF alone, or not at all: both
// sections go in after the HEAD element or in their own place, and the
// document stays well-formed with every element whole.
TEST_F(ScriptSectionTest, SectionsGoInWhateverTheStoredLinesEndWith) {
  RecordWorks(db).AddWork(ExampleButtonWork());
  for (const wchar_t* end : {L"\n", L""}) {
    const std::wstring lineEnd = end;
    SCOPED_TRACE(lineEnd.empty() ? "no line ends" : "LF");
    const std::wstring head = L"<VERRANE>" + lineEnd + L"<HEAD>" + lineEnd + L"<VERSION>1</VERSION>" + lineEnd +
                              L"</HEAD>" + lineEnd;
    const std::wstring tail = L"<UITEMPLATE Width=\"320\"/>" + lineEnd + L"</VERRANE>" + lineEnd;
    std::wstring xml = head + tail;
    ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
    ASSERT_TRUE(RecordWorks(db).BuildScriptSection(xml, kProject, kVersion, kUi, L"u();"));
    EXPECT_EQ(XmlLintErrors(xml), "");
    EXPECT_EQ(xml.compare(0, head.size(), head), 0);
    EXPECT_EQ(xml.compare(xml.size() - tail.size(), tail.size(), tail), 0) << "the rest is kept whole";
    EXPECT_EQ(RecordWorks::ExtractUserScript(xml), L"u();");
    // Saved again, each section replaces itself, its line end with it.
    std::wstring again = xml;
    ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(again, kProject, kVersion, kUi));
    ASSERT_TRUE(RecordWorks(db).BuildScriptSection(again, kProject, kVersion, kUi, L"u();"));
    EXPECT_EQ(again, xml);
  }
}

TEST_F(ScriptSectionTest, UserScriptTextsAreCarriedAsTheyAre) {
  // The body marker's text is lost from a user script, nothing else.
  EXPECT_EQ(Build(kHead, L"a#SCRIPT_BODY#\r\nb&lt;"), kHead + Section(L"//USER_SCRIPT\r\nab&lt;"));
  // A "]]>" of the script's own is split across two sections and read whole.
  const std::wstring split = Build(kHead, L"x ]]> y");
  EXPECT_EQ(split, kHead + Section(L"//USER_SCRIPT\r\nx ]]]]><![CDATA[> y"));
  EXPECT_EQ(RecordWorks::ExtractUserScript(split), L"x ]]> y");
  const std::wstring twice = Build(kHead, L"//USER_SCRIPT\r\nz");
  EXPECT_EQ(RecordWorks::ExtractSystemScript(twice), L"");
  EXPECT_EQ(RecordWorks::ExtractUserScript(twice), L"//USER_SCRIPT\r\nz");
}

// A "]]>" stored split across two CDATA sections belongs to the user's
// text: it is read as the script's own "]]>" and saved back as it was.
TEST_F(ScriptSectionTest, AUserScriptSplitAcrossCDataSectionsIsReadWhole) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* read;
  } cases[] = {
      {L"if (a[b[0]]]]><![CDATA[>1) go();\r\n", L"if (a[b[0]]>1) go();\r\n"},
      {L"x]]]]><![CDATA[>y]]]]><![CDATA[>z", L"x]]>y]]>z"},
      {L"]]]]><![CDATA[>", L"]]>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored, c.stored + std::wcslen(c.stored)));
    const std::wstring xml = kHead + Section(std::wstring(L"//USER_SCRIPT\r\n") + c.stored) + kTail;
    ASSERT_EQ(RecordWorks::ExtractUserScript(xml), c.read);
    EXPECT_EQ(Build(xml, RecordWorks::ExtractUserScript(xml)), xml);
  }
}

// Stored sections in another writer's forms: each is read as an XML reader
// reads the element's text after the marker line, and a save with no edit
// gives a well-formed document that reads back the same script.
TEST_F(ScriptSectionTest, AnotherWritersSectionIsReadByItsStructure) {
  struct Case {
    const char* what;
    std::wstring section;
    std::wstring user;
  } cases[] = {
      {"LF line ends", L"<SCRIPT>\n<![CDATA[\nsys();\n//USER_SCRIPT\na();\nb();\n]]>\n</SCRIPT>\n", L"a();\nb();\n"},
      {"CR line ends", L"<SCRIPT>\r<![CDATA[\r//USER_SCRIPT\ra();\r]]>\r</SCRIPT>\r", L"a();\r"},
      {"no break after the CDATA start", L"<SCRIPT><![CDATA[//USER_SCRIPT\r\nmine();]]></SCRIPT>\r\n", L"mine();"},
      {"blanks after the marker", L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT \t\r\nmine();\r\n]]>\r\n</SCRIPT>\r\n",
       L"mine();\r\n"},
      {"a blank between two sections", L"<SCRIPT><![CDATA[\r\n//USER_SCRIPT\r\na]]> <![CDATA[b]]></SCRIPT>", L"a b"},
      {"a line end between two sections",
       L"<SCRIPT><![CDATA[\r\n//USER_SCRIPT\r\na]]>\r\n<![CDATA[b\r\n]]>\r\n</SCRIPT>\r\n", L"a\r\nb\r\n"},
      {"a comment between two sections", L"<SCRIPT><![CDATA[\r\n//USER_SCRIPT\r\na]]><!--c--><![CDATA[b]]></SCRIPT>",
       L"ab"},
      {"references between two sections",
       L"<SCRIPT><![CDATA[\r\n//USER_SCRIPT\r\nif (x ]]>&lt;&amp;&#62;<![CDATA[ y) z();]]></SCRIPT>", L"if (x <&> y) z();"},
      {"the marker in text outside the sections", L"<SCRIPT>//USER_SCRIPT\r\nplain(1 &lt; 2);</SCRIPT>",
       L"plain(1 < 2);"},
      {"an end tag inside the script",
       L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nw(\"</SCRIPT>\r\n\");\r\n]]>\r\n</SCRIPT>\r\n",
       L"w(\"</SCRIPT>\r\n\");\r\n"},
      {"an unclosed split", L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nabc]]><![CDATA[\r\n</SCRIPT>\r\n", L"abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring stored = kHead + c.section + L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n" + kTail;
    EXPECT_EQ(RecordWorks::ExtractUserScript(stored), c.user);
    EXPECT_TRUE(RecordWorks::IsUserScriptReadWhole(stored));
    const std::wstring saved = Build(stored, RecordWorks::ExtractUserScript(stored));
    ASSERT_TRUE(placed);
    EXPECT_EQ(saved, kHead + Section(L"//USER_SCRIPT\r\n" + c.user) + L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n" + kTail);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(RecordWorks::ExtractUserScript(saved), c.user);
  }
}

// Markup between the sections of a well-formed stored script is no script
// text: the save writes the script an XML reader read from the stored one,
// after a plain save and after an edit in the script editor alike.
TEST_F(ScriptSectionTest, MarkupBetweenSectionsIsNoScriptText) {
  struct Case {
    const char* what;
    std::wstring stored;  // after the marker line
    std::wstring read;
  } cases[] = {
      {"an empty element", L"var a = 1;]]><b/><![CDATA[var c = 2;", L"var a = 1;var c = 2;"},
      {"an element with text", L"var a = 1;]]><b>var b = 0;</b><![CDATA[var c = 2;", L"var a = 1;var b = 0;var c = 2;"},
      {"nested elements", L"f(]]><b x=\"]]>\"><i>1</i></b><![CDATA[);", L"f(1);"},
      {"text", L"var a = ]]>1 &amp;&amp; 2<![CDATA[;", L"var a = 1 && 2;"},
      {"a comment", L"var a = 1;]]><!-- <WORK seq=\"5\"> --><![CDATA[var c = 2;", L"var a = 1;var c = 2;"},
      {"a processing instruction", L"a();]]><?x y?><![CDATA[b();", L"a();b();"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring stored = kHead + Section(L"//USER_SCRIPT\r\n" + c.stored + L"\r\n") + kTail;
    ASSERT_EQ(XmlLintErrors(stored), "");
    EXPECT_TRUE(RecordWorks::IsUserScriptReadWhole(stored));
    EXPECT_EQ(RecordWorks::ExtractUserScript(stored), c.read + L"\r\n");
    // The case's reading is libxml2's.
    EXPECT_EQ(XmlLintUserScript(stored), c.read);
    EXPECT_EQ(NodeSyntaxErrors(XmlLintUserScript(stored)), "");

    const std::wstring saved = Build(stored, RecordWorks::ExtractUserScript(stored));
    ASSERT_TRUE(placed);
    EXPECT_EQ(saved, kHead + Section(L"//USER_SCRIPT\r\n" + c.read + L"\r\n") + kTail);
    EXPECT_EQ(XmlLintUserScript(saved), XmlLintUserScript(stored));

    const std::wstring edited = RecordWorks::ReplaceUserScript(
        stored, RecordWorks::ExtractSystemScript(stored), RecordWorks::ExtractUserScript(stored) + L"more();");
    EXPECT_EQ(XmlLintErrors(edited), "");
    EXPECT_EQ(XmlLintUserScript(edited), XmlLintUserScript(stored) + L"\nmore();");
    EXPECT_EQ(NodeSyntaxErrors(XmlLintUserScript(edited)), "");
  }
}

// A stored section left open hides the rest of the document from a reader:
// it is mended to end at the section's own end tag, what it holds read as
// a reader reads sections, so no stored text is left behind the section
// and no CDATA markup becomes script. The script cannot be read whole, which
// the user is told.
TEST_F(ScriptSectionTest, AnUnclosedSectionIsMendedAtTheSectionsEnd) {
  const std::wstring works = L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n";
  struct Case {
    const char* what;
    std::wstring content;  // between the SCRIPT tags
    std::wstring user;
  } cases[] = {
      {"one open section", L"\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar a = 1;\r\n", L"var a = 1;"},
      {"an end tag inside the open section", L"\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar s = \"a</SCRIPT>b\";\r\n",
       L"var s = \"a</SCRIPT>b\";"},
      {"an end tag and text after it", L"\r\n<![CDATA[\r\n//USER_SCRIPT\r\na</SCRIPT>b\r\n", L"a</SCRIPT>b"},
      {"a split before the open section", L"\r\n<![CDATA[\r\n//USER_SCRIPT\r\nx]]]]><![CDATA[>y\r\n", L"x]]>y"},
      {"an element before the open section", L"\r\n<![CDATA[\r\n//USER_SCRIPT\r\nabc]]><b/><![CDATA[def\r\n",
       L"abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::wstring xml = kHead + L"<SCRIPT>" + c.content + L"</SCRIPT>\r\n" + works + kTail;
    EXPECT_FALSE(RecordWorks::IsUserScriptReadWhole(xml));
    EXPECT_EQ(RecordWorks::ExtractUserScript(xml), c.user);
    ASSERT_TRUE(RecordWorks::MendScriptSection(xml));
    EXPECT_EQ(xml, kHead + L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n" +
                       ReplaceIfPresent(c.user, L"]]>", L"]]]]><![CDATA[>") + L"]]>\r\n</SCRIPT>\r\n" + works + kTail);
    EXPECT_EQ(XmlLintErrors(xml), "");
    EXPECT_EQ(XmlLintUserScript(xml), c.user);
    EXPECT_TRUE(RecordWorks::IsUserScriptReadWhole(xml));
    EXPECT_FALSE(RecordWorks::MendScriptSection(xml));
    const std::wstring saved = Build(xml, RecordWorks::ExtractUserScript(xml));
    ASSERT_TRUE(placed);
    EXPECT_EQ(saved, xml);
  }
  // A "<" whose markup runs past the section's end is read as a character.
  const std::wstring stray = kHead + L"<SCRIPT><![CDATA[\r\n//USER_SCRIPT\r\nif (a ]]>< b) c();\r\n</SCRIPT>" + kTail;
  EXPECT_FALSE(RecordWorks::IsUserScriptReadWhole(stray));
  EXPECT_EQ(RecordWorks::ExtractUserScript(stray), L"if (a < b) c();\r\n");
  EXPECT_TRUE(RecordWorks::IsUserScriptReadWhole(kHead + kTail));
}

TEST(ScriptText, ExtractorsAndReplacement) {
  const std::wstring empty = L"<HEAD></HEAD>\r\n<SCRIPT><![CDATA[]]></SCRIPT>\r\n";
  EXPECT_EQ(RecordWorks::ExtractUserScript(empty), L"");
  EXPECT_EQ(RecordWorks::ExtractSystemScript(empty), L"");
  // The empty document's section takes a template's user script too.
  EXPECT_EQ(RecordWorks::ReplaceUserScript(empty, L"s", L"u"),
            L"<HEAD></HEAD>\r\n<SCRIPT>\r\n<![CDATA[\r\ns//USER_SCRIPT\r\nu]]>\r\n</SCRIPT>\r\n");

  const std::wstring withScript = L"<SCRIPT>\r\n<![CDATA[\r\nold\r\n//USER_SCRIPT\r\nmine]]>\r\n</SCRIPT>\r\n";
  EXPECT_EQ(RecordWorks::ExtractSystemScript(withScript), L"old\r\n");
  EXPECT_EQ(RecordWorks::ReplaceUserScript(withScript, L"S\r\n", L"U"),
            L"<SCRIPT>\r\n<![CDATA[\r\nS\r\n//USER_SCRIPT\r\nU]]>\r\n</SCRIPT>\r\n");
  EXPECT_EQ(RecordWorks::ReplaceUserScript(withScript, L"S\r\n", L""),
            L"<SCRIPT>\r\n<![CDATA[\r\nS\r\n]]>\r\n</SCRIPT>\r\n");
  // Without a section one is made after the HEAD end tag, marker line and all.
  EXPECT_EQ(RecordWorks::ReplaceUserScript(L"<HEAD></HEAD>\r\n<UITEMPLATE/>", L"S", L""),
            L"<HEAD></HEAD>\r\n<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n\r\n]]>\r\n</SCRIPT>\r\n<UITEMPLATE/>");
  EXPECT_EQ(RecordWorks::ReplaceUserScript(L"<UITEMPLATE/>", L"S", L"U"), L"");
  EXPECT_EQ(RecordWorks::ExtractSystemScript(L"<![CDATA[\r\nonly"), L"");
}

TEST(ScriptText, InsertAndIndent) {
  std::wstring t = L"A{#M}B{#M}";
  RecordWorks::InsertScriptText(t, L"B", L"#M", L"x");
  EXPECT_EQ(t, L"A{#M}B{x#M}");
  RecordWorks::InsertScriptText(t, L"none", L"#M", L"y");
  EXPECT_EQ(t, L"A{y#M}B{x#M}");
  RecordWorks::InsertScriptText(t, L"A", L"#none", L"z");
  EXPECT_EQ(t, L"zA{y#M}B{x#M}");

  std::wstring lines = L"a\r\nb\r\n";
  RecordWorks::IndentText(lines, L"\r\n", 2);
  EXPECT_EQ(lines, L"\t\ta\r\n\t\tb\r\n\t\t");
  std::wstring word = L"w";
  RecordWorks::IndentText(word, L"\r\n", 1);
  EXPECT_EQ(word, L"\tw");
  RecordWorks::IndentText(word, L"\r\n", 0);
  EXPECT_EQ(word, L"\tw");
}

TEST(VersionStamp, TwoDigitsAfterTheYearAndAnyOldLength) {
  SetVersionClock([] {
    std::tm t{};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 0;
    return t;
  });
  std::wstring xml = L"<HEAD><VERSION>1</VERSION></HEAD><VERSION>x</VERSION>";
  RecordWorks::UpdateXmlVersion(xml);
  EXPECT_EQ(xml, L"<HEAD><VERSION>20250107090500</VERSION></HEAD><VERSION>x</VERSION>");
  RecordWorks::UpdateXmlVersion(xml);
  EXPECT_EQ(xml, L"<HEAD><VERSION>20250107090500</VERSION></HEAD><VERSION>x</VERSION>");
  std::wstring open = L"<VERSION>1";
  RecordWorks::UpdateXmlVersion(open);
  EXPECT_EQ(open, L"<VERSION>1");
  std::wstring shortEnd = L"<VERSION></VERSION>";
  RecordWorks::UpdateXmlVersion(shortEnd);
  EXPECT_EQ(shortEnd, L"<VERSION>20250107090500</VERSION>");
  // The element, not its spelling in a comment.
  std::wstring commented = L"<!-- <VERSION>x</VERSION> --><HEAD><VERSION>1</VERSION></HEAD>";
  RecordWorks::UpdateXmlVersion(commented);
  EXPECT_EQ(commented, L"<!-- <VERSION>x</VERSION> --><HEAD><VERSION>20250107090500</VERSION></HEAD>");
  SetVersionClock(nullptr);
}

}  // namespace
