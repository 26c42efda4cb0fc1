// A few parts that cover many rectangles: every pixel of each rectangle
// inside the bounds lies in a part, the parts lie inside the bounds, there
// are no more than asked for, and a cluster is covered near where it is.
#include "canvas/view/CoveringParts.h"

#include <gtest/gtest.h>

#include <vector>

using pellora::gfx::Rect;

namespace {

constexpr Rect kBounds{0, 0, 400, 300};

// The pixels of bounds that the parts cover, one flag per pixel.
std::vector<bool> Covered(const std::vector<Rect>& parts) {
  std::vector<bool> on(static_cast<size_t>(kBounds.width * kBounds.height), false);
  for (const Rect& p : parts)
    for (int y = p.y; y < p.y + p.height; ++y)
      for (int x = p.x; x < p.x + p.width; ++x) on[static_cast<size_t>(y * kBounds.width + x)] = true;
  return on;
}

long long Area(const std::vector<Rect>& parts) {
  long long area = 0;
  for (const Rect& p : parts) area += static_cast<long long>(p.width) * p.height;
  return area;
}

}  // namespace

TEST(CoveringParts, EveryPixelIsCoveredByFewPartsInsideTheBounds) {
  std::vector<Rect> cluster, scattered, lines;
  for (int i = 0; i < 300; ++i) cluster.push_back(Rect{300 + (i % 20) * 4, 220 + (i / 20) * 5, 3, 4});
  for (int i = 0; i < 500; ++i) scattered.push_back(Rect{(i * 37) % 390, (i * 53) % 290, 1 + i % 9, 1 + i % 7});
  for (int i = 0; i < 40; ++i) lines.push_back(Rect{0, i * 7, 400, 1});
  lines.push_back(Rect{-50, -50, 20, 20});   // wholly outside
  lines.push_back(Rect{390, 290, 40, 40});   // partly outside
  lines.push_back(Rect{100, 100, 0, 30});    // empty
  struct Case {
    const char* what;
    std::vector<Rect> rects;
    size_t most;
    long long mostArea;  // of the parts together
  } cases[] = {
      {"a cluster in a corner", cluster, 16, 100 * 80},
      {"scattered over all", scattered, 16, 400LL * 300},
      {"few enough as they are", {Rect{5, 5, 10, 10}, Rect{50, 60, 7, 8}}, 16, 10 * 10 + 7 * 8},
      {"lines, and some outside", lines, 8, 400LL * 300},
      {"one part asked for", scattered, 1, 400LL * 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> parts = CoveringParts(c.rects, kBounds, c.most);
    EXPECT_LE(parts.size(), c.most);
    EXPECT_FALSE(parts.empty());
    for (const Rect& p : parts) {
      EXPECT_GT(p.width, 0);
      EXPECT_GT(p.height, 0);
      EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= kBounds.width && p.y + p.height <= kBounds.height);
    }
    EXPECT_LE(Area(parts), c.mostArea);
    const std::vector<bool> on = Covered(parts);
    int missed = 0;
    for (const Rect& r : c.rects)
      for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, kBounds.height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, kBounds.width); ++x)
          if (!on[static_cast<size_t>(y * kBounds.width + x)]) ++missed;
    EXPECT_EQ(missed, 0);
  }
  EXPECT_TRUE(CoveringParts({Rect{-50, -50, 20, 20}}, kBounds, 4).empty()) << "nothing inside: no part";
}
