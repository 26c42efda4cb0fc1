// The works manager's tree against the stand-in: the app's versions and
// their screens and folders from the temporary lists, clicks that list a
// screen's works, a version without screens, and the component mode.
#include <gtest/gtest.h>

#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/ProjectTreeLookups.h"
#include "tests/works/works_service_support.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkManagerDlg.h"
#include "works/WorkSetDlg.h"

namespace {

using namespace workstest;

// The app of the fixture:
//   0.1 (deployed): 화면 하나 (two works on btn1), Pages (folder) holding Detail
//   0.2: no screens
class WorkManagerTreeTest : public WorksServiceTest {
 protected:
  // Builds the tree fixture on top of the stored screen: a folder "Pages", a screen Detail inside
  // it, and a version 0.2 with no screens. appIndex is the last project's index, and the tests
  // preset the manager with it.
  void SetUp() override {
    WorksServiceTest::SetUp();
    StoreScreenWithTwoWorks(L"");
    if (HasFatalFailure()) return;
    ASSERT_EQ(db->SetUICreate("F", "Pages", "", 1, 0, app, version), 1);
    // Detail's parent is the folder's uiNumber, read from the last entry of m_uis, so this line
    // must come straight after the folder is created.
    const int folderNumber = db->m_uis.back().uiNumber;
    ASSERT_EQ(db->SetUICreate("V", "Detail", "", 2, folderNumber, app, version), 1);
    ASSERT_EQ(db->SetProjectVersionCreate("N", "N", app, "0.2", "", 0), 1);
    appIndex = static_cast<int>(db->m_projects.size()) - 1;
  }
  CTreeCtrl& Tree() { return dlg.m_wndTree.Tree(); }
  // Returns the first direct child of parent whose text matches, or nullptr; only one level is
  // searched, so nested items need nested calls.
  HTREEITEM Child(HTREEITEM parent, const std::wstring& text) {
    for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
      if (Tree().GetItemText(item) == text) return item;
    return nullptr;
  }
  // Returns the item's normal image index; it stays -1 if GetItemImage fills nothing.
  int Image(HTREEITEM item) {
    int image = -1, selected = -1;
    Tree().GetItemImage(item, image, selected);
    return image;
  }
  // Presses a point one pixel inside the item's text rect, once or as a double click. It then
  // delivers the dialog's posted messages, so the listing or reading the click queued has run
  // before the test checks anything.
  void Click(HTREEITEM item, bool twice = false) {
    TreeRect rect;
    ASSERT_TRUE(Tree().GetItemRect(item, &rect, true));
    if (twice)
      dlg.m_wndTree.OnLButtonDblClk(rect.left + 1, rect.top + 1);
    else
      dlg.m_wndTree.OnLButtonDown(rect.left + 1, rect.top + 1);
    dlg.DeliverPostedMessages();
  }

  int appIndex = -1;
  WorkManagerDlg dlg;
};

TEST_F(WorkManagerTreeTest, TheTreeComesFromTheTempListsAndClicksListTheScreensWorks) {
  dlg.m_nProjectIndex = appIndex;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetTitle(), LoadLangString(7280));
  // The project combo holds one entry per project in the record, and the preset index is selected.
  EXPECT_EQ(dlg.m_controls.GetCount(WorkManagerDlg::IDC_PROJECT), static_cast<int>(db->m_projects.size()));
  EXPECT_EQ(dlg.m_controls.GetCurSel(WorkManagerDlg::IDC_PROJECT), appIndex);
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkManagerDlg::IDC_PROJECT_SEQ), std::to_wstring(app));

  HTREEITEM appItem = Tree().GetRootItem();
  ASSERT_NE(appItem, nullptr);
  // The root is the app's name as the fixture stored it.
  EXPECT_EQ(Tree().GetItemText(appItem), L"\uC571");
  EXPECT_EQ(Tree().GetNextSiblingItem(appItem), nullptr) << "the app is the only root";
  HTREEITEM deployed = Child(appItem, L"0.1");
  HTREEITEM other = Child(appItem, L"0.2");
  ASSERT_NE(deployed, nullptr);
  ASSERT_NE(other, nullptr);
  // The deployed version and the version without screens get different images.
  EXPECT_EQ(Image(deployed), 7);
  EXPECT_EQ(Image(other), 2);
  // The deployed version opened by itself: its screens and folders nest.
  EXPECT_EQ(Tree().GetSelectedItem(), deployed);
  HTREEITEM screen = Child(deployed, L"\uD654\uBA74 \uD558\uB098");
  HTREEITEM folder = Child(deployed, L"Pages");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(Image(screen), 4);
  EXPECT_EQ(Image(folder), 3);
  ASSERT_NE(Child(folder, L"Detail"), nullptr);
  // The folder node's data marks it as a folder, not a screen.
  EXPECT_TRUE(GetNodeData(Tree(), folder)->IsFolder());
  // Detail belongs only to the version it was created in.
  EXPECT_EQ(Child(other, L"Detail"), nullptr);

  // A version without screens (122) is read once and says nothing.
  const int jobs = counting.jobs;
  // A double click on 0.2 reads its screens with one job. It has none, so it gets no children and
  // no message box.
  Click(other, true);
  EXPECT_EQ(counting.jobs, jobs + 1);
  EXPECT_EQ(Tree().GetChildItem(other), nullptr);
  EXPECT_TRUE(counting.boxes.empty());
  Click(other, true);
  EXPECT_EQ(counting.jobs, jobs + 1) << "the mark keeps it from being read again";

  // A screen lists its works; a folder empties the list.
  Click(screen);
  EXPECT_EQ(dlg.m_nVersionSeq, version);
  EXPECT_EQ(dlg.m_nUiSeq, ui);
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkManagerDlg::IDC_UI_SEQ), std::to_wstring(ui));
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkManagerDlg::IDC_VERSION_SEQ), std::to_wstring(version));
  ASSERT_EQ(dlg.m_workList.GetCount(), 2);
  EXPECT_EQ(dlg.m_strScreenName, L"\uD654\uBA74 \uD558\uB098");
  Click(screen);
  EXPECT_EQ(dlg.m_workList.GetCount(), 2) << "the same node again: no refresh";
  // A folder is no screen: the work list empties, m_nUiSeq goes back to -1 and the ui edit box is
  // cleared.
  Click(folder);
  EXPECT_EQ(dlg.m_workList.GetCount(), 0);
  EXPECT_EQ(dlg.m_nUiSeq, -1);
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkManagerDlg::IDC_UI_SEQ), L"");

  // Cancel ends the dialog and the tree is emptied.
  dlg.OnCommand(pellora::ui::IDCANCEL, BN_CLICKED);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(Tree().GetRootItem(), nullptr);
}

TEST_F(WorkManagerTreeTest, WithoutAPresetAppTheTreeWaitsForTheCombo) {
  // With m_nProjectIndex left unset, init builds no tree; only a change of the project combo
  // builds one.
  dlg.OnInitDialog();
  EXPECT_EQ(Tree().GetRootItem(), nullptr);
  dlg.m_controls.SetCurSel(WorkManagerDlg::IDC_PROJECT, appIndex);
  dlg.OnCommand(WorkManagerDlg::IDC_PROJECT, CBN_SELCHANGE);
  ASSERT_NE(Tree().GetRootItem(), nullptr);
  HTREEITEM deployed = Child(Tree().GetRootItem(), L"0.1");
  ASSERT_NE(deployed, nullptr);
  const int jobs = counting.jobs;
  // A second change event with the same selection runs no job and keeps the same tree item
  // handles.
  dlg.OnCommand(WorkManagerDlg::IDC_PROJECT, CBN_SELCHANGE);
  EXPECT_EQ(counting.jobs, jobs) << "the same app again does nothing";
  EXPECT_EQ(Child(Tree().GetRootItem(), L"0.1"), deployed);
}

TEST_F(WorkManagerTreeTest, ComponentModeOpensTheEditorForTheComponentsWork) {
  struct Case {
    const wchar_t* componentId;
    UINT title;  // the editor's: 7299 editing a work, 7300 a new one
  };
  // The first case names btn1, which holds stored works, so its editor has the edit title. The
  // second names btn9, which holds none, so its editor has the new-work title.
  const Case cases[] = {{L"btn1", 7299}, {L"btn9", 7300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.componentId);
    // Each case starts with no works and empty temporary lists, so the manager must read
    // everything again from the stored screen.
    WorksOf(*db).clear();
    db->ClearTempLists();
    WorkManagerDlg manager;
    manager.PresetComponent(appIndex, version, ui, c.componentId);
    std::wstring title;
    // The queued answer opens the editor, records its title and cancels, so nothing is stored.
    counting.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
      auto& editor = static_cast<WorkSetDlg&>(d);
      editor.OnInitDialog();
      title = editor.GetTitle();
      return int(pellora::ui::IDCANCEL);
    });
    manager.OnInitDialog();
    // Component mode acts only when the posted messages are delivered: the first screen found
    // opens the editor for the component's work and selects that screen's tree item.
    manager.DeliverPostedMessages();
    EXPECT_EQ(title, LoadLangString(c.title));
    EXPECT_FALSE(manager.m_bComponentMode) << "used up by the first screen found";
    EXPECT_EQ(manager.m_workList.GetCount(), 2);
    EXPECT_EQ(manager.m_wndTree.Tree().GetSelectedItem(),
              FindTreeItemBySeq(&manager.m_wndTree.Tree(), NODE_SCREEN, ui, manager.m_wndTree.Tree().GetRootItem()));
    // The one queued answer was used up, so the editor opened exactly once per case.
    EXPECT_TRUE(counting.dialogAnswers.empty());
  }
}

// A component whose ID reads like a screen event has no work but its own:
// the screen's load work is not its work, so a new one is begun for it.
TEST_F(WorkManagerTreeTest, ComponentModeDoesNotTakeTheScreensWorkForTheComponents) {
  // A screen-sourced onLoad work is added for this screen. BuildWorkManagerSection writes it into
  // kDocument and SaveXML stores that as the screen's XML.
  WorkRecord load = Work(2, L"load", WORK_SOURCE_SCREEN, L"onLoad", WORK_SCREEN_ON_LOAD);
  load.projectSeq = app, load.versionSeq = version, load.uiSeq = ui;
  RecordWorks(*db).AddWork(load);
  std::wstring xml = kDocument;
  ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(xml, app, version, ui));
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);
  // Clearing after the save forces the manager to read the stored XML back.
  WorksOf(*db).clear();
  db->ClearTempLists();
  WorkManagerDlg manager;
  manager.PresetComponent(appIndex, version, ui, L"onLoad");
  std::wstring title;
  counting.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& editor = static_cast<WorkSetDlg&>(d);
    editor.OnInitDialog();
    title = editor.GetTitle();
    return int(pellora::ui::IDCANCEL);
  });
  manager.OnInitDialog();
  manager.DeliverPostedMessages();
  // The screen's single work is listed, yet the editor opens with the new-work title: the
  // component "onLoad" did not take the screen event's work as its own.
  EXPECT_EQ(manager.m_workList.GetCount(), 1);
  EXPECT_EQ(title, LoadLangString(7300));
}

// New Work works on the screen chosen in the app chosen now: choosing
// another app forgets the screen of the first, and until one of its own is
// chosen New Work is not offered.
TEST_F(WorkManagerTreeTest, AnotherAppForgetsTheScreenAndNewWorkWaitsForOneOfItsOwn) {
  // A second app with version 1.0 and a screen Home, created to switch to after a screen of the
  // first app was chosen.
  ASSERT_EQ(db->SetProjectCreate("Other", "d", 1001), 1) << db->m_nLastError;
  const int otherApp = db->m_projects.back().projectSeq;
  const int otherIndex = static_cast<int>(db->m_projects.size()) - 1;
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", otherApp, "1.0", "", 0), 1) << db->m_nLastError;
  const int otherVersion = db->m_versions.back().versionSeq;
  ASSERT_EQ(db->SetUICreate("V", "Home", "", 0, 0, otherApp, otherVersion), 1) << db->m_nLastError;
  const int otherScreen = db->m_uis.back().uiSeq;
  // Reads whether the IDOK button, the one that offers New Work, is enabled.
  auto offered = [&] { return dlg.m_controls.Find(pellora::ui::IDOK)->enabled; };

  dlg.m_nProjectIndex = appIndex;
  dlg.OnInitDialog();
  EXPECT_FALSE(offered()) << "no screen chosen yet";
  HTREEITEM deployed = Child(Tree().GetRootItem(), L"0.1");
  ASSERT_NE(deployed, nullptr);
  Click(Child(deployed, L"\uD654\uBA74 \uD558\uB098"));
  ASSERT_EQ(dlg.m_nUiSeq, ui);
  EXPECT_TRUE(offered());

  dlg.m_controls.SetCurSel(WorkManagerDlg::IDC_PROJECT, otherIndex);
  dlg.OnCommand(WorkManagerDlg::IDC_PROJECT, CBN_SELCHANGE);
  // Switching apps keeps the new project seq but resets the version, ui, screen XML and ui edit
  // box.
  EXPECT_EQ(dlg.m_nProjectSeq, otherApp);
  EXPECT_EQ(dlg.m_nVersionSeq, -1);
  EXPECT_EQ(dlg.m_nUiSeq, -1);
  EXPECT_TRUE(dlg.m_strScreenXml.empty());
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkManagerDlg::IDC_UI_SEQ), L"");
  EXPECT_FALSE(offered());
  // Pressing IDOK with no screen of this app chosen opens no dialog at all.
  dlg.OnCommand(pellora::ui::IDOK, BN_CLICKED);
  EXPECT_TRUE(counting.dialogTemplates.empty()) << "no editor on the first app's screen";

  HTREEITEM home = Child(Child(Tree().GetRootItem(), L"1.0"), L"Home");
  ASSERT_NE(home, nullptr);
  Click(home);
  EXPECT_EQ(dlg.m_nVersionSeq, otherVersion);
  EXPECT_EQ(dlg.m_nUiSeq, otherScreen);
  EXPECT_TRUE(offered());
  std::wstring screenEntry;
  counting.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& editor = static_cast<WorkSetDlg&>(d);
    editor.OnInitDialog();
    // The editor's first source entry is the screen's name, which shows which screen it opened on.
    screenEntry = editor.m_controls.GetLBText(WorkSetDlg::IDC_SOURCE, 0);
    return int(pellora::ui::IDCANCEL);
  });
  dlg.OnCommand(pellora::ui::IDOK, BN_CLICKED);
  EXPECT_EQ(screenEntry, L"Home") << "the editor opens on the second app's screen";
}

}  // namespace
