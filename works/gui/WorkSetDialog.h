// The work editor's window.
#pragma once

class WorkSetDlg;
class wxWindow;

// Runs the editor modally over parent: IDOK (stored and saved) or IDCANCEL.
int RunWorkSetDialog(WorkSetDlg& dialog, wxWindow* parent);
