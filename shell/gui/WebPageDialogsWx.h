// The data manager's and the template market's windows: a browser, a Close
// button and, for the market, the hidden list of the addresses it was sent
// to.
#pragma once

class BoardManagerDlg;
class TemplateViewDlg;
class wxWindow;

// IDCANCEL once the sign-out page answered (or the wait ran out).
int RunBoardManagerDialog(BoardManagerDlg& dialog, wxWindow* parent);
// IDOK with the dialog's template seq set, or IDCANCEL.
int RunTemplateViewDialog(TemplateViewDlg& dialog, wxWindow* parent);
