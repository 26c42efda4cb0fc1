/*
 * Runs the script viewer modally, with every key offered first to the core's PreTranslateKey
 * together with whether it types a character and which control has focus.
 */
#include "works/gui/ShowScriptDialog.h"

#include <wx/textctrl.h>

#include "works/ShowScriptDlg.h"
#include "works/gui/CoreDialogWindow.h"

int RunShowScriptDialog(ShowScriptDlg& dialog, wxWindow* parent) {
  CoreDialogWindow window(parent, dialog);
  window.MeasureInto(dialog);
  dialog.OnInitDialog();
  window.SetKeyFilter([&](wxKeyEvent& event) {
    wxWindow* focus = wxWindow::FindFocus();
    // With no focused window the id is 0.
    const int focusId = focus ? focus->GetId() : 0;
    // The user script as it is now: Tab replaces its selection.
    window.ReadControl(ShowScriptDlg::IDC_USER);
    int key = event.GetKeyCode();
    // Letters reach the core in upper case: 'q' (113) becomes 'Q' (81).
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    // A key counts as typing when its Unicode value is printable, or when it is Backspace, Delete
    // or Enter.
    const bool character = event.GetUnicodeKey() >= 32 || key == WXK_BACK || key == WXK_DELETE ||
                           key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    // Tab and Escape are handed over as the core's own codes, and any other key as its code.
    const bool used = dialog.PreTranslateKey(key == WXK_TAB ? int(ShowScriptDlg::KEY_TAB)
                                             : key == WXK_ESCAPE ? int(ShowScriptDlg::KEY_ESCAPE)
                                                                 : key,
                                             character, focusId);
    return used;
  });
  return window.Run();
}
