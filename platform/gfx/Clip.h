// What part of the surface a drawing can reach, and pictures drawn inside a
// rounded rectangle. A repeated drawing (the rows of a List) asks the clip
// so that it draws only what can be seen.
#pragma once

#include <algorithm>

#include "platform/gfx/Graphics.h"

namespace pellora::gfx {

// The part two rectangles share; all zero when they do not meet. Inline:
// a frame asks it for every piece it lays down.
inline Rect Intersect(const Rect& a, const Rect& b) {
  long long left = std::max<long long>(a.x, b.x), top = std::max<long long>(a.y, b.y);
  long long right = std::min<long long>(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
  long long bottom =
      std::min<long long>(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
  if (right <= left || bottom <= top) return Rect{};
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top)};
}

// The smallest rectangle holding both.
inline Rect Joined(const Rect& a, const Rect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return Rect{left, top, right - left, bottom - top};
}

// The clip of the graphics in its current (translated) coordinates, widened
// to whole pixels; the whole surface when nothing is clipped.
Rect GetClipBounds(const Graphics& graphics);

// The picture stretched into dest, its parts outside the rounded rectangle
// dest with that corner radius left undrawn.
Status DrawImageRounded(Graphics& graphics, const Image& image, const Rect& dest, int radius);

}  // namespace pellora::gfx
