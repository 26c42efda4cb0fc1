// A wx dialog over the core class of a dialog (Dlg: a DialogControls with
// OnInitDialog and OnCancel): the host of its controls, the close box as
// Cancel, and the opening every dialog window does.
#pragma once

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "appbase/gui/DialogControlsHost.h"
#include "platform/ui.h"

template <class Dlg>
class HostedDialog : public wxDialog {
 protected:
  HostedDialog(wxWindow* parent, int id, Dlg& dlg, long style)
      : wxDialog(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style), m_dlg(dlg), m_host(this, dlg) {
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
      if (!m_dlg.IsEnded()) m_host.Run([this] { m_dlg.OnCancel(); });
    });
  }

  // Esc anywhere in the dialog as Cancel.
  void CancelOnEscape() {
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE)
        m_host.Run([this] { m_dlg.OnCancel(); });
      else
        event.Skip();
    });
  }

  // The core class opens, the controls show it, and the dialog takes the
  // size of what is shown, over its parent.
  void Open(wxSizer* top) {
    m_dlg.OnInitDialog();
    m_host.ShowState();
    SetSizerAndFit(top);
    CentreOnParent();
  }

  Dlg& m_dlg;
  DialogControlsHost m_host;
};

// Runs the window of dlg modally over parent: IDOK or IDCANCEL. A dialog
// that ended while it opened is not shown.
template <class Window, class Dlg>
int RunHostedDialog(Dlg& dlg, wxWindow* parent) {
  Window window(parent, dlg);
  if (!dlg.IsEnded()) window.ShowModal();
  return dlg.IsEnded() ? dlg.GetResult() : pellora::ui::IDCANCEL;
}
