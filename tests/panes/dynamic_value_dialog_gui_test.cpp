// The variables editor's real window over a scripted service: a name typed
// and Enter add a row at the top, Escape saves the list as OK does and
// closes the dialog.
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "appbase/DynamicValueEditors.h"
#include "panes/gui/DynamicValueDialog.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/dialogs/DialogGuiTest.h"
#include "tests/server/record_peer_support.h"
#include "xml/DynamicValue.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Holds no state of its own. DialogGuiTest supplies frame, the input simulator sim, Click,
// WhileModal and the event pumping.
class DynamicValueDialogGuiTest : public DialogGuiTest {};

TEST_F(DynamicValueDialogGuiTest, EnterAddsARowAndEscapeSavesTheList) {
  // Replies are answered in request order: the load with one row, the answer to the save, and the
  // reload that follows a save, with the new row first.
  ScriptedService service({DBReplyBytes(0, Rows{{"String", "a", "1"}}), DBReplyBytes(0, Rows{{"2"}}),
                           DBReplyBytes(0, Rows{{"String", "n1", ""}, {"String", "a", "1"}})});
  SignInForTest(*g_pDBManager, service.port());
  CDynamicValueDlg dlg(CDynamicValueDlg::KIND_GLOBAL, 41);
  wxWindow* dialog = nullptr;
  wxListCtrl* list = nullptr;
  int result = 0;

  // Runs the dialog and works through the steps while it is modal. The returned count says how
  // many steps ran, so 3 means the Escape step was reached.
  const size_t ran = WhileModal(
      [&] { result = RunDynamicValueDialog(dlg, frame); },
      {[&] {
         // The first step only finds the dialog by its IDD id and reports whether it is shown yet.
         dialog = wxWindow::FindWindowById(CDynamicValueDlg::IDD);
         return dialog && dialog->IsShown();
       },
       [&] {
         list = dynamic_cast<wxListCtrl*>(dialog->FindWindow(CDynamicValueDlg::IDC_LIST));
         EXPECT_TRUE(list && list->GetItemCount() == 1);
         EXPECT_EQ(dialog->GetLabel(), wxString("Global Variables Setting"));
         // Typing goes through simulated key events, so the value check below proves the text
         // reached the field before Enter is sent.
         Click(dialog->FindWindow(CDynamicValueDlg::IDC_NAME));
         sim.Text("n1");
         PumpWxEvents(100);
         auto* name = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDynamicValueDlg::IDC_NAME));
         EXPECT_EQ(name->GetValue(), wxString("n1")) << "typed";
         sim.Char(WXK_RETURN);
         PumpWxEvents(100);
         return true;
       },
       [&] {
         EXPECT_EQ(list->GetItemCount(), 2);
         // Enter adds the row at index 0 and empties the name field for the next entry.
         EXPECT_EQ(list->GetItemText(0), wxString("n1")) << "the new row at the top";
         EXPECT_EQ(list->GetItemText(0, 1), wxString("String"));
         EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDynamicValueDlg::IDC_NAME))->GetValue(), wxString());
         EXPECT_TRUE(SavePicture(dialog, "dynamic_value_dialog.png"));
         // Escape ends the modal loop. The result and the save request are checked after
         // WhileModal returns.
         sim.Char(WXK_ESCAPE);
         return true;
       }});
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDOK) << "Escape saves";
  const auto requests = service.requests();
  ASSERT_EQ(requests.size(), 3u);
  // The save carries the rows top to bottom as type,name,value, each field followed by a comma,
  // then URL-encoded.
  EXPECT_NE(requests[1].find("pGlobalVariable=" + UrlEncode("String,n1,,String,a,1,")), std::string::npos);
  // Stopping the service and closing the manager reset the shared g_pDBManager so this sign-in
  // does not carry into later tests.
  service.Stop();
  g_pDBManager->Close();
}

TEST_F(DynamicValueDialogGuiTest, TheGridsKindOneButtonOpensTheScreensVariables) {
  FakeCanvas canvas(1, 1);
  canvas.Activate();
  // The dialog of the LOCAL kind reads the variables of the activated canvas's screen, here one
  // row named count.
  canvas.screen.m_arrLocalVariables = {new CDynamicValue(L"count", L"String", L"0")};
  // The editors registered here are what RunDynamicValueEditor calls. Both kinds are cleared at
  // the end so later tests see none registered.
  RegisterVariableEditors();
  wxWindow* dialog = nullptr;
  bool ran = false;
  const size_t steps = WhileModal([&] { ran = RunDynamicValueEditor(CDynamicValueDlg::KIND_LOCAL, 0); },
                                  {[&] {
                                     dialog = wxWindow::FindWindowById(CDynamicValueDlg::IDD);
                                     return dialog && dialog->IsShown();
                                   },
                                   [&] {
                                     EXPECT_EQ(dialog->GetLabel(), wxString("Local Variables Setting"));
                                     auto* list = dynamic_cast<wxListCtrl*>(dialog->FindWindow(CDynamicValueDlg::IDC_LIST));
                                     EXPECT_TRUE(list && list->GetItemCount() == 1 && list->GetItemText(0) == "count");
                                     // Closing with Cancel still counts as a completed editor run,
                                     // so ran is expected true.
                                     Click(dialog->FindWindow(pellora::ui::IDCANCEL));
                                     return true;
                                   }});
  EXPECT_TRUE(ran);
  EXPECT_EQ(steps, 2u);
  EXPECT_EQ(canvas.modifiedMarks, 0) << "Cancel stores nothing";
  SetDynamicValueEditor(CDynamicValueDlg::KIND_GLOBAL, nullptr);
  SetDynamicValueEditor(CDynamicValueDlg::KIND_LOCAL, nullptr);
}

}  // namespace
