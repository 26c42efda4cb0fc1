// A stored screen opened in the real main window as the apps tree opens it:
// the canvas's pixels read back from the X server at places taken from the
// canvas's own rectangle, the tab's title, two screens at their own zoom,
// and a picture of the canvas in the build folder.
#include "tests/shell/screen_canvas_fixture.h"

namespace {

TEST_F(ScreenCanvasGuiTest, AStoredScreenIsDrawnInItsPageAndEachScreenAtItsOwnZoom) {
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  ASSERT_EQ(view->m_nDeviceWidth, 480);
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
  // The properties pane's combo lists the loaded screen's IDs.
  auto* combo = static_cast<CObjectComboBox*>(ui.GetObjectChooser());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 2);
  CUIComponent* button = doc->m_pComponentList->GetAt(0);
  ASSERT_EQ(button->type, UI_BUTTON);
  button->selected = 1;
  doc->m_pComponentList->currentIndex = 0;
  view->Invalidate();
  Pump(300);

  VerraneCanvasWindow* window = WindowOf(doc);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(frame->GetActivePage()->m_pVerraneView, view);
  const ScreenPixels pixels(window);
  const EdgeRect& r = view->m_rcCanvas;
  EXPECT_EQ(pixels.At(3, 3), 0xE6E6E6u);
  EXPECT_EQ(pixels.At(r.left - 1, r.top - 38 - 1), 0x969696u);
  EXPECT_EQ(pixels.At(r.left + 5, r.top + 5), 0x306090u);
  EXPECT_EQ(pixels.At(r.left + 40 + 3, r.top + 120 + 3), 0xFF0000u);   // the Button's solid handle
  EXPECT_EQ(pixels.At(r.left + 40 + 20, r.top + 300 + 20), 0xFF0000u);  // the Label's red
  const unsigned face = pixels.At(r.left + 40 + 20, r.top + 120 + 12);  // the Button's face
  EXPECT_GT(face & 0xFF, (face >> 16) & 0xFF);
  for (int row = r.top - 36; row < r.top - 2; row += 8) {
    const unsigned bar = pixels.At(r.left + 2, row);  // the Android bar is dark
    EXPECT_LT((bar >> 16) & 0xFF, 0x60u) << row;
  }
  wxAuiNotebook* notebook = frame->GetScreenArea();
  EXPECT_EQ(notebook->GetPageText(static_cast<size_t>(notebook->GetSelection())), " Main - 100% ");
  EXPECT_TRUE(pixels.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/screen_canvas.png", wxBITMAP_TYPE_PNG));

  // What the window shows follows the selection.
  button->selected = 0;
  view->Invalidate();
  Pump(300);
  EXPECT_NE(ScreenPixels(window).At(r.left + 40 + 3, r.top + 120 + 3), 0xFF0000u);
  button->selected = 1;
  // A second screen at 50 %: after switching pages each draws at its own zoom.
  CVerraneDoc* second = OpenScreen(StoreScreen("Second"), L"Second");
  ASSERT_NE(second, nullptr);
  second->m_nZoom = 50;
  second->UpdateTitle();
  auto* secondView = static_cast<CVerraneView*>(second->GetView());
  secondView->RecalcLayout();
  notebook->SetSelection(0);
  Pump(300);
  notebook->SetSelection(1);
  Pump(300);
  {
    const ScreenPixels half(WindowOf(second));
    const EdgeRect& h = secondView->m_rcCanvas;
    EXPECT_EQ(h.right - h.left, 240);
    EXPECT_EQ(half.At(h.left + 20 + 10, h.top + 150 + 10), 0xFF0000u);
    EXPECT_EQ(half.At(h.left + 5, h.top - 19 - 1), 0x969696u);
    EXPECT_EQ(notebook->GetPageText(1), " Second - 50% ");
    EXPECT_TRUE(half.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/screen_canvas_50.png", wxBITMAP_TYPE_PNG));
  }
  notebook->SetSelection(0);
  Pump(300);
  {
    const ScreenPixels full(window);
    EXPECT_EQ(full.At(r.left + 40 + 20, r.top + 300 + 20), 0xFF0000u);
    EXPECT_EQ(full.At(r.left + 40 + 3, r.top + 120 + 3), 0xFF0000u);
  }
  EXPECT_EQ(frame->Core().GetStatusBar().GetSliderPos(), 100);
}

// The context menu's commands reach the canvas through the main window:
// align on the anchor, then the anchor to the back.
TEST_F(ScreenCanvasGuiTest, ArrangeCommandsReachTheActiveCanvas) {
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  CUIComponentList& list = *doc->m_pComponentList;
  CUIComponent* button = list.GetAt(0);
  CUIComponent* label = list.GetAt(1);
  label->x = 100;
  button->selected = label->selected = 1;
  list.currentIndex = 0;
  doc->SetModifiedFlag(FALSE);
  auto send = [&](int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    Pump(100);
  };
  send(25013);
  EXPECT_EQ(label->x, 40);
  EXPECT_TRUE(doc->IsModified());
  label->selected = 0;
  send(32812);
  EXPECT_EQ(list.GetAt(1), button);
}

}  // namespace

namespace {

// A raw key event as GTK hands it over (the virtual display gives the frame
// no keyboard).
void RawKey(wxWindow* window, wxEventType type, unsigned keysym) {
  wxKeyEvent key(type);
  key.m_keyCode = WXK_CONTROL;
  key.m_rawCode = keysym;
  key.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(key);
}

void Wheel(wxWindow* window, int rotation, bool control) {
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = rotation;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 3;
  wheel.m_controlDown = control;
  wheel.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(wheel);
  Pump(200);
}

TEST_F(ScreenCanvasGuiTest, OnlyTheLeftControlZoomsWithTheWheel) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  wxAuiNotebook* notebook = frame->GetScreenArea();

  // The right Ctrl alone neither zooms nor scrolls.
  RawKey(window, wxEVT_KEY_DOWN, 0xFFE4);
  EXPECT_FALSE(ui.IsLeftControlDown());
  const wxPoint start = window->GetViewStart();
  Wheel(window, -120, true);
  EXPECT_EQ(doc->m_nZoom, 100);
  EXPECT_EQ(window->GetViewStart(), start);
  RawKey(window, wxEVT_KEY_UP, 0xFFE4);

  // The left Ctrl: a step away from the user zooms in by 10.
  RawKey(window, wxEVT_KEY_DOWN, 0xFFE3);
  EXPECT_TRUE(ui.IsLeftControlDown());
  Wheel(window, 120, true);
  EXPECT_EQ(doc->m_nZoom, 110);
  EXPECT_EQ(frame->Core().GetStatusBar().GetSliderPos(), 110);
  EXPECT_EQ(notebook->GetPageText(static_cast<size_t>(notebook->GetSelection())), " Main - 110% ");
  Wheel(window, -120, true);
  EXPECT_EQ(doc->m_nZoom, 100);
  RawKey(window, wxEVT_KEY_UP, 0xFFE3);
  EXPECT_FALSE(ui.IsLeftControlDown());

  // Held when the window lost the keyboard: forgotten.
  RawKey(window, wxEVT_KEY_DOWN, 0xFFE3);
  wxFocusEvent lost(wxEVT_KILL_FOCUS);
  lost.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(lost);
  EXPECT_FALSE(ui.IsLeftControlDown());
}

TEST_F(ScreenCanvasGuiTest, TheLeftControlAndHShowAndHideTheHistory) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  HistoryDialog* history = frame->GetHistoryDialog();
  ASSERT_NE(history, nullptr);
  ASSERT_FALSE(history->IsShown());
  auto pressH = [&] {
    RawKey(window, wxEVT_KEY_DOWN, 0xFFE3);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = 'H';
    up.m_rawCode = 'h';
    up.m_controlDown = true;
    up.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(up);
    RawKey(window, wxEVT_KEY_UP, 0xFFE3);
    Pump(200);
  };
  pressH();
  EXPECT_TRUE(history->IsShown());
  pressH();
  EXPECT_FALSE(history->IsShown());
}

}  // namespace

namespace {

std::vector<HistoryRecord> AllRecords() {
  std::vector<HistoryRecord> all;
  if (HistoryDlg* history = GetHistoryDlg())
    for (int i = 0; i < history->m_listScreens.GetCount(); ++i)
      for (const HistoryRecord& r : history->m_listScreens.GetItemData(i)->records) all.push_back(r);
  return all;
}

// A key as the canvas window's key hook sees it.
void HookKey(wxWindow* window, int keyCode) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = keyCode;
  key.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(key);
  Pump(200);
}

TEST_F(ScreenCanvasGuiTest, ADragWithTheRealMouseMovesTheButtonAsOneRecord) {
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  VerraneCanvasWindow* window = WindowOf(doc);
  ASSERT_NE(window, nullptr);
  CUIComponent* button = doc->m_pComponentList->GetAt(0);
  ASSERT_EQ(button->type, UI_BUTTON);
  const size_t before = AllRecords().size();

  // Press in the Button's middle, move in steps, release 60 right and 40 down.
  const EdgeRect& r = view->m_rcCanvas;
  const wxPoint start = window->wxWindow::ClientToScreen(wxPoint(r.left + 140, r.top + 150));
  wxUIActionSimulator mouse;
  mouse.MouseMove(start);
  Pump(200);
  mouse.MouseDown();
  Pump(200);
  for (int step = 1; step <= 4; ++step) {
    mouse.MouseMove(start + wxPoint(15 * step, 10 * step));
    Pump(100);
  }
  mouse.MouseUp();
  Pump(300);
  EXPECT_FALSE(window->HasCapture()) << "released with the button";
  EXPECT_EQ(button->x, 100);
  EXPECT_EQ(button->y, 160);
  EXPECT_TRUE(button->selected);
  const auto records = AllRecords();
  ASSERT_EQ(records.size(), before + 1);
  EXPECT_EQ(records.back().changeCode, HISTORY_POSITION);
  EXPECT_EQ(records.back().before.x, 40);
  EXPECT_EQ(records.back().after.y, 160);
  EXPECT_TRUE(doc->IsModified());
  const ScreenPixels dragged(window);
  EXPECT_TRUE(dragged.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/canvas_drag.png", wxBITMAP_TYPE_PNG));
  // The steps repainted what they damaged only: the window shows what a
  // whole repaint shows, no trail and nothing stale.
  view->Invalidate();
  Pump(300);
  const ScreenPixels whole(window);
  std::string differs;
  for (int y = 0; y < whole.image.GetHeight() && differs.empty(); ++y)
    for (int x = 0; x < whole.image.GetWidth() && differs.empty(); ++x)
      if (dragged.At(x, y) != whole.At(x, y)) differs = std::to_string(x) + "," + std::to_string(y);
  EXPECT_EQ(differs, "");

  // A capture lost in the middle of a drag ends the gesture there.
  const wxPoint again = window->wxWindow::ClientToScreen(wxPoint(r.left + 200, r.top + 190));
  mouse.MouseMove(again);
  Pump(200);
  mouse.MouseDown();
  Pump(200);
  mouse.MouseMove(again + wxPoint(20, 0));
  Pump(200);
  ASSERT_TRUE(window->HasCapture());
  window->ReleaseMouse();
  wxMouseCaptureLostEvent lost(window->GetId());
  lost.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(lost);
  EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_IDLE);
  EXPECT_EQ(AllRecords().size(), before + 2);
  mouse.MouseUp();
  Pump(200);
}

TEST_F(ScreenCanvasGuiTest, TheLeftControlCopiesAndPastesAndTheRightDoesNot) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  CUIComponent* button = doc->m_pComponentList->GetAt(0);
  button->selected = 1;
  doc->m_pComponentList->currentIndex = 0;

  RawKey(window, wxEVT_KEY_DOWN, 0xFFE4);  // Control_R
  HookKey(window, 'C');
  HookKey(window, 'V');
  RawKey(window, wxEVT_KEY_UP, 0xFFE4);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 2);
  EXPECT_FALSE(doc->IsModified());

  RawKey(window, wxEVT_KEY_DOWN, 0xFFE3);  // Control_L
  HookKey(window, 'C');
  HookKey(window, 'V');
  RawKey(window, wxEVT_KEY_UP, 0xFFE3);
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 3);
  const CUIComponent* pasted = doc->m_pComponentList->GetAt(2);
  EXPECT_EQ(pasted->type, UI_BUTTON);
  EXPECT_EQ(pasted->x, button->x + 10);
  EXPECT_EQ(pasted->y, button->y + 10);
  // The paste is an edit: the tab shows it, and closing would ask.
  EXPECT_TRUE(doc->IsModified());
  window->Refresh();
  Pump(300);
  auto* notebook = dynamic_cast<wxAuiNotebook*>(window->GetParent()->GetParent());
  ASSERT_NE(notebook, nullptr);
  const int page = notebook->GetPageIndex(window->GetParent());
  ASSERT_NE(page, wxNOT_FOUND);
  EXPECT_TRUE(notebook->GetPageText(static_cast<size_t>(page)).EndsWith("*")) << notebook->GetPageText(page);
}

}  // namespace
