// The project tree's lookups over the demo account's numbering, where seq 1
// is at once an app, a version and a screen: a created page goes under its
// version, a removal and a rename touch only the screen of that version.
#include <gtest/gtest.h>

#include <string>

#include "server/DBManager.h"
#include "server/ProjectTreeLookups.h"
#include "tests/panes/project_fakes_support.h"
#include "tests/support/TreeShape.h"

namespace {

DBUIInfo Ui(int app, int version, int seq, const char* name, const char* kind) {
  DBUIInfo info;
  info.projectSeq = app;
  info.versionSeq = version;
  info.uiSeq = seq;
  info.uiNumber = seq;
  info.name = name;
  info.kind = kind;
  info.depth = 1;
  return info;
}

// account
//   Demo App (app 1)
//     0.1 (version 1)
//       Main (ui 1)
//       Pages (folder, ui 2)
//   Shop App (app 2)
//     Shop 0.1 (version 2)
//       Default Screen (ui 3)
class ProjectTreeNumberingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    db->Close();
    db->m_projects = {{1, "Demo App", "", 1001}, {2, "Shop App", "", 1001}};
    db->m_versions = {{1, 1, "0.1"}, {2, 2, "Shop 0.1"}};
    db->m_uis = {Ui(1, 1, 1, "Main", "V"), Ui(1, 1, 2, "Pages", "F"), Ui(2, 2, 3, "Default Screen", "V")};
    pane.SetWindow(&window);
    account = pane.InsertItem(nullptr, L"demo", 0, NODE_ACCOUNT, 0, 0, 0);
    demoApp = pane.InsertItem(account, L"Demo App", 1, NODE_APP, 0, 1, 1);
    demoVersion = pane.InsertItem(demoApp, L"0.1", 7, NODE_VERSION, 0, 1, 1);
    mainScreen = pane.InsertItem(demoVersion, L"Main", 4, NODE_SCREEN, 0, 1, 0);
    pages = pane.InsertItem(demoVersion, L"Pages", 3, NODE_SCREEN, 1, 2, 1);
    shopApp = pane.InsertItem(account, L"Shop App", 1, NODE_APP, 1, 2, 1);
    shopVersion = pane.InsertItem(shopApp, L"Shop 0.1", 7, NODE_VERSION, 1, 2, 1);
    shopScreen = pane.InsertItem(shopVersion, L"Default Screen", 4, NODE_SCREEN, 2, 3, 0);
  }
  void TearDown() override { db->Close(); }

  PaneUi ui;
  CDBManager* db = nullptr;
  MemoryTreeCtrl tree;
  FakePaneWindow window;
  CProjectWnd pane{tree};
  HTREEITEM account = nullptr, demoApp = nullptr, demoVersion = nullptr, mainScreen = nullptr, pages = nullptr;
  HTREEITEM shopApp = nullptr, shopVersion = nullptr, shopScreen = nullptr;
};

TEST_F(ProjectTreeNumberingTest, EachLookupFindsOnlyItsOwnType) {
  HTREEITEM root = tree.GetRootItem();
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_APP, 1, root), demoApp);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_VERSION, 1, root), demoVersion);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 1, root), mainScreen);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_VERSION, 2, root), shopVersion) << "not the folder Pages (ui 2)";
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_APP, 3, root), nullptr);
  EXPECT_EQ(FindScreenItem(&tree, 1, 2), pages);
  EXPECT_EQ(FindScreenItem(&tree, 2, 2), nullptr) << "ui 2 is in another version";
  EXPECT_EQ(FindScreenItem(&tree, 2, 3), shopScreen);
  EXPECT_EQ(FindScreenItem(&tree, 3, 3), nullptr) << "no version 3";
}

TEST_F(ProjectTreeNumberingTest, ACreatedPageGoesUnderItsVersion) {
  struct Case {
    const char* what;
    int version, uiSeq;
    HTREEITEM* parent;
  } cases[] = {
      {"version 1, not the screen Main (ui 1) or the app (1)", 1, 10, &demoVersion},
      {"version 2, not the folder Pages (ui 2) or the app (2)", 2, 11, &shopVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->m_uis.push_back(Ui(c.version, c.version, c.uiSeq, "Detail", "V"));
    pane.AddCreatedScreenItem(c.version);
    HTREEITEM made = tree.GetSelectedItem();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(tree.GetItemText(made), L"Detail");
    EXPECT_EQ(tree.GetParentItem(made), *c.parent);
    EXPECT_EQ(GetNodeData(tree, made)->nServerSeq, c.uiSeq);
    EXPECT_EQ(FindScreenItem(&tree, c.version, c.uiSeq), made);
  }
  EXPECT_EQ(tree.GetChildItem(mainScreen), nullptr);
  EXPECT_EQ(tree.GetChildItem(pages), nullptr);
}

TEST_F(ProjectTreeNumberingTest, ARemovalTakesOnlyThatVersionsScreen) {
  // The version's ui 2 is not there: neither the folder Pages of version 1
  // nor the version 2 itself goes.
  pane.RemoveScreenItem(2, 2);
  EXPECT_EQ(FindScreenItem(&tree, 1, 2), pages);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_VERSION, 2, tree.GetRootItem()), shopVersion);
  const size_t items = pane.Store().Size();
  pane.RemoveScreenItem(1, 1);
  EXPECT_EQ(FindScreenItem(&tree, 1, 1), nullptr);
  EXPECT_EQ(pane.Store().Size(), items - 1);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_APP, 1, tree.GetRootItem()), demoApp);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_VERSION, 1, tree.GetRootItem()), demoVersion);
  EXPECT_EQ(tree.GetChildItem(demoVersion), pages);
}

TEST_F(ProjectTreeNumberingTest, ARenameRenamesOnlyTheScreen) {
  pane.RenameScreenItem(1, 1, L"Start");
  EXPECT_EQ(tree.GetItemText(mainScreen), L"Start");
  EXPECT_EQ(tree.GetItemText(demoApp), L"Demo App");
  EXPECT_EQ(tree.GetItemText(demoVersion), L"0.1");
  // A screen of another version, and a folder, keep their names.
  pane.RenameScreenItem(2, 1, L"Elsewhere");
  pane.RenameScreenItem(1, 2, L"Folder");
  pane.RenameScreenItem(1, 3, L"Other");
  EXPECT_EQ(tree.GetItemText(mainScreen), L"Start");
  EXPECT_EQ(tree.GetItemText(pages), L"Pages");
  EXPECT_EQ(tree.GetItemText(shopScreen), L"Default Screen");
  EXPECT_EQ(tree.GetItemText(shopVersion), L"Shop 0.1");
}

// A version read from its cached list: every screen under the node of its
// parent's number in that version, whatever the list order; a number no
// live record of the version has, or a loop of parents, puts the screen
// under the version; the first live record of a repeated number is the
// parent; a screen already shown keeps its node and gets its children.
TEST_F(ProjectTreeNumberingTest, AReadVersionNestsEachScreenUnderItsOwnParent) {
  auto ui = [](int seq, int number, const char* name, const char* kind, int parent) {
    DBUIInfo info = Ui(1, 5, seq, name, kind);
    info.uiNumber = number;
    info.parentUiNumber = parent;
    return info;
  };
  DBUIInfo dead = ui(-1, 9, "", "F", 0);
  DBUIInfo elsewhere = Ui(1, 1, 90, "Elsewhere", "F");
  elsewhere.uiNumber = 11;
  db->m_uis = {ui(101, 1, "Inner", "V", 3),     ui(102, 2, "Top", "V", 0),         ui(103, 3, "Folder", "F", 0),
               ui(104, 4, "Deeper", "V", 5),    ui(105, 5, "Sub", "F", 3),         ui(106, 6, "Orphan", "V", 77),
               ui(107, 7, "L7", "F", 8),        ui(108, 8, "L8", "F", 7),          dead,
               ui(109, 10, "Child9", "V", 9),   elsewhere,                         ui(110, 12, "Other", "V", 11),
               ui(111, 13, "First13", "F", 0),  ui(112, 13, "Second13", "F", 0),   ui(113, 14, "Child13", "V", 13),
               ui(114, 15, "Child2", "V", 2)};
  HTREEITEM version = pane.InsertItem(demoApp, L"0.2", 2, NODE_VERSION, 2, 5, 1);
  pane.InsertItem(version, L"Top", 4, NODE_SCREEN, 1, 102, 0);
  const std::wstring expected = L"Top(Child2) Folder(Sub(Deeper) Inner) Orphan Child9 Other First13(Child13) Second13 L7(L8)";
  pane.InsertScreenNodes(version, 1, 5);
  EXPECT_EQ(TreeShape(tree, version), expected);
  pane.InsertScreenNodes(version, 1, 5);
  EXPECT_EQ(TreeShape(tree, version), expected) << "read again: each screen keeps its one node";
  EXPECT_EQ(TreeShape(tree, demoVersion), L"Main Pages") << "the other version is left alone";
}

// Folders each inside the one listed after it: the list is gone over in
// rounds, each placing what has its parent by then, so a screen listed
// after its parent comes in the parent's round and one listed before it in
// the next, and a folder's children come round by round.
TEST_F(ProjectTreeNumberingTest, FoldersListedInnermostFirstNestFullyInTheOrderOfTheRounds) {
  auto ui = [](int seq, const char* name, const char* kind, int parent) {
    DBUIInfo info = Ui(1, 5, seq, name, kind);
    info.parentUiNumber = parent;
    return info;
  };
  db->m_uis = {ui(206, "S3", "V", 205), ui(205, "F3", "F", 203), ui(204, "S2", "V", 203), ui(203, "F2", "F", 201),
               ui(202, "S1", "V", 201), ui(201, "F1", "F", 0),   ui(207, "Late", "V", 201)};
  HTREEITEM version = pane.InsertItem(demoApp, L"0.2", 2, NODE_VERSION, 2, 5, 1);
  pane.InsertScreenNodes(version, 1, 5);
  EXPECT_EQ(TreeShape(tree, version), L"F1(Late F2(F3(S3) S2) S1)");
}

}  // namespace
