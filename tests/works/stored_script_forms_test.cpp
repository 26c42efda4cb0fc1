// Stored SCRIPT sections no XML reader reads whole, as other writers left
// them: each is read as far as it goes and told, the works and components
// behind it are read, and a save with no edit is well-formed and keeps every
// text of the script.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/support/NodeCheck.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

const std::wstring kHead =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n";
const std::wstring kWorks =
    L"<WORKMANAGER>\r\n<WORK seq=\"1\" name=\"open\" uiType=\"0\" componentId=\"Button1\" eventNumber=\"0\"></WORK>\r\n"
    L"</WORKMANAGER>\r\n";
const std::wstring kComponents =
    L"<UITEMPLATE Width=\"320\" Height=\"480\">\r\n<BUTTON ID=\"Button1\" x=\"1\"/>\r\n<LABEL ID=\"Label1\" x=\"2\"/>\r\n"
    L"</UITEMPLATE>\r\n";
const std::wstring kEnd = L"</VERRANE>\r\n";
const std::wstring kOpen = L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n";

std::wstring Trimmed(const std::wstring& text) {
  const size_t last = text.find_last_not_of(L" \t\r\n");
  return text.substr(0, last == std::wstring::npos ? 0 : last + 1);
}

// A save with no edit, as the works' own save makes it in the stored text:
// the user script read first, then the works (the section mended), then
// both sections rebuilt.
std::wstring SavedWithNoEdit(const std::wstring& stored, size_t* worksRead) {
  CDBManager db;
  std::wstring xml = stored;
  const std::wstring user = RecordWorks::ExtractUserScript(xml);
  RecordWorks::ParseStoredWorks(xml, &db, kProject, kVersion, kUi);
  *worksRead = WorksOf(db).size();
  EXPECT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
  EXPECT_TRUE(RecordWorks(db).BuildScriptSection(xml, kProject, kVersion, kUi, user));
  return xml;
}

TEST(StoredScriptForms, EachIsReadAsFarAsItGoesAndSavedWhole) {
  struct Case {
    const char* what;
    std::wstring stored;
    std::wstring user;  // as read, without the blanks that end it
    bool whole;         // read whole: nothing to tell
    bool mended;        // a section not read whole is written anew when the works are read
    size_t works;
    size_t components;
  } cases[] = {
      {"never closed, both sections after it", kHead + kOpen + L"var a = 1;\r\n" + kWorks + kComponents + kEnd,
       L"var a = 1;", false, true, 1, 2},
      {"never closed, the components after it", kHead + kOpen + L"var a = 1;\r\n" + kComponents + kEnd, L"var a = 1;",
       false, true, 0, 2},
      {"never closed, the document's end after it", kHead + kOpen + L"var a = 1;\r\n" + kEnd, L"var a = 1;", false, true, 0, 0},
      {"never closed, the sections' names inside",
       kHead + kOpen + L"var w = \"<WORKMANAGER>\"; var u = '<UITEMPLATE Width=\"1\">';\r\n" + kWorks + kComponents +
           kEnd,
       L"var w = \"<WORKMANAGER>\"; var u = '<UITEMPLATE Width=\"1\">';", false, true, 1, 2},
      {"open, an end tag inside and a \"<\" after it",
       kHead + kOpen + L"s = \"</SCRIPT>\"; if (a < b) f();\r\n</SCRIPT>\r\n" + kWorks + kComponents + kEnd,
       L"s = \"</SCRIPT>\"; if (a < b) f();", false, true, 1, 2},
      {"never closed, an end tag inside and a \"<\" after it",
       kHead + kOpen + L"s = \"</SCRIPT>\"; if (a < b) f();\r\n" + kWorks + kComponents + kEnd,
       L"s = \"</SCRIPT>\"; if (a < b) f();", false, true, 1, 2},
      {"\"<\" and \">\" between sections",
       kHead + kOpen + L"var a = 1;]]> if (a < b) x = 1; if (c > d) y = 2;<![CDATA[\r\nvar c = 2;\r\n]]>\r\n</SCRIPT>\r\n" +
           kWorks + kComponents + kEnd,
       L"var a = 1; if (a < b) x = 1; if (c > d) y = 2;\r\nvar c = 2;", false, true, 1, 2},
      {"\"<\" and \">\" after the sections",
       kHead + kOpen + L"var a = 1;\r\n]]>if (a < b) x = 1; if (c > d) y = 2;</SCRIPT>\r\n" + kWorks + kComponents + kEnd,
       L"var a = 1;\r\nif (a < b) x = 1; if (c > d) y = 2;", false, true, 1, 2},
      {"a \"<\" in front of a section",
       kHead + kOpen + L"var a = 1;]]> a < b; <![CDATA[var c = 2;\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + kComponents + kEnd,
       L"var a = 1; a < b; var c = 2;", false, true, 1, 2},
      {"\"<\" then a name that opens no tag",
       kHead + kOpen + L"var a = 1;]]>if (a<b) c(d>e);<![CDATA[\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + kComponents + kEnd,
       L"var a = 1;if (a<b) c(d>e);", false, true, 1, 2},
      {"two SCRIPTs, the second after the works",
       kHead + kOpen + L"first();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + L"<SCRIPT><![CDATA[second();]]></SCRIPT>\r\n" +
           kComponents + kEnd,
       L"first();\r\nsecond();", false, false, 1, 2},
      {"two SCRIPTs side by side",
       kHead + kOpen + L"first();]]>\r\n</SCRIPT>\r\n<SCRIPT>\r\n<![CDATA[\r\nsecond();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks +
           kComponents + kEnd,
       L"first();\r\nsecond();", false, false, 1, 2},
      {"two SCRIPTs, the second never closed",
       kHead + kOpen + L"first();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + L"<SCRIPT><![CDATA[second();\r\n" + kComponents +
           kEnd,
       L"first();\r\nsecond();", false, true, 1, 2},
      {"a lone end tag between sections",
       kHead + kOpen + L"a();]]></b><![CDATA[b();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + kComponents + kEnd, L"a();b();",
       true, true, 1, 2},
      {"a whole section, for comparison",
       kHead + kOpen + L"if (a < b) f();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks + kComponents + kEnd, L"if (a < b) f();", true, false,
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Trimmed(RecordWorks::ExtractUserScript(c.stored)), c.user);
    EXPECT_EQ(RecordWorks::IsUserScriptReadWhole(c.stored), c.whole);
    ExpectOpenTellsAsTheReadersDo(c.stored);
    EXPECT_EQ(NodeSyntaxErrors(c.user), "");

    // Mended as the works are read: the document reads whole after it.
    std::wstring mended = c.stored;
    EXPECT_EQ(RecordWorks::MendScriptSection(mended), c.mended);
    EXPECT_EQ(XmlLintErrors(mended), "");
    EXPECT_EQ(XmlLintString(mended, "count(/VERRANE/WORKMANAGER/WORK)"), std::to_wstring(c.works));
    EXPECT_EQ(XmlLintString(mended, "count(/VERRANE/UITEMPLATE/*)"), std::to_wstring(c.components));
    EXPECT_EQ(Trimmed(RecordWorks::ExtractUserScript(mended)), c.user);

    size_t worksRead = 0;
    const std::wstring saved = SavedWithNoEdit(c.stored, &worksRead);
    EXPECT_EQ(worksRead, c.works);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(XmlLintString(saved, "count(//SCRIPT)"), L"1");
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/WORKMANAGER/WORK)"), std::to_wstring(c.works));
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/UITEMPLATE/*)"), std::to_wstring(c.components));
    // libxml2 reads every line end as LF.
    EXPECT_EQ(XmlLintUserScript(saved), ReplaceIfPresent(c.user, L"\r\n", L"\n"));
    EXPECT_EQ(NodeSyntaxErrors(XmlLintString(saved, "//SCRIPT")), "");

    // Opened again it reads whole, and saved again it is the same.
    EXPECT_TRUE(RecordWorks::IsUserScriptReadWhole(saved));
    EXPECT_EQ(Trimmed(RecordWorks::ExtractUserScript(saved)), c.user);
    EXPECT_EQ(SavedWithNoEdit(saved, &worksRead), saved);
  }
}

// An edit in the script editor of a stored screen with two SCRIPTs: the one
// section written holds the whole script once.
TEST(StoredScriptForms, AnEditedScriptIsWrittenOnce) {
  const std::wstring stored = kHead + kOpen + L"first();\r\n]]>\r\n</SCRIPT>\r\n" + kWorks +
                              L"<SCRIPT><![CDATA[second();]]></SCRIPT>\r\n" + kComponents + kEnd;
  const std::wstring user = RecordWorks::ExtractUserScript(stored);
  const std::wstring edited =
      RecordWorks::ReplaceUserScript(stored, RecordWorks::ExtractSystemScript(stored), user + L"\r\nthird();");
  EXPECT_EQ(XmlLintErrors(edited), "");
  EXPECT_EQ(XmlLintString(edited, "count(//SCRIPT)"), L"1");
  EXPECT_EQ(XmlLintUserScript(edited), L"first();\nsecond();\nthird();");
  EXPECT_EQ(XmlLintString(edited, "count(/VERRANE/WORKMANAGER/WORK)"), L"1");
}

// Generated open sections: script text of markup-like pieces, a CDATA
// section left open, ended by a SCRIPT end tag or by nothing before the
// works or the components. The mend is this writer's section with every
// character of the text, and the rest of the document is kept as it was.
TEST(StoredScriptForms, GeneratedOpenSectionsAreMendedWholeAndKeepTheirText) {
  const std::vector<std::wstring> pieces = {L"</SCRIPT>", L"<", L">", L"a", L" ", L"\"", L"'", L"\r\n", L"<b>", L"</b>",
                                            L"<![CDATA[", L"]", L"<!--", L"-->", L"&", L"&lt;", L"<?x", L"?>",
                                            L"<WORKMANAGER>", L"</WORKMANAGER>", L"<UITEMPLATE/>", L"</VERRANE>", L"=",
                                            L"<b x=\"", L"/>"};
  std::mt19937 random(20261218);
  std::wstring allMended = L"<ALL>\r\n";
  int cases = 0;
  while (cases < 10000) {
    std::wstring text;
    const int length = 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    const int ending = static_cast<int>(random() % 3);
    // Without an end tag after it, text that ends in markup could be the
    // document's own; script text ends in a character.
    if (ending != 0) text += L"a";
    // "]]>" would close the section, which then is not left open.
    // and a blank script leaves no marker line.
    if (text.find(L"]]>") != std::wstring::npos || Trimmed(text).empty()) continue;
    ++cases;
    const std::wstring after = ending == 0 ? L"\r\n</SCRIPT>\r\n" + kWorks + kComponents
                                           : ending == 1 ? L"\r\n" + kWorks + kComponents : L"\r\n" + kComponents;
    std::wstring xml = kHead + kOpen + text + after + kEnd;
    SCOPED_TRACE(std::string(xml.begin(), xml.end()));
    EXPECT_FALSE(RecordWorks::IsUserScriptReadWhole(xml));
    EXPECT_EQ(RecordWorks::ExtractUserScript(xml), Trimmed(text));
    ASSERT_TRUE(RecordWorks::MendScriptSection(xml));
    const std::wstring section = kOpen + Trimmed(text) + L"]]>\r\n</SCRIPT>\r\n";
    const std::wstring rest = ending == 0 ? kWorks + kComponents : after.substr(2);
    ASSERT_EQ(xml, kHead + section + rest + kEnd);
    allMended += section;
  }
  // Every mended section, as libxml2 reads them.
  allMended += L"</ALL>\r\n";
  EXPECT_EQ(XmlLintErrors(allMended), "");
  EXPECT_EQ(XmlLintString(allMended, "count(/ALL/SCRIPT)"), L"10000");
}

}  // namespace
