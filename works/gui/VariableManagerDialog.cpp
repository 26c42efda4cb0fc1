/*
 * Runs the variable manager modally after the core has the screen and dialog-unit sizes.
 */
#include "works/gui/VariableManagerDialog.h"

#include "works/VariableManagerDlg.h"
#include "works/gui/CoreDialogWindow.h"

int RunVariableManagerDialog(VariableManagerDlg& dialog, wxWindow* parent) {
  CoreDialogWindow window(parent, dialog);
  window.MeasureInto(dialog);
  dialog.OnInitDialog();
  return window.Run();
}
