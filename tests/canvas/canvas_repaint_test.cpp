// After a change of the selection or of a component's properties the canvas
// asks its window to repaint only parts of it: every pixel the change
// altered lies in them, and painting just them over the frame shown before
// gives what a full repaint gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appbase/DisplayTexts.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/ScreenLooks.h"
#include "components/ComponentDrawing.h"
#include "document/ActiveCanvas.h"
#include "panes/core/ComponentListCtrl.h"
#include "panes/core/ObjectComboBox.h"
#include "platform/gfx/SharedShapes.h"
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
  CVerraneView* GetActiveVerraneView() override { return active; }
  CVerraneView* active = nullptr;
  bool leftControl = false;
  bool leftShift = false;
  CObjectComboBox combo;
};

// A palette whose one selected icon is of that kind, let go away from it.
struct OneKindPalette : ComponentListWindow {
  PaletteImagesResult CreateImageList() override { return PaletteImagesResult::Ok; }
  int GetFirstSelectedItem() const override { return 0; }
  int GetItemData(int) const override { return kind; }
  bool IsScreenPointInClient(int, int) const override { return false; }
  int kind = UI_BUTTON;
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
    ui.active = view;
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
  // The in-place editor opened, that text typed and Enter pressed.
  void WriteInEditor(const std::wstring& text) {
    view->BeginTextEdit();
    window.editor.text = text;
    view->EndTextEdit();
  }
  // The palette's icon of that kind let go over the design point.
  void Drop(int kind, int x, int y) {
    paletteWindow.kind = kind;
    palette.SetWindow(&paletteWindow);
    palette.OnBeginDrag();
    palette.OnLButtonUp(ClientX(x), ClientY(y));
  }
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

  // The posted messages handled, then what the window was asked to paint
  // painted over shown: the whole of it when it was asked for the whole
  // since wholes.
  void RepaintOver(pellora::gfx::Surface& shown, int wholes) {
    Drain();
    if (window.wholes != wholes) {
      view->OnPaint(shown.Context());
    } else {
      view->OnPaint(shown.Context(), window.damaged);
    }
    window.damaged.clear();
  }

  // The screen opened anew at that zoom with that component selected, as
  // it was before a change and as the window shows it (both painted whole);
  // nothing damaged yet.
  struct Frames {
    std::unique_ptr<pellora::gfx::Surface> before, shown;
  };
  Frames OpenShown(int zoom, CUIComponent* CanvasRepaintTest::*selected) {
    OpenScreen();
    SetZoom(zoom);
    Select(selected ? this->*selected : nullptr);
    Drain();
    Frames frames{PaintWhole(), PaintWhole()};
    window.damaged.clear();
    return frames;
  }
  // The damaged parts painted over the frame shown give what a full paint
  // gives, and every pixel the change altered lies in them.
  void ExpectPartialPaintShowsTheChange(Frames& frames, bool changeShows = true) {
    view->OnPaint(frames.shown->Context(), window.damaged);
    std::unique_ptr<pellora::gfx::Surface> full = PaintWhole();
    if (changeShows) EXPECT_NE(FirstDifference(*frames.before, *full), "") << "the change shows";
    EXPECT_EQ(FirstDifferenceOutside(*frames.before, *full, window.damaged), "") << "a pixel that changed is not repainted";
    EXPECT_EQ(FirstDifference(*frames.shown, *full), "");
  }

  RepaintUi ui;
  RecordingPropertyWindow rows{ui.grid};
  EditingWindow window;
  canvastest::ComboOnView comboCanvas;
  OneKindPalette paletteWindow;
  CComponentListCtrl palette;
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
       [](T& t) { t.WriteInEditor(L"Written"); },
       [](T& t) { return t.over->Text == L"Written"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frames frames = OpenShown(c.zoom, c.selected);
    const int wholes = window.wholes;
    c.change(*this);
    Drain();
    EXPECT_TRUE(c.done(*this));
    EXPECT_EQ(window.wholes, wholes) << "the whole window was repainted";
    ExpectPartialPaintShowsTheChange(frames);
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
// last grabbed component in the combo. The press repaints only the trackers
// whose handles it turns solid or hollow; a release where the last step
// ended changes nothing shown and asks for no repaint; one past it moves
// them on.
TEST_F(CanvasRepaintTest, ADragOfEverySelectedComponentShowsWhatDrawingThemAfreshShows) {
  struct Case {
    int zoom;
    int releasedPast;  // design points beyond the last step's
  } cases[] = {{100, 0}, {150, 0}, {100, 7}, {150, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << "%, released " << c.releasedPast << " past");
    OpenScreen();
    SetZoom(c.zoom);
    Select(nullptr);
    Drain();
    std::unique_ptr<pellora::gfx::Surface> shown = PaintWhole();
    auto repaint = [&](int wholes) { RepaintOver(*shown, wholes); };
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
    // The press tells the combo the last component it grabbed; the rows'
    // refresh that follows shows the first one selected.
    EXPECT_EQ(ui.combo.GetLBText(ui.combo.GetCurSel()), board->ID);
    // It changes only which tracker's handles are solid: only theirs are
    // painted again, and the frame is what painting it whole gives.
    Drain();
    EXPECT_EQ(window.wholes, wholes) << "the press repainted the whole window";
    EXPECT_FALSE(view->PartsToDraw(window.damaged).empty()) << "the press repainted the whole screen";
    const DrawContext context{doc->m_nZoom, {view->m_rcCanvas.left, view->m_rcCanvas.top}};
    for (const pellora::gfx::Rect& r : window.damaged)
      EXPECT_FALSE(RectsMeet(r, DrawnBounds(*board, context))) << "the List's tracker, which stays, was repainted";
    repaint(wholes);
    EXPECT_EQ(FirstDifference(*shown, *PaintWhole()), "") << "the press's repaint";
    ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
    for (int step = 1; step <= 3; ++step) {
      wholes = window.wholes;
      Move(x + 7 * step, y + 7 * step);
      repaint(wholes);
    }
    wholes = window.wholes;
    const int end = 21 + c.releasedPast;
    Release(x + end, y + end);
    Drain();
    const bool asked = window.wholes != wholes || !window.damaged.empty();
    EXPECT_EQ(asked, c.releasedPast != 0) << "the release's repaint";
    repaint(wholes);
    // The pointer's points, give or take the zoom's rounding; all alike.
    EXPECT_NEAR(alone->x, 200 + end, 1);
    EXPECT_EQ(cell->x - 335, alone->x - 200);
    EXPECT_EQ(cell->y - 525, alone->y - 300);
    // Painted at another zoom first, nothing kept is of this one.
    SetZoom(c.zoom == 100 ? 150 : 100);
    PaintWhole();
    SetZoom(c.zoom);
    std::unique_ptr<pellora::gfx::Surface> fresh = PaintWhole();
    EXPECT_EQ(FirstDifference(*shown, *fresh), "");
  }
}

// Every component selected by a band, then sized by the bottom-right
// handle of the lone Button in three steps, out and in, each repainting
// what it invalidated over the frame before: the frame shows what drawing
// them all afresh shows, after the release and after its undo.
TEST_F(CanvasRepaintTest, AResizeOfEverySelectedComponentShowsWhatDrawingThemAfreshShows) {
  struct Case {
    int zoom;
    int step;  // design points each move goes right and down
  } cases[] = {{100, 7}, {150, 7}, {100, -5}, {150, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << "%, steps of " << c.step);
    OpenScreen();
    SetZoom(c.zoom);
    Select(nullptr);
    Drain();
    std::unique_ptr<pellora::gfx::Surface> shown = PaintWhole();
    auto repaint = [&](int wholes) { RepaintOver(*shown, wholes); };
    auto fresh = [&] {
      // Painted at another zoom first, nothing kept is of this one; and
      // every caption shaped anew at its size.
      pellora::gfx::ForgetSharedShapes();
      SetZoom(c.zoom == 100 ? 150 : 100);
      PaintWhole();
      SetZoom(c.zoom);
      return PaintWhole();
    };
    int wholes = window.wholes;
    Press(2, 2);
    Move(478, 798);
    Release(478, 798);
    repaint(wholes);
    ASSERT_EQ(doc->m_pComponentList->CountSelected(), 4);
    const int width = alone->width, height = under->height;
    // On the lone Button's bottom-right corner, inside its handle.
    const int x = 238, y = 328;
    wholes = window.wholes;
    Press(x, y);
    repaint(wholes);
    ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_RESIZE);
    for (int step = 1; step <= 3; ++step) {
      wholes = window.wholes;
      Move(x + c.step * step, y + c.step * step);
      repaint(wholes);
      EXPECT_EQ(FirstDifference(*shown, *PaintWhole()), "") << "step " << step;
    }
    wholes = window.wholes;
    Release(x + 3 * c.step, y + 3 * c.step);
    repaint(wholes);
    // To the pointer, as far as the least size lets; every one alike.
    EXPECT_NEAR(alone->width, std::max(x + 3 * c.step - 200, alone->minWidth), 1);
    EXPECT_EQ(under->height - height, alone->height - 30);
    EXPECT_EQ(FirstDifference(*shown, *fresh()), "") << "the release";
    wholes = window.wholes;
    canvastest::UndoNewestGroup(history);
    repaint(wholes);
    EXPECT_EQ(alone->width, width);
    EXPECT_EQ(under->height, height);
    EXPECT_EQ(FirstDifference(*shown, *fresh()), "") << "the undo";
  }
}

// An edit from the grid, the in-place editor or the palette looks at the
// component it changed, not at the whole screen again (an ID, which the
// works name, excepted): every area a comparison of the whole screen
// finds changed is repainted, and the partial paint shows what a full one
// shows.
TEST_F(CanvasRepaintTest, AnEditRepaintsWhatTheWholeScreenComparedWouldWithoutComparingIt) {
  using T = CanvasRepaintTest;
  struct Case {
    const char* what;
    int zoom;
    CUIComponent* T::*selected;
    std::function<void(T&)> change;
    std::function<bool(T&)> done;
    bool wholeScreenLooked;  // the whole screen is compared for it
  } cases[] = {
      {"the grid moves the one below", 100, &T::under,
       [](T& t) { t.Edit(property_rows::kX, L"50"); }, [](T& t) { return t.under->x == 50; }, false},
      {"the grid heightens the one above", 150, &T::over,
       [](T& t) { t.Edit(property_rows::kHeight, L"60"); }, [](T& t) { return t.over->height == 60; }, false},
      {"the grid sets the text of the one above", 100, &T::over,
       [](T& t) { t.Edit(property_rows::kSubjectText, L"Changed"); }, [](T& t) { return t.over->Text == L"Changed"; }, false},
      {"the grid sets the font size of the one below", 150, &T::under,
       [](T& t) { t.Edit(property_rows::kFontSize, L"30"); }, [](T& t) { return t.under->FontSize == 30; }, false},
      {"the grid hides the lone one", 100, &T::alone,
       [](T& t) { t.Edit(property_rows::kVisibleMode, GetVisibilityText(FALSE)); },
       [](T& t) { return t.alone->Visible == 0; }, false},
      {"the grid gives the List three sample rows", 100, &T::board,
       [](T& t) { t.Edit(property_rows::kViewCount, L"3"); },
       [](T& t) { return static_cast<CUIList*>(t.board)->viewCount == 3; }, false},
      {"the grid sets the text of the cell", 150, &T::cell,
       [](T& t) { t.Edit(property_rows::kSubjectText, L"Cell"); }, [](T& t) { return t.cell->Text == L"Cell"; }, false},
      {"the grid widens the cell", 100, &T::cell,
       [](T& t) { t.Edit(property_rows::kWidth, L"50"); }, [](T& t) { return t.cell->width == 50; }, false},
      {"the grid renames the one below", 100, &T::under,
       [](T& t) { t.Edit(property_rows::kId, L"Renamed"); }, [](T& t) { return t.under->ID == L"Renamed"; }, true},
      {"the editor writes the text of the one above", 150, &T::over,
       [](T& t) { t.WriteInEditor(L"Written"); },
       [](T& t) { return t.over->Text == L"Written"; }, false},
      {"the editor writes the text of the cell", 100, &T::cell,
       [](T& t) { t.WriteInEditor(L"In a row"); },
       [](T& t) { return t.cell->Text == L"In a row"; }, false},
      {"a Button dropped from the palette over the stack", 150, &T::alone,
       [](T& t) { t.Drop(UI_BUTTON, 50, 110); },
       [](T& t) { return t.doc->m_pComponentList->GetCount() == 5 && !t.alone->selected; }, false},
      {"a Label dropped from the palette into the List", 100, &T::under,
       [](T& t) { t.Drop(UI_LABEL, 370, 540); }, [](T& t) { return t.board->children.size() == 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frames frames = OpenShown(c.zoom, c.selected);
    const DrawContext context{doc->m_nZoom, {view->m_rcCanvas.left, view->m_rcCanvas.top}, doc->m_nProjectSeq};
    const ScreenLooks looksBefore(*doc->m_pComponentList, context);
    const int wholes = window.wholes;
    const int looked = view->ScreenLooksTaken();
    c.change(*this);
    const int lookedByChange = view->ScreenLooksTaken() - looked;
    Drain();
    EXPECT_TRUE(c.done(*this));
    EXPECT_EQ(lookedByChange > 0, c.wholeScreenLooked);
    EXPECT_EQ(window.wholes, wholes) << "the whole window was repainted";
    const std::optional<std::vector<pellora::gfx::Rect>> compared =
        ScreenLooks(*doc->m_pComponentList, context).ChangedSince(looksBefore);
    ASSERT_TRUE(compared);
    // Each pixel of the buffer a whole comparison would repaint is repainted.
    for (const pellora::gfx::Rect& area : *compared) {
      const int left = std::max(area.x, 0), top = std::max(area.y, 0);
      const int right = std::min(area.x + area.width, view->m_nBufferWidth);
      const int bottom = std::min(area.y + area.height, view->m_nBufferHeight);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          ASSERT_TRUE(std::any_of(window.damaged.begin(), window.damaged.end(), [&](const pellora::gfx::Rect& r) {
            return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
          })) << x << "," << y << " is not repainted";
    }
    // A new ID is not drawn.
    ExpectPartialPaintShowsTheChange(frames, !c.wholeScreenLooked);
  }
}

}  // namespace
