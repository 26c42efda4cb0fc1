// The sign-in dialog's window: hosts CLoginDlg.
#pragma once

class CLoginDlg;
class wxWindow;

// Runs the dialog modally over parent: IDOK once signed in, else IDCANCEL.
int RunLoginDialog(CLoginDlg& dialog, wxWindow* parent);
