// Text drawn in a place fixed by the layout: in a font wider than the one
// the layout was made for (another language, another face standing in for
// it), the text is drawn smaller so that it ends inside its place instead
// of being cut or running under what follows.
#pragma once

#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"

namespace pellora::gfx {

// The smallest size a fitted text is drawn at, in pixels.
inline constexpr float kSmallestFittedSize = 8.0f;

// The font's size at which the text, laid out on one line, is at most width
// pixels wide (the font's own size when it already is; never below the
// smallest size).
float FittedFontSize(Graphics& graphics, const std::wstring& text, const Font& font, const StringFormat& format,
                     int width);

// Draws the text in rect at the font's fitted size for rect's width.
Status DrawFittedString(Graphics& graphics, const std::wstring& text, const Font& font, const SolidBrush& brush,
                        const Rect& rect, const StringFormat& format);

}  // namespace pellora::gfx
