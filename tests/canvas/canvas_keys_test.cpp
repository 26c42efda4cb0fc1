// Keys on the canvas: arrow moves and resizes with their records and
// groups, tab order, Delete, the key releases, the paste and editor keys
// that are never swallowed, and the fit and restore zoom keys.
#include <gtest/gtest.h>

#include "document/ActiveCanvas.h"
#include "tests/canvas/CanvasViewFixture.h"

namespace {

using View = CVerraneView;

class CanvasKeysTest : public CanvasEditingTest {
 protected:
  void SetUp() override {
    CanvasEditingTest::SetUp();
    list = Add(UI_LIST, 20, 100, 300, 200);
    cell1 = AddCell(list, 30, 110, 80, 40);
    cell2 = AddCell(list, 150, 120, 100, 40);
    a = Add(UI_BUTTON, 2, 400, 100, 50);
    b = Add(UI_BUTTON, 200, 400, 100, 50);
    c = Add(UI_BUTTON, 380, 500, 100, 50);  // at the right edge of 480
    doc->HasUITemplateChanged();
  }
 public:
  CUIComponent *list, *cell1, *cell2, *a, *b, *c;
};

TEST_F(CanvasKeysTest, ArrowsMoveWithOneRecordPerChangeAndOneGroupPerPress) {
  Select({a});
  EXPECT_TRUE(view->OnKeyDown(View::KEY_LEFT));
  EXPECT_EQ(a->x, 0);
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].changeCode, HISTORY_POSITION);
  EXPECT_EQ(records[0].before.x, 2);
  EXPECT_EQ(records[0].after.x, 0);
  EXPECT_EQ(records[0].after.ID, a->ID);
  EXPECT_TRUE(doc->IsModified());
  view->OnKeyDown(View::KEY_LEFT);
  EXPECT_EQ(Records().size(), 1u) << "nothing moved, nothing recorded";

  // Three selected, one at the right edge: the two others move, in one group.
  Select({a, b, c});
  view->OnKeyDown(View::KEY_RIGHT);
  EXPECT_EQ(a->x, 5);
  EXPECT_EQ(b->x, 205);
  EXPECT_EQ(c->x, 380);
  records = Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].group, records[2].group);
  EXPECT_NE(records[0].group, records[1].group);

  // Left Ctrl steps by one; a List takes its cells; a lone cell stays in its List.
  ui.leftControl = true;
  Select({list});
  view->OnKeyDown(View::KEY_DOWN);
  EXPECT_EQ(list->y, 101);
  EXPECT_EQ(cell1->y, 111);
  ui.leftControl = false;
  Select({cell1});
  view->OnKeyDown(View::KEY_LEFT);
  view->OnKeyDown(View::KEY_LEFT);
  view->OnKeyDown(View::KEY_UP);
  EXPECT_EQ(cell1->x, 20) << "held by the List's left edge";
  EXPECT_EQ(cell1->y, 106);
  EXPECT_EQ(Records().back().after.ID, cell1->ID);

  // Down stops above the status bar: 800 - 38 - 50.
  Select({b});
  for (int i = 0; i < 100; ++i) view->OnKeyDown(View::KEY_DOWN);
  EXPECT_EQ(b->y, 712);

  // A locked first selection does not move.
  a->positionLock = 1;
  Select({a});
  view->OnKeyDown(View::KEY_RIGHT);
  EXPECT_EQ(a->x, 5);
}

TEST_F(CanvasKeysTest, ShiftArrowsResizeEachInItsOwnGroupDownToTheMinimum) {
  Select({a, b, c});
  ui.leftShift = true;
  view->OnKeyDown(View::KEY_LEFT);
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  for (const HistoryRecord& r : records) {
    EXPECT_EQ(r.changeCode, HISTORY_SIZE);
    EXPECT_EQ(r.before.Width, 100);
    EXPECT_EQ(r.after.Width, 95);
  }
  EXPECT_NE(records[0].group, records[1].group);
  EXPECT_NE(records[1].group, records[2].group);
  EXPECT_EQ(a->x, 2) << "the position stays";

  ui.leftControl = true;
  Select({a});
  view->OnKeyDown(View::KEY_DOWN);
  EXPECT_EQ(a->height, 51);
  a->minWidth = 20;
  a->width = 23;
  ui.leftControl = false;
  const size_t before = Records().size();
  view->OnKeyDown(View::KEY_LEFT);
  EXPECT_EQ(a->width, 20);
  view->OnKeyDown(View::KEY_LEFT);
  EXPECT_EQ(a->width, 20) << "never below the minimum";
  EXPECT_EQ(Records().size(), before + 1);
}

TEST_F(CanvasKeysTest, TabFollowsTheListOrderAndWrapsInsideAList) {
  struct Case {
    CUIComponent* CanvasKeysTest::*from;  // null: nothing selected
    bool shift;
    CUIComponent* CanvasKeysTest::*to;
  };
  const Case cases[] = {
      {&CanvasKeysTest::a, false, &CanvasKeysTest::b},
      {&CanvasKeysTest::c, false, &CanvasKeysTest::list},  // the last wraps to the first
      {&CanvasKeysTest::list, true, &CanvasKeysTest::c},   // and back
      {&CanvasKeysTest::b, true, &CanvasKeysTest::a},
      {nullptr, false, &CanvasKeysTest::list},
      {&CanvasKeysTest::cell1, false, &CanvasKeysTest::cell2},
      {&CanvasKeysTest::cell2, false, &CanvasKeysTest::cell1},  // cells wrap in their List
      {&CanvasKeysTest::cell2, true, &CanvasKeysTest::cell1},   // Shift makes no difference there
  };
  for (const Case& k : cases) {
    Select({});
    if (k.from) (this->*k.from)->selected = 1;
    ui.leftShift = k.shift;
    ui.chooser.chosen.clear();
    EXPECT_TRUE(view->OnKeyDown(View::KEY_TAB));
    ASSERT_EQ(ui.chooser.chosen.size(), 1u);
    EXPECT_EQ(ui.chooser.chosen[0], (this->*k.to)->ID) << (k.from ? (this->*k.from)->ID : L"none");
    EXPECT_TRUE((this->*k.to)->selected);
  }
  EXPECT_TRUE(Records().empty());
}

TEST_F(CanvasKeysTest, DeleteMarksTheScreenModifiedAtOnce) {
  Select({b, cell1});
  const std::wstring gone = b->ID;
  EXPECT_TRUE(view->OnKeyDown(View::KEY_DELETE));
  EXPECT_EQ(doc->m_pComponentList->IndexOfId(gone), -1);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 3);
  EXPECT_EQ(list->children.size(), 1u);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(Records().empty()) << "a deletion writes no record";
}

TEST_F(CanvasKeysTest, OnlyTheLeftControlCopiesAndPastes) {
  Select({b});
  // The right-hand Ctrl is not the left one: nothing is copied or pasted.
  EXPECT_FALSE(view->PreTranslateMessage('C', false));
  EXPECT_FALSE(view->PreTranslateMessage('V', false));
  EXPECT_TRUE(ui.clipboard.empty());
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 4);
  ui.leftControl = true;
  EXPECT_FALSE(view->PreTranslateMessage('C', false)) << "passed on all the same";
  EXPECT_EQ(ui.clipboard.size(), 1u);
  view->PreTranslateMessage('V', false);
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 5);
  EXPECT_EQ(doc->m_pComponentList->GetAt(4)->x, b->x + 10);
}

TEST_F(CanvasKeysTest, KeyReleasesAndThePassedOnKeys) {
  // Left Ctrl+H flips the history dialog on release; H alone does not.
  view->OnKeyUp('H');
  EXPECT_EQ(frame.historyToggles, 0);
  ui.leftControl = true;
  view->OnKeyUp('H');
  EXPECT_EQ(frame.historyToggles, 1);
  // Keys the canvas does not use on key-down go on.
  EXPECT_FALSE(view->OnKeyDown('A'));
  for (int key : {int('1'), int('5'), int('C'), int('V'), int(View::KEY_RETURN), int(View::KEY_ESCAPE), int(View::KEY_F2),
                  int(View::KEY_F11), int(View::KEY_F12)})
    EXPECT_FALSE(view->PreTranslateMessage(key, false)) << key;
}

TEST_F(CanvasKeysTest, F12FitsTheScreenAndF11Restores) {
  manager.m_resolutions.push_back(DBResolutionInfo{3001, 720, 1280, 50, "Tall"});
  window.client = {500, 700};
  CVerraneDoc* tall = Open(3001);
  auto* v = static_cast<CVerraneView*>(tall->GetView());
  frame.slider = 100;
  window.scroll = {30, 40};
  v->PreTranslateMessage(View::KEY_F12, false);
  EXPECT_EQ(frame.slider, 56) << "width 69 %, height 56 %";
  EXPECT_EQ(frame.zooms, 1);
  EXPECT_EQ(v->m_nRememberedZoom, 100);

  window.scroll = {0, 0};
  v->PreTranslateMessage(View::KEY_F11, false);
  EXPECT_EQ(frame.slider, 100);
  EXPECT_EQ(frame.zooms, 2);
  EXPECT_EQ(window.scroll, (pellora::gfx::Point{30, 40}));
  v->PreTranslateMessage(View::KEY_F11, false);
  EXPECT_EQ(frame.zooms, 2) << "nothing remembered any more";

  // A window too small for 1 % gets 1 %; without a slider nothing happens.
  window.client = {5, 5};
  v->FitZoom();
  EXPECT_EQ(frame.slider, 1);
  frame.slider = -1;
  v->FitZoom();
  EXPECT_EQ(frame.zooms, 3);
}

// One screen open at two resolutions is two documents: an undo in one never
// writes into the other, nor takes away what the other can undo.
class TwoResolutionsTest : public CanvasEditingTest {
 protected:
  void SetUp() override {
    CanvasEditingTest::SetUp();
    docA = doc;
    docB = Open(2001);
    docB->m_nProjectSeq = docA->m_nProjectSeq;
    docB->m_nVersionSeq = docA->m_nVersionSeq;
    docB->m_nUISeq = docA->m_nUISeq;
    buttonA = canvastest::AddComponent(*docA->m_pComponentList, UI_BUTTON, 100, 200, 100, 50);
    buttonB = canvastest::AddComponent(*docB->m_pComponentList, UI_BUTTON, 300, 400, 100, 50);
    ASSERT_EQ(buttonA->ID, buttonB->ID);
    buttonA->selected = buttonB->selected = 1;
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(active); });
  }
  void TearDown() override {
    SetActiveCanvasSource(nullptr);
    CanvasEditingTest::TearDown();
  }
  void Activate(CVerraneDoc* d) { active = canvastest::ViewOf(d); }
  void Undo() { canvastest::UndoNewestGroup(history); }
  struct Where {
    int x, y;
    bool operator==(const Where&) const = default;
  };
  static Where At(const CUIComponent* c) { return {c->x, c->y}; }

  CVerraneDoc *docA = nullptr, *docB = nullptr;
  CUIComponent *buttonA = nullptr, *buttonB = nullptr;
  CVerraneView* active = nullptr;
};

TEST_F(TwoResolutionsTest, UndoStaysInTheDocumentItWasMadeIn) {
  Activate(docA);
  active->OnKeyDown(View::KEY_RIGHT);
  ASSERT_EQ(At(buttonA), (Where{105, 200}));

  // B has nothing to undo: A's move stays, and B's Button does not jump.
  Activate(docB);
  Undo();
  EXPECT_EQ(At(buttonB), (Where{300, 400}));
  EXPECT_EQ(At(buttonA), (Where{105, 200}));

  active->OnKeyDown(View::KEY_DOWN);
  ASSERT_EQ(At(buttonB), (Where{300, 405}));

  // A's own undo still works, and takes back A's move only.
  Activate(docA);
  Undo();
  EXPECT_EQ(At(buttonA), (Where{100, 200}));
  EXPECT_EQ(At(buttonB), (Where{300, 405}));
  EXPECT_TRUE(docA->IsModified());

  Activate(docB);
  Undo();
  EXPECT_EQ(At(buttonB), (Where{300, 400}));
  Undo();
  EXPECT_EQ(At(buttonB), (Where{300, 400})) << "nothing left";

  // A new change after the undos takes a group no live record has.
  active->OnKeyDown(View::KEY_UP);
  Activate(docA);
  active->OnKeyDown(View::KEY_LEFT);
  Activate(docB);
  Undo();
  EXPECT_EQ(At(buttonB), (Where{300, 400}));
  EXPECT_EQ(At(buttonA), (Where{95, 200}));
}

}  // namespace
