/*
 * Paints a docking pane's caption in a fixed order: the three-piece band across the top 20 pixels,
 * the title as shadow and then text, two bottom lines coloured by the active flag, and last the
 * icon.
 */
#include "shell/core/PaneCaption.h"

#include "platform/gfx/ResourceDrawing.h"

namespace pellora::shell {

void DrawPaneCaption(gfx::Graphics* graphics, const std::wstring& title, bool active, const gfx::Rect& rect,
                     const gfx::Font& font) {
  if (!graphics) return;
  const int left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;

  // The left piece covers x 0 to 5, the right piece the last 45 pixels up to right, and the middle
  // stretches between them.
  gfx::DrawStretchedBitmap(graphics, kCaptionBandLeft, 0, 0, 5, 20, 5, 20);
  gfx::DrawStretchedBitmap(graphics, kCaptionBandMiddle, 5, 0, right - 45, 20, 2, 20);
  gfx::DrawStretchedBitmap(graphics, kCaptionBandRight, right - 45, 0, right, 20, 45, 20);

  gfx::StringFormat oneLine;
  oneLine.SetWrap(false);
  // The text box is right pixels wide, or 1 when right is 6 or less (right 4 gives 1), so its
  // width never drops to zero or below.
  const int room = right > 6 ? right : 1;
  // The shadow goes first, one pixel right and down, so the text drawn over it leaves only an edge
  // showing.
  graphics->DrawString(title, font, gfx::SolidBrush(kCaptionShadowColor), gfx::Rect{6, 3, room, 20}, oneLine);
  graphics->DrawString(title, font, gfx::SolidBrush(kCaptionTextColor), gfx::Rect{5, 2, room, 20}, oneLine);

  // A line ends before its end point, as a GDI line does.
  const gfx::Pen pen(active ? kCaptionActiveLine : kCaptionInactiveLine, 1);
  graphics->DrawLine(pen, gfx::Point{left + 1, bottom - 1}, gfx::Point{right - 2, bottom - 1});
  graphics->DrawLine(pen, gfx::Point{left + 1, bottom - 2}, gfx::Point{right - 2, bottom - 2});

  gfx::DrawPng(graphics, "PNG", kCaptionIconPng, left + 7, top + 7);
}

}  // namespace pellora::shell
