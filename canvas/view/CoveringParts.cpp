/*
 * Reduces dirty rectangles to at most a given number of rectangles covering all of them inside
 * bounds. Inputs are clipped to bounds and their common extent found; if few enough remain they
 * come back as they are. Otherwise the extent is cut into grids from 64 cells per side down to 2,
 * the met cells of each row gathered into runs and runs of equal columns stacked, and the finest
 * grid giving few enough parts wins; failing all, the extent alone is returned.
 */
#include "canvas/view/CoveringParts.h"

#include <algorithm>

using pellora::gfx::Rect;

namespace {

// The finest grid tried, in cells per side.
constexpr int kFinestGrid = 64;

// 64-bit so that x + width cannot overflow int.
long long Right(const Rect& r) { return static_cast<long long>(r.x) + r.width; }
long long Bottom(const Rect& r) { return static_cast<long long>(r.y) + r.height; }

Rect Clipped(const Rect& r, const Rect& bounds) {
  const long long left = std::max<long long>(r.x, bounds.x), top = std::max<long long>(r.y, bounds.y);
  const long long right = std::min(Right(r), Right(bounds)), bottom = std::min(Bottom(r), Bottom(bounds));
  if (right <= left || bottom <= top) return Rect{};
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top)};
}

// The runs of met cells of a grid of g x g cells over extent, a run joined
// with the one of the row above when both span the same columns.
std::vector<Rect> Runs(const std::vector<Rect>& rects, const Rect& extent, int g) {
  // Rounded up so g cells reach the far edge: width 100 at g 64 gives cells 2 wide, so only
  // columns 0 to 49 can be met.
  const long long cellWidth = (static_cast<long long>(extent.width) + g - 1) / g;
  const long long cellHeight = (static_cast<long long>(extent.height) + g - 1) / g;
  // Each rectangle marks its block of cells in a table of differences, so
  // that a big one costs no more than a small one.
  std::vector<int> marks(static_cast<size_t>((g + 1) * (g + 1)), 0);
  auto at = [&](int row, int column) -> int& { return marks[static_cast<size_t>(row * (g + 1) + column)]; };
  for (const Rect& r : rects) {
    // Subtracting 1 keeps a rectangle that ends on a cell boundary out of the next cell.
    const int c0 = static_cast<int>((r.x - extent.x) / cellWidth), c1 = static_cast<int>((Right(r) - 1 - extent.x) / cellWidth);
    const int r0 = static_cast<int>((r.y - extent.y) / cellHeight), r1 = static_cast<int>((Bottom(r) - 1 - extent.y) / cellHeight);
    // Corner marks of a two-dimensional difference table; the table has g + 1 rows and columns so
    // the marks past the last cell still fit.
    ++at(r0, c0);
    --at(r0, c1 + 1);
    --at(r1 + 1, c0);
    ++at(r1 + 1, c1 + 1);
  }
  // The prefix sums turn the marks into how many rectangles meet each cell; nonzero means met.
  for (int row = 0; row <= g; ++row)
    for (int column = 0; column <= g; ++column) {
      if (row > 0) at(row, column) += at(row - 1, column);
      if (column > 0) at(row, column) += at(row, column - 1);
      if (row > 0 && column > 0) at(row, column) -= at(row - 1, column - 1);
    }
  auto cellRect = [&](int row, int first, int last, int rows) {
    const long long left = extent.x + first * cellWidth, top = extent.y + row * cellHeight;
    const long long right = std::min(extent.x + (last + 1) * cellWidth, Right(extent));
    const long long bottom = std::min(extent.y + (row + rows) * cellHeight, Bottom(extent));
    return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
  };
  struct Run {
    int first, last, row, rows;
  };
  std::vector<Run> done, open;
  for (int row = 0; row < g; ++row) {
    std::vector<Run> now;
    for (int column = 0; column < g;) {
      if (at(row, column) == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < g && at(row, column) != 0) ++column;
      now.push_back(Run{first, column - 1, row, 1});
    }
    // A run extends a block of the row above only when it spans exactly the same columns.
    for (Run& run : now) {
      const auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) {
        return o.first == run.first && o.last == run.last;
      });
      if (above != open.end()) {
        run.row = above->row;
        run.rows = above->rows + 1;
        open.erase(above);
      }
    }
    // Blocks not extended by this row are finished.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(now);
  }
  done.insert(done.end(), open.begin(), open.end());
  std::vector<Rect> parts;
  parts.reserve(done.size());
  for (const Run& run : done) parts.push_back(cellRect(run.row, run.first, run.last, run.rows));
  return parts;
}

}  // namespace

std::vector<Rect> CoveringParts(const std::vector<Rect>& rects, const Rect& bounds, size_t most) {
  std::vector<Rect> inside;
  inside.reserve(rects.size());
  long long left = 0, top = 0, right = 0, bottom = 0;
  for (const Rect& r : rects) {
    const Rect c = Clipped(r, bounds);
    if (c.width <= 0 || c.height <= 0) continue;
    if (inside.empty()) {
      left = c.x, top = c.y, right = Right(c), bottom = Bottom(c);
    } else {
      left = std::min<long long>(left, c.x), top = std::min<long long>(top, c.y);
      right = std::max(right, Right(c)), bottom = std::max(bottom, Bottom(c));
    }
    inside.push_back(c);
  }
  if (inside.empty()) return {};
  const Rect extent{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top)};
  // Few enough already: the clipped rectangles come back unmerged.
  if (inside.size() <= most) return inside;
  for (int g = kFinestGrid; g >= 2; g /= 2) {
    std::vector<Rect> parts = Runs(inside, extent, g);
    if (parts.size() <= most) return parts;
  }
  // Reached only when most is below the parts even the 2 x 2 grid gives.
  return {extent};
}
