// The window of the variables editor (template 318): the name, type and
// value fields in a frame at the top, Add and Delete under them, the list
// of variables, OK and Cancel. Enter anywhere adds, Escape anywhere saves
// as OK does; the Delete key in the list deletes.
#pragma once

#include "dialogs/gui/HostedDialog.h"
#include "panes/core/DynamicValueDlg.h"

class DynamicValueDialog : public HostedDialog<CDynamicValueDlg> {
 public:
  DynamicValueDialog(wxWindow* parent, CDynamicValueDlg& dlg);
};

// Runs the dialog modally over parent: IDOK or IDCANCEL. A dialog that
// ended while it opened (its list could not be read) is not shown.
int RunDynamicValueDialog(CDynamicValueDlg& dlg, wxWindow* parent);

// Enters the editors of kinds 0 (the app's global variables, editor data
// the projectSeq) and 1 (the active screen's local variables) into the
// property grid's button rows; each runs over the program's main window.
void RegisterVariableEditors();
