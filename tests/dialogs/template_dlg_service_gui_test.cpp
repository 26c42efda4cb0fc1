// The template upload dialog's real window on the stand-in: its categories
// come from the service, a preview image is added with the file chooser,
// and Upload registers the template and its image.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "dialogs/core/TemplateDlg.h"
#include "dialogs/gui/TemplateDlgWx.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "tests/dialogs/DialogGuiTest.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"

namespace {

class TemplateDlgServiceGuiTest : public DialogGuiTest {};

TEST_F(TemplateDlgServiceGuiTest, AddingAPreviewAndUploadingRegistersTheTemplate) {
  const int port = standin::ApiPort();
  ASSERT_GT(port, 0) << "the stand-in service is not running";
  CDBManager* db = g_pDBManager;
  ASSERT_NE(db, nullptr);
  TempFolder data;
  standin::UseStandIn(*db, port, data.path());
  // An account "g" is signed up and signed in, because uploading needs a session; on failure the
  // manager's last error is printed.
  ASSERT_TRUE(standin::SignUpAndIn(*db, "g")) << db->m_nLastError;
  // The preview is 8 header bytes followed by 1500 filler bytes, 1508 in all. Rounded up to whole
  // kilobytes this shows as "2 KB".
  const std::string preview = data.WriteFile("preview.png", "\x89PNG\r\n\x1a\n" + std::string(1500, '\x01'));

  RecordingUi ui;
  // The next file-chooser answer: one path and its display name, used when Add Files is clicked.
  ui.fileChoices.push_back({{preview}, {L"preview.png"}});
  // The upload asks a question first; this queued answer accepts it.
  ui.answers = {pellora::ui::IDOK};  // "Are you sure to upload smart template?"
  TemplateDlg dlg;
  wxWindow* dialog = nullptr;
  int result = 0;
  const size_t ran = WhileModal([&] { result = RunTemplateDialog(dlg, frame); },
                                {[&] {
                                   // This step repeats until the dialog's window is shown, and it
                                   // keeps the window for the next steps.
                                   dialog = wxWindow::FindWindowById(TemplateDlg::IDD);
                                   return dialog && dialog->IsShown();
                                 },
                                 [&] {
                                   auto* categories = dynamic_cast<wxChoice*>(dialog->FindWindow(TemplateDlg::IDC_CATEGORY));
                                   // The category choice lists exactly the categories the service
                                   // returned, with the first one selected; the price field starts
                                   // disabled.
                                   EXPECT_TRUE(categories && categories->GetCount() == db->m_templateCategories.size());
                                   EXPECT_TRUE(categories && categories->GetCount() > 0 && categories->GetSelection() == 0);
                                   EXPECT_FALSE(dialog->FindWindow(TemplateDlg::IDC_PRICE)->IsEnabled());
                                   dynamic_cast<wxTextCtrl*>(dialog->FindWindow(TemplateDlg::IDC_NAME))->SetValue("Shop");
                                   dynamic_cast<wxTextCtrl*>(dialog->FindWindow(TemplateDlg::IDC_DESCRIPTION))
                                       ->SetValue("it's new");
                                   // Clicking Add Files uses the queued chooser answer instead of
                                   // a real file dialog.
                                   Click(dialog->FindWindow(TemplateDlg::IDC_ADD_FILES));
                                   return true;
                                 },
                                 [&] {
                                   auto* files = dynamic_cast<wxListCtrl*>(dialog->FindWindow(TemplateDlg::IDC_FILES));
                                   EXPECT_TRUE(files && files->GetItemCount() == 1);
                                   if (files && files->GetItemCount() == 1) {
                                     EXPECT_EQ(files->GetItemText(0, 0).ToStdString(), preview);
                                     // The size column shows 1508 bytes as "2 KB".
                                     EXPECT_EQ(files->GetItemText(0, 1).ToStdString(), "2 KB");
                                   }
                                   EXPECT_TRUE(SavePicture(dialog, "template_dialog.png"));
                                   // Upload triggers the confirmation question, which the queued
                                   // OK answers, and then the registration with the service.
                                   Click(dialog->FindWindow(wxID_OK));
                                   return true;
                                 }});
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDOK);
  EXPECT_GT(dlg.m_nTemplateSeq, 0);
  // The apostrophe typed into the description is kept as &#39; after the upload.
  EXPECT_EQ(dlg.m_strDescription, L"it&#39;s new");
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes[0].text, L"Are you sure to upload smart template?");
  db->Close();
}

}  // namespace
