// What every dialog window does with the controls' state of its core
// class: each wx control is registered under its template id; what the
// user types, chooses and selects is written into the state at once; after
// every handler the controls show the state again, the requested control
// takes the focus, and an ended dialog closes its modal loop.
#pragma once

#include <functional>
#include <map>

#include "dialogs/core/DialogControls.h"

class wxDialog;
class wxWindow;

class DialogControlsHost {
 public:
  DialogControlsHost(wxDialog* dialog, DialogControls& controls);

  // Registers window as the control id of the state (a wxTextCtrl,
  // wxStaticText, wxButton, wxRadioButton, wxCheckBox, wxChoice or
  // wxListCtrl); the edits, choices and selections of the user go into
  // the state from then on. Returns window.
  template <class Window>
  Window* Add(int id, Window* window) {
    AddWindow(id, window);
    return window;
  }
  wxWindow* Find(int id) const;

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

  // Runs a handler of the core class and shows what it left.
  void Run(const std::function<void()>& handler);
  // The controls show the state: texts, shown, checked, entries, rows and
  // selections; then the focus request and the end of the dialog.
  void ShowState();

 private:
  void AddWindow(int id, wxWindow* window);
  void ShowList(int id, wxWindow* window);
  void ShowCombo(int id, wxWindow* window);

  wxDialog* m_dialog;
  DialogControls& m_controls;
  std::map<int, wxWindow*> m_windows;
  std::map<int, unsigned> m_shownRevision;  // combos and lists as last shown
  std::map<int, std::function<void()>> m_clicks, m_choices, m_edits;
  std::map<int, std::function<void(int)>> m_rowSelected, m_headerClicks, m_listKeys;
  bool m_bShowing = false;  // the controls' own events while showing are not the user's
};
