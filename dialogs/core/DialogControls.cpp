/*
 * In-memory combo box, list view and dialog state that keep entries, rows, texts and check states
 * in containers. Most content changes bump m_revision; SetCurSel does not, and SetSelected bumps
 * it only on a real change. Out-of-range indexes are ignored, or read as empty, -1 or 0.
 * DialogControls keeps a pending focus request in m_nFocusId that TakeFocusRequest reads once and
 * clears, and EndDialog only records the result.
 */
#include "dialogs/core/DialogControls.h"

#include <algorithm>

#include "appbase/ServiceText.h"
#include "platform/ui.h"

int ComboControl::AddString(const std::wstring& text) {
  m_entries.push_back(text);
  ++m_revision;
  // The new entry is always the last one.
  return GetCount() - 1;
}

void ComboControl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return;
  m_entries.erase(m_entries.begin() + index);
  // The selection follows its entry: deleting index 1 while 3 is selected leaves 2 selected;
  // deleting the selected entry clears the selection to -1.
  if (m_selection == index)
    m_selection = -1;
  else if (m_selection > index)
    --m_selection;
  ++m_revision;
}

void ComboControl::ResetContent() {
  m_entries.clear();
  m_selection = -1;
  ++m_revision;
}

// Returns the first match, compared with case.
int ComboControl::FindStringExact(const std::wstring& text) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_entries[static_cast<size_t>(i)] == text) return i;
  return -1;
}

std::wstring ComboControl::GetLBText(int index) const {
  return index >= 0 && index < GetCount() ? m_entries[static_cast<size_t>(index)] : std::wstring();
}

// Any index out of range, -1 included, clears the selection; the revision is not bumped.
void ComboControl::SetCurSel(int index) { m_selection = index >= 0 && index < GetCount() ? index : -1; }

void ListControl::InsertColumn(const std::wstring& heading, int width) {
  m_columns.push_back({heading, width});
  ++m_revision;
}

std::wstring ListControl::GetItemText(int row, int column) const {
  if (row < 0 || row >= GetItemCount() || column < 0) return {};
  const Row& r = m_rows[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < r.cells.size() ? r.cells[static_cast<size_t>(column)] : std::wstring();
}

int ListControl::InsertItem(int at, const std::wstring& text) {
  // The position is clamped, so -5 inserts at the front and a position past the end appends; the
  // position actually used is returned.
  at = std::clamp(at, 0, GetItemCount());
  Row row;
  // A row gets at least one cell, even with no columns, so cells[0] always exists.
  row.cells.assign(std::max<size_t>(m_columns.size(), 1), std::wstring());
  row.cells[0] = text;
  // The data is a running number from m_nextData, so it stays with its row through sorts and
  // deletions of other rows.
  row.data = m_nextData++;
  m_rows.insert(m_rows.begin() + at, std::move(row));
  ++m_revision;
  return at;
}

bool ListControl::SetItemText(int row, int column, const std::wstring& text) {
  if (row < 0 || row >= GetItemCount() || column < 0) return false;
  Row& r = m_rows[static_cast<size_t>(row)];
  // Writing past the row's last cell grows the row.
  if (static_cast<size_t>(column) >= r.cells.size()) r.cells.resize(static_cast<size_t>(column) + 1);
  r.cells[static_cast<size_t>(column)] = text;
  ++m_revision;
  return true;
}

bool ListControl::DeleteItem(int row) {
  if (row < 0 || row >= GetItemCount()) return false;
  m_rows.erase(m_rows.begin() + row);
  ++m_revision;
  return true;
}

void ListControl::DeleteAllItems() {
  m_rows.clear();
  ++m_revision;
}

bool ListControl::IsSelected(int row) const {
  return row >= 0 && row < GetItemCount() && m_rows[static_cast<size_t>(row)].selected;
}

void ListControl::SetSelected(int row, bool selected) {
  // Setting the state a row already has changes nothing and bumps no revision.
  if (row < 0 || row >= GetItemCount() || m_rows[static_cast<size_t>(row)].selected == selected) return;
  m_rows[static_cast<size_t>(row)].selected = selected;
  ++m_revision;
}

std::vector<int> ListControl::GetSelectedRows() const {
  std::vector<int> selected;
  for (int i = 0; i < GetItemCount(); ++i)
    if (m_rows[static_cast<size_t>(i)].selected) selected.push_back(i);
  return selected;
}

std::uintptr_t ListControl::GetItemData(int row) const {
  return row >= 0 && row < GetItemCount() ? m_rows[static_cast<size_t>(row)].data : 0;
}

void ListControl::SortItems(const std::function<int(const Row& lhs, const Row& rhs)>& compare) {
  // The comparator returns a negative number for "less"; the stable sort keeps equal rows in their
  // present order.
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) { return compare(a, b) < 0; });
  ++m_revision;
}

namespace {
// A character's place in UTF-16 code-unit order: the characters beyond the
// basic plane (surrogate pairs, D800-DFFF) come before E000-FFFF.
unsigned long CodeUnitKey(wchar_t c) {
  const unsigned long value = static_cast<unsigned long>(c);
  // Values from D800 up to FFFF are moved above every other value, so U+E000 becomes 0x20E000
  // while U+1F600 stays 0x1F600 and sorts first, as its UTF-16 lead unit D83D would.
  if (value < 0xD800) return value;
  if (value < 0x10000) return value + 0x200000;
  return value;
}
}  // namespace

int CompareCodeUnits(const std::wstring& lhs, const std::wstring& rhs) {
  const size_t common = std::min(lhs.size(), rhs.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned long a = CodeUnitKey(lhs[i]);
    const unsigned long b = CodeUnitKey(rhs[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  // After a common prefix, the shorter text sorts first.
  if (lhs.size() == rhs.size()) return 0;
  return lhs.size() < rhs.size() ? -1 : 1;
}

std::wstring DialogControls::GetDlgItemText(int id) const {
  auto it = m_texts.find(id);
  return it == m_texts.end() ? std::wstring() : it->second;
}

// Stops at the first control whose text AcceptServiceText rejects, asks for focus on that control
// and returns false; an empty list returns true.
bool DialogControls::AcceptServiceTextsOf(std::initializer_list<int> ids) {
  for (int id : ids) {
    if (AcceptServiceText(GetDlgItemText(id))) continue;
    GotoDlgCtrl(id);
    return false;
  }
  return true;
}

bool DialogControls::IsControlShown(int id) const {
  auto it = m_hidden.find(id);
  // A control counts as shown unless it is marked hidden.
  return it == m_hidden.end() || !it->second;
}

bool DialogControls::IsDlgButtonChecked(int id) const {
  auto it = m_checked.find(id);
  return it != m_checked.end() && it->second;
}

void DialogControls::CheckRadioButton(int first, int last, int id) {
  // Every button from first to last, both included, is set, and only id is checked; an id outside
  // that range unchecks them all.
  for (int button = first; button <= last; ++button) m_checked[button] = button == id;
}

int DialogControls::TakeFocusRequest() {
  const int id = m_nFocusId;
  m_nFocusId = 0;
  return id;
}

int DialogControls::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // With an empty caption, or no user interface, AfxMessageBox shows the text without a caption.
  if (caption.empty() || !ui) return pellora::ui::AfxMessageBox(text, style);
  return ui->MessageBox(text, caption, style);
}

void DialogControls::EndDialog(int result) {
  m_bEnded = true;
  m_nResult = result;
}
