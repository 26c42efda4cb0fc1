/*
 * Measures and paints owner-drawn menu items. A level's width is its widest one-line item text
 * plus fixed room, and each item is drawn as a background, either a highlight or an icon band, its
 * icon, and then its text centred vertically.
 */
#include "shell/core/OwnerDrawMenuPainter.h"

#include <algorithm>

#include "platform/gfx/ResourceDrawing.h"

namespace pellora::shell {

int MeasureMenuLevelWidth(gfx::Graphics* graphics, const ui::Menu& level, const gfx::Font& font) {
  gfx::StringFormat oneLine;
  oneLine.SetWrap(false);
  int widest = 0;
  bool arrow = false;
  // Separators are skipped, and a failed measure or a null graphics adds no width, so the result
  // is never below kMenuItemExtraWidth. kMenuArrowRoom is added once if any item opens a submenu.
  for (const ui::MenuItem& item : level.Items()) {
    if (item.IsSeparator()) continue;
    arrow = arrow || item.IsPopup();
    int width = 0, height = 0;
    if (graphics && graphics->MeasureString(item.text, font, -1, oneLine, &width, &height) == gfx::Status::Ok)
      widest = std::max(widest, width);
  }
  return widest + kMenuItemExtraWidth + (arrow ? kMenuArrowRoom : 0);
}

void DrawOwnerDrawMenuItem(gfx::Graphics* graphics, const OwnerDrawMenuItem& entry, const gfx::Rect& rect,
                           bool selected, bool greyed, const gfx::Font& font) {
  if (!graphics) return;
  const int left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
  gfx::Rect text{27, top, right - 27, rect.height};

  graphics->FillRectangle(gfx::SolidBrush(kMenuBackground), rect);
  if (selected) {
    gfx::DrawVerticalGradient(graphics, left, top, right, bottom);
    // The outline covers the item's last column and row too.
    graphics->DrawRectangle(gfx::Pen(kMenuHighlightFrame, 1), gfx::Rect{left, top, rect.width - 1, rect.height - 1});
  } else {
    // Unselected items get a 25-wide icon band with a line at x 25 beside it.
    gfx::DrawMenuLine(graphics, 25, top, 25, bottom - 1);
    graphics->FillRectangle(gfx::SolidBrush(kMenuIconBand), gfx::Rect{left, top, 25, rect.height});
  }
  gfx::DrawTransparentBitmap(graphics, entry.icon, left + 4, top + 4);

  text.x += 10;
  text.width -= 10;
  // When no width is left for text, the background and icon are already drawn and only the text is
  // skipped.
  if (text.width <= 0) return;
  gfx::StringFormat oneLine;
  oneLine.SetWrap(false);
  oneLine.SetLineAlignment(gfx::StringAlignment::Center);
  graphics->DrawString(OwnerDrawItemText(entry), font, gfx::SolidBrush(greyed ? kMenuGreyedText : kMenuItemText),
                       text, oneLine);
}

}  // namespace pellora::shell
