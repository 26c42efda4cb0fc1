// Stored works sections as the older writer and other writers left them,
// each opened, saved without an edit and opened again: every work the older
// reader of the section gave is kept, a value holding its own quote is cut
// there as that reader cut it and the rest read on, and the save is
// well-formed (xmllint) wherever the designer writes the section itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appbase/DisplayTexts.h"
#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

// A work as the older writer wrote it, every text as it stands: a button
// work setting page.count to value, then updating the table.
std::wstring OlderWork(int seq, const std::wstring& name, const std::wstring& description = L"",
                       const std::wstring& value = L"1", const std::wstring& table = L"tbl") {
  const std::wstring n = std::to_wstring(seq);
  return L"<WORK seq=\"" + n + L"\" name=\"" + name + L"\" description=\"" + description +
         L"\" uiType=\"0\" componentId=\"btn1\" eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" "
         L"eventParam2Type=\"0\" eventParam2=\"\" useIf=\"0\" errTrace=\"btn1.onClick = function(data)\">\r\n"
         L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"8\" useParameter=\"1\">\r\n"
         L"\t\t<PARAM type=\"1\" value=\"count\"/>\r\n"
         L"\t\t<PARAM type=\"0\" value=\"" + value + L"\"/>\r\n"
         L"\t</TRUEACTION>\r\n\r\n"
         L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"20\" useParameter=\"1\">\r\n"
         L"\t\t<PARAM type=\"0\" value=\"" + table + L"#12#act#100\"/>\r\n"
         L"\t\t<PARAM type=\"0\" value=\"c:3:v:1\"/>\r\n"
         L"\t</TRUEACTION>\r\n\r\n"
         L"</WORK>\r\n\r\n";
}

std::wstring Screen(const std::wstring& sections) {
  return L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n"
         L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine();\r\n]]>\r\n</SCRIPT>\r\n" +
         sections + L"<UITEMPLATE Width=\"320\" Height=\"480\"/>\r\n</VERRANE>\r\n";
}

std::wstring Section(const std::wstring& works) { return L"<WORKMANAGER>\r\n" + works + L"</WORKMANAGER>\r\n"; }

// What a work holds of the texts the cases vary: seq, name, description,
// the value it sets and the table it updates.
std::string Digest(const WorkRecord& w) {
  const std::wstring table = w.trueCount > 1 ? w.trueActions[1].params[0].value : L"-";
  const std::wstring text = std::to_wstring(w.seq) + L"|" + w.name + L"|" + w.description + L"|" +
                            (w.trueCount > 0 ? w.trueActions[0].params[1].value : L"-") + L"|" +
                            table.substr(0, table.find(L'#'));
  return pellora::codepage::WideToUtf8(text);
}

std::vector<std::string> Digests(const std::vector<WorkRecord>& works) {
  std::vector<std::string> out;
  for (const WorkRecord& w : works) out.push_back(Digest(w));
  return out;
}

struct StoredCase {
  const char* what;
  std::wstring stored;
  std::vector<std::string> works;  // as the older reader gave them, in order
  bool told;                       // no XML reader reads the section whole
  // False only for the older writer's own raw "<" and "&" in a value, which
  // are written back as they stand, as they always were.
  bool savedWellFormed = true;
};

const std::wstring kTwo = OlderWork(2, L"second");

// The text with what put in front of the first before.
std::wstring Inserted(std::wstring text, const std::wstring& before, const std::wstring& what) {
  return text.insert(text.find(before), what);
}

std::vector<StoredCase> Cases() {
  const std::wstring first = OlderWork(1, L"first");
  return {
      {"the older writer's own form", Screen(Section(OlderWork(1, L"first", L"d") + kTwo)),
       {"1|first|d|1|tbl", "2|second||1|tbl"}, false},
      {"a raw quote in a name", Screen(Section(OlderWork(1, L"a\"b") + kTwo)), {"1|a||1|tbl", "2|second||1|tbl"}, true},
      {"a raw quote in a description", Screen(Section(OlderWork(1, L"first", L"5\" screen") + kTwo)),
       {"1|first|5|1|tbl", "2|second||1|tbl"}, true},
      {"raw quotes in a value", Screen(Section(OlderWork(1, L"first", L"", L"say \"hi\"") + kTwo)),
       {"1|first||say |tbl", "2|second||1|tbl"}, true},
      {"a raw quote in a DB table name", Screen(Section(OlderWork(1, L"first", L"", L"1", L"ta\"ble") + kTwo)),
       {"1|first||1|ta", "2|second||1|tbl"}, true},
      {"a quote ending a name", Screen(Section(OlderWork(1, L"a\"") + kTwo)), {"1|a||1|tbl", "2|second||1|tbl"}, true},
      {"raw quotes in two works", Screen(Section(OlderWork(1, L"a\"b") + OlderWork(2, L"second", L"x\"y") +
                                                 OlderWork(3, L"third"))),
       {"1|a||1|tbl", "2|second|x|1|tbl", "3|third||1|tbl"}, true},
      {"a value in single quotes holding a quote",
       Screen(Section(L"<WORK seq='1' name='first' description='say \"hi\"'>\r\n"
                      L"<TRUEACTION bUseAction='1' uiActionType='8' useParameter='1'>"
                      L"<PARAM type='1' value='count'/><PARAM type='0' value='\"q\" &amp; \"r\"'/></TRUEACTION>\r\n"
                      L"</WORK>\r\n" + kTwo)),
       {"1|first|say \"hi\"|\"q\" &amp; \"r\"|-", "2|second||1|tbl"}, false},
      {"raw < and > among the works",
       Screen(Section(L"a < b > c x<3 y<=z\r\n" + first + L"<\r\n" + kTwo)),
       {"1|first||1|tbl", "2|second||1|tbl"}, true},
      {"a < with a blank before a work", Screen(Section(L"< " + first + L" < /WORK>\r\n" + kTwo)),
       {"1|first||1|tbl", "2|second||1|tbl"}, true},
      {"a < with a blank among a work's rows",
       Screen(Section(Inserted(first, L"\t<TRUEACTION", L"< x\r\n") + kTwo)),
       {"1|first||1|tbl", "2|second||1|tbl"}, true},
      {"raw < > and & in values, as the older writer wrote them",
       Screen(Section(OlderWork(1, L"a<b>c", L"Q&A") + kTwo)), {"1|a<b>c|Q&A|1|tbl", "2|second||1|tbl"}, false,
       false},
      {"two WORKMANAGER sections", Screen(Section(first) + Section(kTwo + OlderWork(3, L"third"))),
       {"1|first||1|tbl", "2|second||1|tbl", "3|third||1|tbl"}, false},
      {"a work without its end tag", Screen(Section(first.substr(0, first.find(L"</WORK>")) + kTwo)),
       {"1|first||1|tbl", "2|second||1|tbl"}, true},
  };
}

TEST(StoredWorksSection, EveryWorkTheOlderReaderGaveIsKeptThroughASaveAndAReopen) {
  for (const StoredCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RecordWorks::IsWorkSectionReadWhole(c.stored), !c.told);
    if (!c.told && c.savedWellFormed) EXPECT_EQ(XmlLintErrors(c.stored), "") << "the case is well-formed";

    CDBManager opened;
    std::wstring xml = c.stored;
    RecordWorks::ParseStoredWorks(xml, &opened, kProject, kVersion, kUi);
    EXPECT_EQ(Digests(WorksOf(opened)), c.works);
    ExpectOpenTellsAsTheReadersDo(c.stored);

    // Saved without an edit, as the work editors save: into the stored text.
    const bool placed = RecordWorks(opened).BuildWorkManagerSection(xml, kProject, kVersion, kUi);
    EXPECT_TRUE(placed);
    if (!placed) continue;
    if (c.savedWellFormed) EXPECT_EQ(XmlLintErrors(xml), "") << pellora::codepage::WideToUtf8(xml);
    EXPECT_EQ(xml.find(L"<WORKMANAGER>"), xml.rfind(L"<WORKMANAGER>"));
    EXPECT_TRUE(RecordWorks::IsWorkSectionReadWhole(xml));
    EXPECT_EQ(RecordWorks::ExtractUserScript(xml), L"mine();\r\n");

    CDBManager reopened;
    RecordWorks::ParseStoredWorks(xml, &reopened, kProject, kVersion, kUi);
    EXPECT_EQ(WorksOf(reopened).size(), WorksOf(opened).size());
    for (size_t i = 0; i < std::min(WorksOf(opened).size(), WorksOf(reopened).size()); ++i) {
      EXPECT_EQ(Digest(WorksOf(reopened)[i]), Digest(WorksOf(opened)[i]));
      EXPECT_TRUE(WorksOf(reopened)[i] == WorksOf(opened)[i]);
    }
  }
}

// A value holding a double quote, which only a value stored between single
// quotes gives, is written between single quotes: the section stays
// well-formed and reads back the same. Without one, as ever.
TEST(StoredWorksSection, AValueHoldingAQuoteIsWrittenBetweenSingleQuotes) {
  WorkRecord w = Work(0, L"plain");
  w.description = L"say \"hi\"";
  AddTrue(w, Action(WORK_ACTION_SETLV, L"count", L"\"q\" it&apos;s", 1, 0));
  AddTrue(w, Action(WORK_ACTION_SETLV, L"count", L"both \" and '", 1, 0));
  CDBManager db;
  RecordWorks(db).AddWork(w);
  std::wstring xml = Screen(L"");
  ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
  EXPECT_EQ(XmlLintErrors(xml), "");
  EXPECT_NE(xml.find(L" name=\"plain\""), std::wstring::npos);
  EXPECT_NE(xml.find(L" description='say \"hi\"'"), std::wstring::npos);
  EXPECT_NE(xml.find(L" value='\"q\" it&apos;s'"), std::wstring::npos);
  // Both quotes: no quoting holds it as it stands; the double ones go as references.
  EXPECT_NE(xml.find(L" value=\"both &quot; and '\""), std::wstring::npos);
  CDBManager reader;
  RecordWorks::ParseWorks(xml, &reader, kProject, kVersion, kUi);
  ASSERT_EQ(WorksOf(reader).size(), 1u);
  EXPECT_EQ(WorksOf(reader)[0].description, w.description);
  EXPECT_EQ(WorksOf(reader)[0].trueActions[0].params[1].value, w.trueActions[0].params[1].value);
}

}  // namespace
