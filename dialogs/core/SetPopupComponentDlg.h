// The settings of a Popup component (template 344): its kind (OK, Yes/No,
// Yes/No/Cancel), title, message and the texts of its buttons. A kind
// shows the rows of its buttons and puts its default texts into them.
#pragma once

#include "appbase/DialogControls.h"
#include "platform/wintypes.h"

class CUIPopup;

class CSetPopupComponentDlg : public DialogControls {
 public:
  enum : int {
    IDD = 344,
    IDC_KIND = 1007,
    IDC_TITLE = 1037,
    IDC_MESSAGE = 1038,
    IDC_BUTTON1 = 1003,
    IDC_BUTTON2 = 1004,
    IDC_BUTTON3 = 1005,
    IDC_BUTTON1_LABEL = 1087,
    IDC_BUTTON2_LABEL = 1088,
    IDC_BUTTON3_LABEL = 1089,
    IDC_KIND_LABEL = 1092,
    IDC_TITLE_LABEL = 1085,
    IDC_MESSAGE_LABEL = 1086,
  };
  static constexpr int kKindCount = 3;

  // The popup to edit, set before the dialog opens; may be null.
  void SetPopupComponent(CUIPopup* popup) { m_pPopup = popup; }

  // Texts, the three kinds, kind 0 applied; with a popup, its kind applied
  // and its texts shown.
  BOOL OnInitDialog();
  // The kind combo's selection changed.
  void OnKindChange();
  // Writes the kind and every text, hidden buttons' too, into the popup.
  void OnOK();
  void OnCancel();

  // Shows the button rows of the kind, hides the others and puts the
  // kind's default texts into the shown ones; nothing for another number.
  void ApplyKind(int kind);

 private:
  CUIPopup* m_pPopup = nullptr;
};
