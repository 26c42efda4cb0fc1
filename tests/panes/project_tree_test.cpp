// The project tree without a service: lookups, the copy of a subtree, the
// drop rules, the selection follow-up, the Delete key, the context menus and
// the ownership of the item data.
#include <gtest/gtest.h>

#include <algorithm>

#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "document/DocumentUi.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "server/ProjectTreeLookups.h"
#include "tests/panes/project_fakes_support.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "works/WorkManagerDlg.h"

namespace {

// Counts the fills of a grid the tree shows its nodes in.
class PropertyFills {
 public:
  // The grid is installed as the PaneUi's property grid for this object's lifetime. The destructor
  // clears the pointer before m_grid is destroyed, so the tree is never left holding a dangling
  // grid.
  explicit PropertyFills(PaneUi& ui) : m_ui(ui) { m_ui.propertyGrid = &m_grid; }
  ~PropertyFills() { m_ui.propertyGrid = nullptr; }
  // Each fill is counted through the "remove all" call that the recording window logs when the
  // grid is emptied. Any other recorded calls are ignored.
  size_t size() const { return static_cast<size_t>(std::count(m_window.calls.begin(), m_window.calls.end(), L"remove all")); }

 private:
  PaneUi& m_ui;
  CPropertyCtrl m_grid;
  // Declared after m_grid because it is built from it, and members are constructed in declaration
  // order.
  RecordingPropertyWindow m_window{m_grid};
};

// account
//   app A (seq 10)
//     version 0.1 (seq 100)
//       Main (uiSeq 1)
//       Pages (folder, uiSeq 2)
//         Detail (uiSeq 3)
//           Deep (uiSeq 4)
//     version 0.2 (seq 200)
//       Other (uiSeq 5)
//   app B (seq 20)
class ProjectTreeTest : public ::testing::Test, protected SampleProjectTree {
 protected:
  void SetUp() override {
    // The manager is a process-wide singleton. It is closed first so state left by an earlier test
    // does not carry over.
    db = CDBManager::GetInstance();
    db->Close();
    // Nothing listens here: a request fails at once.
    db->m_loginInfo.serverIp = "127.0.0.1";
    db->m_loginInfo.serverPort = 1;
    // With pauses off, the failing requests return without waiting.
    db->SetPausesEnabled(false);
    // The last field of each project is the value the resolution tests later read back as that
    // app's basic resolution: 1008 for A and 2003 for B.
    db->m_projects = {{10, "A", "", 1008}, {20, "B", "", 2003}};
    db->m_versions = {{10, 100, "0.1"}, {10, 200, "0.2"}};
    // Builds one screen row of project 10. depth and parentUiNumber place the row under a folder:
    // Detail has depth 2 and parent number 2, which is Pages.
    auto ui = [](int version, int seq, int number, const char* name, const char* kind, int depth, int parent) {
      DBUIInfo info;
      info.projectSeq = 10;
      info.versionSeq = version;
      info.uiSeq = seq;
      info.uiNumber = number;
      info.name = name;
      info.kind = kind;
      info.depth = depth;
      info.parentUiNumber = parent;
      return info;
    };
    // These rows mirror the tree drawn above the class. Other reuses ui number 1 in version 200,
    // so numbers repeat across versions while seqs stay distinct.
    db->m_uis = {ui(100, 1, 1, "Main", "V", 1, 0), ui(100, 2, 2, "Pages", "F", 1, 0),
                 ui(100, 3, 3, "Detail", "V", 2, 2), ui(100, 4, 4, "Deep", "V", 3, 3),
                 ui(200, 5, 1, "Other", "V", 1, 0)};
    pane.SetWindow(&window);
    // The window is attached before the sample tree is inserted. Everything is then expanded so
    // GetItemRect finds every row for the click and menu tests.
    InsertSampleTree(pane);
    ExpandTreeItemRecursive(&tree, account);
  }
  // Closed again so the singleton's lists do not leak into the next test.
  void TearDown() override { db->Close(); }

  CProjectTreeCtrl& Tree() { return pane.GetTree(); }

  PaneUi ui;
  CDBManager* db = nullptr;
  MemoryTreeCtrl tree;
  FakePaneWindow window;
  // Declared after tree and window, so both exist when the pane is built on the tree.
  CProjectWnd pane{tree};
};

TEST_F(ProjectTreeTest, LookupsClimbToTheAskedType) {
  tree.SelectItem(deep);
  HTREEITEM found = nullptr;
  // Starting from Deep, the lookup climbs Detail, Pages and version 0.1, and reports both the node
  // (seq 100) and its item through found.
  EXPECT_EQ(Tree().GetSelectedNodeOfType(&found, NODE_VERSION)->nServerSeq, 100);
  EXPECT_EQ(found, v1);
  EXPECT_EQ(Tree().GetSelectedNodeOfType(&found, NODE_APP)->nServerSeq, 10);
  EXPECT_EQ(found, appA);
  // A selected account node answers nothing.
  tree.SelectItem(account);
  // Even when asked for NODE_ACCOUNT itself, the account node yields nullptr.
  EXPECT_EQ(Tree().GetSelectedNodeOfType(&found, NODE_ACCOUNT), nullptr);
  tree.SelectItem(nullptr);
  EXPECT_EQ(Tree().GetSelectedNodeOfType(&found, NODE_APP), nullptr);
  EXPECT_EQ(Tree().GetSelectedNodeData(), nullptr);

  // The start item counts as its own ancestor, so a screen asked for NODE_SCREEN returns itself.
  EXPECT_EQ(Tree().GetAncestorOfType(deep, NODE_SCREEN), deep);
  EXPECT_EQ(Tree().GetAncestorOfType(deep, NODE_VERSION), v1);
  EXPECT_EQ(Tree().GetAncestorOfType(deep, NODE_ACCOUNT), account);
  EXPECT_EQ(Tree().GetAncestorOfType(account, NODE_APP), nullptr);
  // An app's versions sit below it, never above, so the climb from app B finds none.
  EXPECT_EQ(Tree().GetAncestorOfType(appB, NODE_VERSION), nullptr);
}

TEST_F(ProjectTreeTest, SeqSearchFindsDescendantsFirstAndStopsAtAnItemWithoutData) {
  // A null start item searches the whole tree.
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 3, nullptr), detail);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 5, v2), other);
  // Starting at v1 limits the search to v1's subtree, and Other lives under v2.
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 5, v1), nullptr);
  // Seqs 0 and -1 match nothing, even though many items carry seq values.
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 0, nullptr), nullptr);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, -1, nullptr), nullptr);
  // App seq 10 and screen seq 10: each lookup takes only its own type.
  HTREEITEM clash = pane.InsertItem(v2, L"Clash", 4, NODE_SCREEN, 0, 10, 0);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 10, nullptr), clash);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_APP, 10, nullptr), appA);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_VERSION, 10, nullptr), nullptr);
  // FindScreenItem takes a version seq and a screen seq: version 200 holds Clash, version 100 does
  // not.
  EXPECT_EQ(FindScreenItem(&tree, 200, 10), clash);
  EXPECT_EQ(FindScreenItem(&tree, 100, 10), nullptr);
  // An item added straight to the control has no node data attached. The searches below must cope
  // with it.
  HTREEITEM bare = tree.InsertItem(L"bare", 4, 4, v1);
  (void)bare;
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 99, v1), nullptr);
  // v1 has five descendants: Main, Pages, Detail and Deep from the sample, plus the bare item.
  EXPECT_EQ(CountDescendants(&tree, v1), 5);
  EXPECT_TRUE(IsDescendantItem(&tree, pages, deep));
  // An item is not its own descendant.
  EXPECT_FALSE(IsDescendantItem(&tree, pages, pages));
  EXPECT_FALSE(IsDescendantItem(&tree, deep, pages));
}

TEST_F(ProjectTreeTest, ACopySharesTheDataAndKeepsTheSubtree) {
  // Bold is set before the copy to check that item states travel with the subtree.
  tree.SetItemState(detail, TVIS_BOLD, TVIS_BOLD);
  HTREEITEM copy = CopyTreeItem(&tree, pages, v2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(tree.GetItemData(copy), tree.GetItemData(pages));
  EXPECT_EQ(tree.GetParentItem(copy), v2);
  HTREEITEM copiedDetail = tree.GetChildItem(copy);
  EXPECT_EQ(tree.GetItemText(copiedDetail), L"Detail");
  EXPECT_EQ(tree.GetItemState(copiedDetail, TVIS_BOLD), TVIS_BOLD);
  // The copied grandchild points at Deep's own data, so the whole subtree shares data rather than
  // duplicating it.
  EXPECT_EQ(tree.GetItemData(tree.GetChildItem(copiedDetail)), tree.GetItemData(deep));
  // The store still holds the 10 sample nodes (account, two apps, two versions, five screens),
  // because the copy added no data.
  EXPECT_EQ(pane.Store().Size(), 10u);
}

TEST_F(ProjectTreeTest, DropRules) {
  struct Case {
    const char* what;
    HTREEITEM dragged, target;
    bool allowed;
  } cases[] = {
      {"onto itself", mainScreen, mainScreen, false},
      {"onto its own descendant", pages, deep, false},
      {"onto an app", mainScreen, appA, false},
      {"onto the account", mainScreen, account, false},
      {"onto another version", mainScreen, v2, false},
      {"onto a screen of another version", mainScreen, other, false},
      {"onto no item", mainScreen, nullptr, false},
      {"onto a screen", mainScreen, detail, true},
      {"onto a folder", detail, pages, true},
      {"onto its version", deep, v1, true},
  };
  // Each case's description is streamed into the failure message, so a failing expectation names
  // its rule.
  for (const Case& c : cases) EXPECT_EQ(Tree().CanDrop(c.dragged, c.target), c.allowed) << c.what;
}

TEST_F(ProjectTreeTest, ARefusedMoveLeavesTheTreeAsItWas) {
  const int before = tree.GetCount();
  // CanDrop allows this move, but the server request fails because nothing listens on port 1.
  // DropItem reports false and the tree must not move.
  EXPECT_FALSE(Tree().DropItem(mainScreen, detail));
  EXPECT_EQ(tree.GetCount(), before);
  EXPECT_EQ(tree.GetParentItem(mainScreen), v1);
  EXPECT_EQ(tree.GetChildItem(detail), deep);
  EXPECT_EQ(tree.GetNextSiblingItem(deep), nullptr);
  // Element 0 is Main's row. Its depth and parent number stay as they were in SetUp.
  EXPECT_EQ(db->m_uis[0].depth, 1);
  EXPECT_EQ(db->m_uis[0].parentUiNumber, 0);
}

TEST_F(ProjectTreeTest, SelectingFillsThePanelAndThePropertiesOnce) {
  PropertyFills shown(ui);
  TreeRect rect;
  ASSERT_TRUE(tree.GetItemRect(v1, &rect, true));
  // The click lands one pixel inside the text rectangle of version 0.1.
  Tree().OnLButtonDown(rect.left + 1, rect.top + 1);
  EXPECT_EQ(tree.GetSelectedItem(), v1);
  ASSERT_EQ(pane.GetSubPanel().Items().size(), 1u);
  // The panel's single item carries app A's seq, 10.
  EXPECT_NE(pane.GetSubPanel().Items()[0].text.find(L"10"), std::wstring::npos);
  // The same node again: the grid is not rebuilt.
  Tree().OnLButtonDown(rect.left + 1, rect.top + 1);
  EXPECT_EQ(shown.size(), 1u);
  // A folder empties the panel to the service code as well.
  ASSERT_TRUE(tree.GetItemRect(pages, &rect, true));
  Tree().OnLButtonDown(rect.left + 1, rect.top + 1);
  EXPECT_EQ(shown.size(), 2u);
  // -1 means no screen's resolutions are shown in the panel.
  EXPECT_EQ(Tree().m_nLastSubPanelScreenSeq, -1);
  // A screen: its resolutions could not be read, so the app's basic one.
  ASSERT_TRUE(tree.GetItemRect(mainScreen, &rect, true));
  Tree().OnLButtonDown(rect.left + 1, rect.top + 1);
  EXPECT_EQ(Tree().m_nLastSubPanelScreenSeq, 1);
  ASSERT_EQ(pane.GetSubPanel().Items().size(), 2u);
  // No resolution list could be read, so the panel falls back to app A's 1008.
  EXPECT_EQ(pane.GetSubPanel().GetSelectedResolution(), 1008);
  // Empty space selects nothing and changes nothing.
  Tree().OnLButtonDown(1, 10000);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(ProjectTreeTest, SelectedResolution) {
  CProjectSubTreeCtrl& panel = pane.GetSubPanel();
  tree.SelectItem(mainScreen);
  // The panel has no items yet, so it answers 0.
  EXPECT_EQ(panel.GetSelectedResolution(), 0) << "nothing selected";
  // The second argument is the item's index into the screen's resolution list. Items "a" and "b"
  // read entries 0 and 1.
  panel.InsertItem(L"Service Code : 10", 0);
  panel.InsertItem(L"a", 0);
  panel.InsertItem(L"b", 1);
  panel.OnSetFocus();
  EXPECT_EQ(panel.GetSelectedIndex(), 0) << "the focus selects the first item";
  EXPECT_EQ(panel.GetSelectedResolution(), 1008) << "no list: the app's basic resolution";
  db->m_uiResolutions = {1005, 2001};
  EXPECT_EQ(panel.GetSelectedResolution(), 1005) << "the service-code item reads the list's first code";
  // y = 2 rows + 3 pixels lands in the third row, "b", whose index 1 reads 2001 from the list.
  panel.OnLButtonDown(5, 2 * CProjectSubTreeCtrl::kRowHeight + 3);
  EXPECT_EQ(panel.GetSelectedResolution(), 2001);
  // With a one-entry list, index 1 is out of range, so the basic resolution is used instead.
  db->m_uiResolutions = {1005};
  EXPECT_EQ(panel.GetSelectedResolution(), 1008) << "past the list: the basic resolution";
  tree.SelectItem(appB);
  db->m_uiResolutions.clear();
  // With app B selected and an empty list, B's basic resolution, 2003, is returned.
  EXPECT_EQ(panel.GetSelectedResolution(), 2003);
  std::wstring code, version;
  panel.GetSelectedServiceCodeAndVersion(&code, &version);
  EXPECT_EQ(code, L"20");
  // An app node has no version above it, so the version comes back empty.
  EXPECT_EQ(version, L"");
  tree.SelectItem(detail);
  panel.GetSelectedServiceCodeAndVersion(&code, &version);
  EXPECT_EQ(code, L"10");
  // For a screen, the code and version come from its app and version ancestors.
  EXPECT_EQ(version, L"0.1");
}

TEST_F(ProjectTreeTest, DeleteKeyIsPostedAndConsumedArrowsFollowUp) {
  tree.SelectItem(mainScreen);
  // Delete is consumed (true) and posted to the window once, not handled inline.
  EXPECT_TRUE(Tree().OnKeyDown(CProjectTreeCtrl::VK_DELETE));
  EXPECT_EQ(window.deletesPosted, 1);
  // Arrow keys are not consumed, so the control still moves the selection.
  EXPECT_FALSE(Tree().OnKeyDown(CProjectTreeCtrl::VK_DOWN));
  PropertyFills shown(ui);
  Tree().OnKeyUp(CProjectTreeCtrl::VK_DOWN);
  Tree().OnKeyUp('A');
  // Only the arrow key-up refreshes the properties. The 'A' key-up adds no fill.
  EXPECT_EQ(shown.size(), 1u);
  // The Delete key on the account node reaches the pane and does nothing.
  tree.SelectItem(account);
  pane.OnDeleteSelectedNode();
  EXPECT_TRUE(ui.boxes.empty());
  // All 10 sample items remain.
  EXPECT_EQ(tree.GetCount(), 10);
}

TEST_F(ProjectTreeTest, ContextMenusByNodeType) {
  TreeRect rect;
  struct Case {
    HTREEITEM item;
    std::vector<UINT> ids;
  } cases[] = {
      {account, {25020}},
      {appA, {25021, 25022, 0, 25023}},
      {v1, {25024, 25025, 25026, 0, 25027}},
      {pages, {25030, 25031, 0, 25028}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(tree.GetItemRect(c.item, &rect, false));
    // The point is given in the pane's coordinates, one pixel inside the item's full row.
    pane.OnContextMenu(0, 0, rect.left + 1, rect.top + 1);
    EXPECT_EQ(tree.GetSelectedItem(), c.item) << "the right click selects";
    ASSERT_FALSE(ui.menus.empty());
    // Only the most recent menu is compared, because the menus of earlier cases stay in the list.
    EXPECT_EQ(ui.menus.back(), c.ids);
  }
}

TEST_F(ProjectTreeTest, ReleasedDataIsForgottenAsThePropertyNode) {
  tree.SelectItem(detail);
  Tree().UpdateSelectionViews();
  // The rebuild stores the node whose properties are shown, here Detail's.
  ASSERT_NE(Tree().m_pLastPropertyNode, nullptr);
  pane.DeleteTreeNode(pages);
  // Deleting Pages releases its data and Detail's, so the stored pointer must be cleared rather
  // than left dangling.
  EXPECT_EQ(Tree().m_pLastPropertyNode, nullptr);
  // Pages, Detail and Deep are gone: 10 − 3 = 7.
  EXPECT_EQ(pane.Store().Size(), 7u);
  EXPECT_EQ(FindTreeItemBySeq(&tree, NODE_SCREEN, 3, nullptr), nullptr);
  Tree().m_nPreviousSelectedProjectSeq = 10;
  pane.Clear();
  EXPECT_EQ(pane.Store().Size(), 0u);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  // Clear resets both remembered seqs to -1 along with emptying the store and the tree.
  EXPECT_EQ(Tree().m_nPreviousSelectedProjectSeq, -1);
  EXPECT_EQ(Tree().m_nLastSubPanelScreenSeq, -1);
}

TEST_F(ProjectTreeTest, MarkCurrentAppBoldsOnlyThatApp) {
  tree.SetItemState(appB, TVIS_BOLD, TVIS_BOLD);
  Tree().MarkCurrentApp(appA);
  EXPECT_EQ(tree.GetItemState(appA, TVIS_BOLD), TVIS_BOLD);
  // Marking one app clears the bold state of every other app.
  EXPECT_EQ(tree.GetItemState(appB, TVIS_BOLD), 0u);
  Tree().MarkCurrentApp(v1);  // not an app: nothing changes
  EXPECT_EQ(tree.GetItemState(appA, TVIS_BOLD), TVIS_BOLD);
}

// Work Manager opens on the app at or above the selected node; the
// document's works command opens it in component mode.
TEST_F(ProjectTreeTest, TheWorksManagerOpensOnTheSelectedApp) {
  struct Seen {
    int projectIndex, versionSeq, uiSeq;
    bool componentMode;
    std::wstring componentId;
  };
  std::vector<Seen> seen;
  // Records what each opened dialog was given, then cancels it.
  auto answer = [&](pellora::ui::ModalDialog& d) {
    auto& manager = static_cast<WorkManagerDlg&>(d);
    seen.push_back({manager.m_nProjectIndex, manager.m_nVersionSeq, manager.m_nUiSeq, manager.m_bComponentMode,
                    manager.m_strComponentId});
    return int(pellora::ui::IDCANCEL);
  };
  // One answer is queued for each of the four openings below.
  for (int i = 0; i < 4; ++i) ui.dialogAnswers.push_back(answer);
  tree.SelectItem(deep);
  // Deep climbs to app A, the first entry of m_projects, which gives project index 0.
  pane.OnWorkManager();
  tree.SelectItem(appB);
  pane.OnWorkManager();
  tree.SelectItem(nullptr);
  pane.OnWorkManager();
  // The document's entry point passes the project index, version seq, screen seq and component ID
  // directly, which opens the manager in component mode.
  GetDocumentUi().RunWorkManager(0, 100, 4, 1, L"btn1");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>(4, WorkManagerDlg::IDD));
  EXPECT_EQ(seen[0].projectIndex, 0);
  EXPECT_EQ(seen[1].projectIndex, 1);
  EXPECT_EQ(seen[2].projectIndex, -1) << "nothing selected: no app preset";
  EXPECT_FALSE(seen[1].componentMode);
  EXPECT_TRUE(seen[3].componentMode);
  EXPECT_EQ(seen[3].projectIndex, 0);
  EXPECT_EQ(seen[3].versionSeq, 100);
  EXPECT_EQ(seen[3].uiSeq, 4);
  EXPECT_EQ(seen[3].componentId, L"btn1");
}

// From the ribbon the works manager first saves every modified open
// screen of its app, as Set Event saves its screen: a save that fails (no
// service here) is told and the works manager stays closed; a screen of
// another app is not saved; with nothing unsaved it opens.
TEST_F(ProjectTreeTest, TheRibbonsWorksManagerSavesTheAppsOpenScreensFirst) {
  // The template (id 128) creates empty screen documents. It is removed at the end so later tests
  // do not see it.
  AddDocTemplate(std::make_unique<CDocTemplate>(128, [] { return std::make_unique<CVerraneDoc>(); }, nullptr));
  CDocTemplate* documents = GetFirstDocTemplate();
  // Each opened document is version 100, screen "Main", and modified, so it is due a save before
  // the manager opens.
  const auto open = [&](int projectSeq, int uiSeq) {
    auto* doc = static_cast<CVerraneDoc*>(documents->OpenDocumentFile(nullptr));
    doc->SetScreenInfo(0, 100, projectSeq, uiSeq, 0, L"0.1", L"Main");
    doc->m_nResolution = 1008;
    doc->SetModifiedFlag(TRUE);
    return doc;
  };
  CVerraneDoc* ofA = open(10, 1);
  CVerraneDoc* ofB = open(20, 7);
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog&) { return int(pellora::ui::IDCANCEL); });
  // The text of the box a failed save shows. told counts how many boxes carry it.
  const std::wstring failed = LoadLangString(8044);
  const auto told = [&] {
    return std::count_if(ui.boxes.begin(), ui.boxes.end(), [&](const auto& box) { return box.text == failed; });
  };

  tree.SelectItem(mainScreen);
  // Main's app is A (seq 10), so only ofA is saved. The save fails with no service.
  pane.OnWorkManager();
  EXPECT_TRUE(ui.dialogTemplates.empty()) << "the failed save keeps the works manager closed";
  EXPECT_EQ(told(), 1) << "told once, for app A's screen alone";
  EXPECT_TRUE(ofA->IsModified());
  EXPECT_TRUE(ofB->IsModified());

  ofA->SetModifiedFlag(FALSE);
  // ofA has nothing unsaved now. ofB still does but belongs to app B, so the manager opens without
  // another box.
  pane.OnWorkManager();
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{WorkManagerDlg::IDD});
  EXPECT_EQ(told(), 1);
  RemoveAllDocTemplates();
}

}  // namespace
