/*
 * Keeps a dialog's controls as plain state. ComboControl holds a drop-down's entries and caller
 * numbers in two parallel vectors plus a selection index. ListControl holds columns and rows, each
 * row with its own number. DialogControls maps control ids to ControlState and carries
 * Windows-style calls onto that state. Changes to entries or rows bump a revision counter so a
 * showing window can tell when to redraw; unknown ids and out-of-range indexes do nothing and read
 * as empty, 0 or -1; focus requests queue until taken.
 */
#include "appbase/DialogControls.h"

#include <algorithm>

#include "appbase/TextPlaces.h"
#include "platform/ui.h"

// The text and data go to the ends of two vectors kept the same length, and the selection is left
// as it was.
int ComboControl::AddString(const std::wstring& text, std::intptr_t data) {
  m_entries.push_back(text);
  m_data.push_back(data);
  ++m_revision;
  return GetCount() - 1;
}

// With the selection at 3: deleting index 1 moves it to 2, deleting 3 clears it to -1, and
// deleting 5 leaves it at 3.
void ComboControl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return;
  m_entries.erase(m_entries.begin() + index);
  m_data.erase(m_data.begin() + index);
  if (m_selection == index)
    m_selection = -1;
  else if (m_selection > index)
    --m_selection;
  ++m_revision;
}

void ComboControl::ResetContent() {
  m_entries.clear();
  m_data.clear();
  m_selection = -1;
  ++m_revision;
}

int ComboControl::FindStringExact(const std::wstring& text) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_entries[static_cast<size_t>(i)] == text) return i;
  return -1;
}

std::wstring ComboControl::GetLBText(int index) const {
  return index >= 0 && index < GetCount() ? m_entries[static_cast<size_t>(index)] : std::wstring();
}

std::intptr_t ComboControl::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? m_data[static_cast<size_t>(index)] : 0;
}

// Any index that names no entry, -1 itself or 99 in a list of 4, ends as -1.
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

// The clamp makes -5 insert first and a too-large value append. The row gets one cell per column,
// at least one for column 0's text, and the next m_nextData; that counter only grows, so numbers
// stay distinct across deletes and sorts.
int ListControl::InsertItem(int at, const std::wstring& text) {
  at = std::clamp(at, 0, GetItemCount());
  Row row;
  row.cells.assign(std::max<size_t>(m_columns.size(), 1), std::wstring());
  row.cells[0] = text;
  row.data = m_nextData++;
  m_rows.insert(m_rows.begin() + at, std::move(row));
  ++m_revision;
  return at;
}

// A column past the row's cells grows them with empty texts, so a cell can be written before its
// column is inserted.
bool ListControl::SetItemText(int row, int column, const std::wstring& text) {
  if (row < 0 || row >= GetItemCount() || column < 0) return false;
  Row& r = m_rows[static_cast<size_t>(row)];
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

// Setting a row to the state it already has leaves the revision alone, so a window redraws only on
// a real change.
void ListControl::SetSelected(int row, bool selected) {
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

// stable_sort wants a less-than, so only a negative result from compare puts a first; rows
// comparing 0 keep their order.
void ListControl::SortItems(const std::function<int(const Row& lhs, const Row& rhs)>& compare) {
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) { return compare(a, b) < 0; });
  ++m_revision;
}

namespace {
// A character's place in UTF-16 code-unit order: the characters beyond the
// basic plane (surrogate pairs, D800-DFFF) come before E000-FFFF.
unsigned long CodeUnitKey(wchar_t c) {
  const unsigned long value = static_cast<unsigned long>(c);
  if (value < 0xD800) return value;
  // Units from D800 to FFFF move above 0x10FFFF, so a whole code point beyond the basic plane,
  // kept as it is where wchar_t can hold it, sorts before them: U+1F600 stays 0x1F600 while U+E000
  // becomes 0x20E000.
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
  // On a shared prefix the shorter text comes first.
  if (lhs.size() == rhs.size()) return 0;
  return lhs.size() < rhs.size() ? -1 : 1;
}

// operator[] makes the entry when missing, and assigning a fresh ControlState wipes a replaced
// control's text, entries and rows; only a Placeholder starts hidden.
ControlState& DialogControls::Add(int id, ControlKind kind, const pellora::gfx::Rect& rect) {
  ControlState& state = m_controls[id];
  state = ControlState{};
  state.kind = kind;
  state.rect = rect;
  state.shown = kind != ControlKind::Placeholder;
  return state;
}

void DialogControls::Remove(int id) { m_controls.erase(id); }

ControlState* DialogControls::Find(int id) {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : &it->second;
}

const ControlState* DialogControls::Find(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : &it->second;
}

void DialogControls::SetWindowText(int id, const std::wstring& text) {
  if (ControlState* c = Find(id)) c->text = text;
}

std::wstring DialogControls::GetWindowText(int id) const {
  const ControlState* c = Find(id);
  return c ? c->text : std::wstring();
}

void DialogControls::ShowWindow(int id, bool show) {
  if (ControlState* c = Find(id)) c->shown = show;
}

bool DialogControls::IsVisible(int id) const {
  const ControlState* c = Find(id);
  return c && c->shown;
}

void DialogControls::EnableWindow(int id, bool enable) {
  if (ControlState* c = Find(id)) c->enabled = enable;
}

void DialogControls::SetCheck(int id, bool checked) {
  if (ControlState* c = Find(id)) c->checked = checked;
}

bool DialogControls::GetCheck(int id) const {
  const ControlState* c = Find(id);
  return c && c->checked;
}

void DialogControls::MoveWindow(int id, const pellora::gfx::Rect& rect) {
  if (ControlState* c = Find(id)) c->rect = rect;
}

pellora::gfx::Rect DialogControls::GetRect(int id) const {
  const ControlState* c = Find(id);
  return c ? c->rect : pellora::gfx::Rect{};
}

// Only an editable combo's typed text is cleared here; a drop list shows its selection, which the
// combo's own reset already set to -1.
void DialogControls::ResetContent(int id) {
  if (ControlState* c = Find(id)) {
    c->combo.ResetContent();
    if (c->kind == ControlKind::DropDown) c->text.clear();
  }
}

int DialogControls::AddString(int id, const std::wstring& text, std::intptr_t data) {
  ControlState* c = Find(id);
  if (!c) return -1;
  return c->combo.AddString(text, data);
}

int DialogControls::GetCount(int id) const {
  const ControlState* c = Find(id);
  return c ? c->combo.GetCount() : 0;
}

int DialogControls::GetCurSel(int id) const {
  const ControlState* c = Find(id);
  return c ? c->combo.GetCurSel() : -1;
}

// Unlike ComboControl::SetCurSel, an index out of range is ignored and leaves selection and text
// as they were; choosing -1 on a DropDown clears its edit text, as GetLBText(-1) is empty.
void DialogControls::SetCurSel(int id, int index) {
  ControlState* c = Find(id);
  if (!c || index < -1 || index >= c->combo.GetCount()) return;
  c->combo.SetCurSel(index);
  // An editable combo shows the chosen item in its edit.
  if (c->kind == ControlKind::DropDown) c->text = c->combo.GetLBText(index);
}

std::wstring DialogControls::GetLBText(int id, int index) const {
  const ControlState* c = Find(id);
  return c ? c->combo.GetLBText(index) : std::wstring();
}

std::intptr_t DialogControls::GetItemData(int id, int index) const {
  const ControlState* c = Find(id);
  return c ? c->combo.GetItemData(index) : 0;
}

int DialogControls::FindStringExact(int id, const std::wstring& text) const {
  const ControlState* c = Find(id);
  return c ? c->combo.FindStringExact(text) : -1;
}

// A drop list with nothing selected gives the empty text, since GetLBText(-1) is empty.
std::wstring DialogControls::GetComboText(int id) const {
  const ControlState* c = Find(id);
  if (!c) return {};
  if (c->kind == ControlKind::DropDown) return c->text;
  return c->combo.GetLBText(c->combo.GetCurSel());
}

// Unlike IsVisible, an unknown id reads as shown, matching ShowControl's rule that controls show
// unless hidden.
bool DialogControls::IsControlShown(int id) const {
  const ControlState* c = Find(id);
  return !c || c->shown;
}

// Control() makes any missing id in the range, so each id from first to last becomes a control;
// only id ends checked, and an id outside the range leaves them all unchecked.
void DialogControls::CheckRadioButton(int first, int last, int id) {
  for (int button = first; button <= last; ++button) Control(button).checked = button == id;
}

// The last queued request's id is returned, and every queued request is dropped, earlier ones and
// their selections too.
int DialogControls::TakeFocusRequest() {
  const int id = GetFocusRequest();
  m_focusRequests.clear();
  return id;
}

// Fields are checked in the order given; at the first text the place cannot carry, that control is
// queued for the focus with its selection left as it is and false returns without checking the
// rest.
bool DialogControls::AcceptTextsOf(TextPlace place, std::initializer_list<std::pair<int, std::wstring>> fields) {
  for (const auto& [id, field] : fields) {
    if (AcceptText(GetDlgItemText(id), place, field)) continue;
    GotoDlgCtrl(id);
    return false;
  }
  return true;
}

// An empty caption or no user interface falls back to AfxMessageBox with the style alone;
// otherwise the interface's own box shows the caption.
int DialogControls::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (caption.empty() || !ui) return pellora::ui::AfxMessageBox(text, style);
  return ui->MessageBox(text, caption, style);
}
