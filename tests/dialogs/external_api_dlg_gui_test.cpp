/*
 * Runs the external API dialog in information mode under wx, checks the address, port, Input
 * Completed and Confirm controls as shown, saves a screen picture of it and clicks Confirm.
 * DriveModal starts the dialog through RunExternalApiDialog, and a 100 ms timer hands the first
 * shown modal dialog to the checking lambda.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>

#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/gui/ExternalApiDlgWx.h"
#include "server/DBManager.h"
#include "tests/support/WxTestApp.h"

namespace {

class DialogsGuiTest : public testing::Test {
 public:
  static void SetUpTestSuite() { StartWxTestApp("test_dialogs_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

// The topmost shown modal dialog, once it is there.
wxDialog* OpenModalDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

void SaveDialogPicture(wxWindow* window, const std::string& name) {
  // Copies the window's screen rectangle from a wxScreenDC into a bitmap of the same size, so the
  // picture is what the display shows at that place; the bitmap is deselected from the memory DC
  // before it is saved.
  const wxRect rect = window->GetScreenRect();
  wxBitmap picture(rect.width, rect.height);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  memory.SelectObject(wxNullBitmap);
  EXPECT_TRUE(picture.SaveFile(std::string(PELLORA_BUILD_DIR) + "/" + name, wxBITMAP_TYPE_PNG));
}

// Drives the modal dialog from a timer once it is shown; closes it with
// Escape when the driver leaves it open, so that a failing test ends.
void DriveModal(const std::function<void(wxDialog&)>& driver, const std::function<int()>& run, int* result) {
  wxTimer timer;
  bool driven = false;
  // Ticks before the dialog is shown return early; the driven flag stops a later tick from running
  // the driver again while it pumps events.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OpenModalDialog();
    if (!dialog || driven) return;
    driven = true;
    timer.Stop();
    PumpWxEvents(300);
    driver(*dialog);
    // Ends a dialog the driver left open with wxID_CANCEL, so run() returns even when a check
    // failed.
    if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  timer.Start(100);
  *result = run();
  EXPECT_TRUE(driven);
}

TEST_F(DialogsGuiTest, ExternalApiInformationModeShowsTheRecordAndConfirmCloses) {
  CDBManager* db = CDBManager::GetInstance();
  // Parameter names "ID,PW," come back as "?ID=&PW=" in the address checked below.
  db->m_externalApis = {{7, 70, "weather", "today's weather", "10.1.2.3", 8080, "/w.asp", "ID,PW,"}};
  CExternalApiDlg dialog;
  dialog.m_nResourceSeq = 7;
  int result = 0;
  DriveModal(
      [](wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "External API Information View");
        auto* address = dynamic_cast<wxTextCtrl*>(window.FindWindow(CExternalApiDlg::IDC_ADDRESS));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->GetValue(), "http://10.1.2.3:8080/w.asp?ID=&PW=");
        EXPECT_FALSE(address->IsEditable());
        auto* port = dynamic_cast<wxTextCtrl*>(window.FindWindow(CExternalApiDlg::IDC_PORT));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->GetValue(), "8080");
        wxWindow* inputComplete = window.FindWindow(CExternalApiDlg::IDC_INPUT_COMPLETE);
        ASSERT_NE(inputComplete, nullptr);
        // In information mode the Input Completed button is hidden.
        EXPECT_FALSE(inputComplete->IsShown());
        auto* ok = dynamic_cast<wxButton*>(window.FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "Confirm");
        SaveDialogPicture(&window, "external_api_information.png");
        wxUIActionSimulator sim;
        // Aims 5 pixels inside the button's corner; the click ends the modal loop with IDOK.
        sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(5, 5));
        sim.MouseClick();
        PumpWxEvents(300);
      },
      [&] { return RunExternalApiDialog(dialog, nullptr); }, &result);
  EXPECT_EQ(result, pellora::ui::IDOK);
  // Empties the singleton's list so no seeded record is left for later tests.
  db->m_externalApis.clear();
}

}  // namespace
