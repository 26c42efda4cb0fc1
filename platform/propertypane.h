// The properties pane as the core reaches it: the property grid that the
// canvas, the project tree and the resource tree fill and read back by row
// name, and the object chooser above it. The pane implements both; the core
// finds them through UserInterface (null while there is no pane).
#pragma once

#include <cstdint>
#include <string>

#include "platform/wintypes.h"

namespace pellora::ui {

// Sent to the grid's owner, wParam and lParam 0.
inline constexpr UINT WM_PROPERTY_DATA_CHANGED = WM_USER + 7777;
inline constexpr UINT WM_PROPERTY_SELECTION_CHANGED = WM_USER + 7778;

// The window that the grid notifies. The grid sends, so the owner has
// handled a notification when the grid goes on; it must not empty the grid
// from inside it (the changed row is still in use), but post itself a
// rebuild instead.
class PropertyGridOwner {
 public:
  virtual ~PropertyGridOwner() = default;
  virtual std::intptr_t SendMessage(UINT message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // Asked before a text typed into the named row is committed: false (the
  // owner has told the user why) keeps the row's editor with the text.
  virtual bool AcceptEditedText(const std::wstring& rowName, const std::wstring& text) {
    (void)rowName;
    (void)text;
    return true;
  }
};

// A row or group as its owner changes it after adding: owners enable and
// disable rows that depend on other rows.
class PropertyRow {
 public:
  virtual ~PropertyRow() = default;
  virtual const std::wstring& GetName() const = 0;
  virtual void Enable(BOOL enable) = 0;
  virtual BOOL IsEnabled() const = 0;
};

// Rows carry no identifiers: a row is known by its name alone, the first
// of that name in the order of adding (groups included) answering.
class PropertyGrid {
 public:
  virtual ~PropertyGrid() = default;

  // Empties the grid before a fill; the owner is none afterwards.
  virtual void InitProperty() = 0;
  // A top-level group; the value rows that follow go into it.
  virtual void AddGroup(const std::wstring& name) = 0;
  // Value rows, appended to the current group; each becomes the target of
  // AddOption.
  virtual void AddPropertyDataForString(const std::wstring& name, const std::wstring& value,
                                        const std::wstring& description, BOOL enabled) = 0;
  virtual void AddPropertyDataForNumber(const std::wstring& name, int value, const std::wstring& description,
                                        BOOL enabled) = 0;
  // Spin arrows run from minimum to maximum (the up arrow lowers the value
  // when minimum is the greater); typed values are kept as typed.
  virtual void AddPropertyDataForSpinNumber(const std::wstring& name, int value, const std::wstring& description,
                                            int maximum, int minimum) = 0;
  // With typingAllowed 0 the colour can only be picked.
  virtual void AddPropertyDataForColor(const std::wstring& name, COLORREF color, const std::wstring& description,
                                       BOOL typingAllowed) = 0;
  // Read-only text with a button that opens the editor of editorKind.
  virtual void AddPropertyDataForDynamicValue(const std::wstring& name, const std::wstring& value,
                                              const std::wstring& description, int editorKind, int editorData) = 0;
  // A choice of the row added last; a text already in its list is not
  // added again.
  virtual void AddOption(const std::wstring& option) = 0;
  // Expands every group.
  virtual void ExpandAll() = 0;

  // The value as text: numbers in decimal, a colour as the decimal
  // COLORREF, a group "". "" when no row has the name.
  virtual std::wstring GetPropertyValueText(const std::wstring& name) const = 0;
  // 0xFFFFFF when no colour row has the name.
  virtual COLORREF GetPropertyColor(const std::wstring& name) const = 0;
  // Null when no row has the name.
  virtual PropertyRow* FindPropertyByName(const std::wstring& name) = 0;
  // The name of the row whose edit the latest WM_PROPERTY_DATA_CHANGED
  // tells; "" after InitProperty.
  virtual std::wstring GetChangedPropertyName() const = 0;

  // Set last in a fill, so that filling notifies nobody.
  virtual void SetOwner(PropertyGridOwner* owner) = 0;
  virtual PropertyGridOwner* GetOwner() const = 0;
  // An owner that goes away is no longer sent to.
  virtual void ReleaseOwner(PropertyGridOwner* owner) = 0;
};

// The combo of component IDs above the grid.
class ObjectChooser {
 public:
  virtual ~ObjectChooser() = default;
  // Lists the IDs of the active canvas's components again.
  virtual void RefreshComponentList() = 0;
  // Shows the ID as chosen, without selecting anything on the canvas.
  virtual void SelectByText(const std::wstring& id) = 0;
  // Shows nothing as chosen (a press on the canvas that hit nothing).
  virtual void ClearChoice() {}
  // Chooses the ID as the user would: the canvas selects its component.
  virtual void SelectComponent(const std::wstring& id) = 0;
  // Removes every ID and the choice (a screen going away).
  virtual void ResetContent() = 0;
  // Lists the active canvas's IDs again when they are not what is listed,
  // and shows its first selected component as chosen (nothing when none
  // is selected), without selecting anything on the canvas. The canvas
  // calls it after each paint, so every path that changes the components,
  // an ID or the selection is followed.
  virtual void FollowActiveScreen() {}
};

}  // namespace pellora::ui
