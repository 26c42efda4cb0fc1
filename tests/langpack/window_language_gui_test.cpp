// The texts a user meets in the windows, read back from the controls: in an
// English session no Korean shows anywhere (a language's own name in the
// language list aside), and in a Korean session the same windows show their
// Korean texts.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/core/SettingDlg.h"
#include "dialogs/gui/ExternalApiDlgWx.h"
#include "dialogs/gui/SettingDialog.h"
#include "panes/core/ProjectDialogs.h"
#include "panes/gui/ProjectDialogsWx.h"
#include "shell/core/LoginDlg.h"
#include "shell/gui/LoginDialogWx.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/langpack/pack_folder_support.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"
#include "tests/works/works_gui_helpers.h"
#include "works/WorkManagerDlg.h"
#include "works/WorkSetDlg.h"
#include "works/gui/WorkManagerDialog.h"
#include "works/gui/WorkSetDialog.h"

namespace {

// True when any character falls in one of three Unicode Hangul blocks: Jamo (U+1100–11FF),
// Compatibility Jamo (U+3130–318F) or the precomposed syllables (U+AC00–D7AF). For example, L"API
// 주소" is caught by its syllables, while L"API IP" is not.
bool HasHangul(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
  });
}

// Every text the window and its shown children show as labels, titles and
// list items (typed values are the user's, not the program's).
void CollectTexts(wxWindow* window, std::vector<std::wstring>* texts) {
  // A hidden window returns before its children are visited, so nothing inside a hidden panel
  // counts as shown text.
  if (!window->IsShown()) return;
  auto add = [&](const wxString& text) {
    if (!text.empty()) texts->push_back(text.ToStdWstring());
  };
  // A top-level window adds its title and is then still checked against the control types and
  // walked for children.
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) add(top->GetTitle());
  // The label branch and the two list branches exclude each other. Any other control adds nothing
  // of its own, but its children are still walked below.
  if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window) ||
      dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window) ||
      dynamic_cast<wxStaticBox*>(window)) {
    add(window->GetLabel());
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    for (const wxString& item : choice->GetStrings()) add(item);
  } else if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    for (const wxString& item : combo->GetStrings()) add(item);
  }
  for (wxWindow* child : window->GetChildren()) CollectTexts(child, texts);
}

// One window's name and the texts collected from it, in walk order. The name is what Find matches.
struct Seen {
  std::string window;
  std::vector<std::wstring> texts;
};

// Every TEST_P runs once per language index passed as the parameter. The wx application is started
// once per suite and cleaned up after it.
class WindowLanguageGuiTest : public TempSettingsTest, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_langpack_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    // A wx window needs an X display, so the test stops here before any window is made.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    // programFolder is built before SetUp runs, so a pack that could not be copied is reported
    // here with its source path.
    ASSERT_TRUE(programFolder.ready()) << HANPACK_FILE;
    pellora::ui::SetUserInterface(&ui);
    // Setting the global index before any window is created makes every window in the test use
    // that language. TearDown puts English back for the tests that follow.
    g_nLanguageIndex = GetParam();
  }
  void TearDown() override {
    pellora::ui::SetUserInterface(nullptr);
    g_nLanguageIndex = kLanguageEnglish;
  }
  bool Korean() const { return GetParam() == kLanguageKorean; }
  std::string Language() const { return Korean() ? "Korean" : "English"; }

  // Runs a dialog, reads its texts and a picture of it, and closes it.
  template <typename Run>
  void Look(const std::string& name, Run run) {
    // The name is captured by value for the callback. Ending with wxID_CANCEL closes the dialog
    // without accepting anything, which lets the run function return.
    workstest::DriveModal(run, [&, name](wxWindow* dialog) {
      Seen seen{name, {}};
      CollectTexts(dialog, &seen.texts);
      seens.push_back(seen);
      workstest::WritePicture(dialog, "window_language_" + name + "_" + Language() + ".png");
      if (auto* modal = dynamic_cast<wxDialog*>(dialog)) modal->EndModal(wxID_CANCEL);
    });
  }
  // Linear search that returns the first record with that name, or nullptr when none was
  // collected.
  const Seen* Find(const std::string& name) const {
    for (const Seen& seen : seens)
      if (seen.window == name) return &seen;
    return nullptr;
  }

  KoreanPackFolder programFolder;
  WxUserInterface ui;
  std::vector<Seen> seens;
};

TEST_P(WindowLanguageGuiTest, EveryWindowShowsTheSessionsLanguage) {
  {
    // The main frame is not modal, so its texts are read directly instead of through Look. It is
    // destroyed before the dialogs open.
    auto* frame = new PelloraMainFrame();
    ASSERT_TRUE(frame->CreateFrame());
    frame->SetSize(40, 40, 1400, 900);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    // Pumps up to 150 times until the frame reports itself on screen, then pumps once more before
    // its texts are read.
    for (int i = 0; i < 150 && !frame->IsShownOnScreen(); ++i) workstest::Pump(20);
    workstest::Pump(300);
    Seen seen{"main window", {}};
    CollectTexts(frame, &seen.texts);
    seens.push_back(seen);
    frame->Destroy();
    workstest::Pump(100);
  }
  {
    CLoginDlg dlg;
    Look("login", [&] { return RunLoginDialog(dlg, nullptr); });
  }
  {
    SettingDlg dlg([](UINT) {}, 215);
    Look("settings", [&] { return RunSettingDialog(dlg, nullptr); });
  }
  {
    CServiceNewDlg dlg;
    Look("new_app", [&] { return RunServiceNewDialog(nullptr, dlg); });
  }
  {
    CVersionNewDlg dlg(1, 0);
    Look("new_version", [&] { return RunVersionNewDialog(nullptr, dlg); });
  }
  {
    CScreenNewDlg dlg(1, 1, 1, 0, FALSE);
    Look("new_screen", [&] { return RunScreenNewDialog(nullptr, dlg); });
  }
  {
    CExternalApiDlg dlg;
    Look("external_api", [&] { return RunExternalApiDialog(dlg, nullptr); });
  }
  {
    WorkManagerDlg dlg;
    Look("works_manager", [&] { return RunWorkManagerDialog(dlg, nullptr); });
  }
  {
    WorkSetDlg dlg;
    Look("work_editor", [&] { return RunWorkSetDialog(dlg, nullptr); });
  }
  // One main window plus eight dialogs. A dialog whose callback never ran would leave its record
  // out and make the count short.
  ASSERT_EQ(seens.size(), 9u);
  for (const Seen& seen : seens) EXPECT_FALSE(seen.texts.empty()) << seen.window;

  // In the English session a Hangul text is allowed only when it equals the Korean language's own
  // name.
  if (!Korean()) {
    for (const Seen& seen : seens)
      for (const std::wstring& text : seen.texts)
        if (text != GetLanguageName(kLanguageKorean))
          EXPECT_FALSE(HasHangul(text)) << seen.window << ": \"" << wxString(text).utf8_str() << "\"";
  }
  const Seen* api = Find("external_api");
  ASSERT_NE(api, nullptr);
  // The seven labels differ by language. The English list is in another order, which does not
  // matter because each label is searched for anywhere among the texts.
  const std::vector<std::wstring> labels =
      Korean() ? std::vector<std::wstring>{L"API 주소", L"API 이름", L"API 설명", L"요청방식", L"파라미터타입",
                                           L"포트", L"파라미터"}
               : std::vector<std::wstring>{L"API Address",    L"API Description", L"API Name", L"Parameter Type",
                                           L"Request Method", L"Port",            L"Parameters"};
  for (const std::wstring& label : labels)
    EXPECT_NE(std::find(api->texts.begin(), api->texts.end(), label), api->texts.end())
        << wxString(label).utf8_str();
  // The seven are the dialog's own; the Korean session also keeps the
  // texts that are the same in both languages.
  for (const std::wstring& same : {L"API IP", L"URL", L"GET", L"POST"})
    EXPECT_NE(std::find(api->texts.begin(), api->texts.end(), same), api->texts.end()) << wxString(same).utf8_str();
}

// Instantiates the test twice; GetParam gives kLanguageEnglish in one run and kLanguageKorean in
// the other.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguageGuiTest, ::testing::Values(kLanguageEnglish, kLanguageKorean));

}  // namespace
