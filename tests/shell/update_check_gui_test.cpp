// The update check as the user meets it at start: the progress dialog, then
// the message that the designer is being updated, answered with Enter; the
// main window never shows and the updater is started.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/shell/app_support.h"
#include "tests/shell/gtk_window_support.h"

namespace {

class UpdateCheckGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_shell_gui";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

}  // namespace

TEST_F(UpdateCheckGuiTest, TheUserIsToldAndTheUpdaterTakesOver) {
  AppRunFolders folders;
  OwnStandIn service(MakeOutdatedInstall(folders.program));
  ASSERT_GT(service.apiPort, 0);

  WxUserInterface ui;
  pellora::ui::SetUserInterface(&ui);
  StandInHost host(service);
  CVerraneApp app;
  folders.Prepare(app);
  app.SetHost(&host);

  const std::string shot = std::string(PELLORA_BUILD_DIR) + "/tests/shell/update_message.png";
  std::filesystem::remove(shot);
  std::string seenText;
  bool saved = false;
  int ticks = 0;
  wxTimer poll;
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    GtkWidget* dialog = ShownMessageDialog();
    if (!dialog) return;
    if (seenText.empty()) {
      seenText = DialogText(dialog);
      saved = SaveWindowShot(dialog, shot);
      // The user presses Enter over the dialog.
      GdkWindow* window = gtk_widget_get_window(dialog);
      int x = 0, y = 0;
      gdk_window_get_origin(window, &x, &y);
      wxUIActionSimulator user;
      user.MouseMove(x + gdk_window_get_width(window) / 2, y + gdk_window_get_height(window) / 2);
      user.Char(WXK_RETURN);
    } else if (++ticks > 100) {
      // Enter went elsewhere: answer it so the test ends (and fails below).
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
      ticks = -100000;
    }
  });
  poll.Start(30);
  EXPECT_FALSE(app.InitInstance({L"#SKOGV#"}));
  poll.Stop();
  EXPECT_GE(ticks, 0) << "Enter did not answer the message";
  EXPECT_TRUE(app.EndedOnPurpose());
  EXPECT_EQ(host.shown, 0);
  EXPECT_EQ(seenText, pellora::codepage::WideToUtf8(LoadLangString(8116)));
  EXPECT_TRUE(saved) << shot;
  EndFailedStart(app, host);
  pellora::ui::SetUserInterface(nullptr);

  const std::string args = WaitForUpdaterArgs(folders.program);
  EXPECT_NE(args.find("-FILEreadme.dat,\n"), std::string::npos) << args;
}
