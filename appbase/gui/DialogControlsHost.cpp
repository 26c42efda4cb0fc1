/*
 * Binds wx controls to DialogControls entries by id and keeps the two in step in both directions.
 * A user event reaches UserDid or a list binder: the control is copied into its ControlState, the
 * by-id handler and then the command handler run inside Run, and Run ends in ShowState. ShowState
 * sets m_bShowing so that the controls' own events are ignored, makes or destroys host-made
 * windows when laying out, and pushes texts, items, checks and rows into each registered window.
 * It then serves focus requests and ends a finished modal loop.
 */
#include "appbase/gui/DialogControlsHost.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A missing id or an empty handler is skipped, so an event for an unhandled control costs nothing.
template <class Map, class... Args>
void Call(const Map& handlers, int id, Args... args) {
  auto it = handlers.find(id);
  if (it != handlers.end() && it->second) it->second(args...);
}

// Compares first, so an unchanged label is not set again on every ShowState.
void SetLabelIfOther(wxWindow* window, const std::wstring& text) {
  const wxString label(text);
  if (window->GetLabel() != label) window->SetLabel(label);
}

// Count and order must both match; any difference makes the caller replace every item.
bool SameItems(const wxArrayString& shown, const std::vector<std::wstring>& items) {
  if (shown.size() != items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i)
    if (shown[i] != wxString(items[i])) return false;
  return true;
}

wxArrayString ItemTexts(const std::vector<std::wstring>& items) {
  wxArrayString texts;
  for (const std::wstring& item : items) texts.Add(wxString(item));
  return texts;
}

// A choice is never asked to select outside its entries.
void ShowSelection(wxChoice* choice, int selection) {
  // Any out-of-range index, -1 included, shows no selection: 5 in a three-entry choice becomes
  // wxNOT_FOUND.
  if (selection < 0 || selection >= static_cast<int>(choice->GetCount())) selection = wxNOT_FOUND;
  if (choice->GetSelection() != selection) choice->SetSelection(selection);
}

bool IsCombo(ControlKind kind) { return kind == ControlKind::DropList || kind == ControlKind::DropDown; }

wxColour ToColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The room a control's own parts take around its text: a button's padding,
// a check box's or radio's mark, a choice's arrow.
wxSize Chrome(ControlKind kind) {
  // Subtracted from the template rectangle: an 80x24 button leaves 64x16 for its text.
  switch (kind) {
    case ControlKind::Button: return {16, 8};
    case ControlKind::CheckBox:
    case ControlKind::Radio: return {24, 0};
    case ControlKind::DropList: return {40, 0};
    default: return {0, 0};
  }
}

// The texts a control shows: its label, or a choice's items.
std::vector<wxString> ShownTexts(const ControlState& state) {
  std::vector<wxString> texts;
  // Every entry of a drop list is measured, since any of them may be the one shown. Edits and
  // drop-downs yield no texts, so their font is never shrunk.
  if (state.kind == ControlKind::DropList) {
    for (const std::wstring& item : state.combo.GetEntries()) texts.push_back(wxString(item));
  } else if (state.kind == ControlKind::Label || state.kind == ControlKind::Button ||
             state.kind == ControlKind::CheckBox || state.kind == ControlKind::Radio) {
    texts.push_back(wxString(state.text));
  }
  return texts;
}

// The smallest size a fitted control's text is given, in points.
constexpr double kLeastFittedPoints = 6.5;

}  // namespace

// The DialogControls is held by reference, so it must outlive the host.
DialogControlsHost::DialogControlsHost(wxDialog* dialog, DialogControls& controls)
    : m_dialog(dialog), m_controls(controls) {}

wxWindow* DialogControlsHost::Find(int id) const {
  auto it = m_windows.find(id);
  return it == m_windows.end() ? nullptr : it->second;
}

// Registering again under an id replaces the earlier handler; the same holds for each On… method
// below.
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

void DialogControlsHost::UserDid(int id, int code) {
  // Skipping while showing keeps ShowState's own Set calls from being taken for the user and
  // re-entering ShowState.
  if (m_bShowing) return;
  // The state takes the control's value before any handler runs, so handlers read what the user
  // sees.
  WriteBack(id);
  // CBN_SELCHANGE and CBN_EDITCHANGE both pick the choice map.
  const auto& byId = code == BN_CLICKED ? m_clicks : code == EN_CHANGE ? m_edits : m_choices;
  // A combo's typing (CBN_EDITCHANGE) never runs a by-id handler; it reaches only the command
  // handler and then ShowState.
  const bool handled = code != CBN_EDITCHANGE && byId.count(id);
  // An edit without a handler is only written back.
  if (code == EN_CHANGE && !handled && !m_command) return;
  // Every other notification ends in ShowState, even when no handler is set.
  Run([&] {
    if (handled) Call(byId, id);
    if (m_command) m_command(id, code);
  });
}

void DialogControlsHost::AddWindow(int id, wxWindow* window) {
  m_windows[id] = window;
  // on(code) builds one wx handler per notification code, each funnelled into UserDid.
  auto on = [this, id](int code) { return [this, id, code](wxCommandEvent&) { UserDid(id, code); }; };
  // GTK's combo box is a choice too: it is asked first.
  if (dynamic_cast<wxComboBox*>(window)) {
    window->Bind(wxEVT_TEXT, on(CBN_EDITCHANGE));
    window->Bind(wxEVT_COMBOBOX, on(CBN_SELCHANGE));
  } else if (dynamic_cast<wxTextCtrl*>(window)) {
    window->Bind(wxEVT_TEXT, on(EN_CHANGE));
  } else if (dynamic_cast<wxChoice*>(window)) {
    window->Bind(wxEVT_CHOICE, on(CBN_SELCHANGE));
  } else if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
    // The state's revision is recorded as shown, so the next ShowList does not rebuild rows for a
    // selection the control already shows.
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this, id](wxListEvent& event) {
      if (m_bShowing) return;
      ListControl& rows = m_controls.List(id);
      rows.SetSelected(static_cast<int>(event.GetIndex()), true);
      m_shownRevision[id] = rows.GetRevision();
      Run([&] { Call(m_rowSelected, id, static_cast<int>(event.GetIndex())); });
    });
    // A deselection only updates the state: no handler runs and the state is not shown again.
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this, id](wxListEvent& event) {
      if (m_bShowing) return;
      ListControl& rows = m_controls.List(id);
      rows.SetSelected(static_cast<int>(event.GetIndex()), false);
      m_shownRevision[id] = rows.GetRevision();
    });
    list->Bind(wxEVT_LIST_COL_CLICK, [this, id](wxListEvent& event) {
      // Header clicks and keys write nothing back and go straight to their handler and ShowState.
      if (!m_bShowing) Run([&] { Call(m_headerClicks, id, event.GetColumn()); });
    });
    list->Bind(wxEVT_LIST_KEY_DOWN, [this, id](wxListEvent& event) {
      if (!m_bShowing) Run([&] { Call(m_listKeys, id, event.GetKeyCode()); });
    });
  } else if (dynamic_cast<wxRadioButton*>(window)) {
    window->Bind(wxEVT_RADIOBUTTON, on(BN_CLICKED));
  } else if (dynamic_cast<wxCheckBox*>(window)) {
    window->Bind(wxEVT_CHECKBOX, on(BN_CLICKED));
  } else if (dynamic_cast<wxButton*>(window)) {
    window->Bind(wxEVT_BUTTON, on(BN_CLICKED));
  }
}

void DialogControlsHost::WriteBack(int id) {
  wxWindow* window = Find(id);
  // An id with no registered window is ignored.
  if (!window) return;
  ControlState& state = m_controls.Control(id);
  if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
    state.checked = check->GetValue();
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
    state.checked = radio->GetValue();
  } else if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    state.combo.SetCurSel(combo->GetSelection());
    state.text = combo->GetValue().ToStdWstring();
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    state.combo.SetCurSel(choice->GetSelection());
  } else if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    // The selection range is kept too, so a handler can tell where the caret stands.
    state.text = text->GetValue().ToStdWstring();
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    state.selStart = static_cast<int>(from);
    state.selEnd = static_cast<int>(to);
    // GTK limits only one-line edits: a longer multi-line text is cut here.
    if (state.textLimit > 0 && state.text.size() > static_cast<size_t>(state.textLimit)) {
      // With a limit of 10, a 15-character paste is cut to 10 and shown again through ChangeValue,
      // which sends no text event.
      state.text.resize(static_cast<size_t>(state.textLimit));
      text->ChangeValue(wxString(state.text));
    }
  }
}

void DialogControlsHost::Run(const std::function<void()>& handler) {
  // An empty handler still shows the state again.
  if (handler) handler();
  ShowState();
}

wxWindow* DialogControlsHost::Make(int id, const ControlState& state) {
  const wxPoint at(state.rect.x, state.rect.y);
  const wxSize size(state.rect.width, state.rect.height);
  wxWindow* parent = m_dialog;
  switch (state.kind) {
    case ControlKind::Label: {
      // ST_NO_AUTORESIZE keeps the template rectangle when the label text changes later.
      long style = state.border ? (wxBORDER_SIMPLE | wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE) : wxST_NO_AUTORESIZE;
      return new wxStaticText(parent, id, wxString(state.text), at, size, style);
    }
    case ControlKind::Edit: return new wxTextCtrl(parent, id, wxString(), at, size);
    case ControlKind::MultiEdit:
      return new wxTextCtrl(parent, id, wxString(), at, size, wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxHSCROLL);
    case ControlKind::Button:
      // The template's narrow "+" buttons show their text only without GTK's padding.
      return new wxButton(parent, id, wxString(state.text), at, size, size.x < 40 ? wxBU_EXACTFIT : 0);
    case ControlKind::CheckBox: return new wxCheckBox(parent, id, wxString(state.text), at, size);
    case ControlKind::Radio: return new wxRadioButton(parent, id, wxString(state.text), at, size);
    // Drop lists and drop-downs take their default height here; only the width comes from the
    // template.
    case ControlKind::DropList: return new wxChoice(parent, id, at, wxSize(size.x, -1));
    case ControlKind::DropDown: return new wxComboBox(parent, id, wxString(), at, wxSize(size.x, -1));
    // No window is made, yet MakeFromState still records the id in m_made, so it is not tried
    // again on every show.
    case ControlKind::Placeholder: return nullptr;
  }
  return nullptr;
}

void DialogControlsHost::MakeFromState() {
  const auto& all = m_controls.All();
  // The first pass destroys windows whose id left the state or whose kind changed. A changed kind
  // is then remade by the second pass in the same call. Windows registered by hand are not in
  // m_made and are never touched.
  for (auto it = m_made.begin(); it != m_made.end();) {
    auto state = all.find(it->first);
    if (state == all.end() || state->second.kind != it->second) {
      if (wxWindow* window = Find(it->first)) window->Destroy();
      m_windows.erase(it->first);
      // A remade list must redraw its rows, so its shown revision is dropped along with the
      // window.
      m_shownRevision.erase(it->first);
      it = m_made.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [id, state] : all) {
    if (m_made.count(id)) continue;
    m_made[id] = state.kind;
    if (wxWindow* window = Make(id, state)) AddWindow(id, window);
  }
}

wxFont DialogControlsHost::FittedFont(wxWindow* window, const ControlState& state, wxFont font) const {
  // The rectangles are the dialog's template's: a text wider or taller than
  // its control in this font (another language, another face) is drawn
  // smaller, down to a legible least, and the whole text is the tooltip.
  const std::vector<wxString> texts = ShownTexts(state);
  const wxSize room = wxSize(state.rect.width, state.rect.height) - Chrome(state.kind);
  // Width is that of the widest line. Height is that of the whole text, checked only for a
  // fixed-height control other than a drop list, with 4 pixels of slack.
  auto fits = [&](const wxFont& f) {
    for (const wxString& text : texts) {
      wxCoord width = 0, height = 0;
      window->GetTextExtent(text, &width, &height, nullptr, nullptr, &f);
      int widest = 0;
      for (const wxString& line : wxSplit(text, '\n', '\0')) {
        wxCoord w = 0;
        window->GetTextExtent(line, &w, nullptr, nullptr, nullptr, &f);
        widest = std::max(widest, static_cast<int>(w));
      }
      const bool heightFixed = state.kind != ControlKind::DropList && state.rect.height > 0;
      if (widest > room.x || (heightFixed && height > room.y + 4)) return false;
    }
    return true;
  };
  wxString tip;
  // Place passes a fresh font each time, so shrinking does not build up across shows.
  if (!texts.empty() && room.x > 0 && !fits(font)) {
    if (state.kind != ControlKind::DropList) tip = texts.front();
    // Steps of half a point from the given size, for example 9 down to 6.5 in five steps; at the
    // least size the text is kept even if it still overflows.
    while (font.GetFractionalPointSize() > kLeastFittedPoints && !fits(font))
      font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
  }
  // A text that fits clears any earlier tooltip, and a drop list never gets one.
  if (window->GetToolTipText() != tip) {
    if (tip.empty())
      window->UnsetToolTip();
    else
      window->SetToolTip(tip);
  }
  return font;
}

void DialogControlsHost::Place(wxWindow* window, const ControlState& state) {
  wxFont font = m_dialog->GetFont();
  if (state.font) {
    const pellora::gfx::Font& f = *state.font;
    // The state's font size is given as a pixel height; only the face and boldness are taken from
    // it.
    wxFontInfo info(wxSize(0, static_cast<int>(f.GetSize())));
    info.FaceName(wxString(f.GetFamily()));
    const auto style = f.GetStyle();
    if (style == pellora::gfx::FontStyle::Bold || style == pellora::gfx::FontStyle::BoldItalic) info.Bold();
    font = wxFont(info);
  }
  font = FittedFont(window, state, font);
  if (window->GetFont() != font) window->SetFont(font);
  if (state.coloured) {
    window->SetForegroundColour(ToColour(state.textColour));
    window->SetBackgroundColour(ToColour(state.backColour));
  }
  // A combo's rectangle holds its dropped list too: it keeps its own height.
  window->SetSize(state.rect.x, state.rect.y, state.rect.width, IsCombo(state.kind) ? -1 : state.rect.height);
  window->Enable(state.enabled);
  // The casts rely on Place running only for ids in m_made, whose window Make built from this very
  // kind. A multi-line edit is cut in WriteBack instead.
  if (state.textLimit > 0) {
    if (state.kind == ControlKind::Edit)
      static_cast<wxTextCtrl*>(window)->SetMaxLength(static_cast<unsigned long>(state.textLimit));
    else if (state.kind == ControlKind::DropDown)
      static_cast<wxComboBox*>(window)->SetMaxLength(static_cast<unsigned long>(state.textLimit));
  }
}

void DialogControlsHost::ShowList(int id, wxWindow* window, const ListControl& rows) {
  auto* list = static_cast<wxListCtrl*>(window);
  auto shown = m_shownRevision.find(id);
  // An unchanged revision leaves the control as it is, scroll position included.
  if (shown != m_shownRevision.end() && shown->second == rows.GetRevision()) return;
  m_shownRevision[id] = rows.GetRevision();
  const auto& columns = rows.GetColumns();
  // Only a change in the column count rebuilds the columns.
  if (list->GetColumnCount() != static_cast<int>(columns.size())) {
    list->ClearAll();
    for (size_t c = 0; c < columns.size(); ++c)
      list->InsertColumn(static_cast<long>(c), wxString(columns[c].heading), wxLIST_FORMAT_LEFT, columns[c].width);
  }
  // Rows are always rebuilt in full: the first cell becomes the item's text, and cells beyond the
  // column count are dropped.
  list->DeleteAllItems();
  const auto& all = rows.GetRows();
  for (size_t r = 0; r < all.size(); ++r) {
    const long row = list->InsertItem(static_cast<long>(r), wxString(all[r].cells.empty() ? std::wstring() : all[r].cells[0]));
    for (size_t c = 1; c < all[r].cells.size() && c < columns.size(); ++c)
      list->SetItem(row, static_cast<int>(c), wxString(all[r].cells[c]));
    list->SetItemPtrData(row, all[r].data);
    // Runs while m_bShowing is set, so the selected event it raises is ignored.
    if (all[r].selected) list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
}

void DialogControlsHost::ServeFocus() {
  // Requests are taken out of the state, so each is served once; a request for an id without a
  // window is dropped.
  for (const DialogControls::FocusRequest& request : m_controls.TakeFocusRequests()) {
    wxWindow* window = Find(request.id);
    if (!window) continue;
    window->SetFocus();
    // A selection is applied only to text controls and only when selStart is set, then scrolled so
    // its end is visible.
    if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && request.selStart >= 0) {
      text->SetSelection(request.selStart, request.selEnd);
      text->ShowPosition(request.selEnd);
    }
  }
}

void DialogControlsHost::ShowState() {
  // Kept set for the whole show so that any control events raised by the Set calls below are
  // ignored.
  m_bShowing = true;
  if (m_bLaysOut) MakeFromState();
  // A title bar holds one line: a two-line caption reads as one there.
  wxString title(m_controls.GetWindowText());
  title.Replace(wxS("\n"), wxS(" "));
  if (m_dialog->GetTitle() != title) m_dialog->SetTitle(title);
  // A registered window with no state entry is shown as a default-constructed ControlState.
  static const ControlState kNone;
  bool relayout = false;
  for (auto& [id, window] : m_windows) {
    const ControlState* found = m_controls.Find(id);
    const ControlState& state = found ? *found : kNone;
    // Only host-made windows are placed and resized; hand-made windows keep their own placement.
    if (m_made.count(id)) Place(window, state);
    if (window->IsShown() != state.shown) {
      window->Show(state.shown);
      relayout = true;
    }
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
      if (!SameItems(combo->GetStrings(), state.combo.GetEntries())) combo->Set(ItemTexts(state.combo.GetEntries()));
      ShowSelection(combo, state.combo.GetCurSel());
      // ChangeValue sends no text event, so showing a text never looks like an edit.
      if (combo->GetValue() != wxString(state.text)) combo->ChangeValue(wxString(state.text));
    } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
      if (!SameItems(choice->GetStrings(), state.combo.GetEntries())) choice->Set(ItemTexts(state.combo.GetEntries()));
      ShowSelection(choice, state.combo.GetCurSel());
    } else if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
      const wxString value(state.text);
      if (text->GetValue() != value) text->ChangeValue(value);
    } else if (dynamic_cast<wxListCtrl*>(window)) {
      ShowList(id, window, state.list);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
      SetLabelIfOther(radio, state.text);
      // A radio of a group is cleared by checking another one.
      if (state.checked && !radio->GetValue()) radio->SetValue(true);
    } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
      SetLabelIfOther(check, state.text);
      if (check->GetValue() != state.checked) check->SetValue(state.checked);
    } else if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window)) {
      SetLabelIfOther(window, state.text);
    }
  }
  // Shown or hidden rows of a window laid out by sizers: the dialog takes
  // the size its controls need now.
  if (relayout && !m_bLaysOut) {
    if (wxSizer* sizer = m_dialog->GetSizer())
      sizer->SetSizeHints(m_dialog);
    else
      m_dialog->Layout();
  }
  // Focus comes after the show, so a request for a control that has just been shown or made can
  // land on it.
  ServeFocus();
  m_bShowing = false;
  // m_bShowing is cleared first, so the callback may act on its controls as the user would.
  if (m_shown) m_shown();
  // Runs last, so the state is fully shown before the loop ends; a dialog that is not modal is not
  // closed here.
  if (m_controls.IsEnded() && m_dialog->IsModal()) m_dialog->EndModal(m_controls.GetResult());
}
