// The window of the settings dialog (template 376): the language combo,
// the four theme radios, the two skin radios, OK and Cancel. Enter is OK;
// Cancel, Esc and the window manager's close are one path.
#pragma once

#include <wx/dialog.h>

#include "dialogs/SettingDlg.h"
#include "dialogs/gui/DialogControlsHost.h"

class SettingDialog : public wxDialog {
 public:
  SettingDialog(wxWindow* parent, SettingDlg& dlg);

 private:
  SettingDlg& m_dlg;
  DialogControlsHost m_host;
};

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunSettingDialog(SettingDlg& dlg, wxWindow* parent);
