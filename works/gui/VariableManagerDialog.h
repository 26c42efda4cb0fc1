// The window of the variable manager.
#pragma once

class VariableManagerDlg;
class wxWindow;

// Run modally over parent: IDOK or IDCANCEL.
int RunVariableManagerDialog(VariableManagerDlg& dialog, wxWindow* parent);
