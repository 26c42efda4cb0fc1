// The settings dialog's real window: a theme and the black skin clicked
// with the mouse take effect at once, and the window manager's close puts
// back the look and the skin of the start.
#include <wx/choice.h>
#include <wx/radiobut.h>

#include "appbase/AppGlobals.h"
#include "dialogs/gui/SettingDialog.h"
#include "platform/ui.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/dialogs/DialogGuiTest.h"

namespace {

// Adds nothing to DialogGuiTest, which supplies the frame, WhileModal, Click and SavePicture used
// below.
class SettingDialogGuiTest : public DialogGuiTest {};

TEST_F(SettingDialogGuiTest, ClosedByTheWindowManagerItRestoresTheLookAndTheSkin) {
  FakeCanvas canvas(1, 1);
  canvas.Activate();
  // The skin starts at 0 so that clicking black is a change and the final check can show that
  // closing put 0 back.
  g_nDeviceSkin = 0;
  std::vector<int> looks;
  // Every look the dialog asks for is recorded in order; 215 is the look at start, which is why
  // the blue radio is expected to be checked.
  SettingDlg dlg([&](UINT look) { looks.push_back(static_cast<int>(look)); }, 215);
  wxWindow* dialog = nullptr;
  int result = 0;

  // The dialog runs modally while the steps run one after another, each returning true once it is
  // done; the count of steps that ran must reach 3, otherwise a step never finished.
  const size_t ran = WhileModal([&] { result = RunSettingDialog(dlg, frame); },
                                {[&] {
                                   // This step repeats until a window with the dialog's ID exists
                                   // and is shown, and it keeps that window for the later steps.
                                   dialog = wxWindow::FindWindowById(SettingDlg::IDD);
                                   return dialog && dialog->IsShown();
                                 },
                                 [&] {
                                   auto* blue = dynamic_cast<wxRadioButton*>(dialog->FindWindow(SettingDlg::IDC_THEME_BLUE));
                                   EXPECT_TRUE(blue && blue->GetValue()) << "the current look";
                                   auto* languages = dynamic_cast<wxChoice*>(dialog->FindWindow(SettingDlg::IDC_LANGUAGE));
                                   EXPECT_TRUE(languages && languages->GetCount() == 2);
                                   Click(dialog->FindWindow(SettingDlg::IDC_THEME_AQUA));
                                   Click(dialog->FindWindow(SettingDlg::IDC_SKIN_BLACK));
                                   return true;
                                 },
                                 [&] {
                                   // Only 218 is recorded while the dialog is still open: the aqua
                                   // click applied its look at once, and nothing was restored yet.
                                   EXPECT_EQ(looks, std::vector<int>{218}) << "the theme at once";
                                   EXPECT_EQ(g_nDeviceSkin, 1) << "the skin at once";
                                   EXPECT_GE(canvas.invalidates, 1);
                                   EXPECT_TRUE(SavePicture(dialog, "setting_dialog.png"));
                                   // As the window manager's close box does.
                                   gtk_window_close(GTK_WINDOW(dialog->GetHandle()));
                                   return true;
                                 }});
  // After the close, 215 follows 218 in the recorded looks: the start look was applied again.
  // m_nLook still holds 218, so the dialog keeps the last choice even though cancelling undid it
  // on screen.
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(looks, (std::vector<int>{218, 215}));
  EXPECT_EQ(g_nDeviceSkin, 0);
  EXPECT_EQ(dlg.m_nLook, 218);
}

}  // namespace
