// The drawing frame of every component: the canvas origin, the padlock of a
// locked component and the board icon of a bound List and its cells.
#include <gtest/gtest.h>

#include "components/UILabels.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

// The pixels that differ between two drawings of the same size.
TestCanvas::Box Difference(const TestCanvas& a, const TestCanvas& b) {
  // Left and top start far above any canvas size, and right and bottom start at -1, so the first
  // differing pixel sets all four; right staying below 0 marks the box empty.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  for (int y = 0; y < a.surface.GetHeight(); ++y)
    for (int x = 0; x < a.surface.GetWidth(); ++x)
      if (a.surface.GetPixel(x, y) != b.surface.GetPixel(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  // The box edges are inclusive pixel coordinates.
  return {left, top, right, bottom, right < 0};
}

// A zoom and a canvas origin, used together as a DrawContext.
struct FrameCase {
  int zoom;
  int ox, oy;
};

class IconPlacement : public ::testing::TestWithParam<FrameCase> {};

}  // namespace

TEST_P(IconPlacement, PadlockSitsInTheTopLeftCorner) {
  const FrameCase& f = GetParam();
  DrawContext context{f.zoom, {f.ox, f.oy}};
  // The two drawings differ only in positionLock.
  TestCanvas without(500, 400), with(500, 400);
  CUILabel label(40, 30, 150, 100);
  // An empty text, so the padlock is the only difference.
  label.Text = L"";
  label.Draw(&without.graphics, &context);
  label.positionLock = 1;
  label.Draw(&with.graphics, &context);
  auto diff = Difference(without, with);
  ASSERT_FALSE(diff.empty);
  // The padlock's square starts one pixel inside the zoomed top-left corner shifted by the origin,
  // and its side is the zoomed value of 32.
  const int left = context.Zoomed(40) + f.ox + 1, top = context.Zoomed(30) + f.oy + 1, side = context.Zoomed(32);
  EXPECT_GE(diff.left, left);
  EXPECT_GE(diff.top, top);
  EXPECT_LE(diff.right, left + side - 1);
  EXPECT_LE(diff.bottom, top + side - 1);
  // The icon fills most of its square.
  EXPECT_GT(diff.right - diff.left, side / 2);
  EXPECT_GT(diff.bottom - diff.top, side / 2);
}

TEST_P(IconPlacement, BoardIconSitsInTheTopRightCornerOfAListOrACell) {
  const FrameCase& f = GetParam();
  DrawContext context{f.zoom, {f.ox, f.oy}};
  // A cell is a label with a parent; a List is a label whose type is set to UI_LIST.
  for (bool cell : {false, true}) {
    SCOPED_TRACE(cell ? "cell" : "list");
    TestCanvas without(500, 400), with(500, 400);
    CUILabel holder(0, 0, 10, 10);
    CUILabel c(40, 30, 150, 100);
    c.Text = L"";
    if (cell)
      c.parent = &holder;
    else
      c.type = UI_LIST;
    c.Draw(&without.graphics, &context);
    c.boardBound = 1;
    c.Draw(&with.graphics, &context);
    c.parent = nullptr;
    auto diff = Difference(without, with);
    ASSERT_FALSE(diff.empty);
    // The right edge is the zoomed x plus the origin plus the zoomed width, one pixel further in
    // for a cell; the icon must end left of it and start no more than one side away.
    const int right = context.Zoomed(40) + f.ox + context.Zoomed(150) - (cell ? 1 : 0);
    const int side = context.Zoomed(32), top = context.Zoomed(30) + f.oy + 1;
    EXPECT_LE(diff.right, right - 1);
    EXPECT_GE(diff.left, right - side);
    EXPECT_GE(diff.top, top);
    EXPECT_LE(diff.bottom, top + side - 1);
  }
}

// Each case is named after its zoom, for example zoom50.
INSTANTIATE_TEST_SUITE_P(Zooms, IconPlacement,
                         ::testing::Values(FrameCase{50, 0, 0}, FrameCase{100, 30, 20}, FrameCase{200, 7, 3}),
                         [](const auto& info) { return "zoom" + std::to_string(info.param.zoom); });

// A plain label with no parent and not of type UI_LIST draws no board icon even when bound.
TEST(DrawingFrame, BoardIconOnlyForListsAndCells) {
  DrawContext context{100, {0, 0}};
  TestCanvas without(300, 200), with(300, 200);
  CUILabel label(10, 10, 150, 100);
  label.Draw(&without.graphics, &context);
  label.boardBound = 1;
  label.Draw(&with.graphics, &context);
  EXPECT_TRUE(Difference(without, with).empty);
}

TEST(DrawingFrame, PenDashFollowsVisibleAndTheFrameNeedsACanvas) {
  TestCanvas canvas(100, 100);
  DrawContext context{100, {10, 20}};
  CUILabel label(0, 0, 30, 30);
  label.Visible = 0;
  // OnPrepareDraw moves the canvas to the context origin, and OnDisposeDraw moves it back to (0,
  // 0).
  ASSERT_TRUE(label.OnPrepareDraw(&canvas.graphics, &context));
  // Visible 0 draws the frame dashed.
  EXPECT_EQ(label.pen->GetDashStyle(), pellora::gfx::DashStyle::Dash);
  EXPECT_EQ(canvas.graphics.GetTranslation(), (pellora::gfx::Point{10, 20}));
  EXPECT_TRUE(label.OnDisposeDraw(&canvas.graphics, &context));
  EXPECT_EQ(canvas.graphics.GetTranslation(), (pellora::gfx::Point{0, 0}));
  label.Visible = 2;  // neither: the dash stays
  label.OnPrepareDraw(&canvas.graphics, &context);
  EXPECT_EQ(label.pen->GetDashStyle(), pellora::gfx::DashStyle::Dash);
  label.OnDisposeDraw(&canvas.graphics, &context);
  label.Visible = 1;
  label.OnPrepareDraw(&canvas.graphics, &context);
  // Visible 1 draws it solid.
  EXPECT_EQ(label.pen->GetDashStyle(), pellora::gfx::DashStyle::Solid);
  label.OnDisposeDraw(&canvas.graphics, &context);
  // Without a context both calls fail.
  EXPECT_FALSE(label.OnPrepareDraw(&canvas.graphics, nullptr));
  EXPECT_FALSE(label.OnDisposeDraw(&canvas.graphics, nullptr));
}
