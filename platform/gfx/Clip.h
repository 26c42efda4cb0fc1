// What part of the surface a drawing can reach, and pictures drawn inside a
// rounded rectangle. A repeated drawing (the rows of a List) asks the clip
// so that it draws only what can be seen.
#pragma once

#include "platform/gfx/Graphics.h"

namespace pellora::gfx {

// The part two rectangles share; all zero when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// The clip of the graphics in its current (translated) coordinates, widened
// to whole pixels; the whole surface when nothing is clipped.
Rect GetClipBounds(const Graphics& graphics);

// The picture stretched into dest, its parts outside the rounded rectangle
// dest with that corner radius left undrawn.
Status DrawImageRounded(Graphics& graphics, const Image& image, const Rect& dest, int radius);

}  // namespace pellora::gfx
