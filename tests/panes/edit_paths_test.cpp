// Every path by which the designer changes a screen (keys, the canvas menu,
// the palette, a resource drop, the grid, the in-place editor, undo) leaves
// the document modified, with "*" in its title, so that closing it asks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/core/ComponentWnd.h"
#include "panes/core/PaletteItems.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/core/ResourceWnd.h"
#include "platform/MemoryTreeCtrl.h"
#include "server/DBManager.h"
#include "server/ProjectTreeItemData.h"
#include "tests/canvas/EditingViewFixture.h"
#include "tests/support/OpenScreenCanvas.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/ResourceLists.h"
#include "xml/Parser.h"

namespace {

// The active canvas with its grid, and the left Ctrl held by the test.
struct EditUi : openscreen::CanvasUi {
  // Ctrl counts as held only while leftControl is set, and ControlKey sets it around a single key.
  bool IsLeftControlDown() override { return leftControl; }
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return &grid; }
  bool leftControl = false;
  CPropertyCtrl grid;
};

// The palette's list: the kind chosen by the test is the selected item.
struct PaletteList : ComponentListWindow {
  PaletteImagesResult CreateImageList() override { return PaletteImagesResult::Ok; }
  int GetFirstSelectedItem() const override { return selected; }
  // Maps a list row back to its kind through PaletteItems, so the row chosen by Select gives the
  // kind that the drop creates.
  int GetItemData(int item) const override { return PaletteItems()[static_cast<size_t>(item)].type; }
  bool IsScreenPointInClient(int, int) const override { return false; }
  // Stores the index of the palette row whose type matches; with no match, selected keeps its
  // previous value.
  void Select(int type) {
    for (size_t i = 0; i < PaletteItems().size(); ++i)
      if (PaletteItems()[i].type == type) selected = static_cast<int>(i);
  }
  int selected = -1;
};

class EditPathsTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The global manager is swapped for this test's own and put back in TearDown.
    previous = g_pDBManager;
    g_pDBManager = &db;
    openscreen::AddPhoneResolution(db);
    db.m_images = {DBResourceImageInfo{41, 5, "logo", "", "", {}}};
    SetHistoryDlg(&history);
    // The lambda reads view each time it is called, so it follows each new view that
    // OpenFreshScreen sets.
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
    // ScreenX and ScreenY below are built on this offset and on that corner.
    window.screenOffset = 1000;  // the screen at client (260, 63): screen (1260, 1063)
    palette.GetList().SetWindow(&list);
    OpenFreshScreen();
  }
  void TearDown() override {
    // The template and its document go first, while the history dialog and canvas source are still
    // set, which undoes SetUp in reverse order.
    docs.reset();
    SetActiveCanvasSource(nullptr);
    SetHistoryDlg(nullptr);
    g_pDBManager = previous;
  }
  // One screen of a Button (selected) and a Label, as just loaded.
  void OpenFreshScreen() {
    // Dropping the previous template before clearing history means each case starts with no
    // document and no undo groups from an earlier case.
    docs.reset();
    history.ClearAll();
    history.m_nGroupCounter = 0;
    docs = canvastest::MakeScreenTemplate();
    doc = canvastest::OpenScreenDocument(*docs);
    doc->SetScreenInfo(0, 22, 11, 33, 0, L"0.1", L"Main");
    doc->m_nProjectSeq = 11;
    // Matches the project sequence of 11 given to the document just above.
    history.m_nCurrentProjectSeq = 11;
    doc->SetResolution(1001);
    view = canvastest::ViewOf(doc);
    canvastest::ShowInWindow(view, &window);
    ui.active = view;

    button = canvastest::AddComponent(*doc->m_pComponentList, UI_BUTTON, 100, 200, 100, 50);
    label = canvastest::AddComponent(*doc->m_pComponentList, UI_LABEL, 100, 400, 100, 30);
    // Keys, the menu and undo act on the selection, so the button is what those cases change.
    button->selected = 1;
    // As loaded: the snapshot is the screen now, nothing modified.
    doc->HasUITemplateChanged();
    // The flag is cleared after the snapshot, so only a case's own edit can set it again.
    doc->SetModifiedFlag(FALSE);
  }
  void Key(int key) { view->PreTranslateMessage(key, false); }
  // Ctrl is held for this key only and released after, so later plain keys are not read as
  // shortcuts.
  void ControlKey(int key) {
    ui.leftControl = true;
    Key(key);
    ui.leftControl = false;
  }
  // A design point of the screen as a drop reports it.
  static int ScreenX(int designX) { return 1260 + designX; }
  // 1063 is the offset 1000 plus the client y of 63; design y 600 gives 1663.
  static int ScreenY(int designY) { return 1063 + designY; }

  CDBManager db;
  CDBManager* previous = nullptr;
  EditUi ui;
  RecordingPropertyWindow gridWindow{ui.grid};
  EditingWindow window;
  HistoryDlg history;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  PaletteList list;
  CComponentWnd palette;
  CUIComponent* button = nullptr;
  CUIComponent* label = nullptr;
};

// Each case must change the screen's XML, set the modified flag and the star in the title, and
// make closing show exactly one box.
TEST_F(EditPathsTest, EveryEditMarksTheDocumentAndClosingAsks) {
  struct Case {
    const char* path;
    std::function<void(EditPathsTest&)> edit;
    // What comes before the edit (the change an undo takes back).
    std::function<void(EditPathsTest&)> prepare = [](EditPathsTest&) {};
  };
  const Case cases[] = {
      {"Ctrl+V", [](EditPathsTest& t) {
         // Copying first gives the paste something to add.
         t.ControlKey('C');
         t.ControlKey('V');
       }},
      {"Ctrl+1", [](EditPathsTest& t) { t.ControlKey('1'); }},
      {"Ctrl+3", [](EditPathsTest& t) { t.ControlKey('3'); }},
      {"Ctrl+5", [](EditPathsTest& t) { t.ControlKey('5'); }},
      {"menu Delete", [](EditPathsTest& t) { t.doc->OnCmdMsg(ID_UICOMPONENT_DELETE); }},
      {"arrow", [](EditPathsTest& t) { t.view->OnKeyDown(CVerraneView::KEY_RIGHT); }},
      {"Delete key", [](EditPathsTest& t) { t.view->OnKeyDown(CVerraneView::KEY_DELETE); }},
      {"palette drop", [](EditPathsTest& t) {
         // The Label kind is dragged from the palette and let go over design point (300, 600).
         t.list.Select(UI_LABEL);
         t.palette.GetList().OnBeginDrag();
         t.palette.GetList().OnLButtonUp(ScreenX(300), ScreenY(600));
       }},
      {"resource drop", [](EditPathsTest& t) {
         MemoryTreeCtrl tree;
         CResourceWnd pane{tree};
         HTREEITEM app = tree.InsertItem(L"App", 1, 1, nullptr);
         HTREEITEM images = tree.InsertItem(L"Image [1]", 5, 5, app);
         pane.GetTree().m_hImageGroup = images;
         HTREEITEM logo = tree.InsertItem(L"logo", 5, 5, images);
         // The logo node carries 41, the same number as the image put into db.m_images in SetUp.
         ProjectTreeItemData group{2, 0, -1, 0}, node{3, 0, 41, 0};
         tree.SetItemData(images, reinterpret_cast<DWORD_PTR>(&group));
         tree.SetItemData(logo, reinterpret_cast<DWORD_PTR>(&node));
         tree.SelectItem(logo);
         // The pane shows the screen's own app, whose lists are read.
         pane.GetTree().SetProjectNode({2, 0, 11, 1});
         // The shared manager's list state is saved here and restored after the drop, so marking
         // its lists as project 11's does not carry into later cases.
         CDBManager* shared = CDBManager::GetInstance();
         const bool loaded = shared->m_bImageListLoaded, mediaLoaded = shared->m_bVideoListLoaded;
         const int listsOf = shared->m_nImageListProjectSeq, mediaOf = shared->m_nVideoListProjectSeq;
         MarkResourceListsOf(*shared, 11);
         pane.GetTree().OnBeginDrag(logo);
         pane.GetTree().OnLButtonUp(ScreenX(300), ScreenY(600));
         shared->m_bImageListLoaded = loaded, shared->m_bVideoListLoaded = mediaLoaded;
         shared->m_nImageListProjectSeq = listsOf, shared->m_nVideoListProjectSeq = mediaOf;
       }},
      {"grid edit", [](EditPathsTest& t) {
         // The grid is filled from the selection before its X row is edited to 120.
         t.view->InitProperty();
         ASSERT_TRUE(t.gridWindow.Edit(PropertyRowName(property_rows::kX), L"120"));
       }},
      {"editor end", [](EditPathsTest& t) {
         t.view->InitProperty();
         // F2 opens the in-place editor; its text is then set, and Return ends the editing.
         t.Key(CVerraneView::KEY_F2);
         t.window.editor.text = L"Sent";
         t.view->PreTranslateMessage(CVerraneView::KEY_RETURN, true);
         EXPECT_EQ(t.ui.grid.GetPropertyValueText(PropertyRowName(property_rows::kSubjectText)), L"Sent")
             << "the grid shows the written text";
       }},
      {"undo", [](EditPathsTest& t) { t.history.UndoGroup(t.history.m_nGroupCounter); },
       [](EditPathsTest& t) {
         // The button moves right and the flag is then cleared, so only the undo can mark the
         // document again.
         t.view->OnKeyDown(CVerraneView::KEY_RIGHT);
         t.doc->SetModifiedFlag(FALSE);  // as saved
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A fresh screen for each case keeps one case's edits out of the next case's snapshot.
    OpenFreshScreen();
    c.prepare(*this);
    // The XML saved before the edit is what the change is checked against.
    const std::wstring before = CParser().SaveXml(doc);
    c.edit(*this);
    EXPECT_NE(CParser().SaveXml(doc), before) << "the edit changed the screen";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle().back(), L'*');
    // Boxes are counted from here on, and the one queued answer cancels the first prompt.
    ui.boxes.clear();
    ui.answers = {pellora::ui::IDCANCEL};
    // A false result means the close was refused.
    EXPECT_FALSE(doc->SaveModified()) << "closing asks, and Cancel keeps it open";
    EXPECT_EQ(ui.boxes.size(), 1u);
  }
}

}  // namespace
