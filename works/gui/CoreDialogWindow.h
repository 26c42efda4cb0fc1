// The window of a works dialog: the controls' host lays the controls out
// from the core's state, with the same ids; every event of a control goes
// into the state first, then to the core, and the window shows the state
// again; the core's end of the dialog ends the modal loop.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <map>
#include <memory>

#include "appbase/gui/DialogControlsHost.h"
#include "works/CoreDialog.h"

class wxTimer;

class CoreDialogWindow : public wxDialog {
 public:
  CoreDialogWindow(wxWindow* parent, CoreDialog& core);
  ~CoreDialogWindow() override;

  // The screen and the dialog units this window has, into the core.
  void MeasureInto(CoreDialog& core) const;
  // The height of a drop-down combo here, for row pitches.
  int ComboHeight() const;
  // Shows the core's state: makes, moves, fills and removes controls.
  void Mirror() { m_host.ShowState(); }
  // Mirrors, then runs modally: IDOK or IDCANCEL.
  int Run();

  wxWindow* GetControl(int id) const { return m_host.Find(id); }
  // The control's present state (text, selection, check) into the core.
  void ReadControl(int id) { m_host.WriteBack(id); }
  // Sees every key before the controls do; true uses it up. After it the
  // window shows the core's state again.
  void SetKeyFilter(std::function<bool(wxKeyEvent&)> filter) { m_keyFilter = std::move(filter); }

 private:
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // Placed only when the core placed it anew: a window the user moved stays.
  void PlaceWindow();
  // Starts and stops the timers the core asked for.
  void ServeTimers();

  CoreDialog& m_core;
  DialogControlsHost m_host;
  pellora::gfx::Rect m_placed;  // the window rectangle last applied
  std::map<int, std::unique_ptr<wxTimer>> m_timers;
  std::function<bool(wxKeyEvent&)> m_keyFilter;
};
