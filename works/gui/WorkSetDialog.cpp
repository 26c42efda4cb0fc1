#include "works/gui/WorkSetDialog.h"

#include <wx/button.h>

#include <algorithm>

#include "works/WorkSetDlg.h"
#include "works/gui/CoreDialogWindow.h"

int RunWorkSetDialog(WorkSetDlg& dialog, wxWindow* parent) {
  CoreDialogWindow window(parent, dialog);
  window.MeasureInto(dialog);
  // GTK's combos are taller than the template's rows: the pitch follows
  // them, the shift of a hidden row in proportion.
  const int pitch = std::max(int(WorkSetDlg::kRowPitch), window.ComboHeight() + 4);
  dialog.SetRowGeometry(pitch, WorkSetDlg::kRowShift * pitch / WorkSetDlg::kRowPitch);
  {
    wxButton probe(&window, wxID_ANY, "+");
    dialog.SetButtonHeight(probe.GetBestSize().GetHeight());
  }
  dialog.OnInitDialog();
  return window.Run();
}
