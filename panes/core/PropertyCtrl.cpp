/*
 * Keeps the rows of a property grid and mirrors each change to the attached window, when there is
 * one. Edits and selection changes go to the current owner as messages. InitProperty empties
 * everything and bumps a fill counter. The add calls then append rows in order: a group sets the
 * group that later rows join, and AddOption applies to the latest row. Callbacks from the window
 * first check that a row is still held. OnPropertyChanged compares the fill counter to tell
 * whether the owner refilled the grid while handling its message.
 */
#include "panes/core/PropertyCtrl.h"

#include <utility>

#include "appbase/TextPlaces.h"
#include "platform/codepage.h"
#include "platform/log.h"

namespace {
std::string Utf8(const std::wstring& text) { return pellora::codepage::WideToUtf8(text); }
}  // namespace

// Owner and window are dropped before the rows go, so nothing reaches either while rows are freed,
// last added first.
CPropertyCtrl::~CPropertyCtrl() {
  m_pOwner = nullptr;
  // The window may already be gone with the pane; the rows go with us.
  m_pWindow = nullptr;
  while (!m_rows.empty()) m_rows.pop_back();
}

// The window's rows are removed before the owned rows are freed, so the window never holds a freed
// row. Every cached pointer into m_rows is cleared along with them, and the owner is dropped, so
// no message goes out.
void CPropertyCtrl::InitProperty() {
  PLOG(2, "[%s:%d] %d rows\n", static_cast<int>(m_rows.size()));
  m_pOwner = nullptr;
  // Bumped on every refill. OnPropertyChanged compares it before and after its message.
  ++m_nFill;
  if (m_pWindow) m_pWindow->RemoveAllRows();
  m_pCurrentGroup = nullptr;
  m_pLastAdded = nullptr;
  m_pSelected = nullptr;
  m_strChangedName.clear();
  while (!m_rows.empty()) m_rows.pop_back();
}

// The group is owned like any row, and it becomes the group that every later value row joins until
// the next AddGroup.
void CPropertyCtrl::AddGroup(const std::wstring& name) {
  auto group = std::make_unique<CPropertyData>(this, PropertyKind::Group, name, std::wstring());
  CPropertyData* added = group.get();
  m_rows.push_back(std::move(group));
  if (m_pWindow) m_pWindow->AppendGroup(*added);
  m_pCurrentGroup = added;
}

// Appends the row to the current group and makes it the target of AddOption. The returned pointer
// stays valid only until the next InitProperty or destruction.
CPropertyData* CPropertyCtrl::AddValueRow(std::unique_ptr<CPropertyData> row) {
  CPropertyData* added = row.get();
  m_rows.push_back(std::move(row));
  if (m_pWindow) m_pWindow->AppendRow(*added, m_pCurrentGroup);
  m_pLastAdded = added;
  return added;
}

void CPropertyCtrl::AddPropertyDataForString(const std::wstring& name, const std::wstring& value,
                                             const std::wstring& description, BOOL enabled) {
  auto row = std::make_unique<CPropertyData>(this, PropertyKind::String, name, description);
  row->SetText(value);
  row->Enable(enabled);
  AddValueRow(std::move(row));
}

void CPropertyCtrl::AddPropertyDataForNumber(const std::wstring& name, int value, const std::wstring& description,
                                             BOOL enabled) {
  auto row = std::make_unique<CPropertyData>(this, PropertyKind::Number, name, description);
  row->SetNumber(value);
  row->Enable(enabled);
  AddValueRow(std::move(row));
}

// Note the limits order: maximum before minimum, in both the parameters and SetLimits.
void CPropertyCtrl::AddPropertyDataForSpinNumber(const std::wstring& name, int value,
                                                 const std::wstring& description, int maximum, int minimum) {
  auto row = std::make_unique<CPropertyData>(this, PropertyKind::SpinNumber, name, description);
  row->SetNumber(value);
  row->SetLimits(maximum, minimum);
  AddValueRow(std::move(row));
}

void CPropertyCtrl::AddPropertyDataForColor(const std::wstring& name, COLORREF color,
                                            const std::wstring& description, BOOL typingAllowed) {
  PLOG(2, "[%s:%d] %s\n", Utf8(name).c_str());
  auto row = std::make_unique<CPropertyData>(this, PropertyKind::Color, name, description);
  row->SetColor(color);
  row->SetTypingAllowed(typingAllowed ? TRUE : FALSE);
  AddValueRow(std::move(row));
}

void CPropertyCtrl::AddPropertyDataForDynamicValue(const std::wstring& name, const std::wstring& value,
                                                   const std::wstring& description, int editorKind,
                                                   int editorData) {
  PLOG(2, "[%s:%d] %s kind %d\n", Utf8(name).c_str(), editorKind);
  auto row = std::make_unique<CDynamicValueProperty>(this, name, value, description);
  row->m_nEditorKind = editorKind;
  row->m_nEditorData = editorData;
  AddValueRow(std::move(row));
}

// With no row added since the last refill, the option is dropped. The window hears of it only when
// the row accepts it.
void CPropertyCtrl::AddOption(const std::wstring& option) {
  if (!m_pLastAdded) return;
  if (m_pLastAdded->AddOption(option) && m_pWindow) m_pWindow->AddRowOption(*m_pLastAdded, option);
}

void CPropertyCtrl::ExpandAll() {
  if (m_pWindow) m_pWindow->ExpandAllGroups();
}

// Linear search; with duplicate names, the first row added wins.
const CPropertyData* CPropertyCtrl::FindRow(const std::wstring& name) const {
  for (const auto& row : m_rows)
    if (row->GetName() == name) return row.get();
  return nullptr;
}

// An unknown name gives an empty text.
std::wstring CPropertyCtrl::GetPropertyValueText(const std::wstring& name) const {
  const CPropertyData* row = FindRow(name);
  return row ? row->GetValueText() : std::wstring();
}

COLORREF CPropertyCtrl::GetPropertyColor(const std::wstring& name) const {
  const CPropertyData* row = FindRow(name);
  // A row of that name that holds no colour gives no colour either.
  if (!row || row->GetKind() != PropertyKind::Color) return 0xFFFFFF;
  return row->GetColor();
}

CPropertyData* CPropertyCtrl::FindPropertyByName(const std::wstring& name) {
  return const_cast<CPropertyData*>(FindRow(name));
}

void CPropertyCtrl::ReleaseOwner(pellora::ui::PropertyGridOwner* owner) {
  if (m_pOwner == owner) m_pOwner = nullptr;
}

// Lets pointers handed back by the window be checked against the rows currently owned before they
// are used.
bool CPropertyCtrl::Holds(const CPropertyData* row) const {
  if (!row) return false;
  for (const auto& held : m_rows)
    if (held.get() == row) return true;
  return false;
}

void CPropertyCtrl::Send(UINT message) {
  if (m_pOwner) m_pOwner->SendMessage(message, 0, 0);
}

// Only text rows are checked. They must first pass AcceptText for a property of that name, and
// then the owner may refuse them. Without an owner, text that passes AcceptText is accepted.
bool CPropertyCtrl::AcceptEditedText(const CPropertyData& row, const std::wstring& text) const {
  // Numbers and colours are read as digits; texts go to the service as they
  // are, escaped into the screen's attributes.
  if (row.GetKind() != PropertyKind::String) return true;
  if (!AcceptText(text, TextPlace::Property, row.GetName())) return false;
  return !m_pOwner || m_pOwner->AcceptEditedText(row.GetName(), text);
}

// Example: the owner's handler calls InitProperty, so m_nFill goes from 4 to 5 and the row is
// freed. MarkModified is then skipped.
void CPropertyCtrl::OnPropertyChanged(CPropertyData* row) {
  if (!Holds(row)) return;
  PLOG(2, "[%s:%d] %s = %s\n", Utf8(row->GetName()).c_str(), Utf8(row->GetValueText()).c_str());
  m_strChangedName = row->GetName();
  const unsigned fill = m_nFill;
  Send(pellora::ui::WM_PROPERTY_DATA_CHANGED);
  // An owner that emptied the grid meanwhile took the row with it.
  if (fill == m_nFill && m_pWindow) m_pWindow->MarkModified(*row);
}

// Rows no longer held become null, so the owner only ever sees a current row or nothing as the
// selection.
void CPropertyCtrl::OnChangeSelection(CPropertyData* newRow, CPropertyData* oldRow) {
  if (!Holds(newRow)) newRow = nullptr;
  if (!Holds(oldRow)) oldRow = nullptr;
  PLOG(2, "[%s:%d] %s <- %s\n", Utf8(newRow ? newRow->GetName() : std::wstring()).c_str(),
       Utf8(oldRow ? oldRow->GetName() : std::wstring()).c_str());
  m_pSelected = newRow;
  Send(pellora::ui::WM_PROPERTY_SELECTION_CHANGED);
}

void CPropertyCtrl::OnRowEnabled(CPropertyData& row) {
  // Rows are enabled before they reach the window as well.
  if (m_pWindow && Holds(&row)) m_pWindow->EnableRow(row, row.IsEnabled() != FALSE);
}
