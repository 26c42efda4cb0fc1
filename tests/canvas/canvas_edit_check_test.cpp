// What each press, key and paste tells the document about the screen: the
// document is marked modified exactly when the edit changed what the screen
// text holds, on a screen as loaded and on one edited and saved since; an
// undo of a gesture repaints, marks and refreshes once; a paste lists the
// combo's IDs once.
#include <gtest/gtest.h>

#include <functional>

#include "components/ComponentDrawing.h"
#include "document/ActiveCanvas.h"
#include "platform/log.h"
#include "tests/canvas/CanvasViewFixture.h"
#include "tests/support/TempFolder.h"
#include "xml/Parser.h"

namespace {

using View = CVerraneView;

// A Button at the left border, a second Button, and a List with a cell.
class EditCheckTest : public CanvasEditingTest {
 public:
  void SetUp() override {
    CanvasEditingTest::SetUp();
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
    Reopen();
  }
  void TearDown() override {
    SetActiveCanvasSource(nullptr);
    CanvasEditingTest::TearDown();
  }
  using CanvasEditingTest::Select;
  using CanvasEditingTest::ui;
  using CanvasEditingTest::view;
  // The screen as just loaded: nothing selected, nothing modified.
  void Reopen() {
    doc->m_pComponentList->DeleteAll();
    history.ClearAll();
    history.m_nGroupCounter = 0;
    ui.clipboard.clear();
    edge = Add(UI_BUTTON, 0, 100, 100, 50);
    other = Add(UI_BUTTON, 200, 300, 100, 50);
    list = Add(UI_LIST, 20, 500, 300, 200);
    cell = AddCell(list, 30, 510, 80, 40);
    doc->HasUITemplateChanged();
    doc->SetModifiedFlag(FALSE);
  }
  int ClientX(int x) const { return view->m_rcCanvas.left + x; }
  int ClientY(int y) const { return view->m_rcCanvas.top + y; }
  void Press(int x, int y) { view->OnLButtonDown(ClientX(x), ClientY(y)); }
  void Move(int x, int y) { view->OnMouseMove(ClientX(x), ClientY(y)); }
  void Release(int x, int y) { view->OnLButtonUp(ClientX(x), ClientY(y)); }
  void Control(int key) {
    ui.leftControl = true;
    view->PreTranslateMessage(key, false);
    ui.leftControl = false;
  }
  void ShiftArrow(int key) {
    ui.leftShift = true;
    view->OnKeyDown(key);
    ui.leftShift = false;
  }

  CUIComponent *edge = nullptr, *other = nullptr, *list = nullptr, *cell = nullptr;
};

TEST_F(EditCheckTest, AnEditMarksTheScreenExactlyWhenItChangedIt) {
  struct Case {
    const char* edit;
    std::function<void(EditCheckTest&)> run;
    bool changes;
  };
  const Case cases[] = {
      {"a click on a component", [](EditCheckTest& t) { t.Press(220, 320), t.Release(220, 320); }, false},
      {"a click on the empty screen", [](EditCheckTest& t) { t.Press(400, 200), t.Release(400, 200); }, false},
      {"a drag back to where it began",
       [](EditCheckTest& t) { t.Press(220, 320), t.Move(260, 360), t.Move(220, 320), t.Release(220, 320); }, false},
      {"a drag", [](EditCheckTest& t) { t.Press(220, 320), t.Move(240, 330), t.Release(240, 330); }, true},
      {"a drag of a cell", [](EditCheckTest& t) { t.Press(40, 520), t.Move(50, 530), t.Release(50, 530); }, true},
      {"a drag of two back to where they began",
       [](EditCheckTest& t) {
         t.Select({t.edge, t.other});
         t.Press(220, 320), t.Move(260, 360), t.Move(220, 320), t.Release(220, 320);
       },
       false},
      {"a drag of two",
       [](EditCheckTest& t) {
         t.Select({t.edge, t.other});
         t.Press(220, 320), t.Move(240, 330), t.Release(240, 330);
       },
       true},
      {"a resize by the bottom-right handle",
       [](EditCheckTest& t) {
         t.Select({t.other});
         t.Press(298, 348), t.Move(320, 370), t.Release(320, 370);
       },
       true},
      // The edges follow the pointer: back at the corner is back at the size.
      {"a resize back to the size it began with",
       [](EditCheckTest& t) {
         t.Select({t.other});
         t.Press(298, 348), t.Move(320, 370), t.Move(300, 350), t.Release(300, 350);
       },
       false},
      {"an arrow against the border",
       [](EditCheckTest& t) {
         t.Select({t.edge});
         t.view->OnKeyDown(View::KEY_LEFT);
       },
       false},
      {"an arrow",
       [](EditCheckTest& t) {
         t.Select({t.edge, t.other});
         t.view->OnKeyDown(View::KEY_DOWN);
       },
       true},
      {"Shift+arrow at the smallest width",
       [](EditCheckTest& t) {
         t.other->minWidth = t.other->width;
         t.Select({t.other});
         t.ShiftArrow(View::KEY_LEFT);
       },
       false},
      {"Shift+arrow",
       [](EditCheckTest& t) {
         t.Select({t.other});
         t.ShiftArrow(View::KEY_RIGHT);
       },
       true},
      {"Ctrl+V of another program's text",
       [](EditCheckTest& t) {
         t.ui.clipboard = {{"UTF8_STRING", {'h', 'i'}}};
         t.Control('V');
       },
       false},
      {"Ctrl+V of a component",
       [](EditCheckTest& t) {
         t.Select({t.other});
         t.Control('C');
         t.Control('V');
       },
       true},
      {"Ctrl+2 of nothing selected", [](EditCheckTest& t) { t.Control('2'); }, false},
      {"Delete with nothing selected", [](EditCheckTest& t) { t.view->OnKeyDown(View::KEY_DELETE); }, false},
      {"Delete of a cell",
       [](EditCheckTest& t) {
         t.Select({t.cell});
         t.view->OnKeyDown(View::KEY_DELETE);
       },
       true},
  };
  // On the screen as loaded, and on one edited and saved since: the edit
  // is told apart from the screen as saved.
  for (const bool saved : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.edit) + (saved ? ", after a save" : ""));
      Reopen();
      if (saved) {
        Select({list});
        view->OnKeyDown(View::KEY_UP);
        ASSERT_TRUE(doc->IsModified());
        doc->SetModifiedFlag(FALSE);
        doc->m_pComponentList->ClearSelection();
      }
      c.run(*this);
      EXPECT_EQ(doc->IsModified(), c.changes);
      // A second edit that changes nothing keeps what the first decided.
      Press(400, 200);
      Release(400, 200);
      EXPECT_EQ(doc->IsModified(), c.changes);
    }
  }
}

TEST_F(EditCheckTest, AnUndoBackToTheSavedScreenStaysMarked) {
  Select({other});
  view->OnKeyDown(View::KEY_RIGHT);
  doc->SetModifiedFlag(FALSE);  // as saved
  view->OnKeyDown(View::KEY_RIGHT);
  history.UndoGroup(history.m_nGroupCounter);
  EXPECT_EQ(other->x, 205) << "back to the screen as saved";
  EXPECT_TRUE(doc->IsModified());
  Press(400, 200);
  Release(400, 200);
  EXPECT_TRUE(doc->IsModified()) << "a mark stays until the next save";
}

TEST_F(EditCheckTest, AnUndoOfAGestureRepaintsWhereItChangedAndRefreshesOnce) {
  Select({edge, other});
  view->OnKeyDown(View::KEY_DOWN);
  ASSERT_EQ(canvastest::HistoryRecords(history).size(), 2u);
  const DrawContext context{100, {view->m_rcCanvas.left, view->m_rcCanvas.top}, doc->m_nProjectSeq};
  std::vector<pellora::gfx::Rect> places = {DrawnBounds(*edge, context), DrawnBounds(*other, context)};
  doc->m_pComponentList->ClearSelection();
  Paint(view);
  window.wholes = 0;
  window.damaged.clear();
  window.posted.clear();
  doc->SetModifiedFlag(FALSE);

  history.UndoGroup(history.m_nGroupCounter);
  EXPECT_EQ(edge->y, 100);
  EXPECT_EQ(other->y, 300);
  places.push_back(DrawnBounds(*edge, context));
  places.push_back(DrawnBounds(*other, context));
  EXPECT_EQ(window.wholes, 0) << "not the whole window";
  for (const pellora::gfx::Rect& place : places) {
    bool covered = false;
    for (const pellora::gfx::Rect& r : window.damaged)
      covered = covered || (r.x <= place.x && r.y <= place.y && r.x + r.width >= place.x + place.width &&
                            r.y + r.height >= place.y + place.height);
    EXPECT_TRUE(covered) << place.x << "," << place.y;
  }
  EXPECT_EQ(std::count(window.posted.begin(), window.posted.end(), WM_REFRESH_PROPERTY), 1);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditCheckTest, APasteListsTheComboOnceAndShowsALonePastedComponent) {
  Select({edge, other});
  Control('C');
  ui.chooser.refreshes = 0;
  ui.chooser.shown.clear();
  Control('V');
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 5);
  EXPECT_EQ(ui.chooser.refreshes, 1) << "once for the two";
  EXPECT_TRUE(ui.chooser.shown.empty()) << "two are selected";

  Select({other});
  Control('C');
  ui.chooser.refreshes = 0;
  Control('V');
  EXPECT_EQ(ui.chooser.refreshes, 1);
  ASSERT_FALSE(ui.chooser.shown.empty());
  EXPECT_EQ(ui.chooser.shown.back(), doc->m_pComponentList->GetAt(doc->m_pComponentList->GetCount() - 1)->ID);
}

// Taking and comparing the gesture's text is the normal course of a press on
// a screen not marked yet: it writes no error line.
TEST_F(EditCheckTest, APressAndReleaseOnAFineScreenLogNoError) {
  TempFolder dir;
  g_hLog = InitLog(dir.path() + "/canvas.log");
  ASSERT_NE(g_hLog, nullptr);
  Press(220, 320), Release(220, 320);
  Press(230, 330), Move(260, 350), Move(230, 330), Release(230, 330);
  Press(400, 200), Release(400, 200);
  EXPECT_FALSE(doc->IsModified());
  Press(40, 520), Move(50, 530), Release(50, 530);
  EXPECT_TRUE(doc->IsModified());
  // The text a save uploads, made from the same fine screen.
  EXPECT_FALSE(CParser::ScreenXml(doc).empty());
  CloseLog(g_hLog);
  g_hLog = nullptr;
  const std::string log = dir.ReadFile("canvas.log");
  EXPECT_NE(log.find("드래그"), std::string::npos) << log;
  EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

}  // namespace
