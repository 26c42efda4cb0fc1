// The one way the headless core reaches the user interface. The shell
// installs a wx implementation; tests install a recording fake.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace pellora::ui {

// Message box styles and answers keep their Windows values.
enum : UINT {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Shows a modal message box and returns the answer (IDOK, IDYES ...).
  virtual int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) = 0;
  // Drops queued mouse-button events of the user-interface thread.
  virtual void FlushMouseMessages() {}
  // Whether the left-hand Ctrl key is held down now (the right one does
  // not count).
  virtual bool IsLeftControlDown() { return false; }
  // Empties the system clipboard, owned by the active canvas window.
  virtual void EmptyClipboard() {}
};

// Installs the implementation (null removes it). Not owned.
void SetUserInterface(UserInterface* ui);
UserInterface* GetUserInterface();

// A message box with the program's caption. Without a user interface the
// text goes to the log and the answer is IDOK (or IDYES for a question).
int AfxMessageBox(const std::wstring& text, UINT style = MB_OK);

}  // namespace pellora::ui
