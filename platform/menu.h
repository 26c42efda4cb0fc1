// A context menu as the core builds it: command items, separators and
// popups, each with its flags. The shell shows it in a window of its own
// (owner-drawn items are painted by the designer's code).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace pellora::ui {

// Item flags keep their Windows values.
enum : UINT {
  MF_STRING = 0x0000,
  MF_GRAYED = 0x0001,
  MF_DISABLED = 0x0002,
  MF_CHECKED = 0x0008,
  MF_POPUP = 0x0010,
  MF_OWNERDRAW = 0x0100,
  MF_SEPARATOR = 0x0800,
};

class Menu;

struct MenuItem {
  UINT flags = MF_STRING;
  // The command id; for a popup item, the handle of its submenu.
  UINT id = 0;
  std::wstring text;
  // The bitmap id of an owner-drawn item's icon; one that names no bitmap
  // draws none. The item carries it so that a shown menu needs nothing else.
  int icon = -1;
  std::shared_ptr<Menu> popup;

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return popup != nullptr; }
  bool IsGreyed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

class Menu {
 public:
  Menu();
  // A number that names this menu while it lives (the popup's "handle").
  UINT GetHandle() const { return m_handle; }

  void AppendItem(UINT flags, UINT id, const std::wstring& text, int icon = -1);
  void AppendPopup(UINT flags, const std::shared_ptr<Menu>& popup, const std::wstring& text, int icon = -1);
  // Greys or enables the first item with that command id; false when there
  // is none.
  bool EnableItem(UINT id, bool enable);

  const std::vector<MenuItem>& Items() const { return m_items; }
  bool Empty() const { return m_items.empty(); }

 private:
  UINT m_handle;
  std::vector<MenuItem> m_items;
};

}  // namespace pellora::ui
