#include "works/gui/DBActionDialog.h"

#include "works/DBActionDlg.h"
#include "works/gui/CoreDialogWindow.h"

int RunDBActionDialog(DBActionDlg& dialog, wxWindow* parent) {
  CoreDialogWindow window(parent, dialog);
  window.MeasureInto(dialog);
  // GTK's combos are taller than the template's rows: rows keep apart.
  dialog.SetRowPitch(window.ComboHeight() + 4);
  dialog.OnInitDialog();
  return window.Run();
}
