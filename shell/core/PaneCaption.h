// The caption of a docking pane, painted by the designer: a band of three
// bitmaps, the title with its shadow, two lines along the bottom (red when
// the pane is active) and the caption's icon.
#pragma once

#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"

namespace pellora::shell {

// Height of the caption band; a caption needs 20 + 2 pixels.
inline constexpr int kPaneCaptionHeight = 22;

// Bitmaps of the band, the caption's icon (PNG) and the colours.
inline constexpr int kCaptionBandLeft = 347;
inline constexpr int kCaptionBandMiddle = 346;
inline constexpr int kCaptionBandRight = 348;
inline constexpr int kCaptionIconPng = 386;
inline constexpr gfx::Color kCaptionShadowColor{255, 192, 192, 192};
inline constexpr gfx::Color kCaptionTextColor{255, 21, 74, 147};
inline constexpr gfx::Color kCaptionActiveLine{255, 200, 50, 50};
inline constexpr gfx::Color kCaptionInactiveLine{255, 127, 157, 209};

// Paints the caption into rect, in the pane's own coordinates ((0, 0) is
// the caption's top-left), the title in the given font (Verdana 15 bold).
void DrawPaneCaption(gfx::Graphics* graphics, const std::wstring& title, bool active, const gfx::Rect& rect,
                     const gfx::Font& font);

}  // namespace pellora::shell
