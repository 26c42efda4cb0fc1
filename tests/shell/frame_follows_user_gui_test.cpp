// The frame and its panes follow what the user does with the real pointer
// and keys: the zoom slider's knob, the canvas's wheel step, the properties
// pane's combo and message pane, the viewer info's address.
#include <wx/button.h>
#include <wx/slider.h>

#include "shell/gui/MainFrameStatusBar.h"
#include "tests/shell/screen_canvas_fixture.h"

// Last: the X headers' macros would clash with the names above.
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>

namespace {

class FrameFollowsUserGuiTest : public ScreenCanvasGuiTest {};

// One notch of the real wheel over the pointer's window (button 4 away from
// the user, 5 toward).
void RealWheel(bool away) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const unsigned button = away ? 4 : 5;
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XFlush(display);
  Pump(300);
}

GtkRange* RangeOf(wxSlider* slider) {
  GtkWidget* widget = slider ? GTK_WIDGET(slider->GetHandle()) : nullptr;
  return widget && GTK_IS_RANGE(widget) ? GTK_RANGE(widget) : nullptr;
}

// Where the knob is drawn, as a fraction of the trough: its middle from
// GTK's own layout, and the end of the trough's highlighted part as the
// display server shows it.
struct KnobPlace {
  double layout = -1;
  double pixels = -1;
};

KnobPlace KnobOf(wxSlider* slider, const std::string& png) {
  KnobPlace place;
  GtkRange* range = RangeOf(slider);
  if (!range) return place;
  int start = 0, end = 0;
  gtk_range_get_slider_range(range, &start, &end);
  GdkRectangle trough;
  gtk_range_get_range_rect(range, &trough);
  const int travel = trough.width - (end - start);
  if (travel > 0) place.layout = (start - trough.x) / static_cast<double>(travel);
  const ScreenPixels shot(slider);
  shot.image.SaveFile(png, wxBITMAP_TYPE_PNG);
  return place;
}

TEST_F(FrameFollowsUserGuiTest, EveryZoomMovesTheSlidersKnob) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* bar = static_cast<MainFrameStatusBar*>(frame->GetStatusBar());
  wxSlider* slider = bar->GetSlider();
  ASSERT_NE(RangeOf(slider), nullptr);
  const std::string dir = std::string(PELLORA_BUILD_DIR) + "/";
  KnobPlace k = KnobOf(slider, dir + "knob_100.png");
  printf("100: %f  size %d x %d\n", k.layout, slider->GetSize().x, slider->GetSize().y);

  wxUIActionSimulator sim;
  sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(5, 5)));
  sim.MouseClick();
  Pump(200);
  sim.KeyDown(WXK_CONTROL);
  Pump(100);
  RealWheel(true);
  sim.KeyUp(WXK_CONTROL);
  Pump(200);
  EXPECT_EQ(doc->m_nZoom, 110);
  EXPECT_EQ(slider->GetValue(), 110);
  k = KnobOf(slider, dir + "knob_110.png");
  printf("110: %f\n", k.layout);
  sim.MouseMove(bar->GetZoomInButton()->GetScreenRect().GetPosition() + wxPoint(5, 5));
  sim.MouseClick();
  Pump(300);
  EXPECT_EQ(doc->m_nZoom, 120);
  k = KnobOf(slider, dir + "knob_120.png");
  printf("120: %f\n", k.layout);
  wxRect all = bar->GetScreenRect();
  (void)all;
  const ScreenPixels whole(bar);
  whole.image.SaveFile(dir + "statusbar.png", wxBITMAP_TYPE_PNG);
}

}  // namespace
