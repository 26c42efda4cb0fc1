/*
 * Builds a horizontal sizer with OK and Cancel pushed right by a stretch spacer and six pixels
 * apart; OK is the default, and both buttons are children of the dialog.
 */
#include "dialogs/gui/DialogButtons.h"

#include <wx/button.h>
#include <wx/sizer.h>

wxSizer* MakeOkCancelButtons(wxWindow* dialog, const std::wstring& okText, const std::wstring& cancelText) {
  auto* ok = new wxButton(dialog, wxID_OK, wxString(okText));
  auto* cancel = new wxButton(dialog, wxID_CANCEL, wxString(cancelText));
  ok->SetDefault();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(ok, 0, wxRIGHT, 6);
  buttons->Add(cancel);
  return buttons;
}
