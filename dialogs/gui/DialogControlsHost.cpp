/*
 * Connects a DialogControls model to real wx windows. Each window is registered by id, user
 * changes are copied into the model, the id's handler runs, and ShowState then writes the whole
 * model back into every window. Handlers only change the model; titles, texts, checks, combo
 * entries, list rows, visibility, focus and the end of the modal loop all reach the screen through
 * ShowState. m_bShowing marks those writes so that the events they raise are not taken as user
 * input.
 */
#include "dialogs/gui/DialogControlsHost.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

namespace {

template <class Map, class... Args>
void Call(const Map& handlers, int id, Args... args) {
  auto it = handlers.find(id);
  if (it != handlers.end() && it->second) it->second(args...);
}

void SetLabelIfOther(wxWindow* window, const std::wstring& text) {
  const wxString label(text);
  // Labels are set only when they differ, so repeated ShowState passes leave unchanged ones alone.
  if (window->GetLabel() != label) window->SetLabel(label);
}

}  // namespace

DialogControlsHost::DialogControlsHost(wxDialog* dialog, DialogControls& controls)
    : m_dialog(dialog), m_controls(controls) {}

wxWindow* DialogControlsHost::Find(int id) const {
  auto it = m_windows.find(id);
  // Returns null for an id that was never added, which ShowState relies on for focus requests that
  // have no matching window.
  return it == m_windows.end() ? nullptr : it->second;
}

// Each id has one handler per event kind; registering again replaces the earlier one.
void DialogControlsHost::OnClick(int id, std::function<void()> handler) { m_clicks[id] = std::move(handler); }
void DialogControlsHost::OnChoice(int id, std::function<void()> handler) { m_choices[id] = std::move(handler); }
void DialogControlsHost::OnRowSelected(int id, std::function<void(int)> handler) {
  m_rowSelected[id] = std::move(handler);
}
void DialogControlsHost::OnHeaderClick(int id, std::function<void(int)> handler) {
  m_headerClicks[id] = std::move(handler);
}
void DialogControlsHost::OnListKey(int id, std::function<void(int)> handler) { m_listKeys[id] = std::move(handler); }
void DialogControlsHost::OnEdit(int id, std::function<void()> handler) { m_edits[id] = std::move(handler); }

void DialogControlsHost::AddWindow(int id, wxWindow* window) {
  // The window's type decides which events are bound and how its value reaches the model; other
  // types get no event and only receive what ShowState writes.
  m_windows[id] = window;
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    text->Bind(wxEVT_TEXT, [this, id, text](wxCommandEvent&) {
      if (m_bShowing) return;
      m_controls.SetDlgItemText(id, text->GetValue().ToStdWstring());
      // Typing with no edit handler only updates the model and does not run ShowState.
      if (m_edits.count(id)) Run([&] { Call(m_edits, id); });
    });
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    choice->Bind(wxEVT_CHOICE, [this, id, choice](wxCommandEvent&) {
      if (m_bShowing) return;
      m_controls.Combo(id).SetCurSel(choice->GetSelection());
      Run([&] { Call(m_choices, id); });
    });
  } else if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this, id](wxListEvent& event) {
      if (m_bShowing) return;
      ListControl& rows = m_controls.List(id);
      // The revision after the model's change is recorded as shown, so the next ShowList does not
      // rebuild a list whose widget already shows that selection.
      rows.SetSelected(static_cast<int>(event.GetIndex()), true);
      m_shownRevision[id] = rows.GetRevision();
      Run([&] { Call(m_rowSelected, id, static_cast<int>(event.GetIndex())); });
    });
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this, id](wxListEvent& event) {
      if (m_bShowing) return;
      ListControl& rows = m_controls.List(id);
      rows.SetSelected(static_cast<int>(event.GetIndex()), false);
      m_shownRevision[id] = rows.GetRevision();
    });
    list->Bind(wxEVT_LIST_COL_CLICK, [this, id](wxListEvent& event) {
      if (!m_bShowing) Run([&] { Call(m_headerClicks, id, event.GetColumn()); });
    });
    list->Bind(wxEVT_LIST_KEY_DOWN, [this, id](wxListEvent& event) {
      if (!m_bShowing) Run([&] { Call(m_listKeys, id, event.GetKeyCode()); });
    });
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
    radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
      // A radio's check is not copied into the model here; the click handler decides it, and
      // ShowState then shows the model's state.
      if (!m_bShowing) Run([&] { Call(m_clicks, id); });
    });
  } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
    check->Bind(wxEVT_CHECKBOX, [this, id, check](wxCommandEvent&) {
      if (m_bShowing) return;
      m_controls.CheckDlgButton(id, check->GetValue());
      Run([&] { Call(m_clicks, id); });
    });
  } else if (dynamic_cast<wxButton*>(window)) {
    window->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
      if (!m_bShowing) Run([&] { Call(m_clicks, id); });
    });
  }
}

void DialogControlsHost::Run(const std::function<void()>& handler) {
  // ShowState runs even without a handler, so changes the event made to the model still reach the
  // screen.
  if (handler) handler();
  ShowState();
}

void DialogControlsHost::ShowCombo(int id, wxWindow* window) {
  auto* choice = static_cast<wxChoice*>(window);
  ComboControl& combo = m_controls.Combo(id);
  auto shown = m_shownRevision.find(id);
  // Entries are rebuilt only when the model's revision differs from the one last shown.
  if (shown == m_shownRevision.end() || shown->second != combo.GetRevision()) {
    choice->Clear();
    for (const std::wstring& entry : combo.GetEntries()) choice->Append(wxString(entry));
    m_shownRevision[id] = combo.GetRevision();
  }
  // A choice is never asked to select outside its entries.
  const int selection = combo.GetCurSel();
  if (choice->GetSelection() != selection)
    choice->SetSelection(selection >= 0 && selection < static_cast<int>(choice->GetCount()) ? selection : wxNOT_FOUND);
}

void DialogControlsHost::ShowList(int id, wxWindow* window) {
  auto* list = static_cast<wxListCtrl*>(window);
  const ListControl& rows = m_controls.List(id);
  auto shown = m_shownRevision.find(id);
  if (shown != m_shownRevision.end() && shown->second == rows.GetRevision()) return;
  m_shownRevision[id] = rows.GetRevision();
  const auto& columns = rows.GetColumns();
  // Columns are recreated only when their count changes; rows are always rebuilt once the revision
  // differs.
  if (list->GetColumnCount() != static_cast<int>(columns.size())) {
    list->ClearAll();
    for (size_t c = 0; c < columns.size(); ++c)
      list->InsertColumn(static_cast<long>(c), wxString(columns[c].heading), wxLIST_FORMAT_LEFT, columns[c].width);
  }
  list->DeleteAllItems();
  const auto& all = rows.GetRows();
  for (size_t r = 0; r < all.size(); ++r) {
    const long row = list->InsertItem(static_cast<long>(r), wxString(all[r].cells.empty() ? std::wstring() : all[r].cells[0]));
    // Cells past the column count are dropped, and a row with no cells gets an empty first cell.
    for (size_t c = 1; c < all[r].cells.size() && c < columns.size(); ++c)
      list->SetItem(row, static_cast<int>(c), wxString(all[r].cells[c]));
    list->SetItemPtrData(row, all[r].data);
    if (all[r].selected) list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
}

void DialogControlsHost::ShowState() {
  // Set before any widget write, so the bound handlers ignore the events those writes raise.
  m_bShowing = true;
  const wxString title(m_controls.GetWindowText());
  if (m_dialog->GetTitle() != title) m_dialog->SetTitle(title);
  bool relayout = false;
  for (auto& [id, window] : m_windows) {
    const bool show = m_controls.IsControlShown(id);
    if (window->IsShown() != show) {
      window->Show(show);
      relayout = true;
    }
    if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
      const wxString value(m_controls.GetDlgItemText(id));
      if (text->GetValue() != value) text->ChangeValue(value);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
      SetLabelIfOther(radio, m_controls.GetDlgItemText(id));
      // A radio of a group is cleared by checking another one.
      if (m_controls.IsDlgButtonChecked(id) && !radio->GetValue()) radio->SetValue(true);
    } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
      SetLabelIfOther(check, m_controls.GetDlgItemText(id));
      if (check->GetValue() != m_controls.IsDlgButtonChecked(id)) check->SetValue(m_controls.IsDlgButtonChecked(id));
    } else if (dynamic_cast<wxChoice*>(window)) {
      ShowCombo(id, window);
    } else if (dynamic_cast<wxListCtrl*>(window)) {
      ShowList(id, window);
    } else if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window)) {
      SetLabelIfOther(window, m_controls.GetDlgItemText(id));
    }
  }
  // Shown or hidden rows: the dialog takes the size its controls need now.
  if (relayout) {
    // With a sizer the dialog resizes to its controls' minimum; without one only the layout is
    // redone.
    if (wxSizer* sizer = m_dialog->GetSizer())
      sizer->SetSizeHints(m_dialog);
    else
      m_dialog->Layout();
  }
  // A focus request for an id with no window is ignored.
  if (wxWindow* focus = Find(m_controls.TakeFocusRequest())) focus->SetFocus();
  m_bShowing = false;
  // The modal loop ends here, once the model reports it has ended, with the model's result and
  // after m_bShowing is cleared.
  if (m_controls.IsEnded() && m_dialog->IsModal()) m_dialog->EndModal(m_controls.GetResult());
}
