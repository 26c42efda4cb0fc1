/*
 * Numbers the shown items of one menu: position p gets command m_first + p, up to m_capacity
 * items. Find maps a command back to the recorded entry, and the two getters hold one static map
 * per menu.
 */
#include "appbase/CommandIds.h"
#include "canvas/view/MenuPositionMap.h"

UINT MenuPositionMap::Add(int index, const std::wstring& name) {
  if (Full()) return 0;
  m_entries.push_back(Entry{index, name});
  // The third Add after Clear returns m_first + 2.
  return m_first + static_cast<UINT>(m_entries.size() - 1);
}

const MenuPositionMap::Entry* MenuPositionMap::Find(UINT command) const {
  // Rejected first, since the unsigned subtraction below would otherwise wrap around.
  if (command < m_first) return nullptr;
  const UINT position = command - m_first;
  if (position >= m_entries.size()) return nullptr;
  return &m_entries[position];
}

int MenuPositionMap::IndexOf(UINT command) const {
  const Entry* entry = Find(command);
  return entry ? entry->index : -1;
}

MenuPositionMap& GetPageMoveMenuMap() {
  static MenuPositionMap map(ID_PAGE_MOVE_FIRST, kPageMoveMaxItems);
  return map;
}

MenuPositionMap& GetTableMenuMap() {
  static MenuPositionMap map(ID_LIST_TABLE_FIRST, kTableMenuMaxItems);
  return map;
}
