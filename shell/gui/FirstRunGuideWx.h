// The first-run guide's windows: the dimmed backdrop and the guide page.
#pragma once

class InformationDlg;
class TransparentDlg;
class wxWindow;

// Each runs modally over parent and ends with IDOK.
int RunTransparentDialog(TransparentDlg& dialog, wxWindow* parent);
int RunInformationDialog(InformationDlg& dialog, wxWindow* parent);
