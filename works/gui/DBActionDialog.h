// The DB action editor's window.
#pragma once

class DBActionDlg;
class wxWindow;

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunDBActionDialog(DBActionDlg& dialog, wxWindow* parent);
