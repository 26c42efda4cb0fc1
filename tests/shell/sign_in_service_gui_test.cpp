// The sign-in dialog, the first-run guide and the about box as the user
// meets them, against the stand-in's API and web pages: texts and controls,
// Enter and Cancel; the dimmed backdrop with the guide page, its new-app
// link and Esc; the about box closed with Enter.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "panes/gui/WebBrowser.h"
#include "platform/codepage.h"
#include "platform/fileversion.h"
#include "platform/process.h"
#include "platform/net.h"
#include "server/DBErrorCode.h"
#include "server/DBErrorMessages.h"
#include "server/DBManager.h"
#include "shell/core/FirstRunGuide.h"
#include "shell/core/LoginDlg.h"
#include "shell/gui/AboutBox.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"
#include "tests/server/ScriptedPeer.h"
#include "tests/shell/gtk_window_support.h"
#include "tests/shell/service_gui_support.h"

namespace {

// Drives the real modal dialogs from a Driver timer against the running service, whose ports are
// read from the build folder. Settings live in a temporary home, and each test's data goes to its
// own temporary folder.
class SignInGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps any value already set in the environment, so a run can still
    // choose its own setting.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    StartWxTestApp("test_shell_service_gui");
  }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    TempSettingsTest::SetUp();
    apiPort = ReadPort("api_port");
    webPort = ReadPort("web_port");
    // Only the API port is required; a missing or unreadable port file gives 0 and stops the test
    // here.
    ASSERT_GT(apiPort, 0) << "the stand-in service is not running";
    g_strApiHost = L"127.0.0.1";
    g_nApiPort = apiPort;
    g_strWebHost = L"127.0.0.1";
    g_nWebPort = webPort;
    g_bDevServer = 0;
    // Closing before each test means no sign-in from an earlier test carries into this one.
    g_pDBManager->Close();
    g_pDBManager->SetPausesEnabled(false);
    g_pDBManager->SetDataFolder(data.path());
    // Message boxes go through the wx user interface; TearDown clears it again before the manager
    // is closed.
    pellora::ui::SetUserInterface(&ui);
  }
  void TearDown() override {
    pellora::ui::SetUserInterface(nullptr);
    g_pDBManager->Close();
  }

  int apiPort = 0, webPort = 0;
  TempFolder data;
  WxUserInterface ui;
  wxUIActionSimulator sim;
};

// The id and a password are planted in the settings. The dialog must show the id and leave the
// password field empty, so the password is typed by hand before Return.
TEST_F(SignInGuiTest, TheDialogShowsItsTextsAndEnterSignsIn) {
  WriteSettingText(kSettingId, L"demo");
  WriteSettingText(kSettingPassword, L"planted");
  bool checked = false;
  int phase = 0;
  Driver driver(
      [&] {
        const SignInFields shown = ShownSignInDialog();
        // Returning false keeps the timer ticking until the sign-in dialog is shown.
        if (!shown.dialog) return false;
        wxDialog* dialog = shown.dialog;
        wxTextCtrl* id = shown.id;
        wxTextCtrl* password = shown.password;
        // A dialog without its two fields ends the driver at once, leaving checked false so the
        // test fails.
        if (!id || !password) return true;
        if (phase == 0) {
          EXPECT_EQ(dialog->GetTitle(), wxString(LoadLangString(2004)));
          EXPECT_EQ(dialog->FindWindow(CLoginDlg::IDC_ID_LABEL)->GetLabel(), wxString(LoadLangString(7001)));
          EXPECT_EQ(dialog->FindWindow(CLoginDlg::IDC_PASSWORD_LABEL)->GetLabel(), wxString(LoadLangString(7002)));
          EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), wxString(LoadLangString(7003)));
          EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), wxString(LoadLangString(7004)));
          EXPECT_EQ(dialog->FindWindow(CLoginDlg::IDC_JOIN)->GetLabel(), wxString(LoadLangString(7612)));
          EXPECT_EQ(id->GetValue(), "demo");
          // The planted password is never filled in, even though the setting holds one.
          EXPECT_EQ(password->GetValue(), "");
          EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
          password->SetFocus();
          sim.Text("demo");
          phase = 1;
          return false;
        }
        if (phase == 1) {
          // Simulated keys arrive through the event loop, so the step waits on later ticks until
          // the field really holds the typed text.
          if (password->GetValue() != "demo") return false;
          checked = true;
          EXPECT_TRUE(SaveScreenPicture(dialog, PicturePath("sign_in_dialog.png")));
          sim.Char(WXK_RETURN);
          phase = 2;
        }
        // True only once Return was sent, which ends the driver; phase 1 ticks before the text
        // lands return false.
        return phase == 2;
      },
      20000);
  CLoginDlg dialog;
  // DoModal runs its own loop, and the driver's timer fires inside it; Return on the filled dialog
  // signs in and ends it with IDOK.
  EXPECT_EQ(dialog.DoModal(), pellora::ui::IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(checked);
  EXPECT_EQ(g_pDBManager->m_bLoggedIn, 1);
}

// A service that is gone or never answers: Enter in the dialog brings one
// message, the one every job shows for that failure, within the short
// deadlines set here; after it the dialog is still open with the id as typed.
TEST_F(SignInGuiTest, ADeadOrSilentServiceIsToldOnceAndTheDialogStaysOpen) {
  // The default timeouts are shortened for both cases and put back after the loop.
  const pellora::net::Timeouts saved = pellora::net::GetDefaultTimeouts();
  pellora::net::SetDefaultTimeouts(ShortDeadlines());
  struct Case {
    const char* name;
    bool silentPeer;
    int code;
  };
  // A closed port must give the connect error and a peer that accepts but never answers must give
  // the empty-reply error, each with the same message every job shows for that code.
  const Case cases[] = {{"closed_port", false, DB_CONNECT_ERROR}, {"silent_peer", true, DB_EMPTY_REPLY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ScriptedPeer> peer;
    if (c.silentPeer) peer = std::make_unique<ScriptedPeer>(ScriptedPeer::Silent());
    // With no peer, the port comes from ClosedPort(); either way it must be positive before the
    // dialog opens.
    g_nApiPort = peer ? peer->port() : ClosedPort();
    ASSERT_GT(g_nApiPort, 0);
    WriteSettingText(kSettingId, L"tester");
    // Each tick is 100 ms: waitTicks over 100 is about ten seconds without a message, and
    // quietTicks over 10 is about a second of quiet after it.
    int phase = 0, messages = 0, quietTicks = 0, waitTicks = 0;
    std::string messageText;
    double seconds = 0;
    std::chrono::steady_clock::time_point pressed;
    bool stillOpen = false;
    wxString idAfter;
    Driver driver(
        [&] {
          // The message box is looked for before the dialog, because the dialog stays shown
          // beneath it. A box seen before Return was pressed (phase 2) is not counted.
          if (GtkWidget* box = ShownMessageDialog()) {
            if (phase != 2) return false;
            ++messages;
            // The time runs from the Return press to the first tick that sees the box, so it can
            // be up to one tick late.
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
            messageText = DialogText(box);
            EXPECT_TRUE(SaveWindowShot(box, PicturePath((std::string("sign_in_") + c.name + "_message.png").c_str())));
            GdkWindow* window = gtk_widget_get_window(box);
            int x = 0, y = 0;
            gdk_window_get_origin(window, &x, &y);
            sim.MouseMove(x + gdk_window_get_width(window) / 2, y + gdk_window_get_height(window) / 2);
            sim.Char(WXK_RETURN);
            phase = 3;
            return false;
          }
          const SignInFields shown = ShownSignInDialog();
          if (!shown.dialog || !shown.id || !shown.password) return false;
          // Phases: 0 types the password, 1 waits for it and presses Return, 2 waits for the
          // message, 3 waits a second after answering it.
          if (phase == 0) {
            shown.password->SetFocus();
            sim.Text("pw");
            phase = 1;
          } else if (phase == 1 && shown.password->GetValue() == "pw") {
            pressed = std::chrono::steady_clock::now();
            sim.Char(WXK_RETURN);
            phase = 2;
          } else if (phase == 2 && ++waitTicks > 100) {
            ADD_FAILURE() << "no message within ten seconds";
            return true;
          } else if (phase == 3 && ++quietTicks > 10) {
            // A second of quiet: no second message, and the dialog is still there.
            stillOpen = shown.dialog->IsShown();
            idAfter = shown.id->GetValue();
            EXPECT_TRUE(SaveScreenPicture(shown.dialog, PicturePath((std::string("sign_in_") + c.name + ".png").c_str())));
            // Cancel ends DoModal with IDCANCEL, which the check below expects; the driver ends in
            // the same tick.
            ClickButton(sim, shown.dialog->FindWindow(wxID_CANCEL));
            return true;
          }
          return false;
        },
        30000);
    CLoginDlg dialog;
    EXPECT_EQ(dialog.DoModal(), pellora::ui::IDCANCEL);
    // A message box left open by a failed step must not hold the next case.
    if (GtkWidget* box = ShownMessageDialog()) gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(messages, 1);
    // DialogText gives UTF-8, so the expected wide message is converted before comparing.
    EXPECT_EQ(messageText, pellora::codepage::WideToUtf8(FormatDBErrorMessage(c.code)));
    EXPECT_LT(seconds, 3.0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(idAfter, "tester");
    EXPECT_EQ(g_pDBManager->m_bLoggedIn, 0);
  }
  pellora::net::SetDefaultTimeouts(saved);
}

// Text typed into the id field does not matter: the Cancel click must end the dialog with IDCANCEL
// and leave nobody signed in.
TEST_F(SignInGuiTest, CancelLeavesTheDesignerSignedOut) {
  Driver driver(
      [&] {
        wxDialog* dialog = ShownDialogWith(CLoginDlg::IDC_PASSWORD);
        if (!dialog) return false;
        dialog->FindWindow(CLoginDlg::IDC_ID)->SetFocus();
        sim.Text("demo");
        ClickButton(sim, dialog->FindWindow(wxID_CANCEL));
        return true;
      },
      20000);
  CLoginDlg dialog;
  EXPECT_EQ(dialog.DoModal(), pellora::ui::IDCANCEL);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(g_pDBManager->m_bLoggedIn, 0);
}

// The guide page once it has loaded, and its web view.
wxWebView* LoadedGuide(wxDialog** guide) {
  *guide = ShownDialogWith(InformationDlg::IDC_BROWSER);
  // Returns null on each tick until the guide dialog, its browser and web view exist, the view is
  // idle, and it shows the first guide step.
  if (!*guide) return nullptr;
  auto* browser = dynamic_cast<CWebBrowser*>((*guide)->FindWindow(InformationDlg::IDC_BROWSER));
  wxWebView* view = browser ? browser->GetWebView() : nullptr;
  if (!view || view->IsBusy() || !view->GetCurrentURL().Contains("resource_guide_step1.do")) return nullptr;
  // The page itself is there once its links are.
  wxString links;
  // An idle view can still hold an empty document. Counting exactly three links under /resource/
  // confirms the page content itself has arrived; a failed script also returns null.
  if (!view->RunScript("document.querySelectorAll('a[href*=\"/resource/\"]').length", &links) || links != "3")
    return nullptr;
  return view;
}

// The backdrop dialog opens the guide over itself. Following the new-app link in the page must
// close both and leave the backdrop's choice as the new app.
TEST_F(SignInGuiTest, TheGuideOverTheBackdropFollowsItsNewAppLink) {
  bool clicked = false;
  wxWindow* backdropSeen = nullptr;
  Driver driver(
      [&] {
        wxDialog* guide = nullptr;
        wxWebView* view = LoadedGuide(&guide);
        if (!view) return false;
        // The guide's parent is taken as the backdrop, so the picture shows the dimmed screen
        // behind the guide; if there is no parent, the guide alone is pictured.
        backdropSeen = guide->GetParent();
        // Let the page draw before its picture.
        wxMilliSleep(300);
        wxYield();
        EXPECT_TRUE(SaveScreenPicture(backdropSeen ? backdropSeen : guide, PicturePath("first_run_guide.png")));
        // The click runs after RunScript has returned: the guide ends from
        // the navigation, outside the script's own loop.
        view->RunScript(
            "setTimeout(function(){document.querySelector('a[href*=\"new_app_start\"]').click();}, 50);");
        clicked = true;
        return true;
      },
      30000);
  TransparentDlg backdrop;
  // The backdrop ends with IDOK whatever was chosen; the choice is read from m_nChoice instead.
  EXPECT_EQ(backdrop.DoModal(), pellora::ui::IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(clicked);
  EXPECT_EQ(backdrop.m_nChoice, GUIDE_CHOICE_NEW_APP);
  // The backdrop records a screen size, which must be positive under the display.
  EXPECT_GT(backdrop.m_nScreenWidth, 0);
  EXPECT_GT(backdrop.m_nScreenHeight, 0);
  ASSERT_NE(backdropSeen, nullptr);
}

TEST_F(SignInGuiTest, EscLeavesTheGuideAndTheBackdropChoosingNothing) {
  Driver driver(
      [&] {
        wxDialog* guide = nullptr;
        // Return is sent first and must not close the guide. If it did, the driver stops without
        // Esc, and the choice check below still requires that nothing was chosen.
        if (!LoadedGuide(&guide)) return false;
        // Enter does nothing.
        sim.Char(WXK_RETURN);
        wxYield();
        if (!guide->IsShown()) return true;
        sim.Char(WXK_ESCAPE);
        return true;
      },
      30000);
  TransparentDlg backdrop;
  // Even Esc ends the backdrop with IDOK; only m_nChoice tells that nothing was picked.
  EXPECT_EQ(backdrop.DoModal(), pellora::ui::IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(backdrop.m_nChoice, GUIDE_CHOICE_NONE);
}

// The version is read from the running executable's own product version, so the about box must
// show exactly that.
TEST_F(SignInGuiTest, TheAboutBoxShowsTheProductAndItsVersion) {
  const std::wstring version =
      GetFileProductVersion(pellora::codepage::Utf8ToWide(pellora::process::ExecutablePath()));
  bool seen = false;
  Driver driver(
      [&] {
        wxDialog* about = ShownDialogWith(wxID_OK);
        // The about box is told apart from other dialogs with an OK button by its id, 100.
        if (!about || about->GetId() != 100) return false;
        std::wstring texts;
        for (wxWindow* child : about->GetChildren())
          if (dynamic_cast<wxStaticText*>(child)) texts += child->GetLabel().ToStdWstring() + L"\n";
        EXPECT_EQ(texts, LoadLangString(7068) + L"\nVersion " + version + L"\n");
        EXPECT_TRUE(SaveScreenPicture(about, PicturePath("about_box.png")));
        seen = true;
        sim.Char(WXK_RETURN);
        return true;
      },
      20000);
  // ShowAboutBox blocks in its modal loop until the Return sent by the driver closes it.
  ShowAboutBox(nullptr);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(seen);
}

}  // namespace
