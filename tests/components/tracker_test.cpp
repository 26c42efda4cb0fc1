// The selection tracker and layout guides: handles solid or hollow, the
// handle under the pointer, guide boxes and their colours, the rubber band.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/UIAssistant.h"
#include "components/UIComponentList.h"
#include "platform/gfx/Surface.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Surface;

namespace {

constexpr Color kRed{0xFFFF0000};
constexpr Color kWhite{0xFFFFFFFF};
constexpr Color kGreen{0xFF00FF00};
constexpr Color kBackground{0xFF000000};

// A canvas of its own: a 480 x 762 screen at (10, 20) of the buffer.
struct TrackerCanvas : AssistantCanvas {
  CUIComponentList list;
  int zoom = 100;
  EdgeRect screen{10, 20, 490, 782};
  bool hasList = true;
  CUIComponentList* GetAssistantList() override { return hasList ? &list : nullptr; }
  int GetAssistantZoom() override { return zoom; }
  EdgeRect GetAssistantScreenRect() override { return screen; }
};

class TrackerTest : public ::testing::Test {
 protected:
  TrackerTest() : assistant(&canvas) {
    assistant.m_nScreenWidth = 480;
    assistant.m_nScreenHeight = 762;
  }
  CUIComponent* AddLabel(int x, int y, int w, int h) {
    CUIComponent* c = CreateComponent(UI_LABEL, x, y, 480, 762);
    c->width = w;
    c->height = h;
    canvas.list.Add(c, FALSE);
    return c;
  }
  TrackerCanvas canvas;
  CUIAssistant assistant;
};

TEST_F(TrackerTest, FieldsStartAtZeroWithSevenPixelHandles) {
  CUIAssistant fresh;
  EXPECT_EQ(fresh.m_bMultipleSelection, 0);
  EXPECT_EQ(fresh.m_nHitIndex, 0);
  EXPECT_EQ(fresh.m_rcRubberBand, EdgeRect{});
  EXPECT_EQ(fresh.m_nHitCode, HIT_NONE);
  EXPECT_EQ(fresh.m_nHandleWidth, 7);
  EXPECT_EQ(fresh.m_nHandleHeight, 7);
}

TEST_F(TrackerTest, CurrentComponentHasSolidHandlesAnotherHollow) {
  CUIComponent* a = AddLabel(50, 50, 100, 40);
  CUIComponent* b = AddLabel(250, 300, 100, 40);
  a->selected = b->selected = 1;
  canvas.list.currentIndex = 1;  // b was clicked last
  Surface surface(500, 800);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawRectTracker(&g);
  // The top-left handle of each: solid red inside for b, white inside for a.
  EXPECT_EQ(surface.GetPixel(250 + 3, 300 + 3), kRed);
  EXPECT_EQ(surface.GetPixel(50 + 3, 50 + 3), kWhite);
  EXPECT_EQ(surface.GetPixel(50, 50), kRed);
  // Bottom-right handle lies inside the frame.
  EXPECT_EQ(surface.GetPixel(350 - 1, 340 - 1), kRed);
  EXPECT_EQ(surface.GetPixel(350 - 3, 340 - 3), kRed);
}

TEST_F(TrackerTest, InvalidCurrentIndexMakesEveryHandleSolid) {
  CUIComponent* a = AddLabel(50, 50, 100, 40);
  a->selected = 1;
  canvas.list.currentIndex = 7;
  Surface surface(300, 200);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawRectTracker(&g);
  EXPECT_EQ(surface.GetPixel(53, 53), kRed);
}

TEST_F(TrackerTest, HandleTestsInOrderLastHitWins) {
  // A component 8 pixels tall: its top and bottom handles reach one pixel
  // in, the side handles take the rows between, and its middle moves.
  CUIComponent* shortOne = AddLabel(100, 100, 80, 8);
  shortOne->selected = 1;
  ASSERT_TRUE(assistant.HitTest(0, 178, 106));
  EXPECT_EQ(assistant.m_nHitCode, HIT_MIDDLERIGHT);
  EXPECT_EQ(assistant.m_nHitIndex, 0);
  EXPECT_EQ(assistant.m_pHitComponent, shortOne);
  ASSERT_TRUE(assistant.HitTest(0, 178, 107));
  EXPECT_EQ(assistant.m_nHitCode, HIT_BOTTOMRIGHT);
  EXPECT_FALSE(assistant.HitTest(0, 140, 104));
  EXPECT_EQ(assistant.m_pHitComponent, nullptr);

  CUIComponent* tall = AddLabel(200, 300, 100, 100);
  tall->selected = 1;
  struct Case {
    int x, y;
    TrackerHitCode code;
  } cases[] = {
      {200, 300, HIT_TOPLEFT},    {247, 302, HIT_TOPMIDDLE},   {252, 302, HIT_TOPMIDDLE},
      {299, 300, HIT_TOPRIGHT},   {201, 350, HIT_MIDDLELEFT},  {298, 348, HIT_MIDDLERIGHT},
      {200, 399, HIT_BOTTOMLEFT}, {248, 396, HIT_BOTTOMMIDDLE}, {299, 399, HIT_BOTTOMRIGHT},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(assistant.HitTest(0, c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(assistant.m_nHitCode, c.code) << c.x << "," << c.y;
    EXPECT_EQ(assistant.m_nHitIndex, 1);
  }
  // Away from the handles: no hit; right and bottom edges are outside.
  EXPECT_FALSE(assistant.HitTest(0, 250, 350));
  EXPECT_FALSE(assistant.HitTest(0, 300, 400));
  // Unselected components have no handles.
  tall->selected = 0;
  EXPECT_FALSE(assistant.HitTest(0, 200, 300));
}

TEST_F(TrackerTest, ResizeModeAndMissingListAnswerAtOnce) {
  EXPECT_TRUE(assistant.HitTest(4, -500, -500));
  canvas.hasList = false;
  EXPECT_FALSE(assistant.HitTest(4, 0, 0));
}

TEST_F(TrackerTest, HandlesFollowTheCanvasZoom) {
  CUIComponent* c = AddLabel(100, 100, 100, 100);
  c->selected = 1;
  canvas.zoom = 50;
  ASSERT_TRUE(assistant.HitTest(0, 99, 99));  // bottom-right of (50,50)-(100,100)
  EXPECT_EQ(assistant.m_nHitCode, HIT_BOTTOMRIGHT);
  canvas.zoom = 0;  // counts as 1 %: (1, 1) to (21, 21)
  c->width = c->height = 2000;
  EXPECT_TRUE(assistant.HitTest(0, 20, 20));
  EXPECT_EQ(assistant.m_nHitCode, HIT_BOTTOMRIGHT);
}

// How deep a side's handles reach for its zoomed length: the whole handle
// while six pixels of body stay between, less below, none under eight.
TEST_F(TrackerTest, ShortSidesKeepABodyBetweenTheirHandles) {
  const struct {
    int side, depth;
  } cases[] = {{0, 0},  {2, 0},  {3, 0},  {5, 0},  {7, 0},  {8, 1},
               {9, 1},  {10, 2}, {12, 3}, {17, 5}, {19, 6}, {20, 7}, {300, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(CUIAssistant::HandleDepth(c.side, 7), c.depth) << c.side;
    if (c.side >= 8) EXPECT_GE(c.side - 2 * c.depth, CUIAssistant::kLeastBody) << c.side;
  }
}

// What a press on each pixel of a component on the screen starts, row by
// row: the handle's code, or none where it moves.
std::vector<std::vector<TrackerHitCode>> CodesOver(CUIAssistant& assistant, const EdgeRect& seen) {
  std::vector<std::vector<TrackerHitCode>> codes;
  for (int y = seen.top; y < seen.bottom; ++y) {
    codes.emplace_back();
    for (int x = seen.left; x < seen.right; ++x) {
      const BOOL hit = assistant.HitTest(0, x, y);
      EXPECT_EQ(hit, assistant.m_nHitCode != HIT_NONE) << x << "," << y;
      codes.back().push_back(assistant.m_nHitCode);
    }
  }
  return codes;
}

// Components with a side of 2, 3, 6 or 7 pixels on the screen have no
// handles at all: every pixel of them moves, however long the other side.
// From 8 pixels a side on, a ring of one-pixel handles goes round a body of
// six.
TEST_F(TrackerTest, ComponentsWithASideUnderEightPixelsHaveNoHandles) {
  using Row = std::vector<TrackerHitCode>;
  const Row top = {HIT_TOPLEFT,    HIT_TOPMIDDLE, HIT_TOPMIDDLE, HIT_TOPMIDDLE,
                   HIT_TOPMIDDLE, HIT_TOPMIDDLE, HIT_TOPMIDDLE, HIT_TOPRIGHT};
  const Row middle = {HIT_MIDDLELEFT, HIT_NONE, HIT_NONE, HIT_NONE, HIT_NONE, HIT_NONE, HIT_NONE, HIT_MIDDLERIGHT};
  const Row bottom = {HIT_BOTTOMLEFT,    HIT_BOTTOMMIDDLE, HIT_BOTTOMMIDDLE, HIT_BOTTOMMIDDLE,
                      HIT_BOTTOMMIDDLE, HIT_BOTTOMMIDDLE, HIT_BOTTOMMIDDLE, HIT_BOTTOMRIGHT};
  const std::vector<Row> ring = {top, middle, middle, middle, middle, middle, middle, bottom};
  // A 26 x 26 at 30 % is 7 or 8 pixels a side by where it lies.
  const struct {
    int zoom, x, y, width, height;
    EdgeRect seen;
  } cases[] = {
      {100, 30, 60, 3, 3, {30, 60, 33, 63}},    {100, 30, 60, 7, 7, {30, 60, 37, 67}},
      {100, 30, 60, 10, 6, {30, 60, 40, 66}},   {100, 30, 60, 6, 10, {30, 60, 36, 70}},
      {100, 30, 60, 80, 2, {30, 60, 110, 62}},  {100, 30, 60, 8, 8, {30, 60, 38, 68}},
      {30, 0, 100, 26, 26, {0, 30, 7, 37}},     {30, 4, 104, 26, 26, {1, 31, 9, 39}},
  };
  for (const auto& c : cases) {
    const int width = c.seen.right - c.seen.left, height = c.seen.bottom - c.seen.top;
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.zoom << " %, " << width << " x "
                                    << height << " on the screen");
    canvas.list.DeleteAll();
    AddLabel(c.x, c.y, c.width, c.height)->selected = 1;
    canvas.zoom = c.zoom;
    const std::vector<Row> codes = CodesOver(assistant, c.seen);
    if (std::min(width, height) >= 8) {
      EXPECT_EQ(codes, ring);
    } else {
      EXPECT_EQ(codes, std::vector<Row>(static_cast<size_t>(height), Row(static_cast<size_t>(width), HIT_NONE)));
    }
  }
}

// A 12 x 12 Image at 30 and 50 % (3, 4 or 6 pixels a side by where it
// lies) has no handles: its tracker draws none either, only a frame on the
// Image's own pixels, each of which a press moves.
TEST_F(TrackerTest, ATrackerWithoutHandlesDrawsNoneAndStaysOnTheComponent) {
  for (const int zoom : {30, 50})
    for (const int x : {40, 41, 43, 47}) {
      canvas.list.DeleteAll();
      CUIComponent* image = CreateComponent(UI_IMAGE, x, 2 * x, 480, 762);
      image->width = image->height = 12;
      image->selected = 1;
      canvas.list.Add(image, FALSE);
      canvas.zoom = zoom;
      const int L = zoom * x / 100, R = zoom * (x + 12) / 100, T = zoom * 2 * x / 100, B = zoom * (2 * x + 12) / 100;
      SCOPED_TRACE(testing::Message() << "at " << zoom << " %, x " << x << ": " << R - L << " x " << B - T);
      ASSERT_LT(std::max(R - L, B - T), 8);
      Surface surface(100, 100);
      surface.Clear(kBackground);
      Graphics g(surface.Context());
      assistant.DrawRectTracker(&g);
      cairo_surface_flush(surface.CairoSurface());
      int red = 0, redOutside = 0;
      for (int py = 0; py < 100; ++py)
        for (int px = 0; px < 100; ++px) {
          if (surface.GetPixel(px, py) == kBackground) continue;
          ++red;
          if (px < L || px >= R || py < T || py >= B) ++redOutside;
        }
      EXPECT_GT(red, 0) << "the selection shows";
      EXPECT_EQ(redOutside, 0) << "no handle past the Image, no frame beside it";
      for (int py = T; py < B; ++py)
        for (int px = L; px < R; ++px) {
          EXPECT_FALSE(assistant.HitTest(0, px, py)) << px << "," << py;
          EXPECT_EQ(assistant.SelectedShownAt(px, py), image) << px << "," << py;
        }
    }
}

TEST_F(TrackerTest, PositionGuideBoxesAreGreenAtTheEdgeWhiteInside) {
  CUIComponent* c = AddLabel(0, 200, 100, 50);
  c->selected = 1;
  Surface surface(500, 800);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawAll(&g);
  // Right box: 30 x 15 at (480 - (480 - 100) / 2 - 15, 225 - 7), moved by the screen origin.
  const int rx = 480 - (480 - 100) / 2 - 15 + 10, ry = 225 - 7 + 20;
  EXPECT_EQ(surface.GetPixel(rx + 1, ry + 1), kGreen);

  c->x = 50;
  surface.Clear(kBackground);
  assistant.DrawAll(&g);
  const int rx2 = 480 - (480 - 150) / 2 - 15 + 10;
  EXPECT_EQ(surface.GetPixel(rx2 + 1, ry + 1), kWhite);
  // Left box at ((50 - 30) / 2, ym - 7) is white too; the guide line runs from x 0.
  EXPECT_EQ(surface.GetPixel(10 + 10 + 1, ry + 1), kWhite);
}

// A component against the screen's left edge, and one past it: each guide
// box lies inside the screen and off the component, and the number on a
// green box is dark enough to read.
TEST_F(TrackerTest, GuideBoxesStayInsideTheScreenBesideTheComponent) {
  CUIComponent* c = AddLabel(4, 200, 100, 50);
  c->selected = 1;
  Surface surface(500, 800);
  for (int x : {4, -20}) {
    c->x = x;
    surface.Clear(kBackground);
    Graphics g(surface.Context());
    assistant.DrawAll(&g);
    // The left box, too wide for the gap, is at the screen's left edge
    // above the component: 30 x 15 at (0, 200 - 15 - 2).
    const int bx = 10, by = 20 + 200 - 15 - 2;
    const Color fill = x < 0 ? kGreen : kWhite;
    EXPECT_EQ(surface.GetPixel(bx + 1, by + 1), fill) << x;
    EXPECT_EQ(surface.GetPixel(bx + 28, by + 13), fill) << x;
    // Nothing of it over the component's middle row.
    EXPECT_NE(surface.GetPixel(bx + 1, 20 + 225), fill) << x;
    if (x < 0) {
      // The number's darkest pixel stands out from the green.
      int darkest = 255;
      for (int py = by; py < by + 15; ++py)
        for (int px = bx; px < bx + 30; ++px) darkest = std::min(darkest, surface.GetPixel(px, py).G());
      EXPECT_LT(darkest, 0x60) << "a dark number on green";
    }
  }
}

TEST_F(TrackerTest, NarrowComponentGetsOneDimensionLineAndItsBoxFortyAbove) {
  CUIComponent* c = AddLabel(200, 400, 60, 100);
  c->selected = 1;
  Surface surface(500, 800);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawSizeAssistant(&g);
  const Color guide{0xFF9DBFFB};
  // Width box 40 x 20 at (L + 10, T - 40).
  EXPECT_EQ(surface.GetPixel(211, 361), kWhite);
  EXPECT_EQ(surface.GetPixel(249, 379), kWhite);
  EXPECT_NE(surface.GetPixel(211, 381), kWhite);
  // One continuous dimension line 17 above the top, under the box's ends too.
  EXPECT_EQ(surface.GetPixel(205, 383), guide);
  EXPECT_EQ(surface.GetPixel(230, 383), guide);
  EXPECT_EQ(surface.GetPixel(255, 383), guide);
}

TEST_F(TrackerTest, WidthGuideGoesBelowNearTheTopEdge) {
  CUIComponent* c = AddLabel(200, 10, 100, 100);
  c->selected = 1;
  Surface surface(500, 800);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawSizeAssistant(&g);
  // Below: 40 x 20 at (L + 30, B + 10).
  EXPECT_EQ(surface.GetPixel(231, 121), kWhite);
  EXPECT_EQ(surface.GetPixel(231, -19 + 10 + 10), kBackground);
}

// Near the right edge the height box would stand past the screen, on the
// phone's frame: it goes left of the component.
TEST_F(TrackerTest, HeightGuideGoesLeftNearTheRightEdge) {
  CUIComponent* c = AddLabel(370, 300, 100, 50);
  c->selected = 1;
  Surface surface(520, 800);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.DrawSizeAssistant(&g);
  // Left: 20 x 40 at (L - 20 - 20, T + 5).
  EXPECT_EQ(surface.GetPixel(331, 306), kWhite);
  EXPECT_EQ(surface.GetPixel(349, 344), kWhite);
  // Nothing where it stood before, past the screen's width of 480.
  EXPECT_EQ(surface.GetPixel(495, 320), kBackground);
}

TEST_F(TrackerTest, ExtremeRectanglesFirstWinsTies) {
  CUIComponent* a = AddLabel(50, 100, 100, 100);
  CUIComponent* b = AddLabel(50, 20, 300, 100);
  CUIComponent* c = AddLabel(10, 400, 50, 50);
  a->selected = b->selected = c->selected = 1;
  EXPECT_EQ(assistant.GetExtremeSelectedRect(0), (EdgeRect{10, 400, 60, 450}));
  EXPECT_EQ(assistant.GetExtremeSelectedRect(1), (EdgeRect{50, 20, 350, 120}));
  EXPECT_EQ(assistant.GetExtremeSelectedRect(2), (EdgeRect{50, 20, 350, 120}));
  EXPECT_EQ(assistant.GetExtremeSelectedRect(3), (EdgeRect{10, 400, 60, 450}));
  c->selected = 0;
  b->x = 50;
  EXPECT_EQ(assistant.GetExtremeSelectedRect(0), (EdgeRect{50, 100, 150, 200}));  // a first
  a->selected = b->selected = 0;
  EXPECT_EQ(assistant.GetExtremeSelectedRect(0), EdgeRect{});
}

// With no top-level component selected, the selected cells of the first
// one's holder: an unselected cell further out is left out, and a top-level
// one selected again takes over.
TEST_F(TrackerTest, ExtremeRectanglesOfSelectedCells) {
  CUIComponent* holder = CreateComponent(UI_LIST, 0, 0, 480, 762);
  holder->width = 400;
  holder->height = 600;
  canvas.list.Add(holder, FALSE);
  CUIComponent* away = AddLabel(300, 650, 50, 50);
  auto addCell = [&](int x, int y, int w, int h, bool selected) {
    CUIComponent* cell = CreateComponent(UI_LABEL, x, y, 480, 762);
    cell->width = w;
    cell->height = h;
    cell->selected = selected ? 1 : 0;
    cell->parent = holder;
    holder->children.push_back(cell);
    holder->hasChildren = 1;
  };
  addCell(40, 30, 100, 20, true);
  addCell(40, 90, 200, 20, true);
  addCell(5, 300, 390, 290, false);
  const EdgeRect first{40, 30, 140, 50}, wide{40, 90, 240, 110};
  const EdgeRect expected[] = {first, wide, first, wide};
  for (int side = 0; side < 4; ++side) EXPECT_EQ(assistant.GetExtremeSelectedRect(side), expected[side]) << side;
  away->selected = 1;
  for (int side = 0; side < 4; ++side)
    EXPECT_EQ(assistant.GetExtremeSelectedRect(side), (EdgeRect{300, 650, 350, 700})) << side;
}

TEST_F(TrackerTest, RubberBandIsNormalisedAndALineIsEmpty) {
  canvas.zoom = 200;
  assistant.SetRubberBandStart(100, 80);
  assistant.SetRubberBandEnd(20, 10);
  const EdgeRect upLeft = assistant.m_rcRubberBand;
  assistant.SetRubberBandStart(20, 10);
  assistant.SetRubberBandEnd(100, 80);
  EXPECT_EQ(assistant.m_rcRubberBand, upLeft);
  EXPECT_EQ(upLeft, (EdgeRect{40, 20, 200, 160}));
  assistant.SetRubberBandEnd(300, 10);  // horizontal drag
  EXPECT_EQ(assistant.m_rcRubberBand, EdgeRect{});
  assistant.SetRubberBandEnd(20, 10);  // back on the start point
  EXPECT_EQ(assistant.m_rcRubberBand, (EdgeRect{40, 20, 40, 20}));
}

TEST_F(TrackerTest, RubberBandIsDrawnOnlyWhileOn) {
  AddLabel(400, 700, 10, 10);
  assistant.SetRubberBandStart(10, 10);
  assistant.SetRubberBandEnd(60, 60);
  Surface surface(500, 800);
  surface.Clear(Color(0xFFFFFFFF));
  Graphics g(surface.Context());
  assistant.DrawAll(&g);
  EXPECT_EQ(surface.GetPixel(10 + 30, 20 + 30), kWhite);
  assistant.m_bRubberBand = 1;
  assistant.DrawAll(&g);
  const Color inside = surface.GetPixel(10 + 30, 20 + 30);
  EXPECT_NE(inside, kWhite);
  EXPECT_GT(inside.B(), inside.R());
  EXPECT_EQ(surface.GetPixel(10 + 10, 20 + 30), (Color{0xFF9DBFFB}));
}

TEST_F(TrackerTest, WithoutAListNothingIsDrawn) {
  canvas.hasList = false;
  Surface surface(100, 100);
  surface.Clear(kBackground);
  Graphics g(surface.Context());
  assistant.m_bRubberBand = 0;
  assistant.DrawAll(&g);
  EXPECT_EQ(surface.FindDrawnArea(kBackground).width, 0);
}

}  // namespace
