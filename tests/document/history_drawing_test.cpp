// The items of the history's lists drawn into a memory surface: fills by
// state and kind, the outlines, the lines of a record item, the pictures
// of a screen item, and texts kept inside the item.
#include <gtest/gtest.h>

#include "document/HistoryModel.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"

namespace {

using pellora::gfx::Color;
using pellora::gfx::Rect;

// Every item is drawn at the origin, 400 wide and one item high; the checks take that height as
// 64, so y 63 is its last row and 64 + y lies in the second item.
constexpr int kWidth = 400;
constexpr Rect kItem{0, 0, kWidth, HistoryDlg::kItemHeight};

class HistoryDrawingTest : public ::testing::Test {
 protected:
  // The surface holds two items and is cleared to one opaque colour, so any pixel reading back as
  // that colour was never drawn. Record 0 is a Modified position change of Button1 and record 1 a
  // Created Label1, both with x going from 10 to 20.
  HistoryDrawingTest() : surface(kWidth, 2 * HistoryDlg::kItemHeight), graphics(surface.Context()) {
    surface.Clear(Color(0xFF102030));
    AddRecord(HISTORY_MODIFIED, HISTORY_POSITION, L"Button1");
    AddRecord(HISTORY_CREATED, HISTORY_COMPONENT_CREATED, L"Label1");
  }
  void AddRecord(int kind, int code, const std::wstring& id) {
    HistoryRecord r;
    InitHistoryRecord(0, kind, code, r);
    r.after.ID = id;
    r.before.x = 10, r.after.x = 20;
    history.AddHistory(7, 70, 700, L"1.0", L"Main", r, -1);
  }
  Color At(int x, int y) const { return surface.GetPixel(x, y); }

  HistoryDlg history;
  pellora::gfx::Surface surface;
  pellora::gfx::Graphics graphics;
};

TEST_F(HistoryDrawingTest, RecordItemsAreFilledByKindAndBlueWhenSelected) {
  struct Case {
    int index;
    bool selected;
    Color fill;
    Color inner;
  } cases[] = {
      {0, false, Color(255, 255, 255, 128), Color(255, 127, 127, 127)},
      {1, false, Color(255, 128, 255, 128), Color(255, 127, 127, 127)},
      {0, true, Color(255, 51, 153, 255), Color(255, 0, 88, 176)},
  };
  for (const Case& c : cases) {
    // The trace value tells the cases apart: index 0 unselected gives 0, index 1 gives 10, index 0
    // selected gives 1.
    SCOPED_TRACE(c.index * 10 + c.selected);
    surface.Clear(Color(0xFF102030));
    history.DrawRecordItem(graphics, c.index, kItem, c.selected);
    EXPECT_EQ(At(kWidth - 8, 12), c.fill) << "the fill right of the description";
    // Unselected, the outer outline at x 0 and x 399 is white; selected, it takes the fill colour.
    // The inner outline is at x 1 and x 398.
    EXPECT_EQ(At(0, 30), c.selected ? c.fill : Color(0xFFFFFFFF)) << "the outer outline";
    EXPECT_EQ(At(kWidth - 1, 63), c.selected ? c.fill : Color(0xFFFFFFFF));
    EXPECT_EQ(At(1, 30), c.inner) << "the inner outline";
    EXPECT_EQ(At(kWidth - 2, 62), c.inner);
    EXPECT_EQ(At(10, 23), c.inner) << "the line under the heading";
    EXPECT_EQ(At(kWidth / 2, 40), c.inner) << "the line between before and after";
    // The middle line at x 200 begins at y 25, below the heading line at y 23, and that heading
    // line starts at x 3, so x 2 still shows the fill.
    EXPECT_EQ(At(kWidth / 2, 24), c.fill) << "the middle line starts below the heading";
    EXPECT_EQ(At(2, 23), c.fill) << "the heading line starts 3 pixels in";
  }
}

TEST_F(HistoryDrawingTest, ScreenItemsAreGreyOrBlueWithTheirPicturesAndNames) {
  // Drawing into the second item must leave the first item's pixels, such as (5, 5), as cleared.
  const Rect second{0, HistoryDlg::kItemHeight, kWidth, HistoryDlg::kItemHeight};
  const Color grey(255, 240, 240, 240);
  history.DrawScreenItem(graphics, 0, second, false);
  EXPECT_EQ(At(kWidth - 8, 64 + 50), grey);
  EXPECT_EQ(At(0, 64 + 30), Color(0xFFFFFFFF));
  EXPECT_EQ(At(1, 64 + 30), Color(255, 127, 127, 127));
  EXPECT_EQ(At(5, 5), Color(0xFF102030)) << "nothing outside the item";

  // Frames 2 and 4 of the 20-pixel icon strip at (12, 12) and (32, 32).
  for (int corner : {12, 32}) {
    // FindDrawnArea gives the box of pixels in the given rectangle that differ from the given
    // colour, and width 0 when there are none. An icon must show at each 20-pixel square.
    const Rect icon = surface.FindDrawnArea(grey, {corner, 64 + corner, 20, 20});
    EXPECT_GT(icon.width, 0) << corner;
  }
  EXPECT_EQ(surface.FindDrawnArea(grey, {3, 64 + 3, 8, 58}).width, 0) << "nothing left of the first icon";

  // The version name starts at x 35 (above the second icon), the screen
  // name at x 55 beside it.
  const Rect version = surface.FindDrawnArea(grey, {33, 64 + 3, kWidth - 36, 28});
  // A range of a few pixels allows for the glyph's own left edge inside the text's start.
  EXPECT_GE(version.x, 35);
  EXPECT_LE(version.x, 38);
  EXPECT_GE(version.y, 64 + 16);
  const Rect screen = surface.FindDrawnArea(grey, {53, 64 + 33, kWidth - 56, 28});
  EXPECT_GE(screen.x, 55);
  EXPECT_LE(screen.x, 58);

  // Drawn selected into the first item, a screen item takes the same blue fill and dark inner
  // outline as a selected record item.
  history.DrawScreenItem(graphics, 0, kItem, true);
  EXPECT_EQ(At(kWidth - 8, 50), Color(255, 51, 153, 255));
  EXPECT_EQ(At(1, 30), Color(255, 0, 88, 176));
}

TEST_F(HistoryDrawingTest, RecordTextsStayInsideTheirItem) {
  surface.Clear(Color(0xFF102030));
  history.DrawRecordItem(graphics, 0, kItem, false);
  // Heading texts start at x 6 and the values row below 43 at x 26.
  const Color fill(255, 255, 255, 128);
  const Rect heading = surface.FindDrawnArea(fill, {3, 3, kWidth / 2 - 6, 18});
  EXPECT_GE(heading.x, 6);
  EXPECT_LE(heading.x, 8);
  const Rect before = surface.FindDrawnArea(fill, {3, 41, kWidth / 2 - 6, 20});
  EXPECT_GE(before.x, 26);
  EXPECT_LE(before.x, 28) << "the before value of a Modified record";
  // Row 74, inside the second item, stays as cleared across the whole width, so the first item's
  // texts do not spill below y 63.
  for (int x = 0; x < kWidth; ++x) EXPECT_EQ(At(x, 64 + 10), Color(0xFF102030)) << x;

  surface.Clear(Color(0xFF102030));
  history.DrawRecordItem(graphics, 1, kItem, false);
  // Record 1 is a Created record, so its fill differs from a Modified record's, and its before
  // cell stays empty.
  const Rect noBefore = surface.FindDrawnArea(Color(255, 128, 255, 128), {3, 41, kWidth / 2 - 6, 20});
  EXPECT_EQ(noBefore.width, 0) << "a Created record has no before value";
}

TEST_F(HistoryDrawingTest, InvalidIndexesDrawNothing) {
  // Index 5 is past the two records and -1 is below zero, so both calls must draw nothing at all.
  history.DrawRecordItem(graphics, 5, kItem, false);
  history.DrawScreenItem(graphics, -1, kItem, false);
  EXPECT_EQ(surface.FindDrawnArea(Color(0xFF102030)).width, 0);
}

}  // namespace
