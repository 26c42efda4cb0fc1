/*
 * Shows and edits the fields of a CExternalApiDlg in a modal wx window, reading and writing the
 * core's public members directly rather than through a DialogControlsHost. The constructor
 * initializes the core, builds an input box and a read-only confirmation box, and copies the
 * core's members into the controls. Input Complete copies the user's entries into the core, lets
 * the core work on them, shows every member again and moves the focus. OK copies the entries and
 * closes the window only when the core accepts them.
 */
#include "dialogs/gui/ExternalApiDlgWx.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "appbase/LangString.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/gui/DialogButtons.h"

namespace {

class ExternalApiDlgWx : public wxDialog {
 public:
  // OnInitDialog runs before anything is built, because the caption, the information mode and the
  // button texts are read from the core right after it. In information mode the three input edits
  // are read-only and Input Complete is hidden, so the dialog only displays.
  ExternalApiDlgWx(wxWindow* parent, CExternalApiDlg& core) : m_core(core) {
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    m_core.OnInitDialog();
    SetTitle(wxString(m_core.GetCaption()));
    const bool information = m_core.IsInformationMode();
    const long inputStyle = information ? wxTE_READONLY : 0;

    auto* input = new wxStaticBoxSizer(wxVERTICAL, this);
    auto* inputFields = new wxFlexGridSizer(2, 6, 8);
    inputFields->AddGrowableCol(1);
    m_address =
        AddField(input->GetStaticBox(), inputFields, LoadLangString(9121), CExternalApiDlg::IDC_ADDRESS, inputStyle);
    m_name = AddField(input->GetStaticBox(), inputFields, LoadLangString(9122), CExternalApiDlg::IDC_NAME, inputStyle);
    m_description = AddField(input->GetStaticBox(), inputFields, LoadLangString(9123), CExternalApiDlg::IDC_DESCRIPTION,
                             inputStyle | wxTE_MULTILINE, 60);
    input->Add(inputFields, 0, wxEXPAND | wxALL, 6);
    input->Add(new wxStaticText(input->GetStaticBox(), wxID_ANY,
                                L"ex) http://123.123.123.123:8080/path/page.asp?param1=value1&&param2=value2"),
               0, wxLEFT | wxRIGHT | wxBOTTOM, 6);

    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(input->GetStaticBox(), wxID_ANY, wxString(LoadLangString(9124))), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // wxRB_GROUP on GET and again on String starts two independent groups, so picking a method
    // does not clear the parameter type.
    m_get = new wxRadioButton(input->GetStaticBox(), CExternalApiDlg::IDC_GET, L"GET", wxDefaultPosition,
                              wxDefaultSize, wxRB_GROUP);
    m_post = new wxRadioButton(input->GetStaticBox(), CExternalApiDlg::IDC_POST, L"POST");
    choices->Add(m_get, 0, wxRIGHT, 6);
    choices->Add(m_post, 0, wxRIGHT, 18);
    choices->Add(new wxStaticText(input->GetStaticBox(), wxID_ANY, wxString(LoadLangString(9125))), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_string = new wxRadioButton(input->GetStaticBox(), CExternalApiDlg::IDC_STRING, L"String", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
    m_file = new wxRadioButton(input->GetStaticBox(), CExternalApiDlg::IDC_FILE, L"File");
    // String and File stay disabled in every mode. They only show the core's parameter type, which
    // ReadInput then reads back unchanged.
    m_string->Disable();
    m_file->Disable();
    choices->Add(m_string, 0, wxRIGHT, 6);
    choices->Add(m_file);
    choices->AddStretchSpacer();
    m_inputComplete = new wxButton(input->GetStaticBox(), CExternalApiDlg::IDC_INPUT_COMPLETE,
                                   wxString(m_core.GetButtonText(CExternalApiDlg::IDC_INPUT_COMPLETE)));
    choices->Add(m_inputComplete);
    input->Add(choices, 0, wxEXPAND | wxALL, 6);
    if (information) {
      m_inputComplete->Disable();
      m_inputComplete->Hide();
    }

    auto* confirm = new wxStaticBoxSizer(wxVERTICAL, this);
    auto* confirmFields = new wxFlexGridSizer(2, 6, 8);
    confirmFields->AddGrowableCol(1);
    // The confirmation fields are read-only in every mode and are never read back; only
    // ShowMembers fills them from the core.
    m_serverIp = AddField(confirm->GetStaticBox(), confirmFields, L"API IP", CExternalApiDlg::IDC_SERVER_IP, wxTE_READONLY);
    m_port = AddField(confirm->GetStaticBox(), confirmFields, LoadLangString(9126), CExternalApiDlg::IDC_PORT,
                      wxTE_READONLY);
    m_path = AddField(confirm->GetStaticBox(), confirmFields, L"URL", CExternalApiDlg::IDC_PATH, wxTE_READONLY);
    m_parameters = AddField(confirm->GetStaticBox(), confirmFields, LoadLangString(9127),
                            CExternalApiDlg::IDC_PARAMETERS, wxTE_READONLY);
    confirm->Add(confirmFields, 0, wxEXPAND | wxALL, 6);

    wxSizer* buttons =
        MakeOkCancelButtons(this, m_core.GetButtonText(pellora::ui::IDOK), m_core.GetButtonText(pellora::ui::IDCANCEL));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(input, 0, wxEXPAND | wxALL, 10);
    top->Add(confirm, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
    // The controls get the core's values once the layout is fixed, and the handlers are bound
    // afterwards. ChangeValue, unlike SetValue, sends no text-change event.
    ShowMembers();

    Bind(wxEVT_BUTTON, &ExternalApiDlgWx::OnInputComplete, this, CExternalApiDlg::IDC_INPUT_COMPLETE);
    Bind(wxEVT_BUTTON, &ExternalApiDlgWx::OnOk, this, wxID_OK);
  }

 private:
  // Adds a label and a 380-pixel-wide edit as one grid row. A height of -1 keeps wx's default
  // height; the description passes 60 for its multiline edit.
  wxTextCtrl* AddField(wxWindow* box, wxFlexGridSizer* fields, const std::wstring& label, int id, long style,
                       int height = -1) {
    fields->Add(new wxStaticText(box, wxID_ANY, wxString(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(box, id, wxString(), wxDefaultPosition, wxSize(380, height), style);
    fields->Add(field, 1, wxEXPAND);
    return field;
  }

  // Copies every core member into its control. A request method of 1 checks POST and any other
  // value checks GET; a parameter type of 1 checks File and any other value checks String.
  void ShowMembers() {
    m_address->ChangeValue(m_core.m_strAddress);
    m_name->ChangeValue(m_core.m_strName);
    m_description->ChangeValue(m_core.m_strDescription);
    m_serverIp->ChangeValue(m_core.m_strServerIp);
    m_port->ChangeValue(m_core.m_strPort);
    m_path->ChangeValue(m_core.m_strPath);
    m_parameters->ChangeValue(m_core.m_strParameters);
    (m_core.m_nRequestMethod == 1 ? m_post : m_get)->SetValue(true);
    (m_core.m_nParameterType == 1 ? m_file : m_string)->SetValue(true);
  }

  // Reads back only the controls the user can edit. The radios map to 1 or 0, so a method of 2,
  // shown as GET, comes back as 0.
  void ReadInput() {
    m_core.m_strAddress = m_address->GetValue().ToStdWstring();
    m_core.m_strName = m_name->GetValue().ToStdWstring();
    m_core.m_strDescription = m_description->GetValue().ToStdWstring();
    m_core.m_nRequestMethod = m_post->GetValue() ? 1 : 0;
    m_core.m_nParameterType = m_file->GetValue() ? 1 : 0;
  }

  void OnInputComplete(wxCommandEvent&) {
    ReadInput();
    m_core.OnInputComplete();
    ShowMembers();
    // A focus control of 0 means no request. Otherwise the child with that id takes the focus, and
    // an id with no window is ignored.
    if (m_core.GetFocusControl() == 0) return;
    if (wxWindow* focus = FindWindow(static_cast<long>(m_core.GetFocusControl()))) focus->SetFocus();
  }

  void OnOk(wxCommandEvent&) {
    ReadInput();
    // When OnOK returns false the window stays open with the entries kept, so the user can correct
    // them.
    if (m_core.OnOK()) EndModal(wxID_OK);
  }

  CExternalApiDlg& m_core;
  wxTextCtrl* m_address = nullptr;
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_description = nullptr;
  wxTextCtrl* m_serverIp = nullptr;
  wxTextCtrl* m_port = nullptr;
  wxTextCtrl* m_path = nullptr;
  wxTextCtrl* m_parameters = nullptr;
  wxRadioButton* m_get = nullptr;
  wxRadioButton* m_post = nullptr;
  wxRadioButton* m_string = nullptr;
  wxRadioButton* m_file = nullptr;
  wxButton* m_inputComplete = nullptr;
};

}  // namespace

int RunExternalApiDialog(CExternalApiDlg& dialog, wxWindow* parent) {
  ExternalApiDlgWx window(parent, dialog);
  // Any modal result other than wxID_OK is reported as IDCANCEL.
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
