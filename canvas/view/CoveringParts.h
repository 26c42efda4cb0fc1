// A few rectangles that cover many: what a selection of hundreds of
// components, or an edit of them, leaves to repaint is given to the window
// as a handful of boxes, so that working out the parts and painting each
// costs the same whatever the count.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gfx/Types.h"

// At most `most` (at least 1) rectangles inside `bounds` that hold every
// pixel of rects inside bounds: the rectangles themselves when they are
// few enough, else the cells of a grid over their extent that any of them
// meets, joined into runs, the grid made coarser until the runs are few
// enough. Empty rectangles count for nothing.
std::vector<pellora::gfx::Rect> CoveringParts(const std::vector<pellora::gfx::Rect>& rects,
                                              const pellora::gfx::Rect& bounds, size_t most);
