// The windows of the script viewer and of the variable manager.
#pragma once

class ShowScriptDlg;
class VariableManagerDlg;
class wxWindow;

// Run modally over parent: IDOK or IDCANCEL.
int RunShowScriptDialog(ShowScriptDlg& dialog, wxWindow* parent);
int RunVariableManagerDialog(VariableManagerDlg& dialog, wxWindow* parent);
