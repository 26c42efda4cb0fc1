// Every label, button, check box, radio and choice of the main window and of
// the works dialogs, in English and in Korean: its text, measured in the
// control's own font, fits the control (or, where the dialog's template
// fixes the size and even the smallest font cannot fit it, the control
// carries the whole text as its tooltip). In an English session no text of
// these windows is Korean (a language's own name in the language list
// aside), and both sessions show the External API dialog's own labels.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/core/SettingDlg.h"
#include "dialogs/gui/ExternalApiDlgWx.h"
#include "dialogs/gui/SettingDialog.h"
#include "panes/core/ProjectDialogs.h"
#include "panes/gui/ProjectDialogsWx.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/WxPropertyGrid.h"
#include "server/DBManager.h"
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

// The widest line of the text in the window's font.
int TextWidth(wxWindow* window, const wxString& text) {
  int widest = 0;
  for (const wxString& line : wxSplit(text, '\n', '\0')) {
    wxCoord width = 0;
    window->GetTextExtent(line, &width, nullptr);
    widest = std::max(widest, static_cast<int>(width));
  }
  return widest;
}

// Every shown text of the window and its children that is wider than its
// control leaves room for, unless the control shows it whole as a tooltip.
void CollectUnfit(wxWindow* window, const std::string& where, std::vector<std::string>* unfit) {
  if (!window->IsShown()) return;
  // mnemonics: shown as a label is, "&&" one ampersand and a lone "&" the
  // access key's mark; a choice's items are shown as they are.
  auto check = [&](const wxString& text, int room, bool mnemonics = true) {
    if (text.empty()) return;
    const int width = TextWidth(window, mnemonics ? wxControl::RemoveMnemonics(text) : text);
    wxToolTip* tip = window->GetToolTip();
    if (width > room && !(tip && tip->GetTip() == text)) {
      std::ostringstream line;
      line << where << ": \"" << text.utf8_str() << "\" " << width << " px in " << room << " px";
      unfit->push_back(line.str());
    }
  };
  const int width = window->GetSize().GetWidth();
  if (auto* label = dynamic_cast<wxStaticText*>(window)) {
    check(label->GetLabel(), width);
  } else if (auto* button = dynamic_cast<wxButton*>(window)) {
    check(button->GetLabel(), width - 12);
  } else if (dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window)) {
    check(window->GetLabel(), width - 20);
  } else if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
    // An icon list's labels, each in its own label rectangle.
    for (long item = 0; item < list->GetItemCount(); ++item) {
      wxRect label;
      if (!list->GetItemRect(item, label, wxLIST_RECT_LABEL)) continue;
      const wxString text = list->GetItemText(item);
      const int textWidth = TextWidth(list, text);
      if (textWidth > label.width)
        unfit->push_back(where + ": list item \"" + std::string(text.utf8_str()) + "\" " +
                         std::to_string(textWidth) + " px in " + std::to_string(label.width) + " px");
    }
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    for (const wxString& item : choice->GetStrings()) check(item, width - 36, false);
  }
  for (wxWindow* child : window->GetChildren()) CollectUnfit(child, where, unfit);
}

bool HasHangul(const wxString& text) {
  return std::any_of(text.begin(), text.end(), [](wxUniChar c) {
    const auto code = c.GetValue();
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F) ||
           (code >= 0xAC00 && code <= 0xD7AF);
  });
}

// Every text the window and its shown children show as labels, titles and
// list items (typed values are the user's, not the program's).
void CollectTexts(wxWindow* window, std::vector<wxString>* texts) {
  if (!window->IsShown()) return;
  auto add = [&](const wxString& text) {
    if (!text.empty()) texts->push_back(text);
  };
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) add(top->GetTitle());
  if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window) || dynamic_cast<wxCheckBox*>(window) ||
      dynamic_cast<wxRadioButton*>(window) || dynamic_cast<wxStaticBox*>(window)) {
    add(window->GetLabel());
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    for (const wxString& item : choice->GetStrings()) add(item);
  } else if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    for (const wxString& item : combo->GetStrings()) add(item);
  } else if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
    for (long item = 0; item < list->GetItemCount(); ++item) add(list->GetItemText(item));
  }
  for (wxWindow* child : window->GetChildren()) CollectTexts(child, texts);
}

// The window's texts in Korean, each with where it was seen.
void CollectKorean(wxWindow* window, const std::string& where, std::vector<std::string>* korean) {
  std::vector<wxString> texts;
  CollectTexts(window, &texts);
  for (const wxString& text : texts)
    if (HasHangul(text) && text != wxString(GetLanguageName(kLanguageKorean)))
      korean->push_back(where + ": \"" + std::string(text.utf8_str()) + "\"");
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class LabelsFitGuiTest : public TempSettingsTest, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_langpack_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    ASSERT_TRUE(programFolder.ready()) << HANPACK_FILE;
    pellora::ui::SetUserInterface(&ui);
    g_nLanguageIndex = GetParam();
    const CDBManager* db = CDBManager::GetInstance();
    ASSERT_NE(db, nullptr);
  }
  void TearDown() override {
    if (frame) {
      frame->Destroy();
      workstest::Pump(100);
    }
    pellora::ui::SetUserInterface(nullptr);
    g_nLanguageIndex = kLanguageEnglish;
  }
  std::string Language() const { return GetParam() == kLanguageKorean ? "Korean" : "English"; }
  // The window's texts that do not fit, and in an English session those in
  // Korean.
  void Inspect(wxWindow* window, const std::string& name) {
    CollectUnfit(window, Language() + " " + name, &unfit);
    if (GetParam() == kLanguageEnglish) CollectKorean(window, name, &korean);
  }
  void ExpectSound() const {
    EXPECT_TRUE(unfit.empty()) << Joined(unfit);
    EXPECT_TRUE(korean.empty()) << Joined(korean);
  }
  std::vector<std::string> unfit, korean;

  KoreanPackFolder programFolder;
  WxUserInterface ui;
  PelloraMainFrame* frame = nullptr;
};

TEST_P(LabelsFitGuiTest, TheMainWindowsTextsFit) {
  frame = new PelloraMainFrame();
  ASSERT_TRUE(frame->CreateFrame());
  frame->SetSize(40, 40, 1400, 900);
  frame->Show();
  wxTheApp->SetTopWindow(frame);
  for (int i = 0; i < 150 && !frame->IsShownOnScreen(); ++i) workstest::Pump(20);
  workstest::Pump(300);
  Inspect(frame, "main window");
  ExpectSound();

  // The properties grid's names fit their column.
  auto* pane = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES));
  wxPropertyGrid* grid = pane->GetGridWindow()->GetGrid();
  const int column = grid->GetSplitterPosition();
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
    if ((*it)->IsCategory()) continue;
    const int indent = grid->GetMarginWidth() + static_cast<int>((*it)->GetDepth() - 1) * grid->GetFontHeight();
    EXPECT_LE(indent + TextWidth(grid, (*it)->GetLabel()), column) << (*it)->GetLabel().utf8_str();
  }
}

TEST_P(LabelsFitGuiTest, TheWorksDialogsTextsFit) {
  {
    WorkManagerDlg dlg;
    workstest::DriveModal([&] { return RunWorkManagerDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
      Inspect(dialog, "works manager");
      workstest::WritePicture(dialog, "labels_fit_work_manager_" + Language() + ".png");
      workstest::ClickButton(dialog, pellora::ui::IDCANCEL);
    });
  }
  {
    WorkSetDlg dlg;
    workstest::DriveModal([&] { return RunWorkSetDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
      Inspect(dialog, "work editor");
      workstest::WritePicture(dialog, "labels_fit_work_editor_" + Language() + ".png");
      workstest::ClickButton(dialog, pellora::ui::IDCANCEL);
    });
  }
  ExpectSound();
}

// The dialogs of signing in, the settings and the apps pane.
TEST_P(LabelsFitGuiTest, TheShellAndProjectDialogsTextsFit) {
  auto look = [&](const std::string& name) {
    return [&, name](wxWindow* dialog) {
      Inspect(dialog, name);
      workstest::WritePicture(dialog, "labels_fit_" + name + "_" + Language() + ".png");
      if (auto* modal = dynamic_cast<wxDialog*>(dialog)) modal->EndModal(wxID_CANCEL);
    };
  };
  {
    CLoginDlg dlg;
    workstest::DriveModal([&] { return RunLoginDialog(dlg, nullptr); }, look("login"));
  }
  {
    SettingDlg dlg([](UINT) {}, 215);
    workstest::DriveModal([&] { return RunSettingDialog(dlg, nullptr); }, look("settings"));
  }
  {
    CServiceNewDlg dlg;
    workstest::DriveModal([&] { return RunServiceNewDialog(nullptr, dlg); }, look("new_app"));
  }
  {
    CVersionNewDlg dlg(1, 0);
    workstest::DriveModal([&] { return RunVersionNewDialog(nullptr, dlg); }, look("new_version"));
  }
  {
    CScreenNewDlg dlg(1, 1, 1, 0, FALSE);
    workstest::DriveModal([&] { return RunScreenNewDialog(nullptr, dlg); }, look("new_screen"));
  }
  {
    CExternalApiDlg dlg;
    std::vector<wxString> texts;
    workstest::DriveModal([&] { return RunExternalApiDialog(dlg, nullptr); },
                          [&](wxWindow* dialog) {
                            CollectTexts(dialog, &texts);
                            look("external_api")(dialog);
                          });
    const std::vector<std::wstring> labels =
        GetParam() == kLanguageKorean
            ? std::vector<std::wstring>{L"API 주소",     L"API 이름", L"API 설명", L"요청방식",
                                        L"파라미터타입", L"포트",     L"파라미터"}
            : std::vector<std::wstring>{L"API Address",    L"API Name", L"API Description", L"Request Method",
                                        L"Parameter Type", L"Port",     L"Parameters"};
    // The dialog's own seven, and the texts both languages share.
    for (const wchar_t* same : {L"API IP", L"URL", L"GET", L"POST"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), same), texts.end()) << wxString(same).utf8_str();
    for (const std::wstring& label : labels)
      EXPECT_NE(std::find(texts.begin(), texts.end(), wxString(label)), texts.end()) << wxString(label).utf8_str();
  }
  ExpectSound();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelsFitGuiTest, ::testing::Values(kLanguageEnglish, kLanguageKorean));

}  // namespace
