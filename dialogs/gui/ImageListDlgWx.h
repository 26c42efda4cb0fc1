// The image picker's window: hosts CImageListDlg, with the thumbnails in
// CImageListCtrl.
#pragma once

class CImageListDlg;
class wxWindow;

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunImageListDialog(CImageListDlg& dialog, wxWindow* parent);
