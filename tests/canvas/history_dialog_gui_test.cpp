// The history dialog's real window under a display: made hidden over a
// frame, it lists what is recorded, selects the newest record, follows a
// click on a screen, and neither Enter, Esc nor a close destroys it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include <string>

#include "canvas/gui/HistoryDialog.h"
#include "document/HistoryRecorder.h"
#include "server/DBManager.h"

namespace {

// One wx application serves the whole suite. It is started before the first test and cleaned up
// after the last.
class HistoryDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // These are static so that argc, which is passed by reference, and argv stay valid after this
    // function returns.
    static int argc = 1;
    static char name[] = "test_canvas_gui";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    // No window can be made without a started app and a successful OnInit, so the suite stops here
    // if either fails.
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

// Lets the window system and wx handle what is queued for a while.
void Pump(int milliseconds = 200) {
  // Polls until the deadline. Each round handles pending events and idle work, then sleeps 10 ms,
  // so the default 200 ms gives about twenty rounds.
  const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
  while (wxGetLocalTimeMillis() < end) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  }
}

// Builds a record of the given kind and code with fixed before and after geometry and adds it to
// that screen's entry. The group is -1.
void Record(HistoryDlg& history, const HistoryScreen& screen, const std::wstring& id, int code, int kind) {
  HistoryRecord r;
  InitHistoryRecord(0, kind, code, r);
  r.after.ID = id;
  r.before.x = 10, r.before.y = 20, r.after.x = 30, r.after.y = 40, r.after.Width = 80, r.after.Height = 30;
  history.AddHistory(screen.projectSeq, screen.versionSeq, screen.uiSeq, screen.versionName, screen.screenName, r,
                     -1);
}

// The window's pixels as the X server shows them.
bool WritePng(wxWindow* window, const std::string& path) {
  // A window that is not realised has no GdkWindow, and the capture itself can fail; both cases
  // give false. The pixbuf is released whether or not the save worked.
  GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
  if (!gdk) return false;
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk, 0, 0, gdk_window_get_width(gdk), gdk_window_get_height(gdk));
  if (!pixbuf) return false;
  const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(pixbuf);
  return saved;
}

TEST_F(HistoryDialogGuiTest, HiddenOverAFrameItListsRecordsAndOnlyHidesOnClose) {
  g_pDBManager->m_projects = {{7, "Shop"}};
  auto* frame = new wxFrame(nullptr, wxID_ANY, "frame", wxPoint(0, 0), wxSize(900, 700));
  frame->Show();
  auto* dialog = new HistoryDialog(frame);
  EXPECT_FALSE(dialog->IsShown()) << "made hidden";
  EXPECT_EQ(dialog->GetId(), HistoryDlg::IDD);
  EXPECT_EQ(dialog->GetTitle(), wxString("History View"));
  HistoryDlg& history = dialog->GetHistory();
  EXPECT_EQ(GetHistoryDlg(), &history) << "the recorders reach it";

  // Both screens have the same project and version but ui seqs 700 and 701. The four records below
  // therefore fall into two entries: three on Main and one on Second.
  const HistoryScreen main{7, 70, 700, L"1.0", L"Main"};
  const HistoryScreen second{7, 70, 701, L"1.0", L"Second"};
  Record(history, main, L"Button1", HISTORY_POSITION, HISTORY_MODIFIED);
  Record(history, second, L"Label1", HISTORY_COMPONENT_CREATED, HISTORY_CREATED);
  Record(history, main, L"Button1", HISTORY_SIZE, HISTORY_MODIFIED);
  Record(history, main, L"Image1", HISTORY_COMPONENT_CREATED, HISTORY_CREATED);
  // Project seq 7 was given the name "Shop" above, and the title carries that name once a record
  // of the project arrives.
  EXPECT_EQ(dialog->GetTitle(), wxString("History View - Shop"));

  auto* screens = dynamic_cast<wxVListBox*>(dialog->FindWindow(HistoryDlg::IDC_SCREEN_LIST));
  auto* records = dynamic_cast<wxVListBox*>(dialog->FindWindow(HistoryDlg::IDC_RECORD_LIST));
  ASSERT_TRUE(screens && records);
  EXPECT_EQ(screens->GetItemCount(), 2u);
  EXPECT_EQ(screens->GetSelection(), 0);
  EXPECT_EQ(records->GetItemCount(), 3u);
  EXPECT_EQ(records->GetSelection(), 2) << "the last record is selected";

  dialog->SetPosition(wxPoint(40, 40));
  dialog->Show();
  Pump(400);
  const wxSize client = dialog->GetClientSize();
  // The screen list takes three tenths of the client width, and the record list starts right where
  // it ends.
  EXPECT_EQ(screens->GetSize().GetWidth(), client.GetWidth() * 3 / 10);
  EXPECT_EQ(records->GetPosition().x, client.GetWidth() * 3 / 10);

  // A click on the second screen shows its one record.
  wxUIActionSimulator sim;
  // An x of 40 and a y of one item height plus 30 put the pointer inside the second row of the
  // screen list.
  sim.MouseMove(screens->ClientToScreen(wxPoint(40, HistoryDlg::kItemHeight + 30)));
  Pump(100);
  sim.MouseDown();
  Pump(100);
  sim.MouseUp();
  Pump(300);
  EXPECT_EQ(screens->GetSelection(), 1);
  EXPECT_EQ(history.m_listScreens.GetCurSel(), 1);
  EXPECT_EQ(records->GetItemCount(), 1u);
  EXPECT_EQ(records->GetSelection(), 0);

  EXPECT_TRUE(WritePng(dialog, PELLORA_BUILD_DIR "/history_dialog.png"));

  // Enter and Esc, typed and as the dialog's own commands, leave it open.
  records->SetFocus();
  Pump(100);
  sim.Char(WXK_RETURN);
  Pump(150);
  sim.Char(WXK_ESCAPE);
  Pump(150);
  // Besides typed keys, char-hook events for both Enter keys and Esc, plus OK and Cancel button
  // commands, go straight to the handler. None of them may close the dialog.
  for (int key : {WXK_RETURN, WXK_ESCAPE, WXK_NUMPAD_ENTER}) {
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = key;
    dialog->GetEventHandler()->ProcessEvent(hook);
  }
  for (int id : {wxID_OK, wxID_CANCEL}) {
    wxCommandEvent command(wxEVT_BUTTON, id);
    dialog->GetEventHandler()->ProcessEvent(command);
  }
  Pump(100);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(wxWindow::FindWindowById(HistoryDlg::IDD, frame), dialog);

  // The close box hides it; its content stays for the next show.
  EXPECT_FALSE(dialog->Close());
  Pump(150);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(wxWindow::FindWindowById(HistoryDlg::IDD, frame), dialog) << "hidden, not destroyed";
  dialog->Show();
  Pump(150);
  EXPECT_EQ(screens->GetItemCount(), 2u);
  // Second is still selected at this point. A new Main record moves the selection back to Main,
  // which lists four records with the newest selected.
  Record(history, main, L"Button1", HISTORY_TEXT, HISTORY_MODIFIED);
  EXPECT_EQ(screens->GetSelection(), 0);
  EXPECT_EQ(records->GetItemCount(), 4u);
  EXPECT_EQ(records->GetSelection(), 3);

  dialog->Destroy();
  frame->Destroy();
  Pump(100);
  // Destroying the dialog must clear the pointer through which the recorders reach it.
  EXPECT_EQ(GetHistoryDlg(), nullptr);
  // The DB manager is global, so its projects are cleared to keep "Shop" out of later tests.
  g_pDBManager->m_projects.clear();
}

}  // namespace
