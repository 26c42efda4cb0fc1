// The works manager's real window: New Work waits for a screen, a click on
// a screen in its tree lists that screen's works, and the Edit button of a
// listed work opens the work editor on it; the item shows the edited name.
#include <gtest/gtest.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include "appbase/LangString.h"
#include "platform/gui/WxTreeCtrl.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/WxTestApp.h"
#include "tests/works/works_gui_helpers.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/WorkManagerDlg.h"
#include "works/WorkSetDlg.h"
#include "works/gui/WorkManagerDialog.h"

namespace {

using namespace workstest;

class WorkManagerDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_works_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  void SetUp() override {
    db = CDBManager::GetInstance();
    db->Close();
    // Nothing listens: the screen's stored copy cannot be read, so the
    // works come from the table.
    db->m_loginInfo.serverIp = "127.0.0.1";
    db->m_loginInfo.serverPort = 1;
    db->m_projects = {{kProject, "Demo App", "", 1001}};
    WorksOf(*db).clear();
    RecordWorks(*db).AddWork(ExampleButtonWork());
  }
  void TearDown() override {
    WorksOf(*db).clear();
    db->Close();
  }
  static void ClickAt(wxWindow* window, const wxPoint& client) {
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(client));
    Pump(100);
    sim.MouseClick();
    Pump(300);
  }

  CDBManager* db = nullptr;
  RecordingUi ui;
};

TEST_F(WorkManagerDialogGuiTest, AScreenClickedListsItsWorksAndEditOpensTheEditor) {
  WorkManagerDlg dlg;
  std::wstring editorTitle;
  ui.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& editor = static_cast<WorkSetDlg&>(d);
    editor.OnInitDialog();
    editorTitle = editor.GetTitle();
    WorksOf(*db)[0].name = L"renamed";  // what the editor's OK stores
    return int(pellora::ui::IDOK);
  });
  const int result = DriveModal([&] { return RunWorkManagerDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    auto* tree = dynamic_cast<wxTreeCtrl*>(Control(dialog, WorkManagerDlg::IDC_TREE));
    auto* list = dynamic_cast<wxVListBox*>(Control(dialog, WorkManagerDlg::IDC_WORKLIST));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(dlg.m_controls.GetCount(WorkManagerDlg::IDC_PROJECT), 1);
    // The app's nodes as its temporary lists would give them.
    CProjectWorkTreeCtrl& core = dlg.m_wndTree;
    HTREEITEM app = core.InsertItem(nullptr, L"Demo App", 1, NODE_APP, 0, kProject, 0);
    HTREEITEM version = core.InsertItem(app, L"0.1", 7, NODE_VERSION, 0, kVersion, 1);
    HTREEITEM screen = core.InsertItem(version, L"Main", 4, NODE_SCREEN, 0, kUi, 0);
    core.Tree().Expand(app);
    core.Tree().Expand(version);
    dlg.m_nProjectSeq = kProject;
    Pump(200);

    wxWindow* newWork = Control(dialog, pellora::ui::IDOK);
    ASSERT_NE(newWork, nullptr);
    EXPECT_FALSE(newWork->IsEnabled()) << "no screen chosen: no New Work";
    wxRect row;
    ASSERT_TRUE(tree->GetBoundingRect(WxTreeCtrl::Id(screen), row, true));
    ClickAt(tree, wxPoint(row.x + row.width / 2, row.y + row.height / 2));
    EXPECT_TRUE(newWork->IsEnabled());
    EXPECT_EQ(dlg.m_nUiSeq, kUi);
    EXPECT_EQ(dlg.m_nVersionSeq, kVersion);
    ASSERT_EQ(list->GetItemCount(), 1u);
    EXPECT_EQ(dlg.m_workList.GetText(0), L"w1");

    // Over the Edit button of the first work: its hovered frame shows.
    const wxRect item = list->GetItemRect(0);
    const wxPoint edit(item.GetRight() + 1 - 91 - 43, item.y + 3 + 11);
    wxUIActionSimulator sim;
    sim.MouseMove(list->ClientToScreen(edit));
    Pump(300);
    EXPECT_TRUE(dlg.IsEditHovered());
    EXPECT_TRUE(WritePicture(dialog, "work_manager_dialog.png"));
    sim.MouseClick();
    Pump(400);
    EXPECT_EQ(editorTitle, LoadLangString(7299)) << "the editor opened on the listed work";
    EXPECT_EQ(dlg.m_workList.GetText(0), L"renamed") << "the item follows its record";
    EXPECT_EQ(dlg.DrawWorkSummary(0).name, L"renamed");
    ClickButton(dialog, pellora::ui::IDCANCEL);
  });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(ui.dialogTemplates, (std::vector<UINT>{WorkSetDlg::IDD}));
  EXPECT_EQ(dlg.m_wndTree.Tree().GetRootItem(), nullptr) << "closing let go of the window's tree";
}

}  // namespace
