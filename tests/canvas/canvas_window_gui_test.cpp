// The canvas's real window under a display: the parts the view asks it to
// repaint before one paint all reach the view's paint, not only the last;
// a quick hand's drag and resize end where the button is let go; a whole
// screen selected by a band follows the pointer that drags it, tiny
// Buttons at 30 % too, none of them resized; a tiny Image's tracker draws
// no handle and a press on it moves it.
#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "canvas/gui/VerraneCanvasWindow.h"
#include "components/ComponentDrawing.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/WxTestApp.h"

namespace {

class CanvasWindowGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_canvas_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

// The buffer pixel at the middle of the component's zoomed box.
std::uint32_t MiddleOf(CVerraneView* view, const CUIComponent* c) {
  cairo_surface_flush(view->m_pBitmap->CairoSurface());
  return view->m_pBitmap->GetPixel(view->m_rcCanvas.left + c->x + c->width / 2,
                                   view->m_rcCanvas.top + c->y + c->height / 2)
      .argb;
}

// A component and where it lay before a gesture.
struct Place {
  CUIComponent* component;
  int x, y;
};

// A screen's canvas in its real window, in a frame of its own.
struct ShownCanvas {
  ShownCanvas() {
    doc->SetResolution(1001);
    view = canvastest::ViewOf(doc);
  }
  // Shows the frame with the canvas's window filling its page.
  void Show() {
    frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(700, 950));
    auto* page = new wxPanel(frame);
    frame->Show();
    PumpWxEvents(200);
    window = new VerraneCanvasWindow(page, view);
    window->SetSize(page->GetClientSize());
    view->UpdateDeviceSize();
  }
  ~ShownCanvas() {
    if (frame) frame->Destroy();
    PumpWxEvents(100);
  }
  // Shows it and waits for the first paint of the laid out canvas.
  void ShowPainted() {
    Show();
    view->RecalcLayout();
    window->Refresh();
    PumpWxEvents(300);
  }
  // A zoomed pixel relative to the screen origin, on the display.
  wxPoint OnDisplay(int x, int y) const {
    return static_cast<wxWindow*>(window)->ClientToScreen(wxPoint(view->m_rcCanvas.left + x, view->m_rcCanvas.top + y));
  }
  // The real pointer draws a band from beside the screen's top-left corner
  // through middle to end (zoomed pixels relative to the screen origin).
  void DrawBand(wxUIActionSimulator& hand, wxPoint middle, wxPoint end) {
    hand.MouseMove(OnDisplay(-6, -6));
    PumpWxEvents(100);
    hand.MouseDown();
    PumpWxEvents(50);
    hand.MouseMove(OnDisplay(middle.x, middle.y));
    PumpWxEvents(50);
    hand.MouseMove(OnDisplay(end.x, end.y));
    PumpWxEvents(100);
    hand.MouseUp();
    PumpWxEvents(300);
  }
  // The real pointer goes to the zoomed pixel and presses there.
  void PressAt(wxUIActionSimulator& hand, wxPoint at) {
    hand.MouseMove(OnDisplay(at.x, at.y));
    PumpWxEvents(100);
    hand.MouseDown();
    PumpWxEvents(200);
  }
  canvastest::ProgramDBManager program;
  std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  CVerraneDoc* doc = canvastest::OpenScreenDocument(*docs);
  CVerraneView* view = nullptr;
  wxFrame* frame = nullptr;
  VerraneCanvasWindow* window = nullptr;
};

TEST_F(CanvasWindowGuiTest, PartsAskedForApartBeforeOnePaintAreAllPainted) {
  ShownCanvas canvas;
  CVerraneView* view = canvas.view;
  CUIComponentList& list = *canvas.doc->m_pComponentList;
  CUIComponent* first = canvastest::AddComponent(list, UI_LABEL, 20, 20, 60, 40);
  CUIComponent* second = canvastest::AddComponent(list, UI_LABEL, 380, 700, 60, 40);
  for (CUIComponent* c : {first, second}) {
    c->BackgroundMode = 0;
    c->BackgroundColor = 0xFF0000;
  }

  canvas.Show();
  view->RecalcLayout();
  canvas.window->Refresh();
  PumpWxEvents(300);
  ASSERT_NE(view->m_pBitmap, nullptr);
  const std::uint32_t blue = MiddleOf(view, first);
  ASSERT_EQ(MiddleOf(view, second), blue);

  // Both change; each is asked for on its own, then the window paints once.
  for (CUIComponent* c : {first, second}) c->BackgroundColor = 0x0000FF;
  const DrawContext context{100, {view->m_rcCanvas.left, view->m_rcCanvas.top}};
  view->InvalidateRects({DrawnBounds(*first, context)});
  view->InvalidateRects({DrawnBounds(*second, context)});
  for (int waited = 0; waited < 5000 && MiddleOf(view, second) == blue; waited += 50) PumpWxEvents(50);
  EXPECT_NE(MiddleOf(view, second), blue);
  EXPECT_NE(MiddleOf(view, first), blue) << "the first part was dropped";
  EXPECT_EQ(MiddleOf(view, first), MiddleOf(view, second));
}

// A press, three large moves with no wait and the release at once, by the
// real pointer: the Button ends at the release point, moved and sized by
// its bottom-right handle, at 100 % and 75 %.
TEST_F(CanvasWindowGuiTest, AQuickHandsGestureEndsWhereTheButtonIsLetGo) {
  ShownCanvas canvas;
  CVerraneDoc* doc = canvas.doc;
  CVerraneView* view = canvas.view;
  CUIComponent* button = canvastest::AddComponent(*doc->m_pComponentList, UI_BUTTON, 100, 200, 160, 40);
  canvas.Show();
  VerraneCanvasWindow* window = canvas.window;
  for (int zoom : {100, 75}) {
    SCOPED_TRACE(zoom);
    doc->m_nZoom = zoom;
    view->RecalcLayout();
    window->Refresh();
    PumpWxEvents(300);
    // Design values that are multiples of four are exact at 75 %.
    const auto screen = [&](int x, int y) {
      return static_cast<wxWindow*>(window)->ClientToScreen(
          wxPoint(view->m_rcCanvas.left + ZoomLength(zoom, x), view->m_rcCanvas.top + ZoomLength(zoom, y)));
    };
    wxUIActionSimulator hand;
    const auto flick = [&](wxPoint from, wxPoint to) {
      hand.MouseMove(screen(from.x, from.y));
      PumpWxEvents(100);
      hand.MouseDown();
      for (int step = 1; step <= 3; ++step)
        hand.MouseMove(screen(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3));
      hand.MouseUp();
      PumpWxEvents(400);
    };
    button->x = 100, button->y = 200, button->width = 160, button->height = 40;
    doc->m_pComponentList->ClearSelection();
    flick(wxPoint(180, 220), wxPoint(228, 256));
    EXPECT_EQ(wxPoint(button->x, button->y), wxPoint(148, 236)) << "moved";
    // Now selected: its bottom-right handle from the last pixel inside; the
    // edges follow the pointer.
    flick(wxPoint(button->x + button->width - 1, button->y + button->height - 1), wxPoint(344, 300));
    EXPECT_EQ(wxSize(button->width, button->height), wxSize(196, 64)) << "sized";
    EXPECT_EQ(wxPoint(button->x, button->y), wxPoint(148, 236));
    cairo_surface_flush(view->m_pBitmap->CairoSurface());
    cairo_surface_write_to_png(view->m_pBitmap->CairoSurface(),
                               ("quick_gesture_" + std::to_string(zoom) + ".png").c_str());
  }
}

// Two hundred components in ten columns, every one selected by a band the
// real pointer draws from beside the screen, then dragged by one of them in
// steps with the window painting between: after each step every component
// lies as far from where it was as the pointer is from the press, and what
// the window painted step by step is what painting it whole again shows.
TEST_F(CanvasWindowGuiTest, AWholeScreenSelectedByABandFollowsThePointerThatDragsIt) {
  ShownCanvas canvas;
  CVerraneView* view = canvas.view;
  CUIComponentList& list = *canvas.doc->m_pComponentList;
  std::vector<Place> placed;
  for (int i = 0; i < 200; ++i) {
    CUIComponent* c = canvastest::AddComponent(list, i % 3 == 0 ? UI_BUTTON : UI_LABEL, 4 + (i % 10) * 46,
                                               4 + (i / 10) * 26, 40, 20);
    c->BackgroundMode = 0;
    c->BackgroundColor = 0x3070C0 + (i % 7) * 0x100A00;
    placed.push_back(Place{c, c->x, c->y});
  }
  canvas.ShowPainted();
  wxUIActionSimulator hand;
  canvas.DrawBand(hand, wxPoint(200, 300), wxPoint(470, 540));
  ASSERT_EQ(list.CountSelected(), 200);

  // Inside a Button in the middle, away from its handles.
  const Place& grabbed = placed[95];
  const wxPoint from(grabbed.x + 10, grabbed.y + 5);
  canvas.PressAt(hand, from);
  ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    const wxPoint offset(4 * step, 14 * step);
    hand.MouseMove(canvas.OnDisplay(from.x + offset.x, from.y + offset.y));
    for (int waited = 0; waited < 3000 && grabbed.component->y != grabbed.y + offset.y; waited += 50)
      PumpWxEvents(50);
    for (const Place& p : placed) {
      ASSERT_EQ(wxPoint(p.component->x - p.x, p.component->y - p.y), offset) << p.component->ID;
    }
  }
  hand.MouseUp();
  PumpWxEvents(400);
  for (const Place& p : placed) ASSERT_EQ(wxPoint(p.component->x - p.x, p.component->y - p.y), wxPoint(16, 56));
  EXPECT_EQ(list.CountSelected(), 200);

  cairo_surface_t* buffer = view->m_pBitmap->CairoSurface();
  cairo_surface_flush(buffer);
  cairo_surface_write_to_png(buffer, "select_all_drag.png");
  const int width = cairo_image_surface_get_width(buffer), height = cairo_image_surface_get_height(buffer);
  const int stride = cairo_image_surface_get_stride(buffer);
  const std::vector<unsigned char> stepped(cairo_image_surface_get_data(buffer),
                                           cairo_image_surface_get_data(buffer) + static_cast<size_t>(stride) * height);
  view->Invalidate();
  PumpWxEvents(400);
  buffer = view->m_pBitmap->CairoSurface();
  cairo_surface_flush(buffer);
  ASSERT_EQ(cairo_image_surface_get_width(buffer), width);
  ASSERT_EQ(cairo_image_surface_get_height(buffer), height);
  const unsigned char* whole = cairo_image_surface_get_data(buffer);
  EXPECT_TRUE(std::equal(stepped.begin(), stepped.end(), whole)) << "the steps' paints differ from a whole one";
}

// Forty 20 x 12 Buttons at 30 % (6 x 3 or 4 pixels each) selected by a band
// the real pointer draws, then pressed on the corner pixel of one and
// dragged 12 pixels: every one moves as far as the one pressed, and none
// changes its size.
TEST_F(CanvasWindowGuiTest, TinyButtonsSelectedByABandMoveFromAPressOnAnyOne) {
  ShownCanvas canvas;
  CVerraneDoc* doc = canvas.doc;
  CVerraneView* view = canvas.view;
  CUIComponentList& list = *doc->m_pComponentList;
  std::vector<Place> placed;
  // Odd places, so that the zoom cuts edges short.
  for (int i = 0; i < 40; ++i) {
    CUIComponent* c = canvastest::AddComponent(list, UI_BUTTON, 21 + (i % 8) * 50, 33 + (i / 8) * 40, 20, 12);
    placed.push_back(Place{c, c->x, c->y});
  }
  doc->m_nZoom = 30;
  canvas.ShowPainted();
  wxUIActionSimulator hand;
  canvas.DrawBand(hand, wxPoint(70, 40), wxPoint(140, 75));
  ASSERT_EQ(list.CountSelected(), 40);

  // The top-left pixel of a Button in the middle, where a handle was.
  const Place& grabbed = placed[19];
  const wxPoint from(ZoomLength(30, grabbed.x), ZoomLength(30, grabbed.y));
  canvas.PressAt(hand, from);
  EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
  for (int step = 1; step <= 3; ++step) {
    hand.MouseMove(canvas.OnDisplay(from.x + 4 * step, from.y + 4 * step));
    PumpWxEvents(100);
  }
  hand.MouseUp();
  PumpWxEvents(400);
  const wxPoint moved(grabbed.component->x - grabbed.x, grabbed.component->y - grabbed.y);
  // 12 pixels at 30 % are 40 design pixels, less what the press's pixel
  // showed beside the Button.
  EXPECT_GE(moved.x, 36);
  EXPECT_LE(moved.x, 40);
  EXPECT_GE(moved.y, 36);
  EXPECT_LE(moved.y, 40);
  for (const Place& p : placed) {
    EXPECT_EQ(wxPoint(p.component->x - p.x, p.component->y - p.y), moved) << p.component->ID;
    EXPECT_EQ(wxSize(p.component->width, p.component->height), wxSize(20, 12)) << p.component->ID;
  }
  EXPECT_EQ(list.CountSelected(), 40);
  cairo_surface_flush(view->m_pBitmap->CairoSurface());
  cairo_surface_write_to_png(view->m_pBitmap->CairoSurface(), "tiny_buttons_drag.png");
}

// A 12 x 12 Image at 50 % (6 x 6 pixels) clicked by the real pointer: its
// tracker draws no handle, nothing red beside the Image, and the real
// pointer pressing the frame's corner pixel and dragging moves it, the
// same size and still selected.
TEST_F(CanvasWindowGuiTest, ATinyImagesTrackerDrawsNoHandleAndAPressOnItMoves) {
  ShownCanvas canvas;
  CVerraneDoc* doc = canvas.doc;
  CVerraneView* view = canvas.view;
  CUIComponentList& list = *doc->m_pComponentList;
  CUIComponent* image = canvastest::AddComponent(list, UI_IMAGE, 201, 301, 12, 12);
  doc->m_nZoom = 50;
  canvas.ShowPainted();
  const int L = ZoomLength(50, 201), T = ZoomLength(50, 301);
  const int R = ZoomLength(50, 213), B = ZoomLength(50, 313);
  wxUIActionSimulator hand;
  canvas.PressAt(hand, wxPoint(L + 2, T + 2));
  hand.MouseUp();
  PumpWxEvents(300);
  ASSERT_EQ(image->selected, 1);
  static_cast<wxWindow*>(canvas.window)->Refresh();
  PumpWxEvents(300);
  cairo_surface_flush(view->m_pBitmap->CairoSurface());
  cairo_surface_write_to_png(view->m_pBitmap->CairoSurface(), "tiny_image_tracker.png");
  // Red only on the Image's own pixels: no handle around it.
  int redOnIt = 0, redBeside = 0;
  for (int y = T - 12; y < B + 12; ++y)
    for (int x = L - 12; x < R + 12; ++x) {
      const auto seen = view->m_pBitmap->GetPixel(view->m_rcCanvas.left + x, view->m_rcCanvas.top + y);
      if (seen.argb != 0xFFFF0000u) continue;
      (x >= L && x < R && y >= T && y < B ? redOnIt : redBeside) += 1;
    }
  EXPECT_GT(redOnIt, 0) << "the tracker shows";
  EXPECT_EQ(redBeside, 0);

  canvas.PressAt(hand, wxPoint(L, T));
  EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
  for (int step = 1; step <= 3; ++step) {
    hand.MouseMove(canvas.OnDisplay(L + 4 * step, T + 4 * step));
    PumpWxEvents(100);
  }
  hand.MouseUp();
  PumpWxEvents(300);
  EXPECT_EQ(image->selected, 1);
  EXPECT_EQ(wxSize(image->width, image->height), wxSize(12, 12));
  // 12 pixels at 50 % are 24 design pixels, less what the pressed pixel
  // showed beside the Image.
  EXPECT_GE(image->x - 201, 23);
  EXPECT_GE(image->y - 301, 23);
}

}  // namespace
