// The content of an owner-drawn list box of the history dialog: items with
// a text and a datum, and at most one selected item. The window shows it.
#pragma once

#include <string>
#include <utility>
#include <vector>

template <class Data>
class HistoryListBox {
 public:
  int GetCount() const { return static_cast<int>(m_items.size()); }
  // -1 when nothing is selected.
  int GetCurSel() const { return m_nCurSel; }
  // An index outside the items selects nothing.
  void SetCurSel(int index) { m_nCurSel = (index >= 0 && index < GetCount()) ? index : -1; }
  int AddString(std::wstring text, Data data) {
    m_items.emplace_back(std::move(text), std::move(data));
    return GetCount() - 1;
  }
  // The item goes; the selection stays on the item it was on (none when
  // that was this one).
  void DeleteString(int index) {
    if (!IsValid(index)) return;
    m_items.erase(m_items.begin() + index);
    if (m_nCurSel == index)
      m_nCurSel = -1;
    else if (m_nCurSel > index)
      --m_nCurSel;
  }
  void ResetContent() {
    m_items.clear();
    m_nCurSel = -1;
  }
  bool IsValid(int index) const { return index >= 0 && index < GetCount(); }
  const std::wstring& GetText(int index) const { return m_items.at(index).first; }
  Data& GetItemData(int index) { return m_items.at(index).second; }
  const Data& GetItemData(int index) const { return m_items.at(index).second; }

 private:
  std::vector<std::pair<std::wstring, Data>> m_items;
  int m_nCurSel = -1;
};
