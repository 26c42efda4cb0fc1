/*
 * Builds the wx windows of the SelectBox or Radio item editor and of the Popup settings over their
 * core classes, and registers them as the program's editors. Each window registers its controls
 * with the DialogControlsHost under the template ids and binds core handlers to them. Open is
 * called last, so the state is shown only once every control and handler is in place. The editors
 * run a fresh core each time, over the main window.
 */
#include "dialogs/gui/ItemSettingsDialogs.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "appbase/DynamicValueEditors.h"
#include "components/UIComponentType.h"
#include "components/UIMedia.h"
#include "document/DocumentUi.h"
#include "platform/ui.h"

using pellora::ui::IDCANCEL;
using pellora::ui::IDOK;

namespace {

// The program's main window, the owner of the dialogs.
wxWindow* MainWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

// Save (or OK) and Cancel, right-aligned, with their handlers.
template <class Dlg>
wxSizer* OkCancel(wxWindow* parent, DialogControlsHost& host, Dlg& dlg) {
  // The host keys handlers by id. The buttons start with empty labels because ShowState writes
  // their texts from the core's state.
  host.OnClick(IDOK, [&dlg] { dlg.OnOK(); });
  host.OnClick(IDCANCEL, [&dlg] { dlg.OnCancel(); });
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = host.Add(IDOK, new wxButton(parent, IDOK, wxEmptyString));
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(host.Add(IDCANCEL, new wxButton(parent, IDCANCEL, wxEmptyString)));
  // SetDefault makes Enter press OK.
  ok->SetDefault();
  return buttons;
}

void RunSelectBoxEditor(int componentType) {
  // A new core is created for each run, and the dialog's result is not used.
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(componentType);
  RunSelectBoxValueDialog(dlg, MainWindow());
}

}  // namespace

// The resize border, together with proportion 1 on the list, gives extra height to the list and
// extra width to the two edits.
SelectBoxValueDialog::SelectBoxValueDialog(wxWindow* parent, CSelectBoxValueDlg& dlg)
    : HostedDialog(parent, CSelectBoxValueDlg::IDD, dlg, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  using D = CSelectBoxValueDlg;
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxBoxSizer(wxHORIZONTAL);
  fields->Add(m_host.Add(D::IDC_NAME, new wxTextCtrl(this, D::IDC_NAME)), 1, wxRIGHT, 6);
  fields->Add(m_host.Add(D::IDC_VALUE, new wxTextCtrl(this, D::IDC_VALUE)), 1, wxRIGHT, 6);
  fields->Add(m_host.Add(D::IDC_ADD, new wxButton(this, D::IDC_ADD, wxEmptyString)), 0, wxRIGHT, 6);
  fields->Add(m_host.Add(D::IDC_DELETE, new wxButton(this, D::IDC_DELETE, wxEmptyString)));
  top->Add(fields, 0, wxEXPAND | wxALL, 10);
  top->Add(m_host.Add(D::IDC_LIST, new wxListCtrl(this, D::IDC_LIST, wxDefaultPosition, wxSize(380, 200),
                                                  wxLC_REPORT | wxBORDER_SUNKEN)),
           1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* select = new wxBoxSizer(wxHORIZONTAL);
  select->Add(m_host.Add(D::IDC_SELECT_LABEL, new wxStaticText(this, D::IDC_SELECT_LABEL, wxEmptyString)), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  select->Add(m_host.Add(D::IDC_SELECT, new wxChoice(this, D::IDC_SELECT)), 1);
  top->Add(select, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(OkCancel(this, m_host, m_dlg), 0, wxALIGN_RIGHT | wxALL, 10);

  // Add and Delete only call the core; the host then shows the items and the edits again.
  m_host.OnClick(D::IDC_ADD, [this] { m_dlg.OnAdd(); });
  m_host.OnClick(D::IDC_DELETE, [this] { m_dlg.OnDelete(); });
  CancelOnEscape();
  Open(top);
}

SetPopupComponentDialog::SetPopupComponentDialog(wxWindow* parent, CSetPopupComponentDlg& dlg)
    : HostedDialog(parent, CSetPopupComponentDlg::IDD, dlg, wxDEFAULT_DIALOG_STYLE) {
  using D = CSetPopupComponentDlg;
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  // Each row is a label registered under its own id, followed by the control stretched across
  // column 1. The message row aligns its label to the top because its edit is multiline.
  const auto row = [&](int label, wxWindow* control, int flags = wxALIGN_CENTER_VERTICAL) {
    grid->Add(m_host.Add(label, new wxStaticText(this, label, wxEmptyString)), 0, flags);
    grid->Add(control, 1, wxEXPAND);
  };
  row(D::IDC_KIND_LABEL, m_host.Add(D::IDC_KIND, new wxChoice(this, D::IDC_KIND)));
  row(D::IDC_TITLE_LABEL, m_host.Add(D::IDC_TITLE, new wxTextCtrl(this, D::IDC_TITLE)));
  row(D::IDC_MESSAGE_LABEL,
      m_host.Add(D::IDC_MESSAGE, new wxTextCtrl(this, D::IDC_MESSAGE, wxEmptyString, wxDefaultPosition,
                                                 wxSize(260, 90), wxTE_MULTILINE)),
      wxALIGN_TOP);
  row(D::IDC_BUTTON1_LABEL, m_host.Add(D::IDC_BUTTON1, new wxTextCtrl(this, D::IDC_BUTTON1)));
  row(D::IDC_BUTTON2_LABEL, m_host.Add(D::IDC_BUTTON2, new wxTextCtrl(this, D::IDC_BUTTON2)));
  row(D::IDC_BUTTON3_LABEL, m_host.Add(D::IDC_BUTTON3, new wxTextCtrl(this, D::IDC_BUTTON3)));
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  top->Add(OkCancel(this, m_host, m_dlg), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);

  // After OnKindChange the host shows the state again, so whatever the new kind changes appears at
  // once.
  m_host.OnChoice(D::IDC_KIND, [this] { m_dlg.OnKindChange(); });
  CancelOnEscape();
  Open(top);
}

int RunSelectBoxValueDialog(CSelectBoxValueDlg& dlg, wxWindow* parent) {
  return RunHostedDialog<SelectBoxValueDialog>(dlg, parent);
}

int RunSetPopupComponentDialog(CSetPopupComponentDlg& dlg, wxWindow* parent) {
  return RunHostedDialog<SetPopupComponentDialog>(dlg, parent);
}

void RegisterItemEditors() {
  ItemSettingsEditors editors;
  // For select boxes the component is ignored and only the kind reaches the editor. dynamic_cast
  // passes null for a component that is not a CUIPopup.
  editors.selectBox = [](int kind, CUIComponent*) { RunSelectBoxEditor(kind); };
  editors.popup = [](CUIComponent* component) {
    CSetPopupComponentDlg dlg;
    dlg.SetPopupComponent(dynamic_cast<CUIPopup*>(component));
    RunSetPopupComponentDialog(dlg, MainWindow());
  };
  SetItemSettingsEditors(std::move(editors));
  // Property grid kinds 6 and 7 open the item editor for a SelectBox and a Radio, whatever int
  // they are given.
  SetDynamicValueEditor(6, [](int) { RunSelectBoxEditor(UI_SELECTBOX); });
  SetDynamicValueEditor(7, [](int) { RunSelectBoxEditor(UI_RADIO); });
}
