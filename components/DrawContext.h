// What a component needs to know about the canvas that paints it: the zoom
// of that canvas's screen, where the zoomed screen lies in its buffer, and
// the app the screen belongs to (whose image list holds its pictures). A
// canvas passes its own, so two screens side by side each draw right.
#pragma once

#include "platform/gfx/Types.h"

struct DrawContext {
  int zoom = 100;                 // percent; never 0
  pellora::gfx::Point origin;     // top-left corner of the zoomed screen in the buffer
  int projectSeq = 0;             // the screen's app on the service

  // trunc(zoom * value / 100), in integers. Kept within +-2^29 so that sums
  // of a few zoomed values cannot overflow, whatever a stored screen holds.
  int Zoomed(long long value) const {
    constexpr long long kLimit = 1LL << 29;
    long long z = static_cast<long long>(zoom) * value / 100;
    return static_cast<int>(z < -kLimit ? -kLimit : (z > kLimit ? kLimit : z));
  }
};
