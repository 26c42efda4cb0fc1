/*
 * Builds a wx dialog around CLoginDlg. The core supplies the caption and every label, and its id
 * and password strings fill the two fields. OK copies the fields back into the core before asking
 * it whether to close. Join goes to the core's static OnJoin and leaves the dialog open.
 * RunLoginDialog maps wxID_OK to IDOK and anything else, such as Cancel or a close, to IDCANCEL.
 */
#include "shell/gui/LoginDialogWx.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "shell/core/LoginDlg.h"

namespace {

class LoginDialogWx : public wxDialog {
 public:
  LoginDialogWx(wxWindow* parent, CLoginDlg& core) : m_core(core) {
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // OnInitDialog runs before the caption and labels are read, so whatever it sets is what the
    // window shows.
    m_core.OnInitDialog();
    SetTitle(wxString(m_core.GetCaption()));

    // Two columns with 8-pixel gaps; column 1, the text fields, takes any extra width.
    auto* fields = new wxFlexGridSizer(2, 8, 8);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, CLoginDlg::IDC_ID_LABEL, wxString(m_core.GetControlText(CLoginDlg::IDC_ID_LABEL))),
                0, wxALIGN_CENTER_VERTICAL);
    m_id = new wxTextCtrl(this, CLoginDlg::IDC_ID, wxString(m_core.m_strId), wxDefaultPosition, wxSize(220, -1));
    fields->Add(m_id, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, CLoginDlg::IDC_PASSWORD_LABEL,
                                 wxString(m_core.GetControlText(CLoginDlg::IDC_PASSWORD_LABEL))),
                0, wxALIGN_CENTER_VERTICAL);
    m_password = new wxTextCtrl(this, CLoginDlg::IDC_PASSWORD, wxString(m_core.m_strPassword), wxDefaultPosition,
                                wxSize(220, -1), wxTE_PASSWORD);
    fields->Add(m_password, 1, wxEXPAND);

    auto* ok = new wxButton(this, wxID_OK, wxString(m_core.GetControlText(pellora::ui::IDOK)));
    auto* cancel = new wxButton(this, wxID_CANCEL, wxString(m_core.GetControlText(pellora::ui::IDCANCEL)));
    auto* join = new wxButton(this, CLoginDlg::IDC_JOIN, wxString(m_core.GetControlText(CLoginDlg::IDC_JOIN)));
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(cancel, 0, wxRIGHT, 6);
    // The stretch spacer pushes Join to the right edge, away from OK and Cancel.
    buttons->AddStretchSpacer();
    buttons->Add(join);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(fields, 0, wxEXPAND | wxALL, 12);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(top);
    CentreOnParent();

    // Enter in either field presses OK, the default button.
    Bind(wxEVT_BUTTON, &LoginDialogWx::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { CLoginDlg::OnJoin(); }, CLoginDlg::IDC_JOIN);
    (m_core.m_strId.empty() ? m_id : m_password)->SetFocus();
  }

 private:
  void OnOk(wxCommandEvent&) {
    m_core.m_strId = m_id->GetValue().ToStdWstring();
    m_core.m_strPassword = m_password->GetValue().ToStdWstring();
    // When OnOK returns false the dialog stays open with the fields as typed; the core already
    // holds those values.
    if (m_core.OnOK()) EndModal(wxID_OK);
  }

  CLoginDlg& m_core;
  wxTextCtrl* m_id = nullptr;
  wxTextCtrl* m_password = nullptr;
};

}  // namespace

int RunLoginDialog(CLoginDlg& dialog, wxWindow* parent) {
  LoginDialogWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
