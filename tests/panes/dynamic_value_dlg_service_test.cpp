// The variables editor against the stand-in service: the app's variables
// edited and read back, and a screen's own variables saved with the screen
// and read again with it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/UIComponentList.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "panes/core/DynamicValueDlg.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "xml/DynamicValue.h"

namespace {

// The single resolution used both to create the app and to size every screen document opened for
// it.
constexpr int kResolution = 1001;

class VariablesServiceTest : public ::testing::Test {
 protected:
  // Each test signs up a fresh account on the service found by standin::ApiPort, with its data
  // under a temporary folder, and creates one app. Its sequence number is kept in app.
  void SetUp() override {
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    standin::UseStandIn(*db, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(*db, "v")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetProjectCreate("vars", "d", kResolution), 1) << db->m_nLastError;
    app = db->m_projects.back().projectSeq;
  }
  void TearDown() override { db->Close(); }

  // Fills the three fields as a user would and presses Add. The type is chosen by exact text, so
  // the given type must match a combo entry.
  void Add(CDynamicValueDlg& dlg, const wchar_t* name, const wchar_t* type, const wchar_t* value) {
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_NAME, name);
    ComboControl& types = dlg.Combo(CDynamicValueDlg::IDC_TYPE);
    types.SetCurSel(types.FindStringExact(type));
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, value);
    dlg.OnBnClickedAdd();
  }

  // Collects message boxes. The tests expect it to stay empty when a save succeeds.
  RecordingUi ui;
  TempFolder data;
  CDBManager* db = nullptr;
  int app = 0;
};

TEST_F(VariablesServiceTest, TheAppsVariablesAreSavedWholeAndReadBackInTheListsOrder) {
  CDynamicValueDlg first(CDynamicValueDlg::KIND_GLOBAL, app);
  first.OnInitDialog();
  ASSERT_FALSE(first.IsEnded());
  EXPECT_EQ(first.List(CDynamicValueDlg::IDC_LIST).GetItemCount(), 0);
  // Each Add puts its row at the top, so after a then b the list reads b, a, and OK saves it in
  // that order.
  Add(first, L"a", L"String", L"1");
  Add(first, L"b", L"File", L"");
  first.OnBnClickedOk();
  ASSERT_EQ(first.GetResult(), pellora::ui::IDOK) << db->m_nLastError;
  ASSERT_EQ(db->m_globalVariables.size(), 2u);
  EXPECT_EQ(db->m_globalVariables[0].name, "b") << "top to bottom";
  EXPECT_EQ(db->m_globalVariables[0].type, "File");
  EXPECT_EQ(db->m_globalVariables[1].value, "1");

  // Opened again, the stored order shows reversed; saved unchanged, the
  // service's order turns too.
  CDynamicValueDlg second(CDynamicValueDlg::KIND_GLOBAL, app);
  second.OnInitDialog();
  ListControl& list = second.List(CDynamicValueDlg::IDC_LIST);
  ASSERT_EQ(list.GetItemCount(), 2);
  // The cache holds b first, yet the list shows a first, because each stored row is placed at the
  // top as it is loaded.
  EXPECT_EQ(list.GetItemText(0, 0), L"a");
  EXPECT_EQ(list.GetItemText(1, 0), L"b");
  second.OnBnClickedOk();
  ASSERT_EQ(second.GetResult(), pellora::ui::IDOK);
  // Reloading from the service shows that saving the unchanged list turned the stored order around
  // to a, b.
  ASSERT_EQ(db->GetGlobalVariables(app), 1);
  ASSERT_EQ(db->m_globalVariables.size(), 2u);
  EXPECT_EQ(db->m_globalVariables[0].name, "a");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(VariablesServiceTest, AScreensVariablesTravelWithTheSavedScreen) {
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
  const int version = db->m_versions.back().versionSeq;
  ASSERT_EQ(db->SetUICreate("V", "main", "", 0, 0, app, version), 1) << db->m_nLastError;
  const int screen = db->m_uis.back().uiSeq;
  // Builds a fresh document bound to the same app, version and screen ids, so both the save and
  // the later LoadXml go through that one screen.
  const auto open = [&] {
    auto doc = std::make_unique<CVerraneDoc>();
    doc->OnNewDocument();
    doc->SetScreenInfo(0, version, app, screen, 0, L"0.1", L"main");
    CVerraneDoc::ScreenSize size = doc->SetResolution(kResolution);
    doc->m_pComponentList->screenWidth = size.width;
    doc->m_pComponentList->screenHeight = size.height;
    return doc;
  };

  auto doc = open();
  {
    // The canvas makes doc the document that the LOCAL kind edits. It is destroyed before the
    // save.
    doctest::DocumentCanvas canvas(*doc);
    CDynamicValueDlg dlg(CDynamicValueDlg::KIND_LOCAL, 0);
    dlg.OnInitDialog();
    Add(dlg, L"count", L"String", L"0");
    Add(dlg, L"photo", L"File", L"");
    dlg.OnBnClickedOk();
  }
  // OK marks the document modified, and SaveNotMessageBoxModified then stores the screen with its
  // variables.
  ASSERT_TRUE(doc->IsModified());
  ASSERT_TRUE(doc->SaveNotMessageBoxModified()) << db->m_nLastError;

  auto reopened = open();
  ASSERT_TRUE(reopened->LoadXml());
  std::vector<std::wstring> names;
  for (const CDynamicValue* v : reopened->m_arrLocalVariables) names.push_back(v->GetName() + L"|" + v->GetType());
  // count was added first and photo second, each at the top, so photo leads when the screen is
  // read back.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"photo|File", L"count|String"}));
}

}  // namespace
