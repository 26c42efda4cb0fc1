/*
 * Keeps the object chooser's entries, a list of component IDs in case-insensitive order, together
 * with the current index, and mirrors them into an optional window. RefreshComponentList and
 * FollowActiveScreen rebuild the entries from the active canvas's components, adding the IDs each
 * List component reports. Both remember the list and its ID revision, so FollowActiveScreen
 * rebuilds only after a change. Choosing an entry, in the window or through SelectComponent, runs
 * OnSelChange, which clears the canvas selection and selects the component with that ID.
 */
#include "panes/core/ObjectComboBox.h"

#include <algorithm>

#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/text/CompareNoCase.h"

int CObjectComboBox::AddString(const std::wstring& text) {
  size_t index = 0;
  while (index < m_items.size() && CompareNoCase(m_items[index], text) <= 0) ++index;
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), text);
  // An entry added by hand no longer matches any list, so the next FollowActiveScreen compares
  // entries again.
  m_listedFrom = nullptr;
  // When the insertion is at or before the chosen entry, the chosen index moves with that entry.
  if (m_nCurSel >= static_cast<int>(index)) ++m_nCurSel;
  if (m_pWindow) m_pWindow->InsertEntry(static_cast<int>(index), text);
  return static_cast<int>(index);
}

void CObjectComboBox::ResetContent() {
  m_items.clear();
  m_listedFrom = nullptr;
  m_nCurSel = -1;
  if (m_pWindow) m_pWindow->RemoveAllEntries();
}

std::wstring CObjectComboBox::GetLBText(int index) const {
  if (index < 0 || index >= GetCount()) return std::wstring();
  return m_items[static_cast<size_t>(index)];
}

void CObjectComboBox::SetCurSel(int index) {
  // An index outside the range, such as -1 or GetCount(), means no choice.
  m_nCurSel = (index >= 0 && index < GetCount()) ? index : -1;
  if (m_pWindow) m_pWindow->ShowChosenEntry(m_nCurSel);
}

void CObjectComboBox::RefreshComponentList() {
  ObjectComboCanvas* canvas = ActiveCanvas();
  CUIComponentList* list = canvas ? canvas->GetComponentList() : nullptr;
  if (!list) return;
  ListEntries(EntriesOf(*list));
  NoteListedFrom(*list);
}

void CObjectComboBox::NoteListedFrom(const CUIComponentList& list) {
  m_listedFrom = &list;
  m_listedRevision = list.IdRevision();
}

void CObjectComboBox::ListEntries(std::vector<std::wstring> entries) {
  // ResetContent clears the choice and the window first; the window then gets the whole list in
  // one call.
  ResetContent();
  m_items = std::move(entries);
  if (m_pWindow) m_pWindow->ShowEntries(m_items);
}

std::vector<std::wstring> CObjectComboBox::EntriesOf(const CUIComponentList& list) {
  std::vector<std::wstring> entries;
  for (const CUIComponent* component : list.components) {
    if (!component) continue;
    entries.push_back(component->ID);
    if (component->type == UI_LIST) {
      CStringArray cells;
      component->FillIdCombo(cells);
      entries.insert(entries.end(), cells.begin(), cells.end());
    }
  }
  // The order AddString keeps: without case, equal ones in list order.
  // Each is folded once, not at every comparison: thousands of IDs are
  // sorted again after each paste or delete.
  std::vector<std::pair<std::wstring, size_t>> keys;
  keys.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(FoldedNoCase(entries[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::wstring> sorted;
  sorted.reserve(entries.size());
  // Entries are moved out by their original index, and the moved-from vector is then discarded.
  for (const auto& [key, at] : keys) sorted.push_back(std::move(entries[at]));
  return sorted;
}

void CObjectComboBox::FollowActiveScreen() {
  ObjectComboCanvas* canvas = ActiveCanvas();
  CUIComponentList* list = canvas ? canvas->GetComponentList() : nullptr;
  if (!list) return;
  // Another screen, or IDs added, removed, restacked or renamed since.
  if (list != m_listedFrom || list->IdRevision() != m_listedRevision) {
    std::vector<std::wstring> entries = EntriesOf(*list);
    // When the rebuilt entries are unchanged, the window is left alone and the current choice is
    // kept.
    if (entries != m_items) ListEntries(std::move(entries));
    NoteListedFrom(*list);
  }
  const CUIComponent* selected = list->GetFirstSelected();
  if (!selected) {
    if (m_nCurSel != -1) SetCurSel(-1);
    return;
  }
  if (GetLBText(m_nCurSel) == selected->ID) return;
  const int before = m_nCurSel;
  SelectByText(selected->ID);
  // SelectByText leaves the index as it was when no entry matches the ID, so the stale choice is
  // cleared instead.
  if (m_nCurSel == before) SetCurSel(-1);
}

void CObjectComboBox::SelectByText(const std::wstring& id) {
  int last = -1;
  for (int i = 0; i < GetCount(); ++i)
    if (m_items[static_cast<size_t>(i)] == id) last = i;
  if (last >= 0) SetCurSel(last);
}

void CObjectComboBox::SelectComponent(const std::wstring& id) {
  // The first match wins here, and unlike SelectByText this also selects the component on the
  // canvas.
  for (int i = 0; i < GetCount(); ++i) {
    if (m_items[static_cast<size_t>(i)] == id) {
      SetCurSel(i);
      OnSelChange();
      return;
    }
  }
}

void CObjectComboBox::OnWindowSelChange(int index) {
  // The window already shows this index, so it is stored without ShowChosenEntry.
  m_nCurSel = (index >= 0 && index < GetCount()) ? index : -1;
  OnSelChange();
}

void CObjectComboBox::OnSelChange() {
  ObjectComboCanvas* canvas = ActiveCanvas();
  CUIComponentList* list = canvas ? canvas->GetComponentList() : nullptr;
  if (!list) return;
  canvas->SelectionChanging();
  for (auto it = list->components.rbegin(); it != list->components.rend(); ++it) {
    if (!*it) continue;
    (*it)->selected = 0;
    // The cells inside Lists lose their selection as well.
    if ((*it)->type == UI_LIST) (*it)->ClearChildSelection();
  }
  const std::wstring id = GetLBText(m_nCurSel);
  for (CUIComponent* component : list->components) {
    if (!component) continue;
    // A List's cells are searched before the List itself and before the
    // components after it.
    if (component->type == UI_LIST) {
      for (CUIComponent* cell : component->children) {
        CUIComponent* found = cell ? cell->FindById(id) : nullptr;
        if (!found) continue;
        found->selected = 1;
        // InitProperty runs only if the list then reports a first selected component.
        if (list->GetFirstSelected()) canvas->InitProperty();
        canvas->SelectionChanged();
        return;
      }
    }
    if (component->ID == id) {
      component->selected = 1;
      canvas->RefreshProperties();
      canvas->SelectionChanged();
      return;
    }
  }
  // Nothing is selected now: the trackers go.
  canvas->SelectionChanged();
}
