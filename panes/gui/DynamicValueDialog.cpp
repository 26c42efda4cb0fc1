/*
 * Builds the variables editor's window over a CDynamicValueDlg and hands every click, list and key
 * event to that logic object through m_host, which keeps each control under its dialog ID. The
 * constructor lays out and binds everything before Open. RegisterVariableEditors makes a new logic
 * object and dialog for each editor call.
 */
#include "panes/gui/DynamicValueDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "appbase/DynamicValueEditors.h"
#include "platform/ui.h"

using pellora::ui::IDCANCEL;
using pellora::ui::IDOK;

DynamicValueDialog::DynamicValueDialog(wxWindow* parent, CDynamicValueDlg& dlg)
    : HostedDialog(parent, CDynamicValueDlg::IDD, dlg, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* frame = new wxStaticBoxSizer(wxVERTICAL, this);
  wxWindow* box = frame->GetStaticBox();
  // Two columns, 6 pixels between rows and 8 between columns. Only the second column grows, so the
  // labels keep their width and the fields take the extra width when the dialog is resized.
  auto* fields = new wxFlexGridSizer(2, 6, 8);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(box, wxID_ANY, "Name :"), 0, wxALIGN_CENTER_VERTICAL);
  // The fields are children of the static box, as a wxStaticBoxSizer's items must be. m_host.Add
  // returns the control it registers, so the control goes straight into the sizer.
  fields->Add(m_host.Add(CDynamicValueDlg::IDC_NAME, new wxTextCtrl(box, CDynamicValueDlg::IDC_NAME)), 1, wxEXPAND);
  fields->Add(new wxStaticText(box, wxID_ANY, "Type :"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_host.Add(CDynamicValueDlg::IDC_TYPE, new wxChoice(box, CDynamicValueDlg::IDC_TYPE)), 1, wxEXPAND);
  fields->Add(new wxStaticText(box, wxID_ANY, "Value :"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_host.Add(CDynamicValueDlg::IDC_VALUE, new wxTextCtrl(box, CDynamicValueDlg::IDC_VALUE)), 1, wxEXPAND);
  frame->Add(fields, 0, wxEXPAND | wxALL, 6);
  top->Add(frame, 0, wxEXPAND | wxALL, 10);

  auto* edit = new wxBoxSizer(wxHORIZONTAL);
  edit->Add(m_host.Add(CDynamicValueDlg::IDC_ADD, new wxButton(this, CDynamicValueDlg::IDC_ADD, wxEmptyString)), 0,
            wxRIGHT, 8);
  edit->Add(m_host.Add(CDynamicValueDlg::IDC_DELETE, new wxButton(this, CDynamicValueDlg::IDC_DELETE, wxEmptyString)));
  top->Add(edit, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 10);

  auto* list = new wxListCtrl(this, CDynamicValueDlg::IDC_LIST, wxDefaultPosition, wxSize(470, 220),
                              wxLC_REPORT | wxBORDER_SUNKEN);
  top->Add(m_host.Add(CDynamicValueDlg::IDC_LIST, list), 1, wxEXPAND | wxALL, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_host.Add(IDOK, new wxButton(this, IDOK, wxEmptyString)), 0, wxRIGHT, 8);
  buttons->Add(m_host.Add(IDCANCEL, new wxButton(this, IDCANCEL, wxEmptyString)));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);

  m_host.OnClick(CDynamicValueDlg::IDC_ADD, [this] { m_dlg.OnBnClickedAdd(); });
  m_host.OnClick(CDynamicValueDlg::IDC_DELETE, [this] { m_dlg.OnBnClickedDelete(); });
  m_host.OnClick(IDOK, [this] { m_dlg.OnBnClickedOk(); });
  m_host.OnClick(IDCANCEL, [this] { m_dlg.OnCancel(); });
  m_host.OnRowSelected(CDynamicValueDlg::IDC_LIST, [this](int row) { m_dlg.OnClickList(row); });
  m_host.OnHeaderClick(CDynamicValueDlg::IDC_LIST, [this](int column) { m_dlg.OnColumnClick(column); });
  m_host.OnListKey(CDynamicValueDlg::IDC_LIST, [this](int key) {
    if (key == WXK_DELETE) m_dlg.OnBnClickedDelete();
  });
  // Only the name and value edits report their edits, each with its own ID. The type choice sends
  // nothing here.
  for (int id : {static_cast<int>(CDynamicValueDlg::IDC_NAME), static_cast<int>(CDynamicValueDlg::IDC_VALUE)})
    m_host.OnEdit(id, [this, id] { m_dlg.OnFieldEdited(id); });
  // A char hook sees keys before the focused control does. So Enter adds even while typing in a
  // field, and Escape goes to OK rather than to the dialog's cancel. Every other key is skipped on
  // to its control.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER: m_host.Run([this] { m_dlg.OnBnClickedAdd(); }); break;
      case WXK_ESCAPE: m_host.Run([this] { m_dlg.OnBnClickedOk(); }); break;
      default: event.Skip();
    }
  });
  Open(top);
}

int RunDynamicValueDialog(CDynamicValueDlg& dlg, wxWindow* parent) {
  return RunHostedDialog<DynamicValueDialog>(dlg, parent);
}

void RegisterVariableEditors() {
  for (int kind : {static_cast<int>(CDynamicValueDlg::KIND_GLOBAL), static_cast<int>(CDynamicValueDlg::KIND_LOCAL)}) {
    // kind is captured by value, so each registered editor keeps its own kind. Each call builds
    // its own CDynamicValueDlg on the stack, and it lives only for the modal run.
    SetDynamicValueEditor(kind, [kind](int data) {
      CDynamicValueDlg dlg(kind, data);
      RunDynamicValueDialog(dlg, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    });
  }
}
