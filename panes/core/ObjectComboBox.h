// The combo above the property grid: the IDs of the active screen's
// components, a List's cells right after the List. Choosing an ID selects
// that component on the canvas; the canvas keeps the combo in step with
// its own selection. Entries are IDs only: components are found again by ID.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/propertypane.h"

class CUIComponentList;

// What the combo needs of the active canvas.
class ObjectComboCanvas {
 public:
  virtual ~ObjectComboCanvas() = default;
  // The component list of the canvas's document; null without one.
  virtual CUIComponentList* GetComponentList() = 0;
  // The property rows of the first selected component, now.
  virtual void InitProperty() = 0;
  // The same, when a component is selected.
  virtual void RefreshProperties() = 0;
  // Repaints the canvas.
  virtual void Invalidate() = 0;
  // Around a change of the selection alone: SelectionChanged repaints
  // where the selection was drawn when SelectionChanging was called and
  // where it is drawn now.
  virtual void SelectionChanging() {}
  virtual void SelectionChanged() { Invalidate(); }
};

// The combo control that shows the entries.
class ObjectComboWindow {
 public:
  virtual ~ObjectComboWindow() = default;
  virtual void InsertEntry(int index, const std::wstring& text) = 0;
  // Puts the entries, in order, into the emptied window.
  virtual void ShowEntries(const std::vector<std::wstring>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) InsertEntry(static_cast<int>(i), entries[i]);
  }
  // Removes every entry and the shown text.
  virtual void RemoveAllEntries() = 0;
  // Shows the entry as chosen (-1: none) without notifying anybody.
  virtual void ShowChosenEntry(int index) = 0;
};

class CObjectComboBox : public pellora::ui::ObjectChooser {
 public:
  // Null windows and sources are allowed: the entries are kept here.
  void SetWindow(ObjectComboWindow* window) { m_pWindow = window; }
  // Answers the active canvas, or null when no canvas is active.
  void SetCanvasSource(std::function<ObjectComboCanvas*()> source) { m_canvasSource = std::move(source); }

  // The entries, kept sorted without regard to case; an entry equal to
  // earlier ones without case goes after them. Returns its index.
  int AddString(const std::wstring& text);
  void ResetContent() override;
  int GetCount() const { return static_cast<int>(m_items.size()); }
  std::wstring GetLBText(int index) const;
  int GetCurSel() const { return m_nCurSel; }
  // Out of range: nothing chosen.
  void SetCurSel(int index);
  const std::vector<std::wstring>& GetItems() const { return m_items; }

  void RefreshComponentList() override;
  void SelectByText(const std::wstring& id) override;
  void ClearChoice() override { SetCurSel(-1); }
  void SelectComponent(const std::wstring& id) override;
  void FollowActiveScreen() override;
  // The chosen entry's component becomes the canvas's only selection.
  void OnSelChange();
  // The user chose entry index in the window.
  void OnWindowSelChange(int index);

 private:
  // The entries the list gives, in the combo's order.
  static std::vector<std::wstring> EntriesOf(const CUIComponentList& list);
  // Shows exactly these entries, nothing chosen.
  void ListEntries(std::vector<std::wstring> entries);
  // The entries are those of list at its IdRevision now.
  void NoteListedFrom(const CUIComponentList& list);
  ObjectComboCanvas* ActiveCanvas() const { return m_canvasSource ? m_canvasSource() : nullptr; }

  ObjectComboWindow* m_pWindow = nullptr;
  std::function<ObjectComboCanvas*()> m_canvasSource;
  std::vector<std::wstring> m_items;
  int m_nCurSel = -1;
  // The list and revision the entries were last taken from (none: changed
  // since), so that a paint of an unchanged screen lists nothing again.
  const CUIComponentList* m_listedFrom = nullptr;
  unsigned long long m_listedRevision = 0;
};
