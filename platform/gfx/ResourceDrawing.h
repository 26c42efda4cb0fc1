// The small drawing functions the panes, dialogs and menus share: pictures
// of the program's resources at their natural size, cut from strips or
// colour-keyed, and the lines and gradient of the owner-drawn menus. Each
// draws nothing when its resource is missing or cannot be decoded.
#pragma once

#include "platform/gfx/Graphics.h"

namespace pellora::gfx {

// Colours of the owner-drawn menus.
inline constexpr Color kMenuBandLineColor{255, 197, 197, 197};
inline constexpr Color kMenuGradientTop{255, 255, 255, 251};
inline constexpr Color kMenuGradientBottom{255, 255, 235, 157};

// The strip of node images (IDB_SCREENTREE) that the history dialog also
// draws its version and screen icons from.
inline constexpr int kHistoryStripBitmap = 314;

// Frame i of a horizontal strip of n equal frames of the image, stretched
// into rect.
void DrawPngFrame(Graphics* graphics, const char* type, int id, int frame, int frameCount, const Rect& rect);
// The whole image at its natural size, its top-left corner at (x, y).
void DrawPng(Graphics* graphics, const char* type, int id, int x, int y);
// Frame i of bitmap 314 cut into n frames of equal width, at (x, y), white
// transparent.
void DrawBitmapStripFrame(Graphics* graphics, int frameCount, int frame, int x, int y);
// The bitmap at its natural size at (x, y), magenta transparent.
void DrawTransparentBitmap(Graphics* graphics, int bitmapId, int x, int y);
// The area (0, 0, srcWidth, srcHeight) of the bitmap stretched into
// (x1, y1)-(x2, y2).
void DrawStretchedBitmap(Graphics* graphics, int bitmapId, int x1, int y1, int x2, int y2, int srcWidth,
                         int srcHeight);
// A 1-pixel line in the menu band-line colour.
void DrawMenuLine(Graphics* graphics, int x1, int y1, int x2, int y2);
// The rectangle filled with the menu highlight, top colour to bottom colour.
void DrawVerticalGradient(Graphics* graphics, int left, int top, int right, int bottom);

}  // namespace pellora::gfx
