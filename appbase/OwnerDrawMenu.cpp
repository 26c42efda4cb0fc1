/*
 * Appends owner-drawn items and popups to a menu. Each one's command or popup handle, its icon,
 * and either its fixed text or its string id are recorded in one shared table. Drawing and
 * measuring code read that table back, and TrackOwnerDrawMenu empties it once the menu is shown,
 * ready for the next menu. Separators go into the menu only and are not recorded.
 */
#include "appbase/OwnerDrawMenu.h"

#include <algorithm>

#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "platform/ui.h"

using pellora::ui::Menu;
using pellora::ui::MF_OWNERDRAW;
using pellora::ui::MF_SEPARATOR;

const OwnerDrawMenuItem* OwnerDrawMenuTable::Find(UINT command) const {
  // Only entries up to last are searched, and never past the end of items. After a reset last is
  // -1, so nothing matches.
  const int end = std::min(last, static_cast<int>(items.size()) - 1);
  for (int i = 0; i <= end; ++i)
    if (items[i].command == command) return &items[i];
  return nullptr;
}

OwnerDrawMenuTable& GetOwnerDrawMenuTable() {
  static OwnerDrawMenuTable table;
  return table;
}

void ResetOwnerDrawMenuTable() {
  auto& table = GetOwnerDrawMenuTable();
  table.items.clear();
  table.last = -1;
}

std::wstring OwnerDrawItemText(const OwnerDrawMenuItem& item) {
  // A string id of -1 means the stored text is shown as given. Any other id is looked up in the
  // current language at each call.
  return item.stringId == -1 ? item.text : LoadLangString(static_cast<UINT>(item.stringId));
}

namespace {

void Record(UINT command, const std::wstring& text, int icon, int stringId) {
  auto& table = GetOwnerDrawMenuTable();
  OwnerDrawMenuItem entry;
  entry.command = command;
  entry.stringId = stringId;
  if (stringId == -1) entry.text = text;
  entry.icon = icon;
  table.items.push_back(std::move(entry));
  table.last = static_cast<int>(table.items.size()) - 1;
}

}  // namespace

void AppendOwnerDrawItem(Menu& menu, const std::wstring& text, int icon, int stringId, UINT commandOrFlag) {
  if (commandOrFlag == MF_SEPARATOR) {
    menu.AppendItem(MF_SEPARATOR, ID_OWNER_DRAW_SEPARATOR, L"");
    return;
  }
  OwnerDrawMenuItem shown{commandOrFlag, stringId, text, icon};
  menu.AppendItem(MF_OWNERDRAW, commandOrFlag, OwnerDrawItemText(shown), icon);
  Record(commandOrFlag, text, icon, stringId);
}

void AppendOwnerDrawPopup(Menu& menu, const std::wstring& text, int icon, int stringId,
                          const std::shared_ptr<Menu>& popup) {
  if (!popup) return;
  // A popup is recorded under its menu handle in place of a command id.
  OwnerDrawMenuItem shown{popup->GetHandle(), stringId, text, icon};
  menu.AppendPopup(MF_OWNERDRAW, popup, OwnerDrawItemText(shown), icon);
  Record(popup->GetHandle(), text, icon, stringId);
}

int MeasureOwnerDrawItem(pellora::gfx::Graphics* graphics, const pellora::gfx::Font& font) {
  if (!graphics) return 0;
  const auto& table = GetOwnerDrawMenuTable();
  pellora::gfx::StringFormat oneLine;
  oneLine.SetWrap(false);
  int widest = 0;
  // Returns the widest single-line width over the recorded items: 0 when nothing was recorded or
  // nothing could be measured.
  const int end = std::min(table.last, static_cast<int>(table.items.size()) - 1);
  for (int i = 0; i <= end; ++i) {
    int width = 0, height = 0;
    if (graphics->MeasureString(OwnerDrawItemText(table.items[i]), font, -1, oneLine, &width, &height) ==
        pellora::gfx::Status::Ok)
      widest = std::max(widest, width);
  }
  return widest;
}

bool TrackOwnerDrawMenu(const Menu& menu, int screenX, int screenY) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // An empty menu or a missing user interface shows nothing, yet the table is still reset.
  const bool shown = ui && !menu.Empty();
  if (shown) ui->TrackPopupMenu(menu, screenX, screenY);
  // The shown menu carries its items' texts and icons with it until it
  // closes, so the table is free for the next menu at once.
  ResetOwnerDrawMenuTable();
  return shown;
}
