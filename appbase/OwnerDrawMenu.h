// The designer's own context menus: every command item is recorded with
// its text and icon in one process-wide table while the menu is built; the
// menu's items carry the same text and icon, from which the shown menu is
// measured and painted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/menu.h"
#include "platform/wintypes.h"

struct OwnerDrawMenuItem {
  UINT command = 0;   // the command id, or the submenu's handle for a popup item
  int stringId = -1;  // -1: the text is given
  std::wstring text;  // the given text, kept only when stringId is -1
  int icon = -1;      // bitmap id of the icon; one that names no bitmap draws none
};

// The items of the one context menu being built. It grows as far
// as the menu does, so every item shows its text.
struct OwnerDrawMenuTable {
  std::vector<OwnerDrawMenuItem> items;
  int last = -1;  // index of the last recorded item, -1 when empty

  // The entry of that command among 0..last, or null.
  const OwnerDrawMenuItem* Find(UINT command) const;
};

// The process-wide table (user-interface thread only).
OwnerDrawMenuTable& GetOwnerDrawMenuTable();

void ResetOwnerDrawMenuTable();
// The text an entry shows: its string's text, or its given text for -1.
std::wstring OwnerDrawItemText(const OwnerDrawMenuItem& item);

// A separator (commandOrFlag == MF_SEPARATOR) is a plain item with id
// 27000 and not recorded; any other value appends an owner-drawn command
// item and records it.
void AppendOwnerDrawItem(pellora::ui::Menu& menu, const std::wstring& text, int icon, int stringId,
                         UINT commandOrFlag);
// The same for a popup item: the submenu's handle stands for the command.
void AppendOwnerDrawPopup(pellora::ui::Menu& menu, const std::wstring& text, int icon, int stringId,
                          const std::shared_ptr<pellora::ui::Menu>& popup);

// Shows a menu built with the two functions above at a screen point, owned
// by the main window, and empties the table for the next menu (the shown
// menu keeps its own items). Every context menu is shown through here;
// false when no menu could be shown.
bool TrackOwnerDrawMenu(const pellora::ui::Menu& menu, int screenX, int screenY);

// The width of the widest recorded text in the font (the menus use Arial
// 14); 0 for an empty table.
int MeasureOwnerDrawItem(pellora::gfx::Graphics* graphics, const pellora::gfx::Font& font);
