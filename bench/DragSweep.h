// The pointer's path in a drag that sweeps its component across a crowded
// screen: from the grab point 12 pixels right and 5 down per step, turning
// back at the screen's edges, so that each step uncovers some components
// and covers others (unlike a drag that wiggles in place).
#pragma once

#include "platform/gfx/Types.h"

namespace benchdrag {

// v folded back into [low, high] at either end.
inline int Bounce(int v, int low, int high) {
  const int span = high - low;
  if (span <= 0) return low;
  int t = (v - low) % (2 * span);
  if (t < 0) t += 2 * span;
  return low + (t <= span ? t : 2 * span - t);
}

// Where the pointer is after that many steps, in design points of a screen
// of that size.
inline pellora::gfx::Point SweepPointer(pellora::gfx::Point grab, int steps, int width, int height) {
  return {Bounce(grab.x + 12 * steps, 2, width - 2), Bounce(grab.y + 5 * steps, 2, height - 2)};
}

}  // namespace benchdrag
