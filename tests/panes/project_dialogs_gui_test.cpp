// The creation dialogs' and the viewer page's real windows, driven with the
// mouse: the app dialog's Custom button opens the device list and takes the
// chosen phone's resolution, an empty name or version is refused with the
// dialog left open, and the viewer page closes with its button.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>

#include "appbase/LangString.h"
#include "panes/gui/ProjectDialogsWx.h"
#include "platform/ui.h"
#include "tests/dialogs/DialogGuiTest.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"

namespace {

class ProjectDialogsGuiTest : public DialogGuiTest {
 protected:
  // The shown dialog with that id, or null.
  static wxWindow* Shown(int id) {
    wxWindow* window = wxWindow::FindWindowById(id);
    return window && window->IsShown() ? window : nullptr;
  }
  // A real click at a point of the window's client area, handled once the
  // step is over (the click opens a dialog of its own).
  void ClickAt(wxWindow* window, int x, int y) {
    sim.MouseMove(window->ClientToScreen(wxPoint(x, y)));
    sim.MouseClick();
  }
  RecordingUi ui;
};

TEST_F(ProjectDialogsGuiTest, TheAppDialogsCustomButtonTakesTheChosenPhone) {
  CServiceNewDlg logic;
  wxWindow* dialog = nullptr;
  int result = 0;
  const size_t ran = WhileModal(
      [&] { result = RunServiceNewDialog(frame, logic); },
      {[&] { return (dialog = Shown(CServiceNewDlg::IDD)) != nullptr; },
       [&] {
         // The heading is measured in its own bold font, not cut.
         auto* heading = dynamic_cast<wxStaticText*>(dialog->FindWindow(1061));
         EXPECT_NE(heading, nullptr);
         if (heading) {
           wxClientDC dc(heading);
           dc.SetFont(heading->GetFont());
           EXPECT_GE(heading->GetSize().GetWidth(), dc.GetTextExtent(heading->GetLabelText()).GetWidth());
         }
         // OK with no name is refused; the dialog stays.
         Click(dialog->FindWindow(wxID_OK));
         return true;
       },
       [&] {
         EXPECT_EQ(ui.boxes.size(), 1u);
         if (!ui.boxes.empty()) {
           EXPECT_EQ(ui.boxes[0].text, LoadLangString(8004));
         }
         EXPECT_TRUE(dialog->IsShown());
         const TreeRect& custom = logic.m_rcButtons[CServiceNewDlg::DEVICE_CUSTOM];
         ClickAt(dialog, (custom.left + custom.right) / 2, (custom.top + custom.bottom) / 2);
         return true;
       },
       [&] { return Shown(DeviceListDlg::IDD) != nullptr; },
       [&] {
         wxWindow* devices = Shown(DeviceListDlg::IDD);
         auto* makers = dynamic_cast<wxChoice*>(devices->FindWindow(DeviceListDlg::IDC_MAKERS));
         auto* models = dynamic_cast<wxChoice*>(devices->FindWindow(DeviceListDlg::IDC_MODELS));
         EXPECT_TRUE(makers && models);
         if (!makers || !models) return true;
         EXPECT_EQ(makers->GetCount(), DeviceTable().size());
         EXPECT_EQ(models->GetString(0), "Galaxy Note 3") << "the first maker's models";
         // The last maker: its models replace the list.
         makers->SetSelection(static_cast<int>(makers->GetCount()) - 1);
         wxCommandEvent picked(wxEVT_CHOICE, DeviceListDlg::IDC_MAKERS);
         picked.SetEventObject(makers);
         picked.SetInt(makers->GetSelection());
         makers->GetEventHandler()->ProcessEvent(picked);
         EXPECT_EQ(models->GetString(0), "IPHONE5");
         models->SetSelection(3);  // IPHONE4
         EXPECT_TRUE(SavePicture(devices, "device_list_dialog.png"));
         Click(devices->FindWindow(wxID_OK));
         return true;
       },
       [&] {
         if (Shown(DeviceListDlg::IDD)) return false;
         EXPECT_EQ(logic.m_nDeviceType, CServiceNewDlg::DEVICE_CUSTOM);
         EXPECT_EQ(logic.m_nResolution, 2001);
         EXPECT_EQ(logic.FrameOf(CServiceNewDlg::DEVICE_CUSTOM), 5) << "Custom drawn selected";
         EXPECT_EQ(logic.FrameOf(CServiceNewDlg::DEVICE_ANDROID), 0);
         EXPECT_TRUE(SavePicture(dialog, "app_creation_dialog.png"));
         Click(dialog->FindWindow(wxID_CANCEL));
         return true;
       }});
  EXPECT_EQ(ran, 6u);
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
}

TEST_F(ProjectDialogsGuiTest, TheVersionDialogRefusesAnEmptyVersionAndKeepsWhatWasTyped) {
  CVersionNewDlg logic(41, 0);
  wxWindow* dialog = nullptr;
  int result = 0;
  const size_t ran = WhileModal(
      [&] { result = RunVersionNewDialog(frame, logic); },
      {[&] { return (dialog = Shown(CVersionNewDlg::IDD)) != nullptr; },
       [&] {
         auto* description = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CVersionNewDlg::IDC_DESCRIPTION));
         EXPECT_NE(description, nullptr);
         if (description) description->ChangeValue("second try");
         Click(dialog->FindWindow(wxID_OK));
         return true;
       },
       [&] {
         EXPECT_EQ(ui.boxes.size(), 1u);
         if (!ui.boxes.empty()) {
           EXPECT_EQ(ui.boxes[0].text, LoadLangString(8015));
         }
         EXPECT_TRUE(dialog->IsShown());
         EXPECT_EQ(wxWindow::FindFocus(), dialog->FindWindow(CVersionNewDlg::IDC_VERSION)) << "back at the version";
         EXPECT_EQ(logic.m_strDescription, L"second try");
         EXPECT_TRUE(SavePicture(dialog, "version_creation_dialog.png"));
         Click(dialog->FindWindow(wxID_CANCEL));
         return true;
       }});
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
}

TEST_F(ProjectDialogsGuiTest, TheViewerPageShowsItsAddressAndClosesWithItsButton) {
  TempFolder folder;
  const std::string page = folder.path() + "/viewer.html";
  std::ofstream(page) << "<html><body><h1>Viewer</h1></body></html>";
  wxWindow* dialog = nullptr;
  bool returned = false;
  const size_t ran = WhileModal(
      [&] {
        RunViewerInfoDialog(frame, L"file://" + std::wstring(page.begin(), page.end()));
        returned = true;
      },
      {[&] { return (dialog = Shown(363)) != nullptr; },
       [&] {
         EXPECT_NE(dialog->FindWindow(1059), nullptr) << "the page's browser";
         EXPECT_TRUE(SavePicture(dialog, "viewer_info_dialog.png"));
         Click(dialog->FindWindow(wxID_CANCEL));
         return true;
       }});
  EXPECT_EQ(ran, 2u);
  EXPECT_TRUE(returned);
}

}  // namespace
