// The window of the script viewer.
#pragma once

class ShowScriptDlg;
class wxWindow;

// Run modally over parent: IDOK or IDCANCEL.
int RunShowScriptDialog(ShowScriptDlg& dialog, wxWindow* parent);
