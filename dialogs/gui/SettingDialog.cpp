/*
 * Builds the settings window over a SettingDlg: a language choice, a group of theme radios, a
 * group of skin radios, OK and Cancel. Every control is registered with the host under its
 * template id, every click or choice is forwarded to the core, and Open is called last.
 */
#include "dialogs/gui/SettingDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "platform/ui.h"

using pellora::ui::IDCANCEL;
using pellora::ui::IDOK;

SettingDialog::SettingDialog(wxWindow* parent, SettingDlg& dlg)
    : HostedDialog(parent, SettingDlg::IDD, dlg, wxDEFAULT_DIALOG_STYLE) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* language = new wxBoxSizer(wxHORIZONTAL);
  // The label window has no id of its own; the host finds it by the id it is registered under.
  language->Add(m_host.Add(SettingDlg::IDC_LANGUAGE_LABEL, new wxStaticText(this, wxID_ANY, wxEmptyString)), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  language->Add(m_host.Add(SettingDlg::IDC_LANGUAGE, new wxChoice(this, SettingDlg::IDC_LANGUAGE)), 1);
  top->Add(language, 0, wxEXPAND | wxALL, 10);

  top->Add(m_host.Add(SettingDlg::IDC_THEME_LABEL, new wxStaticText(this, SettingDlg::IDC_THEME_LABEL, wxEmptyString)),
           0, wxLEFT | wxRIGHT | wxTOP, 10);
  auto* themes = new wxBoxSizer(wxVERTICAL);
  // The loop takes every id from IDC_THEME_BLUE to IDC_THEME_AQUA, so these ids must be
  // consecutive. wxRB_GROUP on the first radio starts the theme group.
  for (int id = SettingDlg::IDC_THEME_BLUE; id <= SettingDlg::IDC_THEME_AQUA; ++id) {
    auto* radio = new wxRadioButton(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    id == SettingDlg::IDC_THEME_BLUE ? wxRB_GROUP : 0);
    themes->Add(m_host.Add(id, radio), 0, wxTOP, 4);
    // The id is captured by value, so each radio reports its own theme to the core.
    m_host.OnClick(id, [this, id] { m_dlg.OnTheme(id); });
  }
  top->Add(themes, 0, wxLEFT | wxRIGHT, 24);

  top->Add(m_host.Add(SettingDlg::IDC_SKIN_LABEL, new wxStaticText(this, SettingDlg::IDC_SKIN_LABEL, wxEmptyString)),
           0, wxLEFT | wxRIGHT | wxTOP, 10);
  auto* skins = new wxBoxSizer(wxHORIZONTAL);
  for (int id : {static_cast<int>(SettingDlg::IDC_SKIN_WHITE), static_cast<int>(SettingDlg::IDC_SKIN_BLACK)}) {
    // wxRB_GROUP on White starts a second group, so clicking a skin does not clear the theme.
    auto* radio = new wxRadioButton(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    id == SettingDlg::IDC_SKIN_WHITE ? wxRB_GROUP : 0);
    skins->Add(m_host.Add(id, radio), 0, wxTOP | wxRIGHT, 4);
    m_host.OnClick(id, [this, id] { m_dlg.OnSkin(id); });
  }
  top->Add(skins, 0, wxLEFT | wxRIGHT, 24);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = m_host.Add(IDOK, new wxButton(this, IDOK, wxEmptyString));
  auto* cancel = m_host.Add(IDCANCEL, new wxButton(this, IDCANCEL, wxEmptyString));
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(cancel, 0);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  ok->SetDefault();

  m_host.OnChoice(SettingDlg::IDC_LANGUAGE, [this] { m_dlg.OnSelchangeLanguage(); });
  m_host.OnClick(IDOK, [this] { m_dlg.OnOK(); });
  m_host.OnClick(IDCANCEL, [this] { m_dlg.OnCancel(); });
  CancelOnEscape();
  Open(top);
}

// Returns the core's result when it has ended, and IDCANCEL otherwise.
int RunSettingDialog(SettingDlg& dlg, wxWindow* parent) { return RunHostedDialog<SettingDialog>(dlg, parent); }
