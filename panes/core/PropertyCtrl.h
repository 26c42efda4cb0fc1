// The one property grid of the program. Whoever shows an object's
// properties (the canvas, the project tree, the resource tree) empties it,
// adds groups and rows, and becomes its owner; the grid tells the owner
// when a value or the selected row changed, and the owner reads the rows
// back by name. The rows live here; a window shows them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "panes/core/PropertyData.h"
#include "panes/core/PropertyGridWindow.h"
#include "platform/propertypane.h"

class CPropertyCtrl : public pellora::ui::PropertyGrid {
 public:
  CPropertyCtrl() = default;
  ~CPropertyCtrl() override;
  CPropertyCtrl(const CPropertyCtrl&) = delete;
  CPropertyCtrl& operator=(const CPropertyCtrl&) = delete;

  // The window that shows the rows (null: none); not owned.
  void SetWindow(PropertyGridWindow* window) { m_pWindow = window; }
  PropertyGridWindow* GetWindow() const { return m_pWindow; }

  void InitProperty() override;
  void AddGroup(const std::wstring& name) override;
  void AddPropertyDataForString(const std::wstring& name, const std::wstring& value, const std::wstring& description,
                                BOOL enabled) override;
  void AddPropertyDataForNumber(const std::wstring& name, int value, const std::wstring& description,
                                BOOL enabled) override;
  void AddPropertyDataForSpinNumber(const std::wstring& name, int value, const std::wstring& description,
                                    int maximum, int minimum) override;
  void AddPropertyDataForColor(const std::wstring& name, COLORREF color, const std::wstring& description,
                               BOOL typingAllowed) override;
  void AddPropertyDataForDynamicValue(const std::wstring& name, const std::wstring& value,
                                      const std::wstring& description, int editorKind, int editorData) override;
  void AddOption(const std::wstring& option) override;
  void ExpandAll() override;

  std::wstring GetPropertyValueText(const std::wstring& name) const override;
  COLORREF GetPropertyColor(const std::wstring& name) const override;
  CPropertyData* FindPropertyByName(const std::wstring& name) override;
  std::wstring GetChangedPropertyName() const override { return m_strChangedName; }

  void SetOwner(pellora::ui::PropertyGridOwner* owner) override { m_pOwner = owner; }
  pellora::ui::PropertyGridOwner* GetOwner() const override { return m_pOwner; }
  void ReleaseOwner(pellora::ui::PropertyGridOwner* owner) override;

  // Asked by the window before it commits a typed text: false (the user
  // told which character the service cannot keep, or told by the owner
  // what the row cannot hold) keeps the row's editor open with the text as
  // typed, and nothing is committed.
  bool AcceptEditedText(const CPropertyData& row, const std::wstring& text) const;
  // The window's reports. A committed value is stored in the row first
  // (CPropertyData::StoreEditedText, SetColor), then OnPropertyChanged.
  // The row may be gone when it returns: the owner may have rebuilt.
  void OnPropertyChanged(CPropertyData* row);
  // The selected row changed (null: none, or a row the grid did not add).
  void OnChangeSelection(CPropertyData* newRow, CPropertyData* oldRow);
  CPropertyData* GetSelectedRow() const { return m_pSelected; }
  // Whether the row is one of this grid's current rows.
  bool Holds(const CPropertyData* row) const;

  // The rows in the order added, groups included.
  const std::vector<std::unique_ptr<CPropertyData>>& GetRows() const { return m_rows; }
  CPropertyData* GetCurrentGroup() const { return m_pCurrentGroup; }
  CPropertyData* GetLastAddedRow() const { return m_pLastAdded; }

  // Called by a row whose enabled state changed.
  void OnRowEnabled(CPropertyData& row);

 private:
  // Appends a value row to the current group and the window.
  CPropertyData* AddValueRow(std::unique_ptr<CPropertyData> row);
  const CPropertyData* FindRow(const std::wstring& name) const;
  void Send(UINT message);

  PropertyGridWindow* m_pWindow = nullptr;
  std::vector<std::unique_ptr<CPropertyData>> m_rows;
  CPropertyData* m_pCurrentGroup = nullptr;
  CPropertyData* m_pLastAdded = nullptr;
  CPropertyData* m_pSelected = nullptr;
  pellora::ui::PropertyGridOwner* m_pOwner = nullptr;
  std::wstring m_strChangedName;
  // Counts the fills, so that a report can tell its row was rebuilt away.
  unsigned m_nFill = 0;
};
