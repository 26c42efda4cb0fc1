// The window of a works dialog: one wx control per control of the core's
// state, with the same id, placed and filled as the state says. Every event
// of a control goes into the state first, then to the core, and the window
// shows the state again; the core's end of the dialog ends the modal loop.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <map>
#include <memory>

#include "works/DialogControls.h"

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
  void Mirror();
  // Mirrors, then runs modally: IDOK or IDCANCEL.
  int Run();

  wxWindow* GetControl(int id) const;
  // The control's present state (text, selection, check) into the core.
  void ReadControl(int id);
  // Sees every key before the controls do; true uses it up. After it the
  // window shows the core's state again.
  void SetKeyFilter(std::function<bool(wxKeyEvent&)> filter) { m_keyFilter = std::move(filter); }

 protected:
  // A control's event: its new state into the core, the core's handler,
  // the state shown again.
  void Forward(int id, int code);

 private:
  wxWindow* Make(int id, const ControlState& state);
  void Apply(wxWindow* window, const ControlState& state);
  // The font the control's texts fit its rectangle in, from font down; sets
  // or clears the control's tooltip.
  wxFont FittedFont(wxWindow* window, const ControlState& state, wxFont font) const;
  // The smallest size a fitted control's text is given, in points.
  static constexpr double kLeastFittedPoints = 6.5;
  void ReadInto(int id, wxWindow* window);
  void OnControlEvent(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void ServeFocus();
  void EndIfDone();
  // Starts and stops the timers the core asked for.
  void ServeTimers();

  CoreDialog& m_core;
  struct Made {
    ControlKind kind;
    wxWindow* window;
  };
  std::map<int, Made> m_made;
  bool m_bMirroring = false;
  pellora::gfx::Rect m_placed;  // the window rectangle last applied
  std::map<int, std::unique_ptr<wxTimer>> m_timers;
  std::function<bool(wxKeyEvent&)> m_keyFilter;
};
