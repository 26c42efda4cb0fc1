// A stored screen whose works hold a DB read or a DB action on a table or
// column whose name splits its stored form: the open tells once which
// works they are, since the script leaves those actions out.
#include <gtest/gtest.h>

#include <string>

#include "appbase/CheckedFormat.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "works/RecordWorks.h"

namespace {

using namespace doctest;

WorkRecord ReadWork(int seq, const std::wstring& name, const std::wstring& source) {
  WorkRecord w;
  w.projectSeq = kApp, w.versionSeq = kVersion, w.uiSeq = kScreen;
  w.seq = seq, w.name = name, w.componentId = L"btn1";
  w.trueCount = 1;
  WorkAction& a = w.trueActions[0];
  a.bUseAction = 1, a.useParameter = 1, a.uiActionType = WORK_ACTION_DB_GET_DATA;
  a.params[0] = {WORK_OPERAND_LOCAL, L"v"};
  a.params[1].value = source;
  return w;
}

// The stored screen with the works in its section, as this designer
// writes it.
std::wstring StoredScreen(const std::vector<WorkRecord>& works) {
  CDBManager& db = *CDBManager::GetInstance();
  WorksOf(db).clear();
  for (const WorkRecord& w : works) RecordWorks(db).AddWork(w);
  std::wstring xml =
      L"<VERRANE><UITEMPLATE Width=\"320\" Height=\"480\"><BUTTON ID=\"btn1\" x=\"1\" y=\"2\" Width=\"60\" "
      L"Height=\"24\"/></UITEMPLATE>\r\n<WORKMANAGER>\r\n</WORKMANAGER>\r\n</VERRANE>";
  EXPECT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kApp, kVersion, kScreen));
  WorksOf(db).clear();
  return xml;
}

TEST(UnreadDbDefinitions, TheOpenOfAStoredScreenTellsOnceWhichWorksAreLeftOut) {
  ASSERT_EQ(g_pDBManager, CDBManager::GetInstance());
  const struct {
    const char* what;
    std::vector<WorkRecord> works;
    std::wstring told;  // "" nothing
  } cases[] = {
      {"reads on split names", {ReadWork(0, L"reads", L"t#a#b"), ReadWork(1, L"fine", L"t#col"),
                                ReadWork(2, L"table", L"a#b#col")}, L"reads\ntable"},
      {"reads that read whole", {ReadWork(0, L"fine", L"t#col"), ReadWork(1, L"colon", L"t#a:b")}, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring stored = StoredScreen(c.works);
    RecordingUi ui;
    auto doc = NewScreenDocument();
    doc->ReadScreenText(stored);
    ASSERT_EQ(WorksOf(*g_pDBManager).size(), c.works.size()) << "the works are read";
    if (c.told.empty()) {
      EXPECT_TRUE(ui.boxes.empty());
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(9145, {c.told}));
    }
    // The works stay in the table as they were stored.
    for (size_t i = 0; i < c.works.size(); ++i)
      EXPECT_EQ(WorksOf(*g_pDBManager)[i].trueActions[0].params[1].value, c.works[i].trueActions[0].params[1].value);
  }
  WorksOf(*g_pDBManager).clear();
}

}  // namespace
