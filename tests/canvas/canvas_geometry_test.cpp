// The canvas's layout arithmetic: buffer, overflow, canvas rectangle,
// scroll sizes, skin, grid dots and design points.
#include <gtest/gtest.h>

#include "canvas/view/CanvasGeometry.h"

using pellora::gfx::Point;
using pellora::gfx::Rect;

namespace {

const CanvasDevice kPhone{480, 800, 38, FALSE, 100};

TEST(CanvasGeometry, LayoutTable) {
  struct Case {
    CanvasDevice device;
    int cw, ch;
    int bw, bh;
    BOOL horz, vert;
    EdgeRect canvas;
    int sw, sh;
  } cases[] = {
      // Taller than the client: the buffer grows, only vertically.
      {kPhone, 1000, 700, 1000, 850, FALSE, TRUE, {260, 63, 740, 825}, 530, 850},
      // A client larger than device + 50: buffer = client, centred.
      {kPhone, 1200, 1000, 1200, 1000, FALSE, FALSE, {360, 138, 840, 900}, 530, 850},
      // Full screen: the canvas spans the whole device height.
      {{480, 800, 38, TRUE, 100}, 1000, 700, 1000, 850, FALSE, TRUE, {260, 25, 740, 825}, 530, 850},
      // 70 % of 720 x 1280 with a 50 bar: 504 x 896, bar 35.
      {{720, 1280, 50, FALSE, 70}, 400, 400, 554, 946, TRUE, TRUE, {25, 60, 529, 921}, 554, 946},
  };
  for (const Case& c : cases) {
    const CanvasLayout layout = ComputeCanvasLayout(c.device, &c.cw, &c.ch);
    EXPECT_TRUE(layout.hasParent);
    EXPECT_EQ(layout.bufferWidth, c.bw);
    EXPECT_EQ(layout.bufferHeight, c.bh);
    EXPECT_EQ(layout.horzOverflow, c.horz);
    EXPECT_EQ(layout.vertOverflow, c.vert);
    EXPECT_EQ(layout.canvas, c.canvas) << layout.canvas.left << "," << layout.canvas.top << ","
                                       << layout.canvas.right << "," << layout.canvas.bottom;
    EXPECT_EQ(layout.scrollWidth, c.sw);
    EXPECT_EQ(layout.scrollHeight, c.sh);
  }
  // Without a parent frame only the scroll sizes are known.
  const CanvasLayout alone = ComputeCanvasLayout(kPhone, nullptr, nullptr);
  EXPECT_FALSE(alone.hasParent);
  EXPECT_EQ(alone.scrollWidth, 530);
  EXPECT_EQ(alone.bufferWidth, 0);
}

TEST(CanvasGeometry, ZoomIsIntegerArithmetic) {
  EXPECT_EQ(ZoomLength(70, 720), 504);
  EXPECT_EQ(ZoomLength(29, 1160), 336);
  EXPECT_EQ(ZoomLength(0, 500), 5);  // below 1 counts as 1
  EXPECT_EQ(ZoomLength(-20, 500), 5);
  EXPECT_EQ(ZoomDesignRect(150, 10, 21, 33, 7), (Rect{15, 31, 49, 10}));
  int x = 0, y = 0;
  // 29 %: (1160 x 100) / 29 = 4000 exactly, not 3999.
  BufferToDesign(EdgeRect{0, 0, 2000, 2000}, 29, 1160, 1160, &x, &y);
  EXPECT_EQ(x, 4000);
}

TEST(CanvasGeometry, SkinRectangleBySkin) {
  const EdgeRect canvas{260, 63, 740, 825};
  EXPECT_EQ(ComputeDeviceSkinRect(canvas, kPhone, 0), (Rect{232, -87, 536, 1048}));
  EXPECT_EQ(ComputeDeviceSkinRect(canvas, kPhone, 1), (Rect{232, -103, 536, 1064}));
  EXPECT_EQ(ComputeDeviceSkinRect(canvas, kPhone, 2).height, 0);
  // Full screen: the top margin is measured from the canvas top.
  const CanvasDevice full{480, 800, 38, TRUE, 100};
  const EdgeRect fullCanvas{260, 25, 740, 825};
  EXPECT_EQ(ComputeDeviceSkinRect(fullCanvas, full, 0), (Rect{232, 25 - 112, 536, 1048}));
  // Frame and status bar.
  EXPECT_EQ(ComputeScreenFrameRect(canvas, kPhone), (Rect{259, 24, 482, 802}));
  EXPECT_EQ(ComputeScreenFrameRect(fullCanvas, full), (Rect{259, 24, 482, 802}));
  EXPECT_EQ(ComputeStatusBarRect(canvas, kPhone), (Rect{260, 25, 480, 38}));
  EXPECT_EQ(ComputeStatusBarRect(fullCanvas, full).height, 0);
}

TEST(CanvasGeometry, GridDots) {
  const EdgeRect canvas{260, 63, 740, 825};
  const std::vector<Point> dots = ComputeGridDots(canvas, kPhone, 20);
  // 480 is a multiple of 20: 23 columns; 762 / 20 gives 38 rows.
  ASSERT_EQ(dots.size(), 23u * 38u);
  EXPECT_EQ(dots.front(), (Point{280, 83}));
  EXPECT_EQ(dots[22], (Point{260 + 23 * 20, 83}));
  EXPECT_EQ(dots.back(), (Point{260 + 23 * 20, 63 + 38 * 20}));
  // A zoomed gap of 1 draws nothing.
  EXPECT_TRUE(ComputeGridDots(canvas, {480, 800, 38, FALSE, 10}, 15).empty());
  // Full screen still covers H - S.
  EXPECT_EQ(ComputeGridDots(canvas, {480, 800, 38, TRUE, 100}, 20).size(), 23u * 38u);
}

TEST(CanvasGeometry, DesignPoints) {
  const EdgeRect canvas{260, 63, 740, 825};
  int x = -1, y = -1;
  EXPECT_TRUE(BufferToDesign(canvas, 100, 260, 63, &x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(BufferToDesign(canvas, 100, 740, 825, &x, &y));
  EXPECT_EQ(x, 480);
  EXPECT_EQ(y, 762);
  EXPECT_TRUE(BufferToDesign(canvas, 50, 261, 64, &x, &y));
  EXPECT_EQ(x, 2);
  EXPECT_FALSE(BufferToDesign(canvas, 100, 259, 100, &x, &y));
  EXPECT_EQ(x, -1);
}

}  // namespace
