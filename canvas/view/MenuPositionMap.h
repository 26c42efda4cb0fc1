// The items of a menu built from a list whose entries are not all shown
// (folders skipped, the current screen skipped, a bounded command range):
// the command id of the item at position p is first + p, and this table
// tells which list entry that item stands for. It is filled while the
// menu is built and cleared at the start of the next build.
#pragma once

#include <string>
#include <vector>

#include "appbase/CommandIds.h"
#include "platform/wintypes.h"

class MenuPositionMap {
 public:
  struct Entry {
    int index = -1;     // the entry's index in its list
    std::wstring name;  // what the item shows (for the callers that need it)
  };

  MenuPositionMap(UINT firstCommand, int capacity) : m_first(firstCommand), m_capacity(capacity) {}

  void Clear() { m_entries.clear(); }
  // Records the next position for that list entry; its command id, or 0
  // once the range is full (the item is then not to be shown).
  UINT Add(int index, const std::wstring& name = std::wstring());
  // The entry of that command, or null when the command is outside the
  // range or past the recorded positions.
  const Entry* Find(UINT command) const;
  // The list index of that command, or -1.
  int IndexOf(UINT command) const;
  bool Full() const { return static_cast<int>(m_entries.size()) >= m_capacity; }
  int Count() const { return static_cast<int>(m_entries.size()); }
  UINT FirstCommand() const { return m_first; }
  int Capacity() const { return m_capacity; }

 private:
  UINT m_first;
  int m_capacity;
  std::vector<Entry> m_entries;
};

// The canvas's page-move popup: ID_PAGE_MOVE_FIRST + position, at most 100
// screens (ID_PAGE_MOVE_NONE is "None").
inline constexpr int kPageMoveMaxItems = ID_PAGE_MOVE_LAST - ID_PAGE_MOVE_FIRST + 1;
// The List's table menu: ID_LIST_TABLE_FIRST + position, at most 50 tables.
inline constexpr int kTableMenuMaxItems = ID_LIST_TABLE_LAST - ID_LIST_TABLE_FIRST + 1;

// The process-wide tables of those two menus (user-interface thread only).
MenuPositionMap& GetPageMoveMenuMap();
MenuPositionMap& GetTableMenuMap();
