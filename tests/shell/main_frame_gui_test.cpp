// The real main window under a display: ribbon, status bar, panes and a
// context menu, driven as a user would; a picture of it is written to the
// build folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/slider.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "appbase/CommandIds.h"
#include "appbase/OwnerDrawMenu.h"
#include "appbase/Settings.h"
#include "document/HistoryModel.h"
#include "panes/gui/ComponentWndWx.h"
#include "platform/olvlog.h"
#include "shell/core/MainFrameSettings.h"
#include "shell/gui/MainFrameRibbon.h"
#include "shell/gui/MainFrameStatusBar.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/OwnerDrawMenuPopup.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

using namespace pellora::shell;

namespace {

// Lets the window handle what is queued for a while.
void Pump(int milliseconds) {
  // Runs the event loop for at least the given time. Yield(true) returns quietly if a yield is
  // already running rather than nesting, ProcessPendingEvents runs queued CallAfter calls, and the
  // 10 ms sleep gives the display server time to deliver input and paint. A call of 50 ms
  // therefore makes at most about five passes.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Checks the condition before each 20 ms pump and returns true as soon as it holds. After the
// deadline (3000 ms by default) it checks once more, so a condition met during the last pump still
// counts.
template <typename Done>
bool PumpUntil(Done done, int milliseconds = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    Pump(20);
  }
  return done();
}

// One wx application serves the whole suite, and each test gets a fresh main frame over the
// temporary settings of TempSettingsTest. Tests that destroy the frame themselves set it to null
// so TearDown leaves it alone.
class MainFrameGuiTest : public TempSettingsTest {
 protected:
  // The application has to exist before any frame is made in SetUp and is cleaned up only once,
  // after the last test.
  static void SetUpTestSuite() { StartWxTestApp("test_shell_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    // Without DISPLAY the assertion stops the test before any window is made.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    // Set before the frame is created so its message boxes and popup menus go through the real wx
    // interface. It is reset in TearDown only after the frame is gone.
    pellora::ui::SetUserInterface(&ui);
    frame = new PelloraMainFrame();
    ASSERT_TRUE(frame->CreateFrame());
    // The fixed placement keeps the client points the tests click, such as (500,400), (700,600)
    // and (200,700), inside the frame.
    frame->SetSize(40, 40, 1400, 900);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    // Waits until the frame is mapped, then gives layout and painting another 300 ms before any
    // test reads sizes or clicks.
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    Pump(300);
  }
  void TearDown() override {
    // Destroy only schedules deletion; the pump lets it finish before the interface pointer is
    // cleared.
    if (frame) {
      frame->Destroy();
      Pump(100);
    }
    pellora::ui::SetUserInterface(nullptr);
  }

  // The rectangle is in the window's client coordinates. For example, (10,20,60,40) gives client
  // point (40,40), which is then turned into screen coordinates.
  wxPoint CentreOf(wxWindow* window, const wxRect& rect) {
    return window->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }
  // The move is pumped on its own first so the window sees the pointer arrive before the press.
  // The longer pump afterwards lets the click's handlers run.
  void Click(const wxPoint& screen) {
    sim.MouseMove(screen);
    Pump(50);
    sim.MouseClick();
    Pump(150);
  }
  // What the frame answers for the update of a command.
  wxUpdateUIEvent UpdateOf(int id) {
    // Sent through the button bar holding the command so it travels up to the frame's update
    // handler. The caller reads GetChecked and GetSetChecked from the returned event, so the id
    // must belong to a ribbon button.
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame->GetRibbon()->ButtonBarOf(static_cast<UINT>(id)));
    frame->GetRibbon()->ButtonBarOf(static_cast<UINT>(id))->ProcessWindowEvent(event);
    return event;
  }
  // A key as the focused window of the frame gets it (the virtual display
  // has no window manager to give the frame the keyboard).
  void Key(int code) {
    // The char hook event goes straight to the focused window's handler, or to the frame when
    // nothing has focus.
    wxWindow* focus = wxWindow::FindFocus();
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetEventObject(focus ? focus : frame);
    (focus ? focus : frame)->GetEventHandler()->ProcessEvent(key);
    Pump(50);
  }
  void SavePicture(const std::string& name, wxWindow* window = nullptr) {
    // Copies the window's rectangle from the screen, so the picture shows whatever is drawn there,
    // including windows above it. The bitmap is taken out of the memory DC before saving, and the
    // file goes into the build folder.
    const wxRect rect = (window ? window : frame)->GetScreenRect();
    wxBitmap picture(rect.width, rect.height);
    wxMemoryDC memory(picture);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    EXPECT_TRUE(picture.SaveFile(std::string(PELLORA_BUILD_DIR) + "/" + name, wxBITMAP_TYPE_PNG));
  }

  // The real interface, restored after the tests that swap in a fake; sim drives real pointer
  // events through the display server.
  WxUserInterface ui;
  wxUIActionSimulator sim;
  // Owned by wx once created and ended with Destroy or Close, never deleted here.
  PelloraMainFrame* frame = nullptr;
};

TEST_F(MainFrameGuiTest, ShowsTheRibbonStatusBarPanesAndScreenArea) {
  // The expected list reads as the page label, then each panel's label followed by its buttons'
  // labels, in ribbon order.
  const std::vector<wxString> labels = frame->GetRibbon()->Labels();
  const std::vector<wxString> expected = {
      "Home(H)",    "Login",       "Login",        "Logout",       "Add Account", "My App Projects",
      "New App",    "Save App",    "Template",     "Template Market", "Template Upload", "Manager",
      "Work Manager", "Data Manager", "Window",    "My Apps",      "Media",       "Editor",
      "Compo nents", "Setting",    "Settings",     "Viewer",       "Viewer Info", "Help",
      "Help"};
  EXPECT_EQ(labels, expected);
  // Each panel is wide enough for its label ("My App Projects" is longer
  // than its two buttons).
  for (UINT id : {UINT(ID_LOGIN), UINT(ID_NEW_APP), UINT(ID_SETTINGS)}) {
    // The panel is the parent of the button bar. Its label is measured in the art provider's
    // panel-label font, and a failure prints the label.
    wxWindow* panel = frame->GetRibbon()->ButtonBarOf(id)->GetParent();
    wxClientDC dc(panel);
    dc.SetFont(frame->GetRibbon()->GetArtProvider()->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT));
    EXPECT_GE(panel->GetSize().GetWidth(), dc.GetTextExtent(panel->GetLabel()).GetWidth()) << panel->GetLabel();
  }
  EXPECT_TRUE(frame->GetTitle().StartsWith(wxString(L"Pellora™ Studio v")));

  MainFrameStatusBar* bar = frame->GetMainStatusBar();
  // Fields 0 and 2 are checked; "100%" matches the slider's value of 100 within 0 to 200.
  EXPECT_EQ(bar->GetStatusText(0), "Pellora");
  EXPECT_EQ(bar->GetStatusText(2), "100%");
  EXPECT_EQ(bar->GetSlider()->GetMin(), 0);
  EXPECT_EQ(bar->GetSlider()->GetMax(), 200);
  EXPECT_EQ(bar->GetSlider()->GetValue(), 100);
  EXPECT_EQ(bar->GetSlider()->GetSize().GetWidth(), 100);
  EXPECT_EQ(bar->GetGauge()->GetRange(), 1000);

  // Each pane must be marked shown by the AUI manager and also be on the screen; the index is
  // printed on failure.
  for (int pane = 0; pane < PANE_COUNT; ++pane) {
    ASSERT_NE(frame->GetPane(pane), nullptr);
    EXPECT_TRUE(frame->GetAuiManager().GetPane(frame->GetPane(pane)).IsShown()) << pane;
    EXPECT_TRUE(frame->GetPane(pane)->IsShownOnScreen()) << pane;
  }
  EXPECT_EQ(frame->GetAuiManager().GetPane(frame->GetPane(PANE_APPS)).caption, "   My Apps");
  // The palette pane holds the list of the 43 kinds.
  auto* palette = dynamic_cast<CComponentWndWx*>(frame->GetPane(PANE_PALETTE));
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetId(), 10041);
  EXPECT_EQ(palette->GetListWindow()->GetItemCount(), 43);
  EXPECT_EQ(frame->GetAuiManager().GetPane(palette).caption, "   Components");
  EXPECT_TRUE(frame->GetScreenArea()->IsShownOnScreen());
  SavePicture("main_frame.png");
}

// No canvas is open, so every zoom change is put back to 100. A click near the left end would
// otherwise lower the value, and so would the minus button.
TEST_F(MainFrameGuiTest, TheSliderWithoutAScreenReturnsTo100) {
  MainFrameStatusBar* bar = frame->GetMainStatusBar();
  wxSlider* slider = bar->GetSlider();
  // A click near the slider's left end and the − button.
  Click(slider->ClientToScreen(wxPoint(8, slider->GetSize().GetHeight() / 2)));
  EXPECT_EQ(slider->GetValue(), 100);
  Click(CentreOf(bar->GetZoomOutButton(), wxRect(bar->GetZoomOutButton()->GetSize())));
  EXPECT_EQ(slider->GetValue(), 100);
  // Moved by the program, then told: back to 100 as well.
  slider->SetValue(37);
  wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
  moved.SetEventObject(slider);
  slider->ProcessWindowEvent(moved);
  EXPECT_EQ(slider->GetValue(), 100);
}

// The Media button's check means the pane is hidden: unchecked while shown, checked once hidden.
TEST_F(MainFrameGuiTest, TheMediaButtonHidesTheMediaPaneAndShowsChecked) {
  wxRibbonButtonBar* buttons = frame->GetRibbon()->ButtonBarOf(10052);
  ASSERT_NE(buttons, nullptr);
  EXPECT_FALSE(UpdateOf(10052).GetChecked());
  Click(CentreOf(buttons, buttons->GetItemRect(10052)));
  // Waits on the core's shown flag because the click's command is handled through the event loop.
  ASSERT_TRUE(PumpUntil([&] { return frame->Core().m_bPaneShown[PANE_MEDIA] == 0; }));
  EXPECT_FALSE(frame->GetAuiManager().GetPane(frame->GetPane(PANE_MEDIA)).IsShown());
  EXPECT_FALSE(frame->GetPane(PANE_MEDIA)->IsShownOnScreen());
  // GetSetChecked proves the handler set the check state, not just the event's default.
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxUpdateUIEvent update = UpdateOf(10052);
  EXPECT_TRUE(update.GetSetChecked());
  EXPECT_TRUE(update.GetChecked());
  // Pressed again: shown again, no longer checked.
  Click(CentreOf(buttons, buttons->GetItemRect(10052)));
  ASSERT_TRUE(PumpUntil([&] { return frame->Core().m_bPaneShown[PANE_MEDIA] == 1; }));
  EXPECT_TRUE(frame->GetPane(PANE_MEDIA)->IsShownOnScreen());
  EXPECT_FALSE(UpdateOf(10052).GetChecked());
}

// The close box hides the palette and checks its ribbon button; pressing the button shows it
// again.
TEST_F(MainFrameGuiTest, ThePalettesCloseBoxHidesItAndItsButtonShowsItAgain) {
  wxWindow* palette = frame->GetPane(PANE_PALETTE);
  wxAuiPaneInfo& info = frame->GetAuiManager().GetPane(palette);
  ASSERT_TRUE(info.IsOk());
  // The close box sits at the right end of the caption above the pane.
  const int caption = frame->GetAuiManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
  // The y of minus half a caption height, in the palette's client coordinates, is the middle of
  // the caption bar above the pane, 10 px from its right end.
  Click(palette->ClientToScreen(wxPoint(palette->GetSize().GetWidth() - 10, -caption / 2)));
  ASSERT_TRUE(PumpUntil([&] { return frame->Core().m_bPaneShown[PANE_PALETTE] == 0; }));
  EXPECT_FALSE(palette->IsShownOnScreen());
  EXPECT_TRUE(UpdateOf(10054).GetChecked());

  wxRibbonButtonBar* buttons = frame->GetRibbon()->ButtonBarOf(10054);
  Click(CentreOf(buttons, buttons->GetItemRect(10054)));
  ASSERT_TRUE(PumpUntil([&] { return frame->Core().m_bPaneShown[PANE_PALETTE] == 1; }));
  EXPECT_TRUE(palette->IsShownOnScreen());
}

TEST_F(MainFrameGuiTest, AContextMenuIsDrivenByKeyboardAndItsCommandReachesTheFrame) {
  // Collects the ids of menu commands that reach the frame.
  std::vector<int> commands;
  frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });

  // Starts the owner-draw item table afresh before this menu is built.
  ResetOwnerDrawMenuTable();
  pellora::ui::Menu menu;
  AppendOwnerDrawItem(menu, L"Open", -1, -1, 25020);
  AppendOwnerDrawItem(menu, L"", -1, -1, pellora::ui::MF_SEPARATOR);
  AppendOwnerDrawItem(menu, L"Rename the selected app", -1, -1, 25021);
  auto sub = std::make_shared<pellora::ui::Menu>();
  AppendOwnerDrawItem(*sub, L"Inside", -1, -1, 25022);
  AppendOwnerDrawPopup(menu, L"More", -1, -1, sub);
  menu.EnableItem(25020, false);

  const wxPoint at = frame->ClientToScreen(wxPoint(500, 400));
  pellora::ui::GetUserInterface()->TrackPopupMenu(menu, at.x, at.y);
  ASSERT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() && OwnerDrawMenuPopup::Current()->IsShown(); }));
  OwnerDrawMenuPopup* popup = OwnerDrawMenuPopup::Current();
  // The expected 82 reads as three rows of 25 plus 7 for the separator. The width must be at least
  // 145.
  EXPECT_EQ(popup->GetClientSize().GetHeight(), 25 * 3 + 7);
  EXPECT_GE(popup->GetClientSize().GetWidth(), 45 + 100);
  Pump(300);
  SavePicture("main_frame_menu.png", popup);

  // Down to the first item, over the separator to the second; Enter.
  Key(WXK_DOWN);
  Pump(50);
  EXPECT_EQ(popup->GetHighlight(), 0);
  Key(WXK_DOWN);
  Pump(50);
  EXPECT_EQ(popup->GetHighlight(), 2);
  Key(WXK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands, std::vector<int>{25021});
  EXPECT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() == nullptr; }));

  // Into the submenu with the arrow keys; Esc closes both levels.
  pellora::ui::GetUserInterface()->TrackPopupMenu(menu, at.x, at.y);
  ASSERT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() && OwnerDrawMenuPopup::Current()->IsShown(); }));
  popup = OwnerDrawMenuPopup::Current();
  // From no highlight, Up lands on the last row, More, so Right opens its submenu and makes two
  // open levels.
  Key(WXK_UP);
  Pump(50);
  Key(WXK_RIGHT);
  Pump(100);
  EXPECT_EQ(popup->GetOpenLevels(), 2);
  // Each Esc closes one level: the first leaves the root open, the second closes the popup.
  Key(WXK_ESCAPE);
  Pump(50);
  EXPECT_EQ(popup->GetOpenLevels(), 1);
  Key(WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() == nullptr; }));

  // A click outside closes it without a command; a greyed item gives none.
  pellora::ui::GetUserInterface()->TrackPopupMenu(menu, at.x, at.y);
  ASSERT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() && OwnerDrawMenuPopup::Current()->IsShown(); }));
  popup = OwnerDrawMenuPopup::Current();
  // Point (60,12) is inside the first 25-pixel row, which is greyed. The popup stays open and no
  // command is sent.
  Click(popup->ClientToScreen(wxPoint(60, 12)));  // the greyed first item
  EXPECT_EQ(OwnerDrawMenuPopup::Current(), popup);
  Click(frame->ClientToScreen(wxPoint(200, 700)));
  EXPECT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() == nullptr; }));
  // Gives any late command time to arrive before the list is checked.
  Pump(100);
  EXPECT_EQ(commands, std::vector<int>{25021});
}

// Opened at the screen's bottom right corner, the menu and its submenu are
// placed inside the screen, the submenu on the menu's left; each level is
// as wide as its own widest text.
TEST_F(MainFrameGuiTest, AMenuAtTheScreensCornerAndItsSubmenuStayOnTheScreen) {
  ResetOwnerDrawMenuTable();
  pellora::ui::Menu menu;
  AppendOwnerDrawItem(menu, L"Open", -1, -1, 25020);
  auto sub = std::make_shared<pellora::ui::Menu>();
  AppendOwnerDrawItem(*sub, L"A much longer text than the menu's own", -1, -1, 25022);
  AppendOwnerDrawPopup(menu, L"More", -1, -1, sub);
  // The menu opens 2 px inside the bottom right corner of display 0's client area, so both levels
  // have to be moved to fit.
  const wxRect screen = wxDisplay(0u).GetClientArea();
  pellora::ui::GetUserInterface()->TrackPopupMenu(menu, screen.GetRight() - 2, screen.GetBottom() - 2);
  ASSERT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() && OwnerDrawMenuPopup::Current()->IsShown(); }));
  OwnerDrawMenuPopup* popup = OwnerDrawMenuPopup::Current();
  Key(WXK_UP);
  Key(WXK_RIGHT);
  ASSERT_EQ(popup->GetOpenLevels(), 2);
  const wxRect root = popup->GetLevelWindow(0)->GetScreenRect();
  const wxRect level = popup->GetLevelWindow(1)->GetScreenRect();
  EXPECT_TRUE(screen.Contains(root)) << root.x << "," << root.y;
  EXPECT_TRUE(screen.Contains(level)) << level.x << "," << level.y;
  // The submenu's right edge must be at or left of the root's left edge, placing it on the left.
  // It is also wider because its text is longer.
  EXPECT_LE(level.GetRight(), root.x);
  EXPECT_GT(level.width, root.width);
  Key(WXK_ESCAPE);
  Key(WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([] { return OwnerDrawMenuPopup::Current() == nullptr; }));
}

TEST_F(MainFrameGuiTest, HelpShowsItsNotice) {
  // The box is answered by a fake: the command's text and caption.
  struct Boxes : pellora::ui::UserInterface {
    // Records "text|caption" and answers OK without showing anything.
    int MessageBox(const std::wstring& text, const std::wstring& caption, UINT) override {
      seen.push_back(text + L"|" + caption);
      return pellora::ui::IDOK;
    }
    std::vector<std::wstring> seen;
  } boxes;
  pellora::ui::SetUserInterface(&boxes);
  wxRibbonButtonBar* buttons = frame->GetRibbon()->ButtonBarOf(20018);
  Click(CentreOf(buttons, buttons->GetItemRect(20018)));
  EXPECT_TRUE(PumpUntil([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen, std::vector<std::wstring>{L"This Service is being prepared now.|Pellora"});
  // The fake is a local, so the real interface is put back before it goes out of scope.
  pellora::ui::SetUserInterface(&ui);
}

TEST_F(MainFrameGuiTest, AButtonWhoseDialogTheUserLeftElsewhereIsNotDrawnHovered) {
  // The notice is a real modal dialog; while it is up the pointer moves to
  // the screen area and the dialog is closed there.
  struct ModalBox : pellora::ui::UserInterface {
    // Shows a real modal dialog. A one-shot timer fires inside its modal loop after 300 ms, moves
    // the pointer away, then ends the dialog through CallAfter so EndModal runs after the timer
    // handler returns.
    int MessageBox(const std::wstring&, const std::wstring&, UINT) override {
      wxDialog box(wxTheApp->GetTopWindow(), wxID_ANY, "notice", wxPoint(600, 500), wxSize(200, 100));
      wxTimer leave;
      leave.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxUIActionSimulator().MouseMove(away);
        wxTheApp->CallAfter([&] { box.EndModal(wxID_OK); });
      });
      leave.StartOnce(300);
      box.ShowModal();
      // Counted only after the modal loop returns, so the test waits for shown to reach 1.
      ++shown;
      return pellora::ui::IDOK;
    }
    wxPoint away;
    int shown = 0;
  } boxes;
  // Client point (700,600) lies over the screen area, away from the Help button.
  boxes.away = frame->ClientToScreen(wxPoint(700, 600));
  pellora::ui::SetUserInterface(&boxes);
  wxRibbonButtonBar* buttons = frame->GetRibbon()->ButtonBarOf(20018);
  Click(CentreOf(buttons, buttons->GetItemRect(20018)));
  ASSERT_TRUE(PumpUntil([&] { return boxes.shown == 1; }));
  Pump(200);
  EXPECT_EQ(buttons->GetHoveredItem(), nullptr) << "Help is not drawn hovered with the pointer over the screen area";
  // The local fake is dropped before it goes out of scope.
  pellora::ui::SetUserInterface(&ui);
}

TEST_F(MainFrameGuiTest, TheHistoryDialogIsMadeHiddenAndGoesWithTheFrame) {
  // The history dialog exists hidden as soon as the frame is made. Destroying the frame must clear
  // the global; frame is set to null so TearDown does not destroy it twice.
  ASSERT_NE(GetHistoryDlg(), nullptr);
  EXPECT_NE(frame->Core().m_pHistoryDlg, nullptr);
  frame->Destroy();
  frame = nullptr;
  Pump(200);
  EXPECT_EQ(GetHistoryDlg(), nullptr);
}

TEST_F(MainFrameGuiTest, TheNextStartKeepsThePlacementAndShowsEveryPane) {
  frame->SetSize(60, 50, 1300, 820);
  // The Media pane is hidden by sending its command straight to the frame instead of clicking.
  wxCommandEvent hide(wxEVT_MENU, 10052);
  frame->ProcessWindowEvent(hide);
  ASSERT_FALSE(frame->GetAuiManager().GetPane(frame->GetPane(PANE_MEDIA)).IsShown());
  frame->Destroy();
  Pump(200);

  frame = new PelloraMainFrame();
  ASSERT_TRUE(frame->CreateFrame());
  frame->Show();
  ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
  Pump(300);
  // The new frame is given no size, so 1300×820 comes from what the closed frame saved. The hidden
  // Media pane still comes back shown, as do all the others.
  EXPECT_EQ(frame->GetSize(), wxSize(1300, 820));
  for (int pane = 0; pane < PANE_COUNT; ++pane) {
    EXPECT_EQ(frame->Core().m_bPaneShown[pane], 1);
    EXPECT_TRUE(frame->GetPane(pane)->IsShownOnScreen()) << pane;
  }
  EXPECT_EQ(frame->GetAuiManager().GetPane(frame->GetPane(PANE_MEDIA)).caption, "   Media");
}

TEST_F(MainFrameGuiTest, ALayoutSavedWithAShorterRibbonDoesNotCutItsLabels) {
  // The ribbon's height as laid out with the current texts, before the frame is closed and its
  // layout saved.
  const int tall = frame->GetRibbon()->GetBestSize().GetHeight();
  frame->Destroy();
  Pump(200);
  // As saved by a start whose texts were shorter (another language).
  const wxString saved(ReadSettingText(kSettingPaneLayout));
  wxString shorter = saved;
  // Rewrites the three saved heights that equal the tall height to 60. If none of them matched,
  // the assertion stops the test and prints the saved text.
  shorter.Replace(wxString::Format("minh=%d;", tall), "minh=60;");
  shorter.Replace(wxString::Format("besth=%d;", tall), "besth=60;");
  shorter.Replace(wxString::Format("dock_size(1,10,0)=%d|", tall), "dock_size(1,10,0)=60|");
  ASSERT_NE(shorter, saved) << saved;
  WriteSettingText(kSettingPaneLayout, shorter.ToStdWstring());

  frame = new PelloraMainFrame();
  ASSERT_TRUE(frame->CreateFrame());
  frame->Show();
  ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
  Pump(300);
  // After a start from the shortened layout, the ribbon must still be at least as tall as its
  // labels need.
  EXPECT_GE(frame->GetRibbon()->GetSize().GetHeight(), tall);
}

TEST_F(MainFrameGuiTest, ClosingWritesTheEndLine) {
  const std::string path = home.path() + "/frame.log";
  // Opens a log in the temporary home so the frame's close has a log to end.
  g_hLog = InitLog(path);
  ASSERT_NE(g_hLog, nullptr);
  // A forced close destroys the frame, which must also close the log and null the global handle.
  // The file is then checked for the end line.
  frame->Close(true);
  frame = nullptr;
  Pump(300);
  EXPECT_EQ(g_hLog, nullptr);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("------------------------- Log   End -------------------------"), std::string::npos);
}

}  // namespace

