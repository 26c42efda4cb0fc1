// The external API dialog's window: hosts CExternalApiDlg.
#pragma once

class CExternalApiDlg;
class wxWindow;

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunExternalApiDialog(CExternalApiDlg& dialog, wxWindow* parent);
