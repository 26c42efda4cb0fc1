// A screen's tab closed with the pointer and its save question answered No
// with a click on the program's own message box: opened again, the screen
// is as stored and the frame's undo finds nothing of the closed copy. A
// picture of the question is written to the build folder.
#include <gtk/gtk.h>
#include <wx/timer.h>

#include <string>

#include "tests/shell/screen_canvas_fixture.h"
#include "tests/support/ShownMessageBox.h"

namespace {

// The middle of a widget on the screen.
wxPoint MiddleOnScreen(GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  int x = 0, y = 0;
  gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
  return {x + allocation.x + allocation.width / 2, y + allocation.y + allocation.height / 2};
}

class ScreenDiscardGuiTest : public ActiveScreenGuiTest {
 protected:
  // The design point of the document's screen on the X screen.
  wxPoint OnScreen(CVerraneDoc* doc, int x, int y) {
    auto* view = static_cast<CVerraneView*>(doc->GetView());
    const int zoom = doc->m_nZoom;
    const wxPoint start = WindowOf(doc)->GetViewStart();
    return WindowOf(doc)->wxWindow::ClientToScreen(
        wxPoint(view->m_rcCanvas.left + zoom * x / 100 - start.x, view->m_rcCanvas.top + zoom * y / 100 - start.y));
  }
  // The close button of the document's tab, found by the tab control's own
  // hit test along the tab's middle row.
  bool CloseButtonOf(CVerraneDoc* doc, wxPoint* at) {
    wxRect tab;
    wxAuiTabCtrl* tabs = TabOf(doc, &tab);
    if (!tabs) return false;
    const int y = tab.y + tab.height / 2;
    int first = -1, last = -1;
    for (int x = tab.x; x <= tab.GetRight(); ++x) {
      wxAuiTabContainerButton* hit = nullptr;
      if (!tabs->ButtonHitTest(x, y, &hit) || !hit || hit->id != wxAUI_BUTTON_CLOSE) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) return false;
    *at = tabs->ClientToScreen(wxPoint((first + last) / 2, y));
    return true;
  }

  wxUIActionSimulator sim;
};

TEST_F(ScreenDiscardGuiTest, ATabClosedWithNoLeavesNothingForTheUndoOfTheScreenOpenedAgain) {
  const int stored = StoreScreen("Main");
  CVerraneDoc* doc = OpenScreen(stored, L"Main");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->m_pComponentList->components.size(), 2u);
  CUIComponent* button = doc->m_pComponentList->components[0];
  ASSERT_EQ(button->x, 40);

  // The button dragged 30 pixels to the right with the pointer.
  const wxPoint from = OnScreen(doc, 140, 150);
  sim.MouseMove(from);
  Pump(100);
  sim.MouseDown();
  Pump(100);
  for (int step = 1; step <= 3; ++step) {
    sim.MouseMove(from + wxPoint(10 * step * doc->m_nZoom / 100, 0));
    Pump(60);
  }
  sim.MouseUp();
  Pump(300);
  ASSERT_GT(button->x, 40) << "the drag moved the button";
  ASSERT_TRUE(doc->IsModified());

  // The question, inside its own loop: pictured, then No clicked; a box
  // that never shows its No is closed unanswered.
  bool pictured = false, clicked = false, unanswered = false;
  const auto start = std::chrono::steady_clock::now();
  wxTimer watch;
  watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    GtkWidget* box = ShownMessageBox();
    if (!box || clicked) return;
    GtkWidget* no = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_NO);
    if (no && gtk_widget_get_mapped(no)) {
      Pump(200);  // drawn
      GdkRectangle extents;
      gdk_window_get_frame_extents(gtk_widget_get_window(box), &extents);
      pictured = ScreenPixels(wxRect(extents.x, extents.y, extents.width, extents.height))
                     .image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/screen_discard_question.png",
                                     wxBITMAP_TYPE_PNG);
      clicked = true;
      sim.MouseMove(MiddleOnScreen(no));
      Pump(100);
      sim.MouseClick();
      return;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
      unanswered = true;
      gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
    }
  });
  watch.Start(100);
  wxPoint close;
  ASSERT_TRUE(CloseButtonOf(doc, &close));
  sim.MouseMove(close);
  Pump(100);
  sim.MouseClick();
  for (int i = 0; i < 300 && frame->GetScreenArea()->GetPageCount() > 0; ++i) Pump(20);
  watch.Stop();
  EXPECT_FALSE(unanswered) << "the question never showed its No";
  EXPECT_TRUE(clicked && pictured);
  ASSERT_EQ(frame->GetScreenArea()->GetPageCount(), 0u) << "No closes the tab";

  CVerraneDoc* again = OpenScreen(stored, L"Main");
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->m_pComponentList->components.size(), 2u);
  CUIComponent* fresh = again->m_pComponentList->components[0];
  EXPECT_EQ(fresh->x, 40) << "as stored";
  wxCommandEvent undo(wxEVT_MENU, 57643);
  undo.SetEventObject(frame);
  frame->GetEventHandler()->ProcessEvent(undo);
  Pump(300);
  EXPECT_EQ(fresh->x, 40) << "the undo reaches no screen opened again";
  EXPECT_FALSE(again->IsModified());
  ASSERT_NE(GetHistoryDlg(), nullptr);
  EXPECT_EQ(GetHistoryDlg()->m_listRecords.GetCount(), 0) << "the closed copy's records went with it";
}

}  // namespace
