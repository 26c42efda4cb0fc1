// The works manager's window: the core's combo, buttons and hidden edits,
// a wxTreeCtrl for its tree and an owner-drawn list for its works.
#pragma once

class WorkManagerDlg;
class wxWindow;

// Runs modally over parent: IDOK or IDCANCEL.
int RunWorkManagerDialog(WorkManagerDlg& dialog, wxWindow* parent);
