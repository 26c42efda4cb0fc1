// The window of the settings dialog (template 376): the language combo,
// the four theme radios, the two skin radios, OK and Cancel. Enter is OK;
// Cancel, Esc and the window manager's close are one path.
#pragma once

#include "dialogs/core/SettingDlg.h"
#include "dialogs/gui/HostedDialog.h"

class SettingDialog : public HostedDialog<SettingDlg> {
 public:
  SettingDialog(wxWindow* parent, SettingDlg& dlg);
};

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunSettingDialog(SettingDlg& dlg, wxWindow* parent);
