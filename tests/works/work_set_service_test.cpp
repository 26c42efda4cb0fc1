// OK of the work editor against the stand-in: the screen's stored document
// gets the work, duplicates of an event or a name are refused, seqs follow
// the screen's works, and a failed load or a screen never saved changes
// nothing.
#include <gtest/gtest.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "tests/works/works_service_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkSetDlg.h"

namespace {

using namespace workstest;

class WorkSetServiceTest : public WorksServiceTest {
 protected:
  void SetUp() override {
    WorksServiceTest::SetUp();
    std::wstring xml = kDocument;
    ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, ui, L"mine();\r\n"));
    ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);
  }
  // A new work of the screen's event, confirmed: the dialog's result.
  bool Create(const std::wstring& name, int event, int uiSeq = -1, int resolution = 1001) {
    WorkSetDlg dlg;
    dlg.SetContext(kDocument, app, version, uiSeq == -1 ? ui : uiSeq, resolution);
    dlg.OnInitDialog();
    dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, name);
    dlg.m_controls.SetCurSel(WorkSetDlg::IDC_EVENT, event);
    dlg.m_controls.SetCheck(WorkSetDlg::TrueId(0, 0), true);
    dlg.m_controls.SetCurSel(WorkSetDlg::TrueId(0, 1), WORK_ACTION_EXITAPP - 1);
    const bool done = dlg.OnOK();
    EXPECT_EQ(done, dlg.IsEnded());
    return done;
  }
  std::vector<WorkRecord> Stored() {
    std::wstring stored = LoadScreenXml(app, version, ui, 1001);
    CDBManager reader;
    RecordWorks::ParseWorks(stored, &reader, app, version, ui);
    return WorksOf(reader);
  }
};

TEST_F(WorkSetServiceTest, ScreenWorksAreStoredOnceForEachEventButCallByWork) {
  ASSERT_TRUE(Create(L"load", WORK_SCREEN_ON_LOAD));
  EXPECT_TRUE(counting.boxes.empty());
  ASSERT_EQ(WorksOf(*db).size(), 1u);
  EXPECT_EQ(WorksOf(*db)[0].componentId, L"onLoad");
  EXPECT_EQ(WorksOf(*db)[0].uiType, WORK_SOURCE_SCREEN);
  // Both sections reach the service: the work and the user script.
  std::wstring stored = LoadScreenXml(app, version, ui, 1001);
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), L"mine();\r\n");
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].name, L"load");

  // A second Load: refused, nothing stored.
  WorksOf(*db).clear();
  EXPECT_FALSE(Create(L"again", WORK_SCREEN_ON_LOAD));
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_EQ(counting.boxes[0].text, LoadLangString(8105));
  EXPECT_EQ(Stored().size(), 1u);

  // Two CallByWork works: seqs 1 and 2 after the Load work's 0.
  ASSERT_TRUE(Create(L"c1", WORK_SCREEN_CALL_BY_WORK));
  ASSERT_TRUE(Create(L"c2", WORK_SCREEN_CALL_BY_WORK));
  const std::vector<WorkRecord> works = Stored();
  ASSERT_EQ(works.size(), 3u);
  EXPECT_EQ(works[1].seq, 1);
  EXPECT_EQ(works[2].seq, 2);
  EXPECT_EQ(works[2].componentId, L"CallByWork");

  // A live name: 8102.
  counting.boxes.clear();
  EXPECT_FALSE(Create(L"c1", WORK_SCREEN_ON_CLOSE));
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_EQ(counting.boxes[0].text, LoadLangString(8102));
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(WorkSetServiceTest, DbResultWorkStoresTheActionNumberAndEditKeepsTheSeq) {
  WorkRecord select = KoreanWork(0);
  select.trueActions[0].uiActionType = WORK_ACTION_DB_SELECT;
  select.trueActions[0].params[0].value = L"T#1#find#52";
  RecordWorks(*db).AddWork(select);
  WorkSetDlg dlg;
  dlg.SetContext(kDocument, app, version, ui, 1001);
  dlg.OnInitDialog();
  ASSERT_EQ(dlg.m_controls.GetLBText(WorkSetDlg::IDC_SOURCE, 1), LoadLangString(7378));
  dlg.m_controls.SetCurSel(WorkSetDlg::IDC_SOURCE, 1);
  dlg.OnCommand(WorkSetDlg::IDC_SOURCE, CBN_SELCHANGE);
  dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"result");
  ASSERT_TRUE(dlg.OnOK());
  const WorkRecord* stored = RecordWorks(*db).FindWorkByName(app, version, ui, L"result");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->eventNumber, 52);
  EXPECT_EQ(stored->uiType, WORK_SOURCE_DB_RESULT);
  EXPECT_EQ(stored->eventParam1Type, WORK_OPERAND_VALUE);
  const int seq = stored->seq;

  WorkSetDlg edit;
  edit.SetContext(kDocument, app, version, ui, 1001);
  edit.SetWorkSeq(seq);
  edit.OnInitDialog();
  EXPECT_EQ(edit.m_controls.GetComboText(WorkSetDlg::IDC_EVENT), L"find");
  edit.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"renamed");
  ASSERT_TRUE(edit.OnOK());
  ASSERT_NE(RecordWorks(*db).FindWorkByName(app, version, ui, L"renamed"), nullptr);
  EXPECT_EQ(RecordWorks(*db).FindWorkByName(app, version, ui, L"renamed")->seq, seq);
  EXPECT_EQ(RecordWorks(*db).FindWorkByName(app, version, ui, L"result"), nullptr);
}

TEST_F(WorkSetServiceTest, FailedLoadsAndUnsavedScreensChangeNothing) {
  // An unknown screen: the load fails and the user is told.
  EXPECT_FALSE(Create(L"x", WORK_SCREEN_ON_LOAD, ui + 100000));
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_NE(counting.boxes[0].text.find(L"122"), std::wstring::npos);
  EXPECT_TRUE(WorksOf(*db).empty());
  // A resolution never saved: "File does not exist.", nothing stored.
  counting.boxes.clear();
  EXPECT_FALSE(Create(L"x", WORK_SCREEN_ON_LOAD, -1, 1002));
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_NE(counting.boxes[0].text.find(LoadLangString(8084)), std::wstring::npos);
  EXPECT_TRUE(WorksOf(*db).empty());
  EXPECT_TRUE(Stored().empty());
}

// An edited work keeps the source and event it was stored with when the
// user leaves them, also where today's lists lack them or name them in
// another language: only the description changes here.
TEST_F(WorkSetServiceTest, AnEditedWorkKeepsAStoredSourceAndEventTheListsLack) {
  const WorkAction find = Action(WORK_ACTION_DB_SELECT, L"T#1#find#50", L"");
  struct Case {
    const char* what;
    int language;
    int uiType;
    std::wstring componentId;
    int event;
    std::wstring source, shownEvent;  // as the editor shows them
  };
  pellora::SetLanguagePackFolder(std::string(PELLORA_BUILD_DIR) + "/bin");
  const Case cases[] = {
      {"a DB result made in English, edited in Korean", kLanguageKorean, WORK_SOURCE_DB_RESULT,
       LoadLangStringFor(kLanguageEnglish, 7378), 50, LoadLangStringFor(kLanguageKorean, 7378), L"find"},
      {"a DB result whose action is gone", kLanguageEnglish, WORK_SOURCE_DB_RESULT, L"DB Result", 60, L"DB Result",
       L"60 (not on the screen)"},
      {"a button that is gone", kLanguageEnglish, 0, L"OkButton", 0, L"OkButton (not on the screen)",
       LoadLangStringFor(kLanguageEnglish, 7296)},
      {"a button that is gone, in Korean", kLanguageKorean, 0, L"OkButton", 0,
       L"OkButton (\uD654\uBA74\uC5D0 \uC5C6\uC74C)", LoadLangStringFor(kLanguageKorean, 7296)},
  };
  ASSERT_NE(cases[0].source, cases[0].componentId) << "the pack is built";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    WorkRecord w = Work(0, L"result", c.uiType, c.componentId, c.event);
    w.projectSeq = app, w.versionSeq = version, w.uiSeq = ui;
    w.eventParam1Type = w.eventParam2Type = WORK_OPERAND_VALUE;
    AddTrue(w, find);  // the screen's DB action
    RecordWorks(*db).AddWork(w);
    g_nLanguageIndex = c.language;
    WorkSetDlg dlg;
    dlg.SetContext(kDocument, app, version, ui, 1001);
    dlg.SetWorkSeq(0);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_controls.GetComboText(WorkSetDlg::IDC_SOURCE), c.source);
    EXPECT_EQ(dlg.m_controls.GetComboText(WorkSetDlg::IDC_EVENT), c.shownEvent);
    dlg.m_controls.SetWindowText(WorkSetDlg::IDC_DESCRIPTION, L"changed");
    const bool done = dlg.OnOK();
    g_nLanguageIndex = kLanguageEnglish;
    ASSERT_TRUE(done);
    const std::vector<WorkRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    for (const WorkRecord& kept : {WorksOf(*db)[0], stored[0]}) {
      EXPECT_EQ(kept.description, L"changed");
      EXPECT_EQ(kept.componentId, c.componentId);
      EXPECT_EQ(kept.uiType, c.uiType);
      EXPECT_EQ(kept.eventNumber, c.event);
    }
  }
  pellora::SetLanguagePackFolder("");
}

// The user may still move such a work: the screen's Load is stored as the
// screen's, not under the gone button's ID.
TEST_F(WorkSetServiceTest, AWorkOfAGoneButtonCanBeMovedToTheScreen) {
  WorkRecord w = Work(0, L"tap", 0, L"OkButton", 0);
  w.projectSeq = app, w.versionSeq = version, w.uiSeq = ui;
  RecordWorks(*db).AddWork(w);
  WorkSetDlg dlg;
  dlg.SetContext(kDocument, app, version, ui, 1001);
  dlg.SetWorkSeq(0);
  dlg.OnInitDialog();
  dlg.m_controls.SetCurSel(WorkSetDlg::IDC_SOURCE, 0);
  dlg.OnCommand(WorkSetDlg::IDC_SOURCE, CBN_SELCHANGE);
  dlg.m_controls.SetCurSel(WorkSetDlg::IDC_EVENT, WORK_SCREEN_ON_RESUME);
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(WorksOf(*db)[0].componentId, L"onResume");
  EXPECT_EQ(WorksOf(*db)[0].uiType, WORK_SOURCE_SCREEN);
  EXPECT_EQ(WorksOf(*db)[0].eventNumber, WORK_SCREEN_ON_RESUME);
}

}  // namespace
