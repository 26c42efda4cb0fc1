// A rectangle by its four edges (left and top inside, right and bottom just
// outside), as the canvas and its overlays keep screen areas and bands.
#pragma once

struct EdgeRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const EdgeRect&) const = default;
};
