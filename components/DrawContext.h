// What a component needs to know about the canvas that paints it: the zoom
// of that canvas's screen and where the zoomed screen lies in its buffer.
// A canvas passes its own, so two screens side by side each draw right.
#pragma once

#include "platform/gfx/Types.h"

struct DrawContext {
  int zoom = 100;                 // percent; never 0
  pellora::gfx::Point origin;     // top-left corner of the zoomed screen in the buffer

  // trunc(zoom * value / 100), in integers.
  int Zoomed(int value) const { return static_cast<int>(static_cast<long long>(zoom) * value / 100); }
};
