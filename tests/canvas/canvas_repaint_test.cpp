// After a change of the selection or of a component's properties the canvas
// asks its window to repaint only parts of it: every pixel the change
// altered lies in them, and painting just them over the frame shown before
// gives what a full repaint gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/view/PropertyRowNames.h"
#include "document/ActiveCanvas.h"
#include "panes/core/ObjectComboBox.h"
#include "tests/canvas/CanvasGridFixture.h"
#include "tests/canvas/EditingViewFixture.h"
#include "tests/canvas/FrameDifference.h"
#include "tests/support/ComboOnView.h"

namespace {

// The grid, the left-hand modifiers as the test holds them, and the combo.
struct RepaintUi : GridUi {
  bool IsLeftControlDown() override { return leftControl; }
  bool IsLeftShiftDown() override { return leftShift; }
  pellora::ui::ObjectChooser* GetObjectChooser() override { return &combo; }
  bool leftControl = false;
  bool leftShift = false;
  CObjectComboBox combo;
};

// A 480 x 800 screen with a Button, a Label lying partly over it, a List
// with a cell and a lone Button; the grid shows the selection's rows.
class CanvasRepaintTest : public TempSettingsTest {
 public:
  void SetUp() override {
    TempSettingsTest::SetUp();
    g_nDeviceSkin = 0;
    SetHistoryDlg(&history);
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
    ui.combo.SetCanvasSource([this] { return &comboCanvas; });
    g_GridSettings.bGridUse = 1;
    g_GridSettings.nGridGap = 20;
    g_GridSettings.szGridColor = L"C0C0C0";
    g_GridSettings.nGridPos = 1;
    OpenScreen();
  }
  void TearDown() override {
    docs.reset();
    SetActiveCanvasSource(nullptr);
    SetHistoryDlg(nullptr);
    g_GridSettings = GridSettings{};
  }
  // The screen as it is before each change, in a document of its own.
  void OpenScreen() {
    docs.reset();
    window.posted.clear();
    docs = canvastest::MakeScreenTemplate();
    doc = canvastest::OpenScreenDocument(*docs);
    doc->SetScreenInfo(0, 70, 7, 700, 0, L"1.0", L"Home");
    const CVerraneDoc::ScreenSize size = doc->SetResolution(1001);
    doc->m_pComponentList->screenWidth = size.width;
    doc->m_pComponentList->screenHeight = size.height;
    view = canvastest::ViewOf(doc);
    canvastest::ShowInWindow(view, &window);
    comboCanvas.view = view;
    CUIComponentList& list = *doc->m_pComponentList;
    under = canvastest::AddComponent(list, UI_BUTTON, 40, 100, 40, 30);
    over = canvastest::AddComponent(list, UI_LABEL, 60, 115, 40, 30);
    alone = canvastest::AddComponent(list, UI_BUTTON, 200, 300, 40, 30);
    board = canvastest::AddComponent(list, UI_LIST, 330, 520, 60, 40);
    static_cast<CUIList*>(board)->viewCount = 1;
    cell = canvastest::AddCell(list, board, UI_LABEL, 335, 525, 30, 20);
    ui.combo.RefreshComponentList();
  }

  void SetZoom(int zoom) {
    doc->m_nZoom = zoom;
    view->RecalcLayout();
  }
  // Design points as the client points that show them.
  int ClientX(int x) const { return view->m_rcCanvas.left + ZoomLength(doc->m_nZoom, x); }
  int ClientY(int y) const { return view->m_rcCanvas.top + ZoomLength(doc->m_nZoom, y); }
  void Press(int x, int y) { view->OnLButtonDown(ClientX(x), ClientY(y)); }
  void Move(int x, int y) { view->OnMouseMove(ClientX(x), ClientY(y)); }
  void Release(int x, int y) { view->OnLButtonUp(ClientX(x), ClientY(y)); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // That component alone is selected, and the grid shows its rows.
  void Select(CUIComponent* c) {
    doc->m_pComponentList->ClearSelection();
    if (c) c->selected = 1;
    view->InitProperty();
  }
  bool Edit(UINT row, const std::wstring& typed) { return rows.Edit(PropertyRowName(row), typed); }
  // Handles the canvas's posted messages as its window would.
  void Drain() {
    while (!window.posted.empty()) {
      const UINT message = window.posted.front();
      window.posted.erase(window.posted.begin());
      view->OnMessage(message);
    }
  }
  // The frame the window shows, painted whole.
  std::unique_ptr<pellora::gfx::Surface> PaintWhole() {
    view->Invalidate();
    auto target = std::make_unique<pellora::gfx::Surface>(view->m_nBufferWidth, view->m_nBufferHeight);
    view->OnPaint(target->Context());
    return target;
  }

  RepaintUi ui;
  RecordingPropertyWindow rows{ui.grid};
  EditingWindow window;
  canvastest::ComboOnView comboCanvas;
  HistoryDlg history;
  canvastest::ProgramDBManager program;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  CUIComponent *under = nullptr, *over = nullptr, *board = nullptr, *cell = nullptr, *alone = nullptr;
};

TEST_F(CanvasRepaintTest, APartialRepaintAfterAChangeShowsWhatAFullRepaintShows) {
  using T = CanvasRepaintTest;
  struct Case {
    const char* what;
    int zoom;
    CUIComponent* T::*selected;  // before the change; null member: none
    std::function<void(T&)> change;
    std::function<bool(T&)> done;  // the change took place
  } cases[] = {
      {"a click on the uncovered part of the one below", 100, &T::over,
       [](T& t) { t.Click(45, 105); }, [](T& t) { return t.under->selected && !t.over->selected; }},
      {"a click through the stack", 150, &T::under,
       [](T& t) { t.Click(70, 120); }, [](T& t) { return t.over->selected && !t.under->selected; }},
      {"a left Ctrl click adds", 100, &T::under,
       [](T& t) {
         t.ui.leftControl = true;
         t.Click(210, 310);
         t.ui.leftControl = false;
       },
       [](T& t) { return t.under->selected && t.alone->selected; }},
      {"a click on the List's cell", 100, &T::alone,
       [](T& t) { t.Click(340, 530); }, [](T& t) { return t.cell->selected && !t.alone->selected; }},
      {"a click on the empty screen", 150, &T::over,
       [](T& t) { t.Click(250, 200); }, [](T& t) { return !t.doc->m_pComponentList->GetFirstSelected(); }},
      {"a rubber band's end", 100, &T::over,
       [](T& t) {
         t.Press(180, 280);
         t.Move(230, 320);
         t.Move(260, 345);
         t.Release(260, 345);
       },
       [](T& t) { return t.alone->selected && !t.over->selected; }},
      {"the combo's choice", 150, &T::under,
       [](T& t) { t.ui.combo.SelectComponent(t.alone->ID); }, [](T& t) { return t.alone->selected && !t.under->selected; }},
      {"Tab to the next component", 100, &T::under,
       [](T& t) { t.view->OnKeyDown(CVerraneView::KEY_TAB); }, [](T& t) { return !t.under->selected; }},
      {"the grid moves the one below", 100, &T::under,
       [](T& t) { t.Edit(property_rows::kX, L"50"); }, [](T& t) { return t.under->x == 50; }},
      {"the grid widens the one above", 150, &T::over,
       [](T& t) { t.Edit(property_rows::kWidth, L"50"); }, [](T& t) { return t.over->width == 50; }},
      {"the grid sets the text of the one below", 100, &T::under,
       [](T& t) { t.Edit(property_rows::kSubjectText, L"Changed"); }, [](T& t) { return t.under->Text == L"Changed"; }},
      {"the grid sets the font colour of the one above", 100, &T::over,
       [](T& t) { t.rows.PickColor(PropertyRowName(property_rows::kFontColor), RGB(255, 0, 0)); },
       [](T& t) { return t.over->FontColor == RGB(255, 0, 0); }},
      {"the grid moves the cell", 150, &T::cell,
       [](T& t) { t.Edit(property_rows::kY, L"530"); }, [](T& t) { return t.cell->y == 530; }},
      {"an arrow moves the one below", 100, &T::under,
       [](T& t) { t.view->OnKeyDown(CVerraneView::KEY_RIGHT); }, [](T& t) { return t.under->x == 45; }},
      {"left Shift and an arrow widen the one above", 150, &T::over,
       [](T& t) {
         t.ui.leftShift = true;
         t.view->OnKeyDown(CVerraneView::KEY_RIGHT);
         t.ui.leftShift = false;
       },
       [](T& t) { return t.over->width == 45; }},
      {"left Ctrl and 2 stack two copies", 100, &T::alone,
       [](T& t) {
         t.ui.leftControl = true;
         t.view->PreTranslateMessage('2', false);
         t.ui.leftControl = false;
       },
       [](T& t) { return t.doc->m_pComponentList->GetCount() == 6; }},
      {"Delete", 100, &T::over,
       [](T& t) { t.view->OnKeyDown(CVerraneView::KEY_DELETE); },
       [](T& t) { return t.doc->m_pComponentList->GetCount() == 3; }},
      {"the editor writes the text", 150, &T::over,
       [](T& t) {
         t.view->BeginTextEdit();
         t.window.editor.text = L"Written";
         t.view->EndTextEdit();
       },
       [](T& t) { return t.over->Text == L"Written"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenScreen();
    SetZoom(c.zoom);
    Select(c.selected ? this->*c.selected : nullptr);
    Drain();
    std::unique_ptr<pellora::gfx::Surface> before = PaintWhole();
    std::unique_ptr<pellora::gfx::Surface> shown = PaintWhole();
    window.damaged.clear();
    const int wholes = window.wholes;
    c.change(*this);
    Drain();
    EXPECT_TRUE(c.done(*this));
    EXPECT_EQ(window.wholes, wholes) << "the whole window was repainted";
    view->OnPaint(shown->Context(), window.damaged);
    std::unique_ptr<pellora::gfx::Surface> full = PaintWhole();
    EXPECT_NE(FirstDifference(*before, *full), "") << "the change shows";
    EXPECT_EQ(FirstDifferenceOutside(*before, *full, window.damaged), "") << "a pixel that changed is not repainted";
    EXPECT_EQ(FirstDifference(*shown, *full), "");
  }
}

// A rubber band round thirty small components in a corner repaints around
// them, not the whole window, and shows what a full repaint shows; a band
// round every component of the screen, past half of it, repaints it whole.
TEST_F(CanvasRepaintTest, ABandRoundManyRepaintsOnlyWhereTheyAreUnlessThatIsHalfTheScreen) {
  struct Case {
    const char* what;
    int fromX, fromY, toX, toY;
    int selected;
    bool whole;
  } cases[] = {
      {"thirty in a corner", 10, 640, 110, 730, 30, false},
      {"everything", 2, 2, 478, 798, 34, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenScreen();
    for (int i = 0; i < 30; ++i) canvastest::AddComponent(*doc->m_pComponentList, UI_LABEL, 20 + (i % 6) * 14, 650 + (i / 6) * 14, 10, 10);
    Select(nullptr);
    Drain();
    std::unique_ptr<pellora::gfx::Surface> before = PaintWhole();
    std::unique_ptr<pellora::gfx::Surface> shown = PaintWhole();
    window.damaged.clear();
    const int wholes = window.wholes;
    Press(c.fromX, c.fromY);
    Move((c.fromX + c.toX) / 2, (c.fromY + c.toY) / 2);
    Move(c.toX, c.toY);
    Release(c.toX, c.toY);
    Drain();
    EXPECT_EQ(doc->m_pComponentList->CountSelected(), c.selected);
    EXPECT_EQ(window.wholes, wholes) << "the whole window was invalidated";
    EXPECT_EQ(view->PartsToDraw(window.damaged).empty(), c.whole);
    view->OnPaint(shown->Context(), window.damaged);
    std::unique_ptr<pellora::gfx::Surface> full = PaintWhole();
    EXPECT_NE(FirstDifference(*before, *full), "") << "the change shows";
    EXPECT_EQ(FirstDifferenceOutside(*before, *full, window.damaged), "") << "a pixel that changed is not repainted";
    EXPECT_EQ(FirstDifference(*shown, *full), "");
  }
}

// Every component selected by a band, then dragged by one of them in three
// steps, each repainting what it invalidated over the frame before: the
// frame shows what drawing them all afresh shows, and the press leaves the
// last grabbed component in the combo.
TEST_F(CanvasRepaintTest, ADragOfEverySelectedComponentShowsWhatDrawingThemAfreshShows) {
  for (const int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    OpenScreen();
    SetZoom(zoom);
    Select(nullptr);
    Drain();
    std::unique_ptr<pellora::gfx::Surface> shown = PaintWhole();
    auto repaint = [&](int wholes) {
      Drain();
      if (window.wholes != wholes) {
        view->OnPaint(shown->Context());
      } else {
        view->OnPaint(shown->Context(), window.damaged);
      }
      window.damaged.clear();
    };
    int wholes = window.wholes;
    Press(2, 2);
    Move(478, 798);
    Release(478, 798);
    repaint(wholes);
    ASSERT_EQ(doc->m_pComponentList->CountSelected(), 4);
    // Inside the lone Button, away from its handles.
    const int x = 210, y = 308;
    wholes = window.wholes;
    Press(x, y);
    repaint(wholes);
    ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
    EXPECT_EQ(ui.combo.GetLBText(ui.combo.GetCurSel()), board->ID);
    for (int step = 1; step <= 3; ++step) {
      wholes = window.wholes;
      Move(x + 7 * step, y + 7 * step);
      repaint(wholes);
    }
    wholes = window.wholes;
    Release(x + 21, y + 21);
    repaint(wholes);
    // The pointer's 21 points, give or take the zoom's rounding; all alike.
    EXPECT_NEAR(alone->x, 221, 1);
    EXPECT_EQ(cell->x - 335, alone->x - 200);
    EXPECT_EQ(cell->y - 525, alone->y - 300);
    // Painted at another zoom first, nothing kept is of this one.
    SetZoom(zoom == 100 ? 150 : 100);
    PaintWhole();
    SetZoom(zoom);
    std::unique_ptr<pellora::gfx::Surface> fresh = PaintWhole();
    EXPECT_EQ(FirstDifference(*shown, *fresh), "");
  }
}

}  // namespace
