// The item dialogs' real windows: the popup's button rows follow a change
// of its kind made from the keyboard, and OK writes the texts; a Radio's
// rows added with the mouse reach the component.
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "components/UIChoices.h"
#include "components/UIMedia.h"
#include "dialogs/gui/ItemSettingsDialogs.h"
#include "platform/ui.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/dialogs/DialogGuiTest.h"

namespace {

// The dialogs open as real windows over the fixture's frame, while the components they edit live
// on this fake canvas.
class ItemDialogsGuiTest : public DialogGuiTest {
 protected:
  FakeCanvas canvas{1, 1};
};

TEST_F(ItemDialogsGuiTest, ThePopupsRowsFollowAKindChange) {
  // The canvas is made active; the popup itself is handed to the dialog directly.
  canvas.Activate();
  auto* popup = new CUIPopup(10, 10, 200, 120);
  canvas.list().Add(popup, FALSE);
  popup->SetPopupType(L"0");
  popup->SetTitle(L"Hello");
  CSetPopupComponentDlg dlg;
  dlg.SetPopupComponent(popup);
  wxWindow* dialog = nullptr;
  int result = 0;
  const auto shown = [&](int id) { return dialog->FindWindow(id)->IsShown(); };

  // WhileModal runs the dialog in the first lambda and calls the steps in turn while it is open,
  // returning how many steps ran. The first step reports true only once the dialog window exists
  // and is visible.
  const size_t ran = WhileModal(
      [&] { result = RunSetPopupComponentDialog(dlg, frame); },
      {[&] {
         dialog = wxWindow::FindWindowById(CSetPopupComponentDlg::IDD);
         return dialog && dialog->IsShown();
       },
       [&] {
         EXPECT_TRUE(shown(CSetPopupComponentDlg::IDC_BUTTON1));
         EXPECT_FALSE(shown(CSetPopupComponentDlg::IDC_BUTTON2));
         EXPECT_FALSE(shown(CSetPopupComponentDlg::IDC_BUTTON3_LABEL));
         EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CSetPopupComponentDlg::IDC_TITLE))->GetValue(),
                   wxString("Hello"));
         // Two steps down the focused kind combo: Yes/No/Cancel.
         dialog->FindWindow(CSetPopupComponentDlg::IDC_KIND)->SetFocus();
         PumpWxEvents(50);
         sim.Char(WXK_DOWN);
         PumpWxEvents(80);
         sim.Char(WXK_DOWN);
         PumpWxEvents(80);
         return true;
       },
       [&] {
         auto* kinds = dynamic_cast<wxChoice*>(dialog->FindWindow(CSetPopupComponentDlg::IDC_KIND));
         EXPECT_EQ(kinds->GetSelection(), 2);
         EXPECT_TRUE(shown(CSetPopupComponentDlg::IDC_BUTTON2));
         EXPECT_TRUE(shown(CSetPopupComponentDlg::IDC_BUTTON3));
         EXPECT_TRUE(shown(CSetPopupComponentDlg::IDC_BUTTON3_LABEL));
         EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CSetPopupComponentDlg::IDC_BUTTON3))->GetValue(),
                   wxString("Cancel"));
         // A picture of the dialog is saved before OK closes it.
         EXPECT_TRUE(SavePicture(dialog, "popup_settings_dialog.png"));
         Click(dialog->FindWindow(pellora::ui::IDOK));
         return true;
       }});
  // All three steps ran, so every check above was reached.
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDOK);
  // OK wrote the kind as text, along with kind 2's default button texts.
  EXPECT_EQ(popup->GetPopupType(), L"2");
  EXPECT_EQ(popup->GetButtonText(1), L"No");
  EXPECT_EQ(popup->GetTitle(), L"Hello");
}

TEST_F(ItemDialogsGuiTest, ARadiosRowAddedWithTheMouseIsSaved) {
  canvas.Activate();
  auto* radio = new CUIRadio(10, 10, 200, 120);
  canvas.list().Add(radio, FALSE);
  // Selected so that OK writes the added row into this radio.
  radio->selected = 1;
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(UI_RADIO);
  wxWindow* dialog = nullptr;
  int result = 0;

  const size_t ran = WhileModal(
      [&] { result = RunSelectBoxValueDialog(dlg, frame); },
      {[&] {
         dialog = wxWindow::FindWindowById(CSelectBoxValueDlg::IDD);
         return dialog && dialog->IsShown();
       },
       [&] {
         // The name choice is shown only for a Radio.
         EXPECT_TRUE(dialog->FindWindow(CSelectBoxValueDlg::IDC_SELECT)->IsShown()) << "a Radio's combo";
         dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CSelectBoxValueDlg::IDC_NAME))->SetValue("red");
         dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CSelectBoxValueDlg::IDC_VALUE))->SetValue("1");
         Click(dialog->FindWindow(CSelectBoxValueDlg::IDC_ADD));
         return true;
       },
       [&] {
         auto* list = dynamic_cast<wxListCtrl*>(dialog->FindWindow(CSelectBoxValueDlg::IDC_LIST));
         EXPECT_EQ(list->GetItemCount(), 1);
         // Add put the name into the choice as well as into the list.
         EXPECT_EQ(dynamic_cast<wxChoice*>(dialog->FindWindow(CSelectBoxValueDlg::IDC_SELECT))->GetCount(), 1u);
         EXPECT_TRUE(SavePicture(dialog, "radio_items_dialog.png"));
         Click(dialog->FindWindow(pellora::ui::IDOK));
         return true;
       }});
  EXPECT_EQ(ran, 3u);
  EXPECT_EQ(result, pellora::ui::IDOK);
  ASSERT_EQ(radio->items.size(), 1u);
  EXPECT_EQ(radio->items[0]->GetName(), L"red");
  // Saving marked the canvas modified exactly once.
  EXPECT_EQ(canvas.modifiedMarks, 1);
}

}  // namespace
