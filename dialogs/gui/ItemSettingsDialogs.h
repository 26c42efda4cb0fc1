// The windows of the item editor of a SelectBox or Radio (template 343)
// and of the Popup settings (template 344), and where they are entered:
// the canvas menu's item-settings command and the property grid's item
// rows (editor kinds 6 and 7).
#pragma once

#include "dialogs/core/SelectBoxValueDlg.h"
#include "dialogs/core/SetPopupComponentDlg.h"
#include "dialogs/gui/HostedDialog.h"

// The name and value edits with Add and Delete, the list of items, the
// Radio's "Select :" combo, Save and Cancel.
class SelectBoxValueDialog : public HostedDialog<CSelectBoxValueDlg> {
 public:
  SelectBoxValueDialog(wxWindow* parent, CSelectBoxValueDlg& dlg);
};

// The kind combo, the title and message edits, the three button rows,
// OK and Close.
class SetPopupComponentDialog : public HostedDialog<CSetPopupComponentDlg> {
 public:
  SetPopupComponentDialog(wxWindow* parent, CSetPopupComponentDlg& dlg);
};

// Run modally over parent: IDOK or IDCANCEL.
int RunSelectBoxValueDialog(CSelectBoxValueDlg& dlg, wxWindow* parent);
int RunSetPopupComponentDialog(CSetPopupComponentDlg& dlg, wxWindow* parent);

// Enters both dialogs for the item-settings command and the item editor
// for the property grid's kinds 6 (SelectBox) and 7 (Radio); each runs
// over the program's main window.
void RegisterItemEditors();
