// Every label, button, check box, radio and choice of the main window and of
// the works dialogs, in English and in Korean: its text, measured in the
// control's own font, fits the control (or, where the dialog's template
// fixes the size and even the smallest font cannot fit it, the control
// carries the whole text as its tooltip).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <sstream>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "dialogs/core/SettingDlg.h"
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
  std::vector<std::string> unfit;
  CollectUnfit(frame, Language() + " main window", &unfit);
  EXPECT_TRUE(unfit.empty()) << Joined(unfit);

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
  std::vector<std::string> unfit;
  {
    WorkManagerDlg dlg;
    workstest::DriveModal([&] { return RunWorkManagerDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
      CollectUnfit(dialog, Language() + " works manager", &unfit);
      workstest::WritePicture(dialog, "labels_fit_work_manager_" + Language() + ".png");
      workstest::ClickButton(dialog, pellora::ui::IDCANCEL);
    });
  }
  {
    WorkSetDlg dlg;
    workstest::DriveModal([&] { return RunWorkSetDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
      CollectUnfit(dialog, Language() + " work editor", &unfit);
      workstest::WritePicture(dialog, "labels_fit_work_editor_" + Language() + ".png");
      workstest::ClickButton(dialog, pellora::ui::IDCANCEL);
    });
  }
  EXPECT_TRUE(unfit.empty()) << Joined(unfit);
}

// The dialogs of signing in, the settings and the apps pane.
TEST_P(LabelsFitGuiTest, TheShellAndProjectDialogsTextsFit) {
  std::vector<std::string> unfit;
  auto look = [&](const std::string& name) {
    return [&, name](wxWindow* dialog) {
      CollectUnfit(dialog, Language() + " " + name, &unfit);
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
  EXPECT_TRUE(unfit.empty()) << Joined(unfit);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelsFitGuiTest, ::testing::Values(kLanguageEnglish, kLanguageKorean));

}  // namespace
