/*
 * Keeps each grid row's value in the field its kind selects: text for String and DynamicValue
 * rows, an int for Number and SpinNumber rows, a COLORREF for Color rows, and nothing for a group.
 * GetValueText and StoreEditedText both switch on the kind, so reading and storing use the same
 * field. Enable passes the change to the grid so the window can follow.
 */
#include "panes/core/PropertyData.h"

#include <algorithm>
#include <utility>

#include "appbase/DynamicValueEditors.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/core/TypedValues.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"

CPropertyData::CPropertyData(CPropertyCtrl* grid, PropertyKind kind, std::wstring name, std::wstring description)
    : m_pGrid(grid), m_kind(kind), m_strName(std::move(name)), m_strDescription(std::move(description)) {}

CPropertyData::~CPropertyData() = default;

void CPropertyData::Enable(BOOL enable) {
  m_bEnabled = enable ? TRUE : FALSE;
  // A row built with a null grid keeps its enabled state and tells no one.
  if (m_pGrid) m_pGrid->OnRowEnabled(*this);
}

std::wstring CPropertyData::GetValueText() const {
  switch (m_kind) {
    case PropertyKind::Group:
      return std::wstring();
    case PropertyKind::Number:
    case PropertyKind::SpinNumber:
      return std::to_wstring(m_nNumber);
    case PropertyKind::Color:
      // Decimal, not the hex of GetDisplayText: a colour of 0x0000FF reads as "255".
      return std::to_wstring(m_color);
    case PropertyKind::String:
    case PropertyKind::DynamicValue:
      break;
  }
  return m_strText;
}

std::wstring CPropertyData::GetDisplayText() const {
  if (m_kind == PropertyKind::Color) return ColorToHex(m_color);
  return GetValueText();
}

void CPropertyData::StoreEditedText(const std::wstring& text) {
  switch (m_kind) {
    case PropertyKind::Group:
      // A group holds no value, so an edit on one is dropped.
      break;
    case PropertyKind::Number:
    case PropertyKind::SpinNumber:
      m_nNumber = ParseTypedNumber(text);
      break;
    case PropertyKind::Color:
      m_color = HexToColor(text);
      break;
    case PropertyKind::String:
    case PropertyKind::DynamicValue:
      m_strText = text;
      break;
  }
}

bool CPropertyData::AddOption(const std::wstring& option) {
  // A duplicate is refused, so each choice appears only once in the list.
  if (std::find(m_options.begin(), m_options.end(), option) != m_options.end()) return false;
  m_options.push_back(option);
  return true;
}

CDynamicValueProperty::CDynamicValueProperty(CPropertyCtrl* grid, std::wstring name, std::wstring value,
                                             std::wstring description)
    : CPropertyData(grid, PropertyKind::DynamicValue, std::move(name), std::move(description)) {
  SetText(std::move(value));
}

void CDynamicValueProperty::OnClickButton() {
  PLOG(2, "[%s:%d] editor kind %d, data %d\n", m_nEditorKind, m_nEditorData);
  RunDynamicValueEditor(m_nEditorKind, m_nEditorData);
}
