// Geometry of a component: hit testing, resizing by the handles with the
// minimum size kept, moving the cells of a List.
#include <gtest/gtest.h>

#include "components/UIButtons.h"
#include "components/UILabels.h"

TEST(PtInComponent, LeftAndTopInsideRightAndBottomOutside) {
  CUIButton b(10, 20, 30, 40);
  EXPECT_TRUE(b.PtInComponent(10, 20));
  EXPECT_TRUE(b.PtInComponent(39, 59));
  EXPECT_FALSE(b.PtInComponent(40, 30));  // x + width
  EXPECT_FALSE(b.PtInComponent(20, 60));  // y + height
  EXPECT_FALSE(b.PtInComponent(9, 30));
  // Sizes from a stored screen do not overflow the test.
  CUIButton far(2147483000, 0, 2000, 10);
  EXPECT_TRUE(far.PtInComponent(2147483600, 5));
}

struct ResizeCase {
  const char* name;
  int handle;
  BOOL absolute;
  int px, py;
  int x, y, w, h;    // after
  int dcx, dcy;      // out delta
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizeByHandle : public ::testing::TestWithParam<ResizeCase> {};

// A 100 x 50 button (minimum 30 x 30) at (100, 100).
TEST_P(ResizeByHandle, MovesTheEdgesOfTheHandle) {
  const ResizeCase& c = GetParam();
  CUIButton b(100, 100, 100, 50);
  SizeDelta delta;
  b.ResizeByHandle(c.handle, delta, c.absolute, c.px, c.py);
  EXPECT_EQ(b.x, c.x);
  EXPECT_EQ(b.y, c.y);
  EXPECT_EQ(b.width, c.w);
  EXPECT_EQ(b.height, c.h);
  EXPECT_EQ(delta.cx, c.dcx);
  EXPECT_EQ(delta.cy, c.dcy);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizeByHandle,
    ::testing::Values(
        ResizeCase{"TopLeft", HIT_TOPLEFT, TRUE, 90, 80, 90, 80, 110, 70, 10, 20},
        ResizeCase{"MiddleLeft", HIT_MIDDLELEFT, TRUE, 120, 0, 120, 100, 80, 50, -20, 0},
        ResizeCase{"BottomLeft", HIT_BOTTOMLEFT, TRUE, 90, 170, 90, 100, 110, 70, 10, 20},
        ResizeCase{"TopRight", HIT_TOPRIGHT, TRUE, 250, 90, 100, 90, 150, 60, 50, 10},
        ResizeCase{"MiddleRight", HIT_MIDDLERIGHT, TRUE, 180, 0, 100, 100, 80, 50, -20, 0},
        ResizeCase{"BottomRight", HIT_BOTTOMRIGHT, TRUE, 210, 160, 100, 100, 110, 60, 10, 10},
        ResizeCase{"TopMiddle", HIT_TOPMIDDLE, TRUE, 0, 110, 100, 110, 100, 40, 0, -10},
        ResizeCase{"BottomMiddle", HIT_BOTTOMMIDDLE, TRUE, 0, 170, 100, 100, 100, 70, 0, 20},
        // Past the opposite corner: the minimum size, the right and bottom edges kept.
        ResizeCase{"TopLeftPastTheCorner", HIT_TOPLEFT, TRUE, 300, 300, 170, 120, 30, 30, -70, -20},
        ResizeCase{"BodyChangesNothing", HIT_NONE, TRUE, 0, 0, 100, 100, 100, 50, 100, 50},
        ResizeCase{"UnusedCode4", 4, TRUE, 0, 0, 100, 100, 100, 50, 100, 50},
        // Relative: the growth moves the dragged edges outwards; the delta keeps the old size.
        ResizeCase{"RelativeTopLeft", HIT_TOPLEFT, FALSE, 10, 5, 90, 95, 110, 55, 100, 50},
        ResizeCase{"RelativeBottomLeft", HIT_BOTTOMLEFT, FALSE, 10, 5, 90, 100, 110, 55, 100, 50},
        ResizeCase{"RelativeTopRight", HIT_TOPRIGHT, FALSE, 10, 5, 100, 95, 110, 55, 100, 50},
        ResizeCase{"RelativeShrinkBelowMinimum", HIT_MIDDLELEFT, FALSE, -90, 0, 170, 100, 30, 50, 100, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResizeByHandleMinimum, HeightBelowMinimumIsRaisedKeepingTheRightEdgeForSideHandles) {
  CUIButton b(10, 10, 50, 20);  // already below the minimum height of 30
  SizeDelta delta;
  b.ResizeByHandle(HIT_MIDDLELEFT, delta, TRUE, 5, 0);
  EXPECT_EQ(b.height, 30);
  EXPECT_EQ(b.y, 10);  // middle-left is no top handle
  CUIButton t(10, 10, 50, 20);
  t.ResizeByHandle(HIT_TOPMIDDLE, delta, TRUE, 0, 12);
  EXPECT_EQ(t.height, 30);
  EXPECT_EQ(t.y, 0);  // the bottom edge (10 + 20) stays
}

TEST(ResizeByHandleMinimum, ExtremeStoredValuesSaturateInsteadOfOverflowing) {
  CUIButton b(2147483000, -2147483000, 2147483647, 40);
  SizeDelta delta;
  b.ResizeByHandle(HIT_TOPLEFT, delta, TRUE, -2147483000, 2147483000);
  EXPECT_EQ(b.width, 2147483647);
  EXPECT_EQ(b.height, 30);
  b.ResizeByHandle(HIT_BOTTOMRIGHT, delta, FALSE, 2147483647, 0);
  EXPECT_EQ(b.width, 2147483647);
}

TEST(ResizeByHandleMinimum, LabelsKeepTheirOwnMinimum) {
  CUILabel l(0, 0, 75, 30);
  SizeDelta delta;
  l.ResizeByHandle(HIT_BOTTOMRIGHT, delta, TRUE, 5, 5);
  EXPECT_EQ(l.width, 30);
  EXPECT_EQ(l.height, 15);
}

TEST(OffsetChildren, MovesEveryCell) {
  CUIButton list(0, 0, 200, 50);
  list.children = {new CUILabel(5, 6, 30, 15), new CUIButton(50, 10, 30, 30)};
  list.OffsetChildren(10, -2);
  EXPECT_EQ(list.children[0]->x, 15);
  EXPECT_EQ(list.children[0]->y, 4);
  EXPECT_EQ(list.children[1]->x, 60);
}

TEST(SetHighlightedImageSeq, ZeroMeansNone) {
  CUIButton b(0, 0, 30, 30);
  b.SetHighlightedImageSeq(0);
  EXPECT_EQ(b.secondImageSeq, -1);
  b.SetHighlightedImageSeq(7);
  EXPECT_EQ(b.secondImageSeq, 7);
}
