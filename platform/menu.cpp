/*
 * Builds a menu as a list of items. Plain items lose any popup flag, separators keep no text or
 * icon, and popup items take their submenu's handle as their id. Each Menu gets the next number
 * from a shared atomic counter as its handle.
 */
#include "platform/menu.h"

#include <atomic>

namespace pellora::ui {
namespace {
// Handles start high so that they never meet a command id.
std::atomic<UINT> g_nextHandle{0x40000000u};
}  // namespace

Menu::Menu() : m_handle(g_nextHandle++) {}

void Menu::AppendItem(UINT flags, UINT id, const std::wstring& text, int icon) {
  MenuItem item;
  item.flags = flags & ~static_cast<UINT>(MF_POPUP);
  item.id = id;
  if (!(flags & MF_SEPARATOR)) {
    item.text = text;
    item.icon = icon;
  }
  m_items.push_back(std::move(item));
}

void Menu::AppendPopup(UINT flags, const std::shared_ptr<Menu>& popup, const std::wstring& text, int icon) {
  MenuItem item;
  item.flags = flags | MF_POPUP;
  item.id = popup ? popup->GetHandle() : 0;
  item.text = text;
  item.icon = icon;
  item.popup = popup;
  m_items.push_back(std::move(item));
}

bool Menu::EnableItem(UINT id, bool enable) {
  for (auto& item : m_items) {
    // Separators and popups are skipped, so a popup whose handle equals id is never matched.
    if (item.IsSeparator() || item.IsPopup() || item.id != id) continue;
    if (enable)
      item.flags &= ~static_cast<UINT>(MF_GRAYED | MF_DISABLED);
    else
      item.flags |= MF_GRAYED;
    return true;
  }
  return false;
}

}  // namespace pellora::ui
