// The List on the canvas: its row and viewCount - 1 sample rows with
// separators, the background by BackgroundMode or its picture, the cells on
// top in their order; any viewCount a stored screen holds draws only what
// the clip shows. And the cells it owns: destroyed with it, hit in z-order.
#include <gtest/gtest.h>

#include <climits>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

constexpr Color kBlack{0xFF000000};
constexpr Color kSeparator{0xFFCACACA};
constexpr Color kScreen{0xFF336699};
constexpr Color kRed{0xFFFF0000};

struct Lists : DrawingTest {
  Lists() : DrawingTest(300, 400) { canvas.surface.Clear(kScreen); }
  // The rows (y) between top and bottom where a vertical line at x is the colour.
  std::vector<int> RowsOf(Color c, int x, int top, int bottom) const {
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y)
      if (At(x, y) == c) rows.push_back(y);
    return rows;
  }
};

}  // namespace

TEST_F(Lists, NewListFramesFiveRowsWithSeparatorsAndSampleRows) {
  CUIList list(0, 10, 200, 50);
  list.ID = L"";
  list.Draw(&canvas.graphics, &at100);
  // Framed over 250 pixels: the top edge at 10, the bottom at 260.
  EXPECT_EQ(At(100, 10), kBlack);
  EXPECT_EQ(At(100, 260), kBlack);
  EXPECT_EQ(At(0, 200), kBlack);
  EXPECT_EQ(At(100, 261), kScreen);
  // Separators 50, 100, 150 and 200 below the top, across the width.
  EXPECT_EQ(RowsOf(kSeparator, 198, 11, 260), (std::vector<int>{60, 110, 160, 210}));
  // The first row is the List's own (white background); the others show the sample row.
  EXPECT_EQ(At(100, 35), kWhite);
  auto sample = canvas.Drawn({1, 61, 198, 48});
  EXPECT_FALSE(sample.empty);
}

TEST_F(Lists, OneRowHasNoSeparatorAndZeroRowsNeitherFillNorOutline) {
  CUIList list(10, 10, 150, 40);
  list.viewCount = 1;
  list.ID = L"";
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 50), kBlack);   // bottom edge of the one row
  EXPECT_EQ(At(50, 30), kWhite);
  EXPECT_EQ(At(50, 70), kScreen);  // no sample row
  canvas.surface.Clear(kScreen);
  list.viewCount = 0;
  list.ID = L"List1";
  list.SetFontColor(RGB(0, 0, 0));
  CUILabel* cell = new CUILabel(20, 20, 40, 20);
  cell->Text = L"";
  list.children.push_back(cell);
  cell->parent = &list;
  list.hasChildren = 1;
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), kScreen);  // no outline
  EXPECT_EQ(At(150, 45), kScreen); // no fill
  EXPECT_EQ(At(30, 30), kWhite);   // the cell
  auto id = canvas.Drawn({70, 11, 89, 38});
  EXPECT_FALSE(id.empty);          // the ID
}

TEST_F(Lists, BackgroundModeDecidesWhetherTheScreenShowsThrough) {
  CUIList list(0, 0, 150, 20);
  list.viewCount = 1;
  list.ID = L"";
  list.BackgroundColor = RGB(0, 255, 0);
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 10), Color(0xFF00FF00));
  canvas.surface.Clear(kScreen);
  list.BackgroundMode = 1;
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 10), kScreen);
}

TEST_F(Lists, PictureIsStretchedOverAllRowsWithSeparatorsButNoSampleRows) {
  images.images[3] = SolidPng(4, 4, kRed);
  CUIList list(0, 0, 150, 20);
  list.viewCount = 3;
  list.ID = L"";
  list.SetImageNumber(3, kTestApp);
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(75, 10), kRed);
  EXPECT_EQ(At(75, 30), kRed);
  EXPECT_EQ(At(75, 50), kRed);
  EXPECT_EQ(RowsOf(kSeparator, 75, 1, 60), (std::vector<int>{20, 40}));
  EXPECT_EQ(At(75, 61), kScreen);
}

TEST_F(Lists, CellsAreDrawnAfterTheListInTheirOrder) {
  CUIList list(0, 0, 200, 100);
  list.viewCount = 1;
  auto* below = new CUILabel(10, 10, 60, 40);
  auto* above = new CUILabel(40, 20, 60, 40);
  below->BackgroundMode = above->BackgroundMode = 0;
  below->BackgroundColor = RGB(255, 0, 0);
  above->BackgroundColor = RGB(0, 0, 255);
  below->Text = above->Text = L"";
  for (CUIComponent* cell : {static_cast<CUIComponent*>(below), static_cast<CUIComponent*>(above)}) {
    list.children.push_back(cell);
    cell->parent = &list;
  }
  list.hasChildren = 1;
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(20, 20), kRed);
  EXPECT_EQ(At(50, 30), Color(0xFF0000FF));  // the later cell lies on top
}

TEST_F(Lists, AnyViewCountDrawsOnlyTheRowsInsideTheClip) {
  struct Case {
    int viewCount, height, y;
  };
  // Counts and heights a hostile screen may hold; each frame draws only what
  // a 300 x 400 buffer shows, quickly and without overflow.
  const Case cases[] = {{INT_MAX, 50, 0}, {INT_MAX, INT_MAX, 0}, {1 << 30, 1, -100},
                        {INT_MAX, 1, INT_MIN / 2}, {-5, 50, 0}, {INT_MIN, 50, 0}, {1000000, 0, 10},
                        {5, -50, 100}, {INT_MAX, INT_MIN, INT_MAX}};
  images.images[3] = SolidPng(4, 4, kRed);
  for (const Case& c : cases) {
    for (bool picture : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.viewCount << " x " << c.height << " at " << c.y << (picture ? " picture" : ""));
      CUIList list(0, c.y, 200, c.height);
      list.viewCount = c.viewCount;
      if (picture) list.SetImageNumber(3, kTestApp);
      canvas.surface.Clear(kScreen);
      list.Draw(&canvas.graphics, &at100);
      if (c.viewCount > 1 && c.height == 50) {
        // The separators of the rows that can be seen, all the way down.
        EXPECT_EQ(RowsOf(kSeparator, 150, 0, 400).size(), 7u);
        EXPECT_EQ(At(100, 399), picture ? kRed : kWhite);
      }
    }
  }
}

TEST_F(Lists, RowsBelowTheBufferAreSkippedAndTheDashedOutlineStays) {
  CUIList list(0, 0, 200, 30);
  list.viewCount = 40;  // far below the buffer
  list.Visible = 0;
  list.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(RowsOf(kSeparator, 150, 0, 400).size(), 13u);
  EXPECT_NE(At(0, 10), kScreen);
}

TEST_F(Lists, OwnsItsCellsAndTheTopmostCellIsHitFirst) {
  CUIComponentList screen;
  auto* list = static_cast<CUIList*>(CreateComponent(UI_LIST, 0, 0, 480, 800));
  ASSERT_TRUE(list);
  screen.Add(list, FALSE);
  EXPECT_EQ(list->ID, L"List1");
  EXPECT_EQ(list->BackgroundMode, 0);
  EXPECT_EQ(list->minWidth, 150);
  EXPECT_EQ(list->minHeight, 15);
  list->hasChildren = 1;
  for (int i = 0; i < 2; ++i) {
    auto* cell = new CUIImage(10, 10, 50, 30);
    ASSERT_TRUE(list->Add(cell, FALSE, &screen));
    cell->parent = list;
  }
  EXPECT_EQ(list->children[1]->ID, L"Image2");
  EXPECT_TRUE(screen.SelectAtPoint(20, 20));
  EXPECT_EQ(list->children[1]->selected, 1);
  EXPECT_EQ(list->children[0]->selected, 0);
  EXPECT_EQ(list->selected, 0);
  // Deleting the screen's components deletes the List and its cells (the
  // sanitizer reports a leak or a double delete otherwise).
  screen.DeleteAll();
  EXPECT_EQ(screen.GetCount(), 0);
}

TEST_F(Lists, DefaultsOfANewList) {
  CUIList list(0, 0, 200, 50);
  EXPECT_EQ(list.type, UI_LIST);
  EXPECT_EQ(list.cellHeight, 100);
  EXPECT_EQ(list.viewCount, 5);
  EXPECT_EQ(list.boardSeq, -1);
  EXPECT_EQ(list.count, 20);
}
