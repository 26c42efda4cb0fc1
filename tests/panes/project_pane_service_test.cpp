// The project pane against the stand-in service, each test on an account
// of its own: the new-app flow and its requests, permissions, reading
// versions and screens, creation errors, deletions and moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "server/ProjectTreeLookups.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "tests/panes/project_fakes_support.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

namespace {

// Drives the project pane's tree through a real CDBManager signed in to the local service on a
// fresh account, then checks both the tree and the service's request log. SetUp registers one
// document template and notes how many log lines already exist, so Requests sees only lines
// written later that also carry this account's pAdminSeq. The helpers act as the user would: Child
// finds items by their text, DoubleClick and NewScreen go through the pane's own handlers, and
// SignIn logs in again so that every list is read afresh. Dialog answers come from callbacks on
// the fake window, while ui records message boxes, scripted answers, the shift state and tab
// activations.
std::string StandInFile(const char* name) { return std::string(PELLORA_BUILD_DIR) + "/devservice/" + name; }

// Members are built in declaration order, so tree and window exist before pane, which is built on
// tree, and grid exists before gridWindow, which is built on it.
class ProjectPaneServiceTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    // A port of zero or less means there is no service to talk to, and the assertion stops SetUp
    // before any manager call.
    apiPort = standin::ApiPort();
    ASSERT_GT(apiPort, 0) << "the stand-in service is not running";
    db = CDBManager::GetInstance();
    // data.path() is handed to the manager, so the files it writes, such as the image cache
    // checked below, land in the temporary folder.
    standin::UseStandIn(*db, apiPort, data.path());
    // On failure the message shows the manager's last error code.
    ASSERT_TRUE(standin::SignUpAndIn(*db, "pane")) << db->m_nLastError;
    // The account id is kept for SignIn and for the account item's expected text.
    id = db->m_loginInfo.id;
    // Template 128 makes CVerraneDoc documents; tests count this template's documents to see which
    // screens are open, and TearDown removes it again.
    AddDocTemplate(std::make_unique<CDocTemplate>(
        128, [] { return std::make_unique<CVerraneDoc>(); }, nullptr));
    pane.SetWindow(&window);
    // Each accepted new-app dialog gets the next name from the apps counter, "App 1" then "App 2",
    // and returning true accepts the dialog.
    window.onServiceNew = [this](CServiceNewDlg& dialog) {
      dialog.m_strName = L"App " + std::to_wstring(++apps);
      return true;
    };
    // Log lines written before this point, including the sign-up's own requests, are skipped by
    // Requests.
    logStart = LogLines().size();
  }
  void TearDown() override {
    // Templates are removed before the manager closes, and this runs even when a test fails
    // partway.
    RemoveAllDocTemplates();
    db->Close();
  }

  // Signs out and in again, as the user does.
  bool SignIn() {
    // Points the manager at the service again, sends the password as its MD5 hex digest, and
    // counts only a Login result of 1 as success.
    standin::UseStandIn(*db, apiPort, data.path());
    CMD5Hash md5;
    md5.SetText(L"pw");
    db->SetLoginInfo(AnsiToWide(id), md5.GetHexDigest());
    return db->Login() == 1;
  }
  std::vector<std::string> LogLines() {
    // The log lives in the build folder's devservice directory; a missing file yields no lines
    // because the first getline fails at once.
    std::ifstream in(StandInFile("requests.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // This account's requests since the test began whose target holds what.
  std::vector<std::string> Requests(const std::string& what) {
    std::vector<std::string> lines = LogLines(), mine;
    // The needle ends with "&" and so does each line once "&" is appended, so a pAdminSeq at the
    // very end of a line still matches while seq 12 never matches "pAdminSeq=123".
    const std::string admin = "pAdminSeq=" + std::to_string(db->m_adminInfo.adminSeq) + "&";
    for (size_t i = logStart; i < lines.size(); ++i)
      if (lines[i].find(what) != std::string::npos &&
          (lines[i] + "&").find(admin) != std::string::npos)
        mine.push_back(lines[i]);
    return mine;
  }
  HTREEITEM Child(HTREEITEM parent, const std::wstring& text) {
    // Only direct children are searched, and the first one whose text matches wins; nullptr means
    // there is none.
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
      if (tree.GetItemText(item) == text) return item;
    return nullptr;
  }
  // Double clicks the item as the user does.
  void DoubleClick(HTREEITEM item) {
    TreeRect rect;
    // A failed assertion here returns only from this helper, so callers still go on running.
    ASSERT_TRUE(tree.GetItemRect(item, &rect, true));
    // Clicking one pixel inside the item's rectangle lets the tree's own hit-testing find the
    // item, just as a real double click would.
    pane.GetTree().OnLButtonDblClk(rect.left + 1, rect.top + 1);
  }
  HTREEITEM NewScreen(HTREEITEM under, const std::wstring& name, BOOL folder) {
    tree.SelectItem(under);
    // The dialog is answered with the given name; the pane then selects the item it makes, so the
    // selection becomes the helper's result.
    window.onScreenNew = [&](CScreenNewDlg& dialog) {
      dialog.m_strName = name;
      return true;
    };
    pane.OnCreateScreenOrFolder(folder);
    return tree.GetSelectedItem();
  }
  // The account is the tree's root item, and apps hang directly beneath it.
  HTREEITEM AccountItem() { return tree.GetRootItem(); }

  TempFolder data;
  CDBManager* db = nullptr;
  std::string id;
  // The properties pane's grid, for the tests that give it to the tree.
  CPropertyCtrl grid;
  RecordingPropertyWindow gridWindow{grid};
  PaneUi ui;
  MemoryTreeCtrl tree;
  FakePaneWindow window;
  CProjectWnd pane{tree};
  // Index into LogLines() where this test's requests begin.
  size_t logStart = 0;
  int apiPort = 0;
  // Counts accepted new-app dialogs so that each app gets a distinct name.
  int apps = 0;
};

// One new-app command sends three create requests and one version update, writes the create
// setting for the account's first app, and opens the screen it makes.
TEST_F(ProjectPaneServiceTest, NewAppSendsItsFourRequestsAndOpensTheDefaultScreen) {
  pane.ReadProjectList();
  EXPECT_TRUE(window.shownLoaded);
  // The account item reads as the id followed by language string 7016 in parentheses.
  EXPECT_EQ(tree.GetItemText(AccountItem()), AnsiToWide(id) + L"(" + LoadLangString(7016) + L")");
  // Cleared first, so the check below shows that this very flow wrote "1".
  WriteSettingText(kSettingCreate, L"");
  pane.OnCommand(ID_NEW_APP);
  // "_CREATE.asp" matches all three create requests, in the order they were sent: the project,
  // then its version, then the screen.
  const std::vector<std::string> sent = Requests("_CREATE.asp");
  const std::vector<std::string> updates = Requests("API_PROJECT_VERSION_UPDATE.asp");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_NE(sent[0].find("API_PROJECT_CREATE.asp"), std::string::npos);
  EXPECT_NE(sent[0].find("pBasicResoultion=1008"), std::string::npos);
  EXPECT_NE(sent[1].find("API_PROJECT_VERSION_CREATE.asp"), std::string::npos);
  EXPECT_NE(sent[1].find("pVersion=0.1&"), std::string::npos);
  EXPECT_NE(sent[1].find("pIsDeploy=Y&pIsPay=N"), std::string::npos);
  EXPECT_NE(sent[2].find("API_UI_CREATE.asp"), std::string::npos);
  EXPECT_NE(sent[2].find("pKind=V&pDepth=1&pParentUiNumber=0"), std::string::npos);
  ASSERT_EQ(updates.size(), 1u);
  // The update names the screen just made as the start page, since its uiNumber is the last one in
  // the manager's list.
  EXPECT_NE(updates[0].find("pStartPage=" + std::to_string(db->m_uis.back().uiNumber) + "&"), std::string::npos);
  EXPECT_NE(updates[0].find("pIsDeploy=Y"), std::string::npos);
  EXPECT_EQ(ReadSettingText(kSettingCreate), L"1") << "the account's first app";

  HTREEITEM app = Child(AccountItem(), L"App 1");
  ASSERT_NE(app, nullptr);
  HTREEITEM version = Child(app, L"0.1");
  ASSERT_NE(version, nullptr);
  HTREEITEM screen = Child(version, LoadLangString(7278));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), screen);
  EXPECT_EQ(db->m_versions.back().startPage, db->m_uis.back().uiNumber);
  // Exactly one document is opened, for the new screen, at the app's resolution of 1008.
  ASSERT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 1);
  auto* document = dynamic_cast<CVerraneDoc*>(GetFirstDocTemplate()->GetDocuments()[0]);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->m_strScreenName, LoadLangString(7278));
  EXPECT_EQ(document->m_nUISeq, db->m_uis.back().uiSeq);
  EXPECT_EQ(document->m_nResolution, 1008);
  // A second double click only raises it.
  DoubleClick(screen);
  EXPECT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 1);
  // The second double click only activated the tab that was already open; it made no new document.
  EXPECT_EQ(ui.activations, 1);

  // Cleared again so that the second app's flow is seen leaving the setting empty.
  WriteSettingText(kSettingCreate, L"");
  pane.OnCommand(ID_PROJECT_CREATE);
  EXPECT_NE(Child(AccountItem(), L"App 2"), nullptr);
  EXPECT_EQ(ReadSettingText(kSettingCreate), L"") << "only the first app writes it";
}

TEST_F(ProjectPaneServiceTest, RefusedPermissionsSendNothing) {
  pane.ReadProjectList();
  // Each case sets an account kind and zeroes one feature-flag cell; the pane should then show
  // that case's message and nothing else.
  struct Case {
    int kind;
    int flagCell;
    UINT message;
  } cases[] = {{1, 3, 8008}, {3, 11, 8009}};
  for (const Case& c : cases) {
    db->m_adminInfo.accountKind = c.kind;
    db->m_adminInfo.featureFlags[c.flagCell] = 0;
    // Boxes are cleared per case so that each case must show exactly one box.
    ui.boxes.clear();
    pane.OnAddProjectCreate();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(c.message));
  }
  // Neither case ran a dialog or sent any create request.
  EXPECT_EQ(window.dialogsRun, 0);
  EXPECT_TRUE(Requests("_CREATE.asp").empty());
}

TEST_F(ProjectPaneServiceTest, ScreensNestUnderTheirOwnVersionsFolders) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM app = Child(AccountItem(), L"App 1");
  tree.SelectItem(app);
  window.onVersionNew = [](CVersionNewDlg& dialog) {
    dialog.m_strVersion = L"0.2";
    return true;
  };
  // With the app selected, a version "0.2" is added; it has no screens yet.
  pane.OnAddVersionCreate();
  HTREEITEM v2 = Child(app, L"0.2");
  ASSERT_NE(v2, nullptr);
  // A listed empty version is read once, then only expanded. (Each
  // sign-in reads the lists afresh.)
  ASSERT_TRUE(SignIn());
  pane.ReadProjectList();
  app = Child(AccountItem(), L"App 1");
  DoubleClick(app);
  v2 = Child(app, L"0.2");
  ASSERT_NE(v2, nullptr);
  DoubleClick(v2);
  // The node's index points into m_versions, and the first double click marks that version's
  // screens as loaded.
  EXPECT_EQ(db->m_versions[static_cast<size_t>(GetNodeData(tree, v2)->index)].uisLoaded, 1);
  const size_t reads = Requests("API_UI_LIST").size();
  DoubleClick(v2);
  EXPECT_EQ(Requests("API_UI_LIST").size(), reads) << "read once";

  // Version 0.2's folder gets the uiNumber of 0.1's default screen.
  HTREEITEM folder = NewScreen(v2, L"Folder", TRUE);
  HTREEITEM inner = NewScreen(folder, L"Inner", FALSE);
  ASSERT_EQ(tree.GetParentItem(inner), folder);
  HTREEITEM v1 = Child(app, L"0.1");
  // Selecting 0.1 and reading its list makes its default screen a tree item, so a screen can be
  // nested beneath it.
  tree.SelectItem(v1);
  pane.OnReadScreenList();
  HTREEITEM first = Child(v1, LoadLangString(7278));
  HTREEITEM nested = NewScreen(first, L"Nested", FALSE);
  EXPECT_EQ(tree.GetParentItem(nested), first);

  // Read everything afresh: each child finds its parent in its version.
  ASSERT_TRUE(SignIn());
  pane.ReadProjectList();
  DoubleClick(Child(AccountItem(), L"App 1"));
  app = Child(AccountItem(), L"App 1");
  ASSERT_NE(app, nullptr);
  v1 = Child(app, L"0.1");
  v2 = Child(app, L"0.2");
  ASSERT_TRUE(v1 && v2);
  // Each version's list is read separately, and each child must land under the parent from its own
  // version.
  tree.SelectItem(v2);
  pane.OnReadScreenList();
  tree.SelectItem(v1);
  pane.OnReadScreenList();
  folder = Child(v2, L"Folder");
  ASSERT_NE(folder, nullptr);
  EXPECT_NE(Child(folder, L"Inner"), nullptr);
  first = Child(v1, LoadLangString(7278));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(Child(first, L"Nested"), nullptr);
}

// A name equal to the default screen's name is refused with message 8088, and the dialog runs
// again until "Second" is accepted.
TEST_F(ProjectPaneServiceTest, ADuplicateNameKeepsTheDialogOpen) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM version = Child(Child(AccountItem(), L"App 1"), L"0.1");
  int attempts = 0;
  window.onScreenNew = [&](CScreenNewDlg& dialog) {
    dialog.m_strName = ++attempts == 1 ? LoadLangString(7278) : L"Second";
    return true;
  };
  ui.boxes.clear();
  tree.SelectItem(version);
  pane.OnCreateScreenOrFolder(FALSE);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8088));
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), L"Second");
  // An empty name never reaches the service.
  window.onScreenNew = [&](CScreenNewDlg& dialog) {
    dialog.m_strName.clear();
    return attempts++ < 3;
  };
  ui.boxes.clear();
  tree.SelectItem(version);
  const size_t before = Requests("API_UI_CREATE").size();
  pane.OnCreateScreenOrFolder(FALSE);
  // The empty name got message 8018 and no create request was sent.
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8018));
  EXPECT_EQ(Requests("API_UI_CREATE").size(), before);
}

TEST_F(ProjectPaneServiceTest, AFolderIsDeletedBeforeItsContentsAndShiftSkipsTheQuestion) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM version = Child(Child(AccountItem(), L"App 1"), L"0.1");
  // The tree holds Folder with A and B inside, and A1 inside A: four nodes in all.
  HTREEITEM folder = NewScreen(version, L"Folder", TRUE);
  HTREEITEM a = NewScreen(folder, L"A", FALSE);
  NewScreen(a, L"A1", FALSE);
  NewScreen(folder, L"B", FALSE);
  const int folderSeq = GetNodeData(tree, folder)->nServerSeq;
  tree.SelectItem(folder);
  ui.boxes.clear();
  // The scripted answer cancels the question, so nothing is deleted.
  ui.answers = {pellora::ui::IDCANCEL};
  pane.OnDeleteSelectedNode();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8137));
  // The question's caption is the name of the node being deleted.
  EXPECT_EQ(ui.boxes[0].caption, L"Folder");
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_DELETING_QUESTION) << "Return cancels";
  EXPECT_TRUE(Requests("API_UI_DELETE").empty());

  // With the left shift key held the pane asks nothing and deletes straight away.
  ui.leftShift = true;
  ui.boxes.clear();
  pane.OnDeleteSelectedNode();
  EXPECT_TRUE(ui.boxes.empty());
  const std::vector<std::string> deletes = Requests("API_UI_DELETE");
  // One delete request goes out per node, and the folder's own request comes first.
  ASSERT_EQ(deletes.size(), 4u);
  EXPECT_NE(deletes[0].find("pUISeq=" + std::to_string(folderSeq) + "&"), std::string::npos);
  EXPECT_EQ(Child(version, L"Folder"), nullptr);
  // The folder is gone from both the tree and the manager's list.
  EXPECT_EQ(db->FindUIBySeq(folderSeq), nullptr);
}

// The new-app flow deployed the version, so the service refuses to delete it; the pane shows the
// error and closes nothing.
TEST_F(ProjectPaneServiceTest, ARefusedVersionDeleteKeepsItsScreensOpen) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  ASSERT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 1);
  HTREEITEM version = Child(Child(AccountItem(), L"App 1"), L"0.1");
  tree.SelectItem(version);
  ui.leftShift = true;
  ui.boxes.clear();
  // The version is deployed: the service refuses.
  pane.OnCommand(ID_VERSION_DELETE);
  EXPECT_EQ(ui.boxes.size(), 1u) << "the service's error";
  EXPECT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 1);
  EXPECT_EQ(Child(Child(AccountItem(), L"App 1"), L"0.1"), version);
}

// Deleting an app removes its node, closes its open screen and deletes the image/<projectSeq>
// folder under the data path.
TEST_F(ProjectPaneServiceTest, DeletingAnAppClosesItsScreensAndDropsItsImageCache) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  ASSERT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 1);
  HTREEITEM app = Child(AccountItem(), L"App 1");
  const int projectSeq = GetNodeData(tree, app)->nServerSeq;
  // A cache folder with one file inside is made, so its removal can be seen.
  const std::string cache = data.path() + "/image/" + std::to_string(projectSeq);
  std::filesystem::create_directories(cache);
  std::ofstream(cache + "/1.png") << "x";
  tree.SelectItem(app);
  ui.leftShift = true;
  pane.OnDeleteSelectedNode();
  EXPECT_EQ(Child(AccountItem(), L"App 1"), nullptr);
  EXPECT_EQ(GetFirstDocTemplate()->GetDocumentCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(cache));
  ASSERT_EQ(Requests("API_PROJECT_DELETE").size(), 1u);
}

// Picking another resolution row in the panel does not change which document a double click opens;
// only the app's basic resolution does.
TEST_F(ProjectPaneServiceTest, AScreenHasOneDocumentWhateverRowThePanelShows) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM screen = Child(Child(Child(AccountItem(), L"App 1"), L"0.1"), LoadLangString(7278));
  ASSERT_NE(screen, nullptr);
  const DBUIInfo stored = *db->FindUIBySeq(GetNodeData(tree, screen)->nServerSeq);
  const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n</VERRANE>\r\n";
  // The screen's data is saved at two resolutions, so the panel has two rows to choose from.
  for (int resolution : {1008, 2001})
    ASSERT_EQ(db->SaveUIData(xml, stored.projectSeq, stored.versionSeq, stored.uiSeq, resolution), 1);
  // The version, then the screen: the panel reads the screen's resolutions.
  TreeRect rect;
  ASSERT_TRUE(tree.GetItemRect(tree.GetParentItem(screen), &rect, true));
  pane.GetTree().OnLButtonDown(rect.left + 1, rect.top + 1);
  ASSERT_TRUE(tree.GetItemRect(screen, &rect, true));
  pane.GetTree().OnLButtonDown(rect.left + 1, rect.top + 1);
  CProjectSubTreeCtrl& panel = pane.GetSubPanel();
  // Rows are clicked from row 1 downward at y = row * kRowHeight + 3 until 2001 is selected or the
  // rows run out.
  for (int row = 1; row < static_cast<int>(panel.Items().size()) && panel.GetSelectedResolution() != 2001; ++row)
    panel.OnLButtonDown(5, row * CProjectSubTreeCtrl::kRowHeight + 3);
  ASSERT_EQ(panel.GetSelectedResolution(), 2001);

  CDocTemplate* documents = GetFirstDocTemplate();
  while (documents->GetDocumentCount() > 0) documents->CloseDocument(documents->GetDocuments()[0]);
  ui.activations = 0;
  DoubleClick(screen);
  DoubleClick(screen);
  ASSERT_EQ(documents->GetDocumentCount(), 1);
  // The document opens at 1008, the app's basic resolution, even though the panel shows 2001.
  EXPECT_EQ(static_cast<CVerraneDoc*>(documents->GetDocuments()[0])->m_nResolution, 1008);
  EXPECT_EQ(ui.activations, 1) << "the second double click raises the open tab";

  // With the app's basic resolution changed the screen opens at that one
  // too; deleting the screen closes both, asking nothing.
  DBProjectInfo* app = &db->m_projects[static_cast<size_t>(GetNodeData(tree, Child(AccountItem(), L"App 1"))->index)];
  app->basicResolution = 2001;
  DoubleClick(screen);
  ASSERT_EQ(documents->GetDocumentCount(), 2);
  // Both documents are marked as modified, yet the delete below closes them without a question.
  for (CDocument* document : documents->GetDocuments()) document->SetModifiedFlag(TRUE);
  tree.SelectItem(screen);
  ui.leftShift = true;
  ui.boxes.clear();
  pane.OnDeleteSelectedNode();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(documents->GetDocumentCount(), 0);
  // Exactly one delete request is sent for the screen.
  EXPECT_EQ(Requests("API_UI_DELETE").size(), 1u);
}

TEST_F(ProjectPaneServiceTest, DeletingAnAppClosesEveryDocumentOfItsScreens) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM appItem = Child(AccountItem(), L"App 1");
  HTREEITEM screen = Child(Child(appItem, L"0.1"), LoadLangString(7278));
  ASSERT_NE(screen, nullptr);
  // The basic resolution is changed before the first double click, so that click opens two
  // documents for the one screen.
  DBProjectInfo* app = &db->m_projects[static_cast<size_t>(GetNodeData(tree, appItem)->index)];
  app->basicResolution = 2001;
  DoubleClick(screen);
  CDocTemplate* documents = GetFirstDocTemplate();
  ASSERT_EQ(documents->GetDocumentCount(), 2);
  tree.SelectItem(appItem);
  ui.leftShift = true;
  pane.OnDeleteSelectedNode();
  // Deleting the app closes both of those documents.
  EXPECT_EQ(documents->GetDocumentCount(), 0);
}

TEST_F(ProjectPaneServiceTest, AMovedScreenStaysWhereItWasDropped) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  HTREEITEM version = Child(Child(AccountItem(), L"App 1"), L"0.1");
  HTREEITEM folder = NewScreen(version, L"Pages", TRUE);
  HTREEITEM screen = Child(version, LoadLangString(7278));
  const int uiSeq = GetNodeData(tree, screen)->nServerSeq;
  // Dropping the screen on a folder sends one move request, at depth 2, and leaves the moved item
  // selected under the folder.
  ASSERT_TRUE(pane.GetTree().DropItem(screen, folder));
  const std::vector<std::string> moves = Requests("API_UI_UPDATE_MOVE");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_NE(moves[0].find("pDepth=2&"), std::string::npos);
  EXPECT_EQ(tree.GetParentItem(tree.GetSelectedItem()), folder);

  // Signed out and in again, the screen is still in the folder.
  pane.Clear();
  ASSERT_TRUE(SignIn());
  pane.ReadProjectList();
  HTREEITEM app = Child(AccountItem(), L"App 1");
  DoubleClick(app);
  version = Child(app, L"0.1");
  DoubleClick(version);
  folder = Child(version, L"Pages");
  ASSERT_NE(folder, nullptr);
  HTREEITEM moved = Child(folder, LoadLangString(7278));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GetNodeData(tree, moved)->nServerSeq, uiSeq);
  // Back onto the version: depth 1, parent 0.
  ASSERT_TRUE(pane.GetTree().DropItem(moved, version));
  EXPECT_NE(Requests("API_UI_UPDATE_MOVE").back().find("pDepth=1&pParentUiNumber=0"), std::string::npos);
}

TEST_F(ProjectPaneServiceTest, AVersionMadeForAnAppWithoutVersionsShowsOnce) {
  // An app whose new-app flow never made its version: its list has no rows.
  ASSERT_EQ(db->GetResolutionList(), 1);
  // The resolution list is read first, then a project is made directly with resolution 1001 and no
  // version at all.
  ASSERT_EQ(db->SetProjectCreate("Bare App", "", 1001), 1);
  pane.ReadProjectList();
  HTREEITEM app = Child(AccountItem(), L"Bare App");
  ASSERT_NE(app, nullptr);
  tree.SelectItem(app);
  window.onVersionNew = [](CVersionNewDlg& dialog) {
    dialog.m_strVersion = L"1.0";
    return true;
  };
  ui.boxes.clear();
  pane.OnAddVersionCreate();
  // An empty version list is not treated as an error.
  EXPECT_TRUE(ui.boxes.empty()) << "no rows is no error";
  // Collects the texts of the app's direct children, in tree order.
  const auto versions = [&] {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = tree.GetChildItem(app); item; item = tree.GetNextSiblingItem(item))
      texts.push_back(tree.GetItemText(item));
    return texts;
  };
  EXPECT_EQ(versions(), std::vector<std::wstring>{L"1.0"});
  const size_t reads = Requests("API_PROJECT_VERSION_LIST").size();
  DoubleClick(app);
  DoubleClick(app);
  EXPECT_EQ(versions(), std::vector<std::wstring>{L"1.0"});
  // The version list is not requested again by these double clicks, and no version shows twice.
  EXPECT_EQ(Requests("API_PROJECT_VERSION_LIST").size(), reads) << "the app's list was read already";

  // Read once more after signing in again, and a second version made after
  // the read: each once.
  pane.Clear();
  ASSERT_TRUE(SignIn());
  pane.ReadProjectList();
  app = Child(AccountItem(), L"Bare App");
  DoubleClick(app);
  EXPECT_EQ(versions(), std::vector<std::wstring>{L"1.0"});
  tree.SelectItem(app);
  window.onVersionNew = [](CVersionNewDlg& dialog) {
    dialog.m_strVersion = L"1.1";
    return true;
  };
  // A version made after the list was read is added just once; the double click that follows does
  // not add it again.
  pane.OnAddVersionCreate();
  DoubleClick(app);
  EXPECT_EQ(versions(), (std::vector<std::wstring>{L"1.0", L"1.1"}));
}

TEST_F(ProjectPaneServiceTest, GridEditsReachTheServiceAndStayAfterSigningInAgain) {
  pane.ReadProjectList();
  pane.OnCommand(ID_NEW_APP);
  // Gives the tree the properties grid; it is reset at the end of the test.
  ui.propertyGrid = &grid;
  HTREEITEM app = Child(AccountItem(), L"App 1");
  HTREEITEM version = Child(app, L"0.1");
  HTREEITEM screen = Child(version, LoadLangString(7278));
  ASSERT_NE(screen, nullptr);
  // Selecting an item and calling InitProperty fills the grid with that item's properties, so Edit
  // acts on that item.
  auto show = [&](HTREEITEM item) {
    tree.SelectItem(item);
    pane.GetTree().InitProperty();
  };
  show(screen);
  // On a screen, the "My App Name" row renames the screen itself.
  ASSERT_TRUE(gridWindow.Edit(L"My App Name", L"Home"));
  show(app);
  ASSERT_TRUE(gridWindow.Edit(L"My App Name", L"Renamed App"));
  show(version);
  ASSERT_TRUE(gridWindow.Edit(L"Use GPS", L"Use"));
  ASSERT_TRUE(gridWindow.Edit(L"My App\nDescription", L"first release"));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(tree.GetItemText(screen), L"Home");
  EXPECT_EQ(tree.GetItemText(app), L"Renamed App");
  // Choosing GPS sends one global-variables save.
  EXPECT_EQ(Requests("API_RESOURCE_GLOBAL_VARIABLES_SAVE").size(), 1u) << "the GPS pair is added once";

  // Signed out and in again, the service kept every edit.
  pane.Clear();
  ASSERT_TRUE(SignIn());
  pane.ReadProjectList();
  app = Child(AccountItem(), L"Renamed App");
  ASSERT_NE(app, nullptr);
  DoubleClick(app);
  version = Child(app, L"0.1");
  DoubleClick(version);
  ASSERT_NE(Child(version, L"Home"), nullptr);
  show(version);
  EXPECT_EQ(grid.GetPropertyValueText(L"My App\nDescription"), L"first release");
  EXPECT_EQ(grid.GetPropertyValueText(L"Use GPS"), L"Use");
  // The app's global variables are read back from the service, and each GPS name must appear
  // exactly once.
  ASSERT_TRUE(db->GetGlobalVariables(GetNodeData(tree, app)->nServerSeq));
  int latitudes = 0, longitudes = 0;
  for (const DBGlobalVariableInfo& variable : db->m_globalVariables) {
    latitudes += variable.name == "GPS_LATITUDE";
    longitudes += variable.name == "GPS_LONGITUDE";
  }
  EXPECT_EQ(latitudes, 1);
  EXPECT_EQ(longitudes, 1);
  ui.propertyGrid = nullptr;
}

}  // namespace
