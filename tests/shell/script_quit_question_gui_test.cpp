// The script editor's quit question in the program's own message box under
// a display: Esc typed into the user script asks whether to quit, and a
// Return as the question comes up answers Cancel: the editor stays open
// with what was typed, and its Save then returns it. A picture of the
// question is written to the build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "appbase/LangString.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/ShownMessageBox.h"
#include "tests/support/WindowManagerSession.h"
#include "tests/support/WxTestApp.h"
#include "works/ShowScriptDlg.h"
#include "works/gui/ShowScriptDialog.h"

namespace {

// The program's user interface, keeping what each box was asked with and
// answered.
struct AnswerKeepingUi : WxUserInterface {
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override {
    texts.push_back(text);
    styles.push_back(style);
    const int answer = WxUserInterface::MessageBox(text, caption, style);
    answers.push_back(answer);
    return answer;
  }
  std::vector<std::wstring> texts;
  std::vector<UINT> styles;
  std::vector<int> answers;
};

// The shown modal dialog of that id, or null.
wxDialog* ShownDialog(int id) {
  for (wxWindow* w : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(w);
    if (dialog && dialog->GetId() == id && dialog->IsShown() && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

class ScriptQuitQuestionGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_shell_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    frame = new wxFrame(nullptr, wxID_ANY, wxS("Works"), wxPoint(0, 0), wxSize(300, 200));
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    PumpWxEvents(200);
  }
  void TearDown() override {
    pellora::ui::SetUserInterface(nullptr);
    frame->Destroy();
    PumpWxEvents(50);
  }
  wxFrame* frame = nullptr;
  wxUIActionSimulator sim;
};

TEST_F(ScriptQuitQuestionGuiTest, AReturnOnTheQuitQuestionKeepsTheEditorAndTheScript) {
  WindowManagerSession manager([] { PumpWxEvents(20); });
  ASSERT_TRUE(manager.IsRunning()) << "keys need a window manager to give the focus";
  AnswerKeepingUi ui;
  pellora::ui::SetUserInterface(&ui);
  ShowScriptDlg dlg;
  dlg.m_strSystemScript = L"function onLoad() {}";
  dlg.m_strUserScript = L"var typed = 1;";

  // From the editor's own loop: Esc once it holds the keyboard; inside the
  // question's loop, its picture and a Return; then Save once the question
  // is gone. Whatever never comes is closed unanswered.
  enum class Step { kEsc, kReturn, kSave, kDone } step = Step::kEsc;
  bool pictured = false, openAfterReturn = false, closedUnanswered = false;
  const auto start = std::chrono::steady_clock::now();
  wxTimer watch;
  watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* editor = ShownDialog(ShowScriptDlg::IDD);
    GtkWidget* box = ShownMessageBox();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
      closedUnanswered = true;
      if (box) gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
      else if (editor) editor->EndModal(pellora::ui::IDCANCEL);
      return;
    }
    switch (step) {
      case Step::kEsc: {
        auto* user = editor ? dynamic_cast<wxTextCtrl*>(editor->FindWindow(ShowScriptDlg::IDC_USER)) : nullptr;
        if (!user || !editor->IsActive()) return;
        user->SetFocus();
        PumpWxEvents(200);
        sim.Char(WXK_ESCAPE);
        step = Step::kReturn;
        return;
      }
      case Step::kReturn:
        if (!box || !gtk_window_is_active(GTK_WINDOW(box))) return;
        PumpWxEvents(200);  // drawn
        pictured = SaveWindowPicture(box, std::string(PELLORA_BUILD_DIR) + "/script_quit_question_return.png");
        sim.Char(WXK_RETURN);
        step = Step::kSave;
        return;
      case Step::kSave: {
        if (box || ui.answers.empty()) return;
        openAfterReturn = editor != nullptr;
        step = Step::kDone;
        if (!editor) return;
        wxCommandEvent save(wxEVT_BUTTON, pellora::ui::IDOK);
        save.SetEventObject(editor->FindWindow(pellora::ui::IDOK));
        editor->FindWindow(pellora::ui::IDOK)->GetEventHandler()->ProcessEvent(save);
        return;
      }
      case Step::kDone: return;
    }
  });
  watch.Start(100);
  const int result = RunShowScriptDialog(dlg, frame);
  watch.Stop();

  EXPECT_FALSE(closedUnanswered) << "the editor or its question never had the keyboard";
  ASSERT_EQ(ui.answers.size(), 1u) << "one question";
  EXPECT_EQ(ui.texts[0], LoadLangString(8115));
  EXPECT_EQ(ui.styles[0] & pellora::ui::MB_DEFBUTTON2, pellora::ui::MB_DEFBUTTON2);
  EXPECT_EQ(ui.answers[0], pellora::ui::IDCANCEL) << "Return answers Cancel";
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(openAfterReturn) << "the editor stays open";
  EXPECT_EQ(result, pellora::ui::IDOK);
  EXPECT_EQ(dlg.GetUserScript(), L"var typed = 1;");
}

}  // namespace
