/*
 * Records each call the property grid makes on its window as one line in calls. It also plays the
 * user against the grid: a row is looked up by name, checked the way the grid's window would check
 * it, then changed, and the grid is notified. DumpPropertyRows renders the grid's rows as text for
 * comparing.
 */
#include "tests/support/RecordingPropertyWindow.h"

namespace {

const wchar_t* KindName(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Group: return L"group";
    case PropertyKind::String: return L"text";
    case PropertyKind::Number: return L"number";
    case PropertyKind::SpinNumber: return L"spin";
    case PropertyKind::Color: return L"colour";
    case PropertyKind::DynamicValue: return L"button";
  }
  // Reached only for a value outside the listed enumerators.
  return L"?";
}

}  // namespace

RecordingPropertyWindow::RecordingPropertyWindow(CPropertyCtrl& grid) : m_grid(grid) { m_grid.SetWindow(this); }

RecordingPropertyWindow::~RecordingPropertyWindow() {
  // Clears the grid's window only while it is still this one, so a window registered later stays
  // in place.
  if (m_grid.GetWindow() == this) m_grid.SetWindow(nullptr);
}

void RecordingPropertyWindow::RemoveAllRows() { calls.push_back(L"remove all"); }

void RecordingPropertyWindow::AppendGroup(CPropertyData& group) { calls.push_back(L"group " + group.GetName()); }

void RecordingPropertyWindow::AppendRow(CPropertyData& row, CPropertyData* group) {
  calls.push_back(std::wstring(KindName(row.GetKind())) + L" " + row.GetName() + L" in " +
                  (group ? group->GetName() : L"(top)"));
}

void RecordingPropertyWindow::AddRowOption(CPropertyData& row, const std::wstring& option) {
  calls.push_back(L"option " + row.GetName() + L": " + option);
}

void RecordingPropertyWindow::EnableRow(CPropertyData& row, bool enable) {
  calls.push_back(std::wstring(enable ? L"enable " : L"disable ") + row.GetName());
}

void RecordingPropertyWindow::ExpandAllGroups() { calls.push_back(L"expand all"); }

void RecordingPropertyWindow::MarkModified(CPropertyData& row) { calls.push_back(L"modified " + row.GetName()); }

// Null for a row that is missing, is a group, or is disabled.
CPropertyData* RecordingPropertyWindow::EditableRow(const std::wstring& name) {
  CPropertyData* row = m_grid.FindPropertyByName(name);
  if (!row || row->IsGroup() || !row->IsEnabled()) return nullptr;
  return row;
}

bool RecordingPropertyWindow::Edit(const std::wstring& name, const std::wstring& typed) {
  CPropertyData* row = EditableRow(name);
  // A button row's text cannot be typed; a colour row's only when allowed.
  if (!row || row->HasButton()) return false;
  if (row->GetKind() == PropertyKind::Color && !row->IsTypingAllowed()) return false;
  // As the window: a text the grid refuses is not committed.
  if (!m_grid.AcceptEditedText(*row, typed)) return false;
  // The text is stored before the grid is told, so OnPropertyChanged sees the new value.
  row->StoreEditedText(typed);
  m_grid.OnPropertyChanged(row);
  return true;
}

// A picked colour skips the typing check, so it works on "picked only" rows.
bool RecordingPropertyWindow::PickColor(const std::wstring& name, COLORREF color) {
  CPropertyData* row = EditableRow(name);
  if (!row || row->GetKind() != PropertyKind::Color) return false;
  row->SetColor(color);
  m_grid.OnPropertyChanged(row);
  return true;
}

bool RecordingPropertyWindow::Select(const std::wstring& name) {
  CPropertyData* row = m_grid.FindPropertyByName(name);
  if (!row) return false;
  // The grid gets the new row together with the row selected until now.
  m_grid.OnChangeSelection(row, m_grid.GetSelectedRow());
  return true;
}

bool RecordingPropertyWindow::ClickButton(const std::wstring& name) {
  // The cast gives null for rows that are not dynamic-value rows, so only those rows have a button
  // to click.
  auto* row = dynamic_cast<CDynamicValueProperty*>(EditableRow(name));
  if (!row) return false;
  row->OnClickButton();
  return true;
}

std::wstring DumpPropertyRows(const CPropertyCtrl& grid) {
  std::wstring out;
  for (const auto& row : grid.GetRows()) {
    if (row->IsGroup()) {
      out += L"[" + row->GetName() + L"]\n";
      continue;
    }
    out += L"  " + row->GetName() + L" = " + row->GetDisplayText() + L" (" + KindName(row->GetKind());
    // For example " 0..100" after "spin".
    if (row->GetKind() == PropertyKind::SpinNumber)
      out += L" " + std::to_wstring(row->GetMinimum()) + L".." + std::to_wstring(row->GetMaximum());
    if (row->GetKind() == PropertyKind::Color && !row->IsTypingAllowed()) out += L" picked only";
    if (auto* button = dynamic_cast<const CDynamicValueProperty*>(row.get()))
      out += L" editor " + std::to_wstring(button->m_nEditorKind) + L"/" + std::to_wstring(button->m_nEditorData);
    out += L")";
    if (!row->IsEnabled()) out += L" disabled";
    if (!row->GetOptions().empty()) {
      out += L" {";
      // Options are joined with "|", as in "{Left|Right}".
      for (size_t i = 0; i < row->GetOptions().size(); ++i) out += (i ? L"|" : L"") + row->GetOptions()[i];
      out += L"}";
    }
    if (!row->GetDescription().empty()) out += L" : " + row->GetDescription();
    out += L"\n";
  }
  return out;
}
