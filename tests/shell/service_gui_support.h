// What the display tests against the stand-in's pages share: its ports,
// where pictures go, the shown dialog with a given control, and a driver
// that runs steps from a timer while a modal dialog holds the loop.
// Header only: only the display tests, which link wx, include it.
#pragma once

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <fstream>
#include <functional>
#include <string>

#include "shell/core/LoginDlg.h"

namespace {

inline int ReadPort(const char* name) {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/" + name);
  int port = 0;
  in >> port;
  return port;
}

inline std::string PicturePath(const char* name) { return std::string(PELLORA_BUILD_DIR) + "/tests/shell/" + name; }

// The shown top-level dialog holding a window of that id, or null.
inline wxDialog* ShownDialogWith(int childId) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && (childId == 0 || dialog->FindWindow(childId))) return dialog;
  }
  return nullptr;
}

// The shown sign-in dialog and its two fields; all null until it shows.
struct SignInFields {
  wxDialog* dialog = nullptr;
  wxTextCtrl* id = nullptr;
  wxTextCtrl* password = nullptr;
};
inline SignInFields ShownSignInDialog() {
  SignInFields fields;
  fields.dialog = ShownDialogWith(CLoginDlg::IDC_PASSWORD);
  if (!fields.dialog) return fields;
  fields.id = dynamic_cast<wxTextCtrl*>(fields.dialog->FindWindow(CLoginDlg::IDC_ID));
  fields.password = dynamic_cast<wxTextCtrl*>(fields.dialog->FindWindow(CLoginDlg::IDC_PASSWORD));
  return fields;
}

// Runs step every 100 ms until it says it is done, while a modal dialog
// runs; gives up after timeoutMs.
class Driver {
 public:
  Driver(std::function<bool()> step, int timeoutMs) : m_step(std::move(step)), m_left(timeoutMs / 100) {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      if (m_done) return;
      if (--m_left < 0) {
        // A test that failed must not leave its dialogs waiting forever.
        for (wxWindow* window : wxTopLevelWindows)
          if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
      }
      if (m_left < 0 || m_step()) {
        m_done = true;
        m_timer.Stop();
      }
    });
    m_timer.Start(100);
  }
  bool TimedOut() const { return m_left < 0; }

 private:
  std::function<bool()> m_step;
  int m_left;
  bool m_done = false;
  wxTimer m_timer;
};

inline void ClickButton(wxUIActionSimulator& sim, wxWindow* button) {
  sim.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
  wxYield();
  sim.MouseClick();
}

}  // namespace
