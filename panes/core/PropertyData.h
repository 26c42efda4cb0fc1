// One row of the property grid as the grid keeps it: its kind, name, value
// and what the window needs to show and edit it. The grid owns its rows, in
// the order they were added; the window only mirrors them.
#pragma once

#include <string>
#include <vector>

#include "platform/propertypane.h"
#include "platform/wintypes.h"

class CPropertyCtrl;

enum class PropertyKind {
  Group,
  String,
  Number,
  SpinNumber,
  Color,
  DynamicValue,
};

class CPropertyData : public pellora::ui::PropertyRow {
 public:
  CPropertyData(CPropertyCtrl* grid, PropertyKind kind, std::wstring name, std::wstring description);
  ~CPropertyData() override;
  CPropertyData(const CPropertyData&) = delete;
  CPropertyData& operator=(const CPropertyData&) = delete;

  const std::wstring& GetName() const override { return m_strName; }
  // Shown greyed and not editable while disabled; the window follows.
  void Enable(BOOL enable) override;
  BOOL IsEnabled() const override { return m_bEnabled; }

  PropertyKind GetKind() const { return m_kind; }
  bool IsGroup() const { return m_kind == PropertyKind::Group; }
  const std::wstring& GetDescription() const { return m_strDescription; }
  // The value as the getters give it: text, decimal number, decimal
  // COLORREF, or "" for a group.
  std::wstring GetValueText() const;
  // The value as the window shows it: a colour as "RRGGBB".
  std::wstring GetDisplayText() const;

  const std::wstring& GetText() const { return m_strText; }
  int GetNumber() const { return m_nNumber; }
  COLORREF GetColor() const { return m_color; }
  void SetText(std::wstring text) { m_strText = std::move(text); }
  void SetNumber(int value) { m_nNumber = value; }
  void SetColor(COLORREF color) { m_color = color; }
  // Stores a value as the window gives it after an edit: typed numbers
  // read as wcstol reads them (no digits: 0), a typed colour as "RRGGBB".
  void StoreEditedText(const std::wstring& text);

  const std::vector<std::wstring>& GetOptions() const { return m_options; }
  // False when the text is already a choice.
  bool AddOption(const std::wstring& option);

  // Spin rows: the arrows run from minimum towards maximum.
  int GetMaximum() const { return m_nMaximum; }
  int GetMinimum() const { return m_nMinimum; }
  void SetLimits(int maximum, int minimum) {
    m_nMaximum = maximum;
    m_nMinimum = minimum;
  }
  // Colour rows: whether the colour text may be typed.
  BOOL IsTypingAllowed() const { return m_bTypingAllowed; }
  void SetTypingAllowed(BOOL allowed) { m_bTypingAllowed = allowed; }
  // Button rows: the text cannot be typed.
  bool HasButton() const { return m_kind == PropertyKind::DynamicValue; }

  // Set by the window for its own use (its control for the row).
  void* m_pWindowData = nullptr;

 private:
  CPropertyCtrl* m_pGrid;
  PropertyKind m_kind;
  std::wstring m_strName;
  std::wstring m_strDescription;
  BOOL m_bEnabled = TRUE;
  std::wstring m_strText;
  int m_nNumber = 0;
  COLORREF m_color = 0;
  std::vector<std::wstring> m_options;
  int m_nMaximum = 0;
  int m_nMinimum = 0;
  BOOL m_bTypingAllowed = TRUE;
};

// A text row with a button that opens an editor dialog; the button leaves
// the value as it is and sends no notification.
class CDynamicValueProperty : public CPropertyData {
 public:
  CDynamicValueProperty(CPropertyCtrl* grid, std::wstring name, std::wstring value, std::wstring description);

  // Runs the editor of the row's kind (nothing for a kind without one).
  void OnClickButton();

  int m_nEditorKind = -1;
  int m_nEditorData = 0;
};
