// The canvas's real window under a display: the parts the view asks it to
// repaint before one paint all reach the view's paint, not only the last.
#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>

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

TEST_F(CanvasWindowGuiTest, PartsAskedForApartBeforeOnePaintAreAllPainted) {
  canvastest::ProgramDBManager program;
  std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  CVerraneDoc* doc = canvastest::OpenScreenDocument(*docs);
  doc->SetResolution(1001);
  CVerraneView* view = canvastest::ViewOf(doc);
  CUIComponentList& list = *doc->m_pComponentList;
  CUIComponent* first = canvastest::AddComponent(list, UI_LABEL, 20, 20, 60, 40);
  CUIComponent* second = canvastest::AddComponent(list, UI_LABEL, 380, 700, 60, 40);
  for (CUIComponent* c : {first, second}) {
    c->BackgroundMode = 0;
    c->BackgroundColor = 0xFF0000;
  }

  auto* frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(700, 950));
  auto* page = new wxPanel(frame);
  frame->Show();
  PumpWxEvents(200);
  auto* window = new VerraneCanvasWindow(page, view);
  window->SetSize(page->GetClientSize());
  view->UpdateDeviceSize();
  view->RecalcLayout();
  window->Refresh();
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
  frame->Destroy();
  PumpWxEvents(100);
}

}  // namespace
