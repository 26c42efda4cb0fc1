// A works literal reaches the phone as the works have always written it:
// between quotes as it stands, so its escapes are the script's escapes.
// What would not parse reads as the characters themselves. node reads the
// generated script, and xmllint the document that holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/NodeValues.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScriptString.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

using namespace workstest;

struct StoredLiteral {
  std::wstring stored;
  std::string reads;  // what the phone reads, as JSON.stringify writes it
  // The literal's own quoted form parses, yet reads otherwise: only where
  // a backslash would join two lines.
  bool joinsLines = false;
};

const StoredLiteral kLiterals[] = {
    {LR"(Hello\nWorld)", R"("Hello\nWorld")"},
    {LR"(\t)", R"("\t")"},
    {LR"(\\)", R"("\\")"},
    {LR"(\")", R"("\"")"},
    {LR"(\')", R"("'")"},
    {LR"(\u00e9)", "\"\u00E9\""},
    {LR"(\u{1F600})", "\"\U0001F600\""},
    {LR"(\x41)", R"("A")"},
    {LR"(a\qb)", R"("aqb")"},
    {LR"(\0)", R"("\u0000")"},
    {LR"(\1\8)", R"("\u00018")"},
    {LR"(end\)", R"("end\\")"},
    {LR"(\x4)", R"("\\x4")"},
    {LR"(\xG1)", R"("\\xG1")"},
    {LR"(\u12)", R"("\\u12")"},
    {LR"(\u{})", R"("\\u{}")"},
    {LR"(\u{110000})", R"("\\u{110000}")"},
    {LR"(\u{41)", R"("\\u{41")"},
    {LR"(C:\new\table)", R"("C:\new\table")"},
    {LR"(C:\temp\)", R"("C:\temp\\")"},
    {LR"(C:\users\kim)", R"("C:\\userskim")"},
    {L"plain text 123", R"("plain text 123")"},
    {L"\uD55C\uAE00 \U0001F600", "\"\uD55C\uAE00 \U0001F600\""},
    {L"say \"hi\"", R"("say \"hi\"")"},
    {LR"(\"")", R"("\"\"")"},
    {L"a\nb", R"("a\nb")"},
    {L"a\r\nb", R"("a\r\nb")"},
    {L"a\u2028b", "\"a\u2028b\""},
    {L"a\\\nb", R"("a\\\nb")", true},
    {L"a\\\u2029b", "\"a\\\\\u2029b\"", true},
    {L"\\\x01", R"("\u0001")"},
    {L"a]]>b", R"("a]]>b")"},
    {LR"(\]]>)", R"("]]>")"},
    {LR"(]]\>)", R"("]]>")"},
};

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The works hold a literal as its attribute stands in the stored screen:
// what no attribute holds as it stands comes from no stored screen.
bool StandsInAnAttribute(const std::wstring& text) {
  for (const wchar_t c : text)
    if (c == L'"' || c == L'<' || c == L'&' || (c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r')) return false;
  return true;
}

// The screen saved with btn1's click setting page.count to the literal.
std::wstring SavedScreen(const std::wstring& literal) {
  CDBManager db;
  WorkRecord w = Work(0, L"w");
  AddTrue(w, Action(WORK_ACTION_SETLV, L"count", literal, 0, WORK_OPERAND_VALUE));
  RecordWorks(db).AddWork(w);
  CScreenData screen;
  screen.m_nWidth = 320;
  screen.m_nHeight = 480;
  std::wstring xml = CParser().SaveXml(&screen);
  EXPECT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
  EXPECT_TRUE(RecordWorks(db).BuildScriptSection(xml, kProject, kVersion, kUi, L"u();\r\n"));
  return xml;
}

// The phone's run of the click: what page.count holds after it.
std::wstring ClickRun(const std::wstring& script) {
  return L"var page = {}, btn1 = {};\n" + script + L"\nbtn1.onClick({});\npage.count";
}

TEST(StoredLiterals, ThePhoneReadsWhatTheQuotedLiteralAlwaysRead) {
  std::vector<std::wstring> sources;
  for (const StoredLiteral& l : kLiterals) {
    sources.push_back(Quoted(l.stored));
    sources.push_back(works::QuoteScriptLiteral(l.stored));
  }
  const std::vector<std::string> values = NodeValues(sources);
  for (size_t i = 0; i < std::size(kLiterals); ++i) {
    const StoredLiteral& l = kLiterals[i];
    SCOPED_TRACE(pellora::codepage::WideToUtf8(l.stored));
    const std::string& quoted = values[2 * i];
    const std::string& written = values[2 * i + 1];
    EXPECT_EQ(written, l.reads) << pellora::codepage::WideToUtf8(works::QuoteScriptLiteral(l.stored));
    if (quoted[0] != '!' && !l.joinsLines) EXPECT_EQ(written, quoted) << "the quoted form reads the same";
    if (l.joinsLines) EXPECT_NE(written, quoted);
    EXPECT_EQ(works::QuoteScriptLiteral(l.stored).find(L"]]>"), std::wstring::npos);
  }
}

TEST(StoredLiterals, TheSavedScreenIsWellFormedAndItsScriptSetsTheLiteral) {
  std::vector<std::wstring> runs;
  std::vector<std::string> reads;
  for (const StoredLiteral& l : kLiterals) {
    if (!StandsInAnAttribute(l.stored)) continue;
    SCOPED_TRACE(pellora::codepage::WideToUtf8(l.stored));
    reads.push_back(l.reads);
    const std::wstring xml = SavedScreen(l.stored);
    EXPECT_EQ(XmlLintErrors(xml), "");
    runs.push_back(ClickRun(RecordWorks::ExtractSystemScript(xml)));
  }
  const std::vector<std::string> values = NodeValues(runs);
  for (size_t i = 0; i < runs.size(); ++i)
    EXPECT_EQ(values[i], reads[i]) << pellora::codepage::WideToUtf8(runs[i]);
}

}  // namespace
