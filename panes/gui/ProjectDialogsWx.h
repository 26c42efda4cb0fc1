// The wx windows of the creation dialogs and of the viewer page. Each reads
// its controls into the dialog's logic and closes when OnOK says so.
#pragma once

#include <wx/window.h>

#include "panes/core/ProjectDialogs.h"

class CProjectSubTreeCtrl;

// IDOK or IDCANCEL.
int RunServiceNewDialog(wxWindow* parent, CServiceNewDlg& dialog);
int RunDeviceListDialog(wxWindow* parent, DeviceListDlg& dialog);
int RunVersionNewDialog(wxWindow* parent, CVersionNewDlg& dialog);
int RunScreenNewDialog(wxWindow* parent, CScreenNewDlg& dialog);
// The viewer page at that address.
void RunViewerInfoDialog(wxWindow* parent, const std::wstring& address);
