// The screen's own rows against the stand-in service: full screen and the
// background recorded, the name and description sent with the document's
// seqs at every edit, a refused or over-long name; and a component's new
// ID with its works in the saved screen.
#include <gtest/gtest.h>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkRecord.h"

namespace {

using namespace propertytest;
namespace rows = property_rows;

class ScreenPropertyServiceTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    standin::UseStandIn(*db, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(*db, "p")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetProjectCreate("Shop", "d", 1001), 1) << db->m_nLastError;
    app = db->m_projects.back().projectSeq;
    ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
    version = db->m_versions.back().versionSeq;
    ASSERT_EQ(db->SetUICreate("V", "Second", "", 0, 0, app, version), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetUICreate("V", "Main", "", 0, 0, app, version), 1) << db->m_nLastError;
    ASSERT_EQ(db->GetUIRead(app, version), 1) << db->m_nLastError;
    for (size_t i = 0; i < db->m_uis.size(); ++i)
      if (db->m_uis[i].name == "Main") doc->m_nUIIndex = static_cast<int>(i);
    doc->m_nProjectSeq = app;
    doc->m_nVersionSeq = version;
    doc->m_nUISeq = db->m_uis[static_cast<size_t>(doc->m_nUIIndex)].uiSeq;
    doc->m_crBackground = 0xFFFFFF;
    doc->m_strScreenName = L"Main";
    ShowScreenRows();
  }
  void TearDown() override {
    db->Close();
    PropertyChangesFixture::TearDown();
  }
  DBUIInfo& Entry() { return db->m_uis[static_cast<size_t>(doc->m_nUIIndex)]; }
  // The screen's name as the service lists it now.
  std::string ServiceName() {
    EXPECT_EQ(db->GetUITempRead(app, version), 1) << db->m_nLastError;
    for (const DBUIInfo& ui : db->m_tempUis)
      if (ui.uiSeq == doc->m_nUISeq) return ui.name;
    return "?";
  }

  TempFolder data;
  CDBManager* db = nullptr;
  int app = 0, version = 0;
};

TEST_F(ScreenPropertyServiceTest, FullScreenIsRecordedAndFitsTheComponents) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1", 10, 20);
  ASSERT_TRUE(Edit(rows::kFullScreen, LoadLangString(rows::kValueSettings)));
  EXPECT_EQ(view->m_bFullScreen, 1);
  EXPECT_EQ(doc->m_bFullScreen, 1);
  EXPECT_EQ(button->y, 0) << "FitToScreen below the status bar";
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].changeCode, HISTORY_FULL_SCREEN);
  EXPECT_EQ(Records()[0].componentType, -1);
  EXPECT_EQ(Records()[0].before.fullScreen, 0);
  EXPECT_EQ(Records()[0].after.fullScreen, 1);
  EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), 1);

  ASSERT_TRUE(rows.PickColor(Row(rows::kBackGroundColor), RGB(0x12, 0x34, 0x56)));
  EXPECT_EQ(doc->m_crBackground, RGB(0x12, 0x34, 0x56));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].changeCode, HISTORY_SCREEN_BACKGROUND_COLOR);
  EXPECT_EQ(Records()[1].before.BackgroundColor, L"FFFFFF");
  EXPECT_EQ(Records()[1].after.BackgroundColor, L"123456");
}

TEST_F(ScreenPropertyServiceTest, EveryEditSendsTheNameWithTheDocumentsSeqs) {
  ASSERT_TRUE(Edit(rows::kUseGrid, LoadLangString(rows::kValueUse)));
  Drain();
  ui.renamed.clear();
  // The name row holds a new name that nobody has reported yet.
  ui.grid.FindPropertyByName(Row(rows::kAppName))->StoreEditedText(L"Start");
  ASSERT_TRUE(Edit(rows::kGridSpacing, L"12"));
  EXPECT_EQ(g_GridSettings.nGridGap, 12);
  EXPECT_FALSE(doc->IsModified()) << "the spacing is no change of the screen";
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(ServiceName(), "Start");
  EXPECT_EQ(Entry().name, "Start");
  EXPECT_EQ(doc->m_strScreenName, L"Start");
  ASSERT_EQ(ui.renamed.size(), 1u);
  EXPECT_EQ(ui.renamed[0], std::to_wstring(doc->m_nVersionSeq) + L"/" + std::to_wstring(doc->m_nUISeq) + L":Start");
}

TEST_F(ScreenPropertyServiceTest, ARefusedNameStaysOnlyInTheDocument) {
  ASSERT_TRUE(Edit(rows::kAppName, L"Second"));  // the other screen's name
  EXPECT_EQ(doc->m_strScreenName, L"Second");
  EXPECT_EQ(Entry().name, "Main");
  EXPECT_TRUE(ui.renamed.empty());
  EXPECT_EQ(ServiceName(), "Main");
}

TEST_F(ScreenPropertyServiceTest, AnOverLongNameOrDescriptionSendsNothing) {
  ASSERT_TRUE(Edit(rows::kAppDescription, std::wstring(256, L'd')));
  ASSERT_TRUE(Edit(rows::kAppDescription, L"fine"));
  ui.grid.FindPropertyByName(Row(rows::kAppName))->StoreEditedText(std::wstring(64, L'n'));
  ASSERT_TRUE(Edit(rows::kFullScreen, LoadLangString(rows::kValueSettings)));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8145));
  EXPECT_EQ(view->m_bFullScreen, 0) << "nothing of the notification is applied";
  EXPECT_EQ(doc->m_strScreenName, L"Main");
  EXPECT_EQ(ServiceName(), "Main");
  EXPECT_EQ(ui.renamed.size(), 1u) << "only the fitting description went out";
  EXPECT_EQ(Entry().description, "fine");
}

// Works name their component by its ID: a new ID in the grid takes the
// button's works along into both saved sections, and its undo brings them
// back. The screen's own work stays whatever the button is called.
TEST_F(ScreenPropertyServiceTest, ARenamedButtonKeepsItsWorksInTheSavedScreenAndUndoBringsThemBack) {
  db->m_works.clear();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  auto work = [&](int seq, const std::wstring& name, int uiType, const std::wstring& id) {
    WorkRecord w;
    w.projectSeq = app, w.versionSeq = version, w.uiSeq = doc->m_nUISeq;
    w.seq = seq, w.name = name, w.uiType = uiType, w.componentId = id;
    w.trueCount = 1;
    w.trueActions[0].bUseAction = 1;
    w.trueActions[0].uiActionType = WORK_ACTION_EXITAPP;
    db->AddWork(w);
  };
  work(0, L"tap", UI_BUTTON, L"Button1");
  work(1, L"start", WORK_SOURCE_SCREEN, L"onLoad");
  // The sections as the service holds them after a save, read back.
  struct Saved {
    std::wstring script, works;
    std::vector<WorkRecord> read;
  };
  auto save = [&] {
    EXPECT_TRUE(doc->SaveNotMessageBoxModified());
    std::wstring stored = LoadScreenXml(app, version, doc->m_nUISeq, doc->m_nResolution);
    const size_t from = stored.find(L"<WORKMANAGER>"), to = stored.find(L"</WORKMANAGER>");
    EXPECT_TRUE(from != std::wstring::npos && to != std::wstring::npos);
    Saved saved{CDBManager::ExtractSystemScript(stored), stored.substr(from, to - from), {}};
    CDBManager reader;
    CDBManager::ParseWorks(stored, &reader, app, version, doc->m_nUISeq);
    saved.read = reader.m_works;
    return saved;
  };

  Select(button);
  BeginRows();
  AddText(rows::kId, L"Button1");
  EndRows();
  ASSERT_TRUE(Edit(rows::kId, L"OkButton"));
  ASSERT_EQ(button->ID, L"OkButton");
  EXPECT_EQ(db->m_works[0].componentId, L"OkButton");
  EXPECT_EQ(db->m_works[1].componentId, L"onLoad");
  Saved renamed = save();
  EXPECT_NE(renamed.works.find(L"componentId=\"OkButton\""), std::wstring::npos);
  EXPECT_NE(renamed.script.find(L"OkButton"), std::wstring::npos);
  EXPECT_EQ(renamed.works.find(L"Button1"), std::wstring::npos);
  EXPECT_EQ(renamed.script.find(L"Button1"), std::wstring::npos);
  ASSERT_EQ(renamed.read.size(), 2u);
  EXPECT_EQ(renamed.read[0].componentId, L"OkButton");
  EXPECT_EQ(renamed.read[1].componentId, L"onLoad");
  ASSERT_EQ(Records().size(), 1u) << "one change, undone as one";

  UndoAll();
  EXPECT_EQ(button->ID, L"Button1");
  EXPECT_EQ(db->m_works[0].componentId, L"Button1");
  EXPECT_TRUE(doc->IsModified());
  Saved undone = save();
  EXPECT_NE(undone.works.find(L"componentId=\"Button1\""), std::wstring::npos);
  EXPECT_EQ(undone.works.find(L"OkButton"), std::wstring::npos);
  EXPECT_EQ(undone.script.find(L"OkButton"), std::wstring::npos);
  ASSERT_EQ(undone.read.size(), 2u);
  EXPECT_EQ(undone.read[0].componentId, L"Button1");
  db->m_works.clear();
}

}  // namespace
