/*
 * A read-only wxComboCtrl whose popup ObjectComboList reads its rows from the CObjectComboBox core
 * rather than holding copies. Keys and wheel on the closed combo step the core's selection through
 * StepOf and Step. Every choice, from the list, a key or the wheel, goes through Chosen, which
 * shows the text and emits wxEVT_COMBOBOX; the bound handler reports that to the core. The core's
 * change notices only relist an open list.
 */
#include "panes/gui/WxObjectCombo.h"

#include "panes/gui/ObjectComboList.h"

#include <algorithm>

namespace {
// The entries a key of the closed combo steps to from row now of count.
int StepOf(int keyCode, int now, int count) {
  // With now 3 and count 10, down gives 4 and up 2; at row 9 down stays 9; with no selection (-1)
  // either arrow gives 0. Step rejects results outside the entries.
  switch (keyCode) {
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      return now < 0 ? 0 : std::min(now + 1, count - 1);
    case WXK_UP:
    case WXK_NUMPAD_UP:
      return now < 0 ? 0 : std::max(now - 1, 0);
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      return 0;
    case WXK_END:
    case WXK_NUMPAD_END:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      return count - 1;
    default:
      return wxNOT_FOUND;
  }
}
}  // namespace

WxObjectCombo::WxObjectCombo(wxWindow* parent, wxWindowID id, CObjectComboBox& combo)
    : wxComboCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxCB_READONLY), m_combo(combo) {
  // The list calls back with the row the user picked.
  m_list = new ObjectComboList(m_combo, [this](int row) { Chosen(row); });
  SetPopupControl(m_list);
  m_combo.SetWindow(this);
  // The event Chosen sends also lands here, so the core learns of every choice.
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { m_combo.OnWindowSelChange(event.GetSelection()); });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    // Back from its own open list, the combo is where it was.
    if (event.GetWindow() && event.GetWindow() == m_list->GetControl()) return;
    m_combo.RefreshComponentList();
  });
  Bind(wxEVT_KEY_DOWN, &WxObjectCombo::OnClosedKey, this);
  Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
    // An open list keeps the wheel; a negative rotation (wheel toward the user) steps down.
    if (IsPopupShown() || event.GetWheelRotation() == 0) return event.Skip();
    const int now = m_combo.GetCurSel();
    Step(event.GetWheelRotation() < 0 ? StepOf(WXK_DOWN, now, m_combo.GetCount())
                                      : StepOf(WXK_UP, now, m_combo.GetCount()));
  });
}

WxObjectCombo::~WxObjectCombo() { m_combo.SetWindow(nullptr); }

// The list control exists only once the popup has been shown.
ObjectComboList* WxObjectCombo::GetList() const { return m_list->IsCreated() ? m_list : nullptr; }

void WxObjectCombo::ShowPopup() {
  // With no entries the popup never opens.
  if (m_combo.GetCount() == 0) return;
  wxComboCtrl::ShowPopup();
}

void WxObjectCombo::OnClosedKey(wxKeyEvent& event) {
  if (IsPopupShown() || event.HasAnyModifiers()) return event.Skip();
  const int to = StepOf(event.GetKeyCode(), m_combo.GetCurSel(), m_combo.GetCount());
  if (to == wxNOT_FOUND) return event.Skip();
  Step(to);
}

void WxObjectCombo::Step(int to) {
  // An out-of-range row (wxNOT_FOUND or an empty combo) or the current row changes nothing, so no
  // event is sent.
  if (to < 0 || to >= m_combo.GetCount() || to == m_combo.GetCurSel()) return;
  Chosen(to);
}

void WxObjectCombo::Chosen(int row) {
  // ChangeValue sets the text without a text event; ProcessEvent then delivers the choice
  // synchronously.
  ChangeValue(wxString(m_combo.GetLBText(row)));
  wxCommandEvent chosen(wxEVT_COMBOBOX, GetId());
  chosen.SetInt(row);
  chosen.SetString(GetValue());
  chosen.SetEventObject(this);
  GetEventHandler()->ProcessEvent(chosen);
}

void WxObjectCombo::RelistOpenList() {
  if (IsPopupShown()) m_list->Relist();
}

// The text is ignored: the open list reads rows from the core.
void WxObjectCombo::InsertEntry(int, const std::wstring&) { RelistOpenList(); }

void WxObjectCombo::ShowEntries(const std::vector<std::wstring>&) { RelistOpenList(); }

void WxObjectCombo::RemoveAllEntries() {
  ChangeValue(wxString());
  RelistOpenList();
}

void WxObjectCombo::ShowChosenEntry(int index) {
  // An index of -1 clears the shown text.
  ChangeValue(index >= 0 ? wxString(m_combo.GetLBText(index)) : wxString());
  if (IsPopupShown()) m_list->SetSelection(index);
}
