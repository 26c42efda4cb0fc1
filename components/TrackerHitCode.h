// The selection handles of a component, as the tracker finds them under the
// pointer and as resizing works with them. 4 and 9 are not used.
#pragma once

enum TrackerHitCode : int {
  HIT_NONE = 0,
  HIT_TOPLEFT = 1,
  HIT_MIDDLELEFT = 2,
  HIT_BOTTOMLEFT = 3,
  HIT_TOPRIGHT = 5,
  HIT_MIDDLERIGHT = 6,
  HIT_BOTTOMRIGHT = 7,
  HIT_TOPMIDDLE = 8,
  HIT_BOTTOMMIDDLE = 10,
};
