// The script viewer's real window: Tab typed into the user script stays
// there and keeps the focus, Esc asks and Cancel keeps the edit, the Close
// button never asks; the variable manager opens on Global.
#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "appbase/LangString.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/WxTestApp.h"
#include "tests/works/works_gui_helpers.h"
#include "works/ShowScriptDlg.h"
#include "works/VariableManagerDlg.h"
#include "works/gui/ShowScriptDialog.h"
#include "works/gui/VariableManagerDialog.h"

namespace {

using namespace workstest;

// Starts the wx test application once for the suite and cleans it up after its last test. ui
// records each message box shown and answers it from its queued answers.
class ShowScriptDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_works_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  RecordingUi ui;
};

TEST_F(ShowScriptDialogGuiTest, TabStaysInTheUserScriptAndOnlyEscAsks) {
  ShowScriptDlg dlg;
  dlg.m_strSystemScript = L"function onLoad() {}";
  dlg.m_strUserScript = L"ab";
  // DriveModal runs the modal dialog and hands its window to the lambda, which drives it. The
  // dialog's end code comes back as result.
  const int result = DriveModal([&] { return RunShowScriptDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    auto* user = dynamic_cast<wxTextCtrl*>(Control(dialog, ShowScriptDlg::IDC_USER));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetValue(), "ab");
    EXPECT_EQ(dynamic_cast<wxTopLevelWindow*>(dialog)->GetTitle(), "Edit Script") << "one line in the title bar";
    // The caret sits between "a" and "b", so the simulated Tab must turn "ab" into "a\tb". Pump
    // lets the queued key events reach the control.
    user->SetFocus();
    user->SetSelection(1, 1);
    Pump(100);
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB);
    Pump(200);
    EXPECT_EQ(user->GetValue(), "a\tb");
    EXPECT_EQ(wxWindow::FindFocus(), user) << "Tab does not move the focus";
    EXPECT_TRUE(WritePicture(dialog, "show_script_dialog.png"));

    // Esc asks; Cancel keeps the dialog and the text.
    ui.answers.push_back(pellora::ui::IDCANCEL);
    sim.Char(WXK_ESCAPE);
    Pump(200);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(8115));
    EXPECT_TRUE(dialog->IsShown());
    // Only OK closes it here. The box count still being one afterwards shows that OK asked
    // nothing.
    ClickButton(dialog, pellora::ui::IDOK);
  });
  EXPECT_EQ(result, pellora::ui::IDOK);
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(dlg.GetUserScript(), L"a\tb");

  // A fresh dialog with the box list emptied, so the check below sees only what the Close button
  // does.
  ShowScriptDlg closed;
  ui.boxes.clear();
  EXPECT_EQ(DriveModal([&] { return RunShowScriptDialog(closed, nullptr); },
                       [&](wxWindow* dialog) { ClickButton(dialog, pellora::ui::IDCANCEL); }),
            pellora::ui::IDCANCEL);
  EXPECT_TRUE(ui.boxes.empty()) << "the Close button never asks";
}

TEST_F(ShowScriptDialogGuiTest, VariableManagerOpensOnGlobal) {
  VariableManagerDlg dlg;
  const int result = DriveModal([&] { return RunVariableManagerDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    EXPECT_EQ(dialog->GetId(), VariableManagerDlg::IDD);
    auto* global = dynamic_cast<wxRadioButton*>(Control(dialog, VariableManagerDlg::IDC_GLOBAL));
    ASSERT_NE(global, nullptr);
    // The Global radio button must already be checked when the dialog first opens.
    EXPECT_TRUE(global->GetValue());
    EXPECT_TRUE(WritePicture(dialog, "variable_manager_dialog.png"));
    ClickButton(dialog, pellora::ui::IDOK);
  });
  EXPECT_EQ(result, pellora::ui::IDOK);
}

}  // namespace
