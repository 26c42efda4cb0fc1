#include "works/gui/CoreDialogWindow.h"

#include <algorithm>
#include <vector>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/font.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {
bool SameItems(const wxArrayString& shown, const std::vector<ControlItem>& items) {
  if (shown.size() != items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i)
    if (shown[i] != wxString(items[i].text)) return false;
  return true;
}

wxArrayString ItemTexts(const std::vector<ControlItem>& items) {
  wxArrayString texts;
  for (const ControlItem& item : items) texts.Add(wxString(item.text));
  return texts;
}

bool IsCombo(ControlKind kind) { return kind == ControlKind::DropList || kind == ControlKind::DropDown; }
}  // namespace

CoreDialogWindow::CoreDialogWindow(wxWindow* parent, CoreDialog& core)
    : wxDialog(parent, static_cast<int>(core.GetTemplateId()), wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_core(core) {
  // The templates' OK and Cancel keep their Windows ids.
  SetAffirmativeId(pellora::ui::IDOK);
  SetEscapeId(pellora::ui::IDCANCEL);
  for (auto type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_CHOICE, wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_RADIOBUTTON})
    Bind(type, &CoreDialogWindow::OnControlEvent, this);
  Bind(wxEVT_CLOSE_WINDOW, &CoreDialogWindow::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CoreDialogWindow::OnCharHook, this);
}

void CoreDialogWindow::ReadControl(int id) {
  if (wxWindow* window = GetControl(id)) ReadInto(id, window);
}

void CoreDialogWindow::OnCharHook(wxKeyEvent& event) {
  if (!m_keyFilter) return event.Skip();
  const bool used = m_keyFilter(event);
  Mirror();
  ServeFocus();
  if (!used) event.Skip();
}

void CoreDialogWindow::ServeFocus() {
  for (const CoreDialog::FocusRequest& request : m_core.TakeFocusRequests()) {
    wxWindow* window = GetControl(request.id);
    if (!window) continue;
    window->SetFocus();
    if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && request.selStart >= 0) {
      text->SetSelection(request.selStart, request.selEnd);
      text->ShowPosition(request.selEnd);
    }
  }
}

CoreDialogWindow::~CoreDialogWindow() {
  for (auto& [id, timer] : m_timers)
    if (timer) timer->Stop();
}

void CoreDialogWindow::MeasureInto(CoreDialog& core) const {
  const int display = wxDisplay::GetFromWindow(this);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
  core.SetScreenSize(screen.width, screen.height);
  const wxSize units = ConvertDialogToPixels(wxSize(4, 8));
  core.SetDialogBaseUnits(units.x, units.y);
}

int CoreDialogWindow::ComboHeight() const {
  wxChoice probe(const_cast<CoreDialogWindow*>(this), wxID_ANY);
  return probe.GetBestSize().GetHeight();
}

wxWindow* CoreDialogWindow::GetControl(int id) const {
  auto it = m_made.find(id);
  return it == m_made.end() ? nullptr : it->second.window;
}

wxWindow* CoreDialogWindow::Make(int id, const ControlState& state) {
  const wxPoint at(state.rect.x, state.rect.y);
  const wxSize size(state.rect.width, state.rect.height);
  switch (state.kind) {
    case ControlKind::Label: {
      long style = state.border ? (wxBORDER_SIMPLE | wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE) : wxST_NO_AUTORESIZE;
      return new wxStaticText(this, id, wxString(state.text), at, size, style);
    }
    case ControlKind::Edit: return new wxTextCtrl(this, id, wxString(), at, size);
    case ControlKind::MultiEdit:
      return new wxTextCtrl(this, id, wxString(), at, size, wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxHSCROLL);
    case ControlKind::Button:
      // The template's narrow "+" buttons show their text only without GTK's padding.
      return new wxButton(this, id, wxString(state.text), at, size, size.x < 40 ? wxBU_EXACTFIT : 0);
    case ControlKind::CheckBox: return new wxCheckBox(this, id, wxString(state.text), at, size);
    case ControlKind::Radio: return new wxRadioButton(this, id, wxString(state.text), at, size);
    case ControlKind::DropList: return new wxChoice(this, id, at, wxSize(size.x, -1));
    case ControlKind::DropDown: return new wxComboBox(this, id, wxString(), at, wxSize(size.x, -1));
    case ControlKind::Placeholder: return nullptr;
  }
  return nullptr;
}

namespace {
wxColour ToColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace

namespace {

// The room a control's own parts take around its text: a button's padding,
// a check box's or radio's mark, a choice's arrow.
wxSize Chrome(ControlKind kind) {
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
  if (state.kind == ControlKind::DropList) {
    for (const wxString& item : ItemTexts(state.items)) texts.push_back(item);
  } else if (state.kind == ControlKind::Label || state.kind == ControlKind::Button ||
             state.kind == ControlKind::CheckBox || state.kind == ControlKind::Radio) {
    texts.push_back(wxString(state.text));
  }
  return texts;
}

}  // namespace

wxFont CoreDialogWindow::FittedFont(wxWindow* window, const ControlState& state, wxFont font) const {
  // The rectangles are the dialog's template's: a text wider or taller than
  // its control in this font (another language, another face) is drawn
  // smaller, down to a legible least, and the whole text is the tooltip.
  const std::vector<wxString> texts = ShownTexts(state);
  const wxSize room = wxSize(state.rect.width, state.rect.height) - Chrome(state.kind);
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
  if (!texts.empty() && room.x > 0 && !fits(font)) {
    if (state.kind != ControlKind::DropList) tip = texts.front();
    while (font.GetFractionalPointSize() > kLeastFittedPoints && !fits(font))
      font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
  }
  if (window->GetToolTipText() != tip) {
    if (tip.empty())
      window->UnsetToolTip();
    else
      window->SetToolTip(tip);
  }
  return font;
}

void CoreDialogWindow::Apply(wxWindow* window, const ControlState& state) {
  wxFont font = GetFont();
  if (state.font) {
    const pellora::gfx::Font& f = *state.font;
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
  window->Show(state.shown);
  window->Enable(state.enabled);
  switch (state.kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Radio:
    case ControlKind::CheckBox:
      if (window->GetLabel() != wxString(state.text)) window->SetLabel(wxString(state.text));
      if (auto* check = dynamic_cast<wxCheckBox*>(window)) check->SetValue(state.checked);
      if (auto* radio = dynamic_cast<wxRadioButton*>(window)) radio->SetValue(state.checked);
      break;
    case ControlKind::Edit:
    case ControlKind::MultiEdit: {
      auto* text = static_cast<wxTextCtrl*>(window);
      // GTK limits only one-line edits; a multi-line text is cut when read.
      if (state.textLimit > 0 && state.kind == ControlKind::Edit) text->SetMaxLength(static_cast<unsigned long>(state.textLimit));
      if (text->GetValue() != wxString(state.text)) text->ChangeValue(wxString(state.text));
      break;
    }
    case ControlKind::DropList: {
      auto* choice = static_cast<wxChoice*>(window);
      if (!SameItems(choice->GetStrings(), state.items)) choice->Set(ItemTexts(state.items));
      if (choice->GetSelection() != state.selection) choice->SetSelection(state.selection);
      break;
    }
    case ControlKind::DropDown: {
      auto* combo = static_cast<wxComboBox*>(window);
      if (!SameItems(combo->GetStrings(), state.items)) combo->Set(ItemTexts(state.items));
      if (combo->GetSelection() != state.selection) combo->SetSelection(state.selection);
      if (state.textLimit > 0) combo->SetMaxLength(static_cast<unsigned long>(state.textLimit));
      if (combo->GetValue() != wxString(state.text)) combo->ChangeValue(wxString(state.text));
      break;
    }
    case ControlKind::Placeholder: break;
  }
}

void CoreDialogWindow::Mirror() {
  m_bMirroring = true;
  const auto& all = m_core.m_controls.All();
  for (auto it = m_made.begin(); it != m_made.end();) {
    auto state = all.find(it->first);
    if (state == all.end() || state->second.kind != it->second.kind) {
      if (it->second.window) it->second.window->Destroy();
      it = m_made.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [id, state] : all) {
    auto made = m_made.find(id);
    if (made == m_made.end()) made = m_made.emplace(id, Made{state.kind, Make(id, state)}).first;
    if (made->second.window) Apply(made->second.window, state);
  }
  if (!m_core.GetTitle().empty() || !GetTitle().empty()) {
    // A title bar holds one line: the two-line button caption the script
    // viewer shares ("Edit\nScript") reads as "Edit Script" there.
    wxString title(m_core.GetTitle());
    title.Replace(wxS("\n"), wxS(" "));
    SetTitle(title);
  }
  // Placed only when the core placed it anew: a window the user moved stays.
  const pellora::gfx::Rect& r = m_core.GetWindowRect();
  if (r.width > 0 && !(r == m_placed)) {
    SetClientSize(r.width, r.height);
    Move(r.x, r.y);
    m_placed = r;
  }
  m_bMirroring = false;
}

void CoreDialogWindow::ReadInto(int id, wxWindow* window) {
  ControlState* state = m_core.m_controls.Find(id);
  if (!state) return;
  if (auto* check = dynamic_cast<wxCheckBox*>(window)) state->checked = check->GetValue();
  else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) state->checked = radio->GetValue();
  // GTK's combo box is a choice too: it is asked first.
  else if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    state->selection = combo->GetSelection();
    state->text = combo->GetValue().ToStdWstring();
  } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
    state->selection = choice->GetSelection();
  } else if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    state->text = text->GetValue().ToStdWstring();
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    state->selStart = static_cast<int>(from);
    state->selEnd = static_cast<int>(to);
    if (state->textLimit > 0 && state->text.size() > static_cast<size_t>(state->textLimit)) {
      state->text.resize(static_cast<size_t>(state->textLimit));
      text->ChangeValue(wxString(state->text));
    }
  }
}

void CoreDialogWindow::OnControlEvent(wxCommandEvent& event) {
  if (m_bMirroring) return;
  const int id = event.GetId();
  wxWindow* window = GetControl(id);
  if (!window) return event.Skip();
  ReadInto(id, window);
  int code = BN_CLICKED;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_CHOICE || type == wxEVT_COMBOBOX) code = CBN_SELCHANGE;
  else if (type == wxEVT_TEXT) code = dynamic_cast<wxComboBox*>(window) ? CBN_EDITCHANGE : EN_CHANGE;
  Forward(id, code);
}

void CoreDialogWindow::Forward(int id, int code) {
  m_core.OnCommand(id, code);
  Mirror();
  ServeTimers();
  ServeFocus();
  EndIfDone();
}

void CoreDialogWindow::ServeTimers() {
  for (const auto& [id, period] : m_core.TakeTimerRequests()) {
    auto& timer = m_timers[id];
    if (period <= 0) {
      if (timer) timer->Stop();
      continue;
    }
    if (!timer) {
      timer = std::make_unique<wxTimer>();
      const int timerId = id;
      timer->Bind(wxEVT_TIMER, [this, timerId](wxTimerEvent&) {
        m_core.OnTimer(timerId);
        Mirror();
        ServeTimers();
        EndIfDone();
      });
    }
    timer->Start(period);
  }
}

void CoreDialogWindow::EndIfDone() {
  if (m_core.IsEnded() && IsModal()) EndModal(m_core.GetResult());
}

void CoreDialogWindow::OnClose(wxCloseEvent&) { Forward(pellora::ui::IDCANCEL, BN_CLICKED); }

int CoreDialogWindow::Run() {
  Mirror();
  ServeTimers();
  ServeFocus();
  if (m_core.GetWindowRect().width <= 0) CentreOnParent();
  const int result = ShowModal();
  for (auto& [id, timer] : m_timers)
    if (timer) timer->Stop();
  m_core.OnDestroy();
  return result == pellora::ui::IDOK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
