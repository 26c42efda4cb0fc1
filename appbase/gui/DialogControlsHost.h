// The one host of a dialog's controls' state (appbase/DialogControls.h) in
// a wx dialog. Its controls are either made by the host from the state's
// kinds and rectangles (a dialog laid out from its template) or made by a
// hand-written window and registered under their ids. Either way what the
// user types, chooses and selects is written into the state before any
// handler runs; after every handler the controls show the state again, the
// requested control takes the focus, and an ended dialog closes its modal
// loop.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "appbase/DialogControls.h"

class wxDialog;
class wxFont;
class wxWindow;

class DialogControlsHost {
 public:
  DialogControlsHost(wxDialog* dialog, DialogControls& controls);

  // Registers window as the control id of the state (a wxTextCtrl,
  // wxStaticText, wxButton, wxRadioButton, wxCheckBox, wxChoice, wxComboBox
  // or wxListCtrl). Returns window.
  template <class Window>
  Window* Add(int id, Window* window) {
    AddWindow(id, window);
    return window;
  }
  wxWindow* Find(int id) const;
  // From now on the host makes, places and removes the dialog's controls
  // as the state's entries say, each time it shows the state.
  void LayOutFromState() { m_bLaysOut = true; }

  // Handlers of the core class, each run after the state has taken what
  // the user did, and followed by ShowState: a button, radio or check box
  // click; a choice change; a row becoming selected; a header click; a key
  // pressed in a list (its wx key code); an edit's text changed.
  void OnClick(int id, std::function<void()> handler);
  void OnChoice(int id, std::function<void()> handler);
  void OnRowSelected(int id, std::function<void(int row)> handler);
  void OnHeaderClick(int id, std::function<void(int column)> handler);
  void OnListKey(int id, std::function<void(int keyCode)> handler);
  void OnEdit(int id, std::function<void()> handler);
  // One handler for every control's notification (a BN_, CBN_ or EN_ code),
  // after the handlers by id.
  void OnCommand(std::function<void(int id, int code)> handler) { m_command = std::move(handler); }
  // Runs after the state was shown (a window placing itself).
  void OnShown(std::function<void()> handler) { m_shown = std::move(handler); }

  // Runs a handler of the core class and shows what it left.
  void Run(const std::function<void()>& handler);
  // The controls show the state: texts, shown, checked, entries, rows and
  // selections; then the focus requests and the end of the dialog.
  void ShowState();
  // The control's present text, selection or check into the state.
  void WriteBack(int id);

 private:
  void AddWindow(int id, wxWindow* window);
  // What the user did to control id (a BN_, CBN_ or EN_ code): into the
  // state, through the handlers, and shown.
  void UserDid(int id, int code);
  void MakeFromState();
  wxWindow* Make(int id, const ControlState& state);
  void Place(wxWindow* window, const ControlState& state);
  // The font the control's texts fit its rectangle in, from font down; sets
  // or clears the control's tooltip.
  wxFont FittedFont(wxWindow* window, const ControlState& state, wxFont font) const;
  void ShowList(int id, wxWindow* window, const ListControl& rows);
  void ServeFocus();

  wxDialog* m_dialog;
  DialogControls& m_controls;
  std::map<int, wxWindow*> m_windows;
  std::map<int, ControlKind> m_made;        // the controls the host made, by the kind it made
  std::map<int, unsigned> m_shownRevision;  // lists as last shown
  std::map<int, std::function<void()>> m_clicks, m_choices, m_edits;
  std::map<int, std::function<void(int)>> m_rowSelected, m_headerClicks, m_listKeys;
  std::function<void(int, int)> m_command;
  std::function<void()> m_shown;
  bool m_bLaysOut = false;
  bool m_bShowing = false;  // the controls' own events while showing are not the user's
};
