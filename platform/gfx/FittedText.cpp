/*
 * Shrinks a font in proportion to how far its one-line text overflows a width, then draws the text
 * with that font.
 */
#include "platform/gfx/FittedText.h"

#include <algorithm>

namespace pellora::gfx {

float FittedFontSize(Graphics& graphics, const std::wstring& text, const Font& font, const StringFormat& format,
                     int width) {
  int measured = 0, height = 0;
  if (width <= 0 || graphics.MeasureString(text, font, -1, format, &measured, &height) != Status::Ok ||
      measured <= width)
    return font.GetSize();
  // Width is taken as proportional to size: a 16-pixel font measuring 200 into a width of 150
  // gives 12, and the result is clamped up to kSmallestFittedSize.
  return std::max(kSmallestFittedSize, font.GetSize() * static_cast<float>(width) / static_cast<float>(measured));
}

Status DrawFittedString(Graphics& graphics, const std::wstring& text, const Font& font, const SolidBrush& brush,
                        const Rect& rect, const StringFormat& format) {
  const float size = FittedFontSize(graphics, text, font, format, rect.width);
  // At an unchanged size the given font is drawn with directly, and no new Font is made.
  if (size == font.GetSize()) return graphics.DrawString(text, font, brush, rect, format);
  const Font smaller(font.GetFamily(), size, font.GetStyle());
  return graphics.DrawString(text, smaller, brush, rect, format);
}

}  // namespace pellora::gfx
