// The left mouse button on the canvas at several zooms: drags that stay
// under the pointer, handles, Shift squares, click-through of a stack, grid
// snap, the records of a gesture and the rubber band.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "components/UIAssistant.h"
#include "document/ActiveCanvas.h"
#include "document/DocumentUi.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "tests/canvas/CanvasViewFixture.h"
#include "tests/canvas/FrameDifference.h"

namespace {

struct Where {
  int x, y;
  bool operator==(const Where&) const = default;
};

Where At(const CUIComponent* c) { return {c->x, c->y}; }
Where Size(const CUIComponent* c) { return {c->width, c->height}; }

// A List (20, 100, 300 x 200) with two cells, a Popup, an Audio and two
// Buttons, the second partly over the first.
class CanvasMouseTest : public CanvasEditingTest {
 protected:
  void SetUp() override {
    CanvasEditingTest::SetUp();
    list = Add(UI_LIST, 20, 100, 300, 200);
    cell1 = AddCell(30, 110, 80, 40);
    cell2 = AddCell(150, 120, 100, 40);
    popup = Add(UI_POPUP, 200, 400, 100, 100);
    audio = Add(UI_AUDIO, 340, 400, 50, 50);
    button1 = Add(UI_BUTTON, 40, 600, 100, 50);
    button2 = Add(UI_BUTTON, 60, 620, 100, 50);
    doc->HasUITemplateChanged();  // the screen as loaded
  }
  CUIComponent* AddCell(int x, int y, int w, int h) { return CanvasEditingTest::AddCell(list, x, y, w, h); }
  void SetZoom(int zoom) {
    doc->m_nZoom = zoom;
    view->RecalcLayout();
  }
  // A design point as the client point that shows it (even design values
  // survive every zoom here).
  int ClientX(int x) const { return view->m_rcCanvas.left + ZoomLength(doc->m_nZoom, x) - window.scroll.x; }
  int ClientY(int y) const { return view->m_rcCanvas.top + ZoomLength(doc->m_nZoom, y) - window.scroll.y; }
  void Press(int x, int y) { view->OnLButtonDown(ClientX(x), ClientY(y)); }
  void Move(int x, int y) { view->OnMouseMove(ClientX(x), ClientY(y)); }
  void Release(int x, int y) { view->OnLButtonUp(ClientX(x), ClientY(y)); }
  void Drag(int fromX, int fromY, int toX, int toY) {
    Press(fromX, fromY);
    Move((fromX + toX) / 2, (fromY + toY) / 2);
    Move(toX, toY);
    Release(toX, toY);
  }
  // A press and release without a move between.
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // The zoomed client point of a handle of the selected component.
  void PressHandle(CUIComponent* c, TrackerHitCode handle) {
    const int z = doc->m_nZoom;
    const int L = ZoomLength(z, c->x), T = ZoomLength(z, c->y);
    const int R = ZoomLength(z, c->x + c->width), B = ZoomLength(z, c->y + c->height);
    int x = L + (R - L) / 2, y = T + (B - T) / 2;
    if (handle == HIT_MIDDLERIGHT) x = R - 3;
    if (handle == HIT_BOTTOMMIDDLE) y = B - 3;
    view->OnLButtonDown(view->m_rcCanvas.left + x, view->m_rcCanvas.top + y);
    ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_RESIZE);
    ASSERT_EQ(view->m_nResizeHandle, handle);
  }

public:
  CUIComponent *list, *cell1, *cell2, *popup, *audio, *button1, *button2;
  CUIComponent* overCrowd = nullptr;  // a Button over a crowd, where a test makes one
};

class CanvasMouseZoomTest : public CanvasMouseTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CanvasMouseTest::SetUp();
    SetZoom(GetParam());
  }
};

TEST_P(CanvasMouseZoomTest, DraggedSelectionStaysUnderThePointerWithItsCells) {
  // One component, then a List with a Button: the displacement is the
  // pointer's, in design pixels, and the cells go along.
  Drag(80, 610, 120, 570);
  EXPECT_EQ(At(button1), (Where{80, 560}));
  EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_IDLE);

  Select({list, button1});
  Drag(200, 250, 240, 310);
  EXPECT_EQ(At(list), (Where{60, 160}));
  EXPECT_EQ(At(button1), (Where{120, 620}));
  EXPECT_EQ(At(cell1), (Where{70, 170}));
  EXPECT_EQ(At(cell2), (Where{190, 180}));
  EXPECT_EQ(At(button2), (Where{60, 620})) << "not selected";

  // A selected cell moves inside its List only, and stops at its edges.
  Select({cell1});
  Drag(110, 190, 50, 190);
  EXPECT_EQ(At(cell1), (Where{60, 170})) << "held by the List's left edge";
  EXPECT_EQ(At(list), (Where{60, 160}));
}

TEST_P(CanvasMouseZoomTest, APopupAloneMayLeaveTheScreenButNotWithAnother) {
  Drag(250, 450, 90, 450);
  EXPECT_EQ(At(popup), (Where{40, 400}));
  Drag(90, 450, -10, 450);
  EXPECT_EQ(At(popup), (Where{-60, 400})) << "a Popup alone goes past the edge";
  Drag(360, 420, 360, 800);
  EXPECT_EQ(At(audio), (Where{340, 780})) << "so does an Audio";

  popup->x = 20;
  audio->y = 400;
  Select({popup, audio});
  Drag(60, 450, 0, 450);
  EXPECT_EQ(At(popup), (Where{0, 400})) << "together they stay inside";
  EXPECT_EQ(audio->x, 320);

  // A Button alone is held at the edge.
  Select({});
  Drag(60, 610, 0, 610);
  EXPECT_EQ(At(button1), (Where{0, 600}));
}

TEST_P(CanvasMouseZoomTest, HandlesResizeAListAndShiftMakesASquare) {
  Select({list});
  PressHandle(list, HIT_MIDDLERIGHT);
  Move(100, 200);
  Release(100, 200);
  EXPECT_EQ(Size(list).x, 250 - 20) << "the right edge stops at the rightmost cell";

  Select({button1});
  ui.leftShift = true;
  PressHandle(button1, HIT_BOTTOMMIDDLE);
  Move(110, 700);
  Release(110, 700);
  EXPECT_EQ(Size(button1), (Where{70, 70})) << "side = pointer x minus the left edge";
  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].changeCode, HISTORY_SIZE);
  EXPECT_EQ(records[1].before.Width, 100);
  EXPECT_EQ(records[1].after.Height, 70);
}

TEST_P(CanvasMouseZoomTest, StillClicksCycleThroughAStack) {
  Click(100, 640);
  EXPECT_TRUE(button2->selected) << "the topmost first";
  Click(100, 640);
  EXPECT_TRUE(button1->selected);
  EXPECT_FALSE(button2->selected);
  Click(100, 640);
  EXPECT_TRUE(button2->selected) << "and round again";
  EXPECT_FALSE(button1->selected);
  EXPECT_TRUE(Records().empty());
}

TEST_P(CanvasMouseZoomTest, ADragBackToTheStartRecordsNothingAndThreeMovedAreOneGroup) {
  Press(80, 610);
  Move(140, 500);
  Move(80, 610);
  Release(80, 610);
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(doc->IsModified());
  const int counter = history.m_nGroupCounter;

  Select({popup, audio, button1});
  Drag(360, 420, 380, 400);
  const auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  for (const HistoryRecord& r : records) {
    EXPECT_EQ(r.changeCode, HISTORY_POSITION);
    EXPECT_EQ(r.group, records[0].group);
    EXPECT_EQ(r.after.x - r.before.x, 20);
    EXPECT_EQ(r.after.y - r.before.y, -20);
  }
  EXPECT_EQ(records[0].after.ID, popup->ID);
  EXPECT_EQ(history.m_nGroupCounter, counter + 1);
  EXPECT_TRUE(doc->IsModified());
}

TEST_P(CanvasMouseZoomTest, TheBandSelectsTopLevelComponentsOnly) {
  Press(10, 90);
  Move(200, 200);
  Release(330, 320);
  EXPECT_TRUE(list->selected);
  EXPECT_FALSE(cell1->selected);
  EXPECT_FALSE(cell2->selected);
  EXPECT_FALSE(popup->selected);
  EXPECT_EQ(doc->m_pComponentList->currentIndex, 0);

  // A band across the two Buttons, and a line that selects nothing.
  Click(10, 10);
  Press(30, 590);
  Release(200, 630);
  EXPECT_TRUE(button1->selected && button2->selected);
  EXPECT_FALSE(list->selected);
  Click(10, 10);
  Press(30, 640);
  Release(200, 640);
  EXPECT_EQ(doc->m_pComponentList->GetFirstSelected(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Zooms, CanvasMouseZoomTest, ::testing::Values(50, 100, 200));

// Components small and large on the screen, all of them selected: a press
// in the middle of one moves them, a press on the outermost pixel of each of
// its handles resizes, and the cursor there tells which before the press.
class SmallComponentPressTest : public CanvasEditingTest, public ::testing::WithParamInterface<int> {
 protected:
  struct Shape {
    int kind, x, y, width, height;
  };
  // Odd places, so that a zoomed edge pixel also shows design pixels beside
  // the component.
  static constexpr Shape kShapes[] = {
      {UI_BUTTON, 101, 203, 34, 18}, {UI_BUTTON, 201, 403, 150, 40}, {UI_IMAGE, 61, 601, 10, 10},
      {UI_BUTTON, 157, 227, 150, 35}};

  void SetUp() override {
    CanvasEditingTest::SetUp();
    for (const Shape& s : kShapes) shapes.push_back(Add(s.kind, s.x, s.y, s.width, s.height));
    doc->m_nZoom = GetParam();
    view->RecalcLayout();
  }
  void PutBack() {
    for (size_t i = 0; i < shapes.size(); ++i) {
      shapes[i]->x = kShapes[i].x, shapes[i]->y = kShapes[i].y;
      shapes[i]->width = kShapes[i].width, shapes[i]->height = kShapes[i].height;
    }
    Select({shapes[0], shapes[1], shapes[2], shapes[3]});
  }
  // A zoomed pixel relative to the screen origin as a client point.
  int ClientX(int x) const { return view->m_rcCanvas.left + x - window.scroll.x; }
  int ClientY(int y) const { return view->m_rcCanvas.top + y - window.scroll.y; }
  static CanvasCursor CursorOf(TrackerHitCode code) {
    switch (code) {
      case HIT_TOPLEFT:
      case HIT_BOTTOMRIGHT: return CanvasCursor::SizeNWSE;
      case HIT_TOPRIGHT:
      case HIT_BOTTOMLEFT: return CanvasCursor::SizeNESW;
      case HIT_MIDDLELEFT:
      case HIT_MIDDLERIGHT: return CanvasCursor::SizeWE;
      default: return CanvasCursor::SizeNS;
    }
  }
  std::vector<CUIComponent*> shapes;
};

TEST_P(SmallComponentPressTest, TheMiddleMovesAndEveryHandleResizes) {
  const int zoom = GetParam();
  for (size_t i = 0; i < shapes.size(); ++i) {
    CUIComponent* c = shapes[i];
    PutBack();  // resizing one resized the whole selection
    const int L = ZoomLength(zoom, c->x), T = ZoomLength(zoom, c->y);
    const int R = ZoomLength(zoom, c->x + c->width), B = ZoomLength(zoom, c->y + c->height);
    const int xm = L + (R - L) / 2, ym = T + (B - T) / 2;
    // Where the hand presses, what it means and which way it then goes
    // (outward for a handle, so that the size always changes).
    struct Point {
      int x, y;
      TrackerHitCode code;
      int towardX, towardY;
    };
    std::vector<Point> points = {
        {xm, ym, HIT_NONE, 1, 1},           {L, T, HIT_TOPLEFT, -1, -1},         {xm, T, HIT_TOPMIDDLE, 0, -1},
        {R - 1, T, HIT_TOPRIGHT, 1, -1},    {L, ym, HIT_MIDDLELEFT, -1, 0},      {R - 1, ym, HIT_MIDDLERIGHT, 1, 0},
        {L, B - 1, HIT_BOTTOMLEFT, -1, 1}, {xm, B - 1, HIT_BOTTOMMIDDLE, 0, 1}, {R - 1, B - 1, HIT_BOTTOMRIGHT, 1, 1},
    };
    // Where the zoom cuts the right or bottom edge short, the pixel just past
    // it still shows the component's last design points and the frame's pen:
    // it is the edge's handle, never the body.
    const bool rightCut = R * 100 / zoom < c->x + c->width, bottomCut = B * 100 / zoom < c->y + c->height;
    if (rightCut) points.push_back({R, ym, HIT_MIDDLERIGHT, 1, 0});
    if (bottomCut) points.push_back({xm, B, HIT_BOTTOMMIDDLE, 0, 1});
    if (rightCut && bottomCut) points.push_back({R, B, HIT_BOTTOMRIGHT, 1, 1});
    // With a side under eight pixels on the screen (the Image at 30 and 50 %,
    // the 34 x 18 Button at 30 %) there are no handles: each press moves.
    if (std::min(R - L, B - T) < 8)
      for (Point& p : points) p.code = HIT_NONE;
    for (const Point& p : points) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", " << kShapes[i].width << " x " << kShapes[i].height
                                      << " seen " << R - L << " x " << B - T << ", pixel " << p.x - L << ","
                                      << p.y - T);
      PutBack();
      // The cursor first: an arrow (the default) where the press moves.
      const int cursors = window.cursors;
      const BOOL shown = view->OnSetCursor(ClientX(p.x), ClientY(p.y));
      if (p.code == HIT_NONE) {
        EXPECT_TRUE(!shown || window.cursor == CanvasCursor::Arrow);
      } else {
        EXPECT_TRUE(shown);
        EXPECT_GT(window.cursors, cursors);
        EXPECT_EQ(window.cursor, CursorOf(p.code));
      }
      view->OnLButtonDown(ClientX(p.x), ClientY(p.y));
      EXPECT_EQ(view->m_nMouseMode, p.code == HIT_NONE ? CVerraneView::MOUSE_DRAG : CVerraneView::MOUSE_RESIZE);
      EXPECT_EQ(view->m_nResizeHandle, p.code);
      const int toX = ClientX(p.x + 10 * p.towardX), toY = ClientY(p.y + 10 * p.towardY);
      view->OnMouseMove(toX, toY);
      view->OnLButtonUp(toX, toY);
      EXPECT_EQ(c->selected, 1);
      const Where size = Size(c);
      const Where was{kShapes[i].width, kShapes[i].height};
      if (p.code == HIT_NONE) {
        EXPECT_EQ(size, was);
        EXPECT_NE(At(c), (Where{kShapes[i].x, kShapes[i].y}));
        // The rest of the selection went along.
        for (size_t k = 0; k < shapes.size(); ++k)
          EXPECT_EQ(shapes[k]->x - kShapes[k].x, c->x - kShapes[i].x) << k;
      } else {
        EXPECT_NE(size, was);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, SmallComponentPressTest, ::testing::Values(30, 50, 100, 200));

// Buttons with a side under eight pixels on the screen, two of them selected: a
// press on any pixel that shows one of them moves both by the pointer's
// way, neither resizes, and the cursor there is the arrow of a move, never
// a resize cursor. A 26 x 26 at 30 % lies on 7 pixels here.
class TinyComponentPressTest : public CanvasEditingTest {};

TEST_F(TinyComponentPressTest, APressAnywhereMovesTheSelection) {
  // Odd places, so that a zoom cuts edges short.
  const struct {
    int zoom, width, height, x, y;
  } cases[] = {{30, 20, 12, 301, 503}, {50, 20, 12, 301, 503}, {30, 12, 12, 301, 503},
               {50, 12, 12, 301, 503}, {30, 26, 26, 300, 500}};
  for (const auto& k : cases) {
    doc->m_pComponentList->DeleteAll();
    const int x = k.x, y = k.y, otherX = 121, otherY = 211;
    CUIComponent* pressed = Add(UI_BUTTON, x, y, k.width, k.height);
    CUIComponent* other = Add(UI_BUTTON, otherX, otherY, k.width, k.height);
    doc->m_nZoom = k.zoom;
    view->RecalcLayout();
    const int L = ZoomLength(k.zoom, x), T = ZoomLength(k.zoom, y);
    const int R = ZoomLength(k.zoom, x + k.width), B = ZoomLength(k.zoom, y + k.height);
    ASSERT_LT(std::min(R - L, B - T), 8);
    // The pixel just past a cut edge shows the Button too.
    const int lastX = R * 100 / k.zoom < x + k.width ? R : R - 1;
    const int lastY = B * 100 / k.zoom < y + k.height ? B : B - 1;
    const auto client = [&](int zx, int zy) {
      return std::pair{view->m_rcCanvas.left + zx - window.scroll.x, view->m_rcCanvas.top + zy - window.scroll.y};
    };
    for (int py = T; py <= lastY; ++py)
      for (int px = L; px <= lastX; ++px) {
        SCOPED_TRACE(testing::Message() << k.width << " x " << k.height << " at " << k.zoom << " %, seen " << R - L
                                        << " x " << B - T << ", pixel " << px - L << "," << py - T);
        pressed->x = x, pressed->y = y, pressed->width = k.width, pressed->height = k.height;
        other->x = otherX, other->y = otherY, other->width = k.width, other->height = k.height;
        Select({pressed, other});
        const auto [cx, cy] = client(px, py);
        window.cursor = CanvasCursor::SizeNWSE;
        // Not shown: the window's default, the arrow.
        const BOOL shown = view->OnSetCursor(cx, cy);
        EXPECT_EQ(shown ? window.cursor : CanvasCursor::Arrow, CanvasCursor::Arrow);
        view->OnLButtonDown(cx, cy);
        EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
        EXPECT_EQ(view->m_nResizeHandle, HIT_NONE);
        const auto [tx, ty] = client(px + 12, py + 12);
        view->OnMouseMove(tx, ty);
        view->OnLButtonUp(tx, ty);
        EXPECT_EQ(Size(pressed), (Where{k.width, k.height}));
        EXPECT_EQ(Size(other), (Where{k.width, k.height}));
        EXPECT_GT(pressed->x, x);
        EXPECT_GT(pressed->y, y);
        EXPECT_EQ(At(other), (Where{otherX + pressed->x - x, otherY + pressed->y - y}));
      }
  }
}

// A selected 12 x 12 Image at 30 and 50 %: every pixel its tracker paints
// (the red of the frame and handles; the blue guides run off to the screen's
// edges), and every pixel of the Image, is a place where a press moves it:
// no handle is drawn beside it that a press would take as a click on the
// empty screen.
TEST_F(TinyComponentPressTest, APressOnAnyPixelTheSelectionPaintsMovesIt) {
  for (const int zoom : {30, 50}) {
    doc->m_pComponentList->DeleteAll();
    const int x = 301, y = 503;
    CUIComponent* image = Add(UI_IMAGE, x, y, 12, 12);
    doc->m_nZoom = zoom;
    view->RecalcLayout();
    ASSERT_EQ(window.scroll.x, 0);
    ASSERT_EQ(window.scroll.y, 0);
    const int L = ZoomLength(zoom, x), T = ZoomLength(zoom, y);
    const int R = ZoomLength(zoom, x + 12), B = ZoomLength(zoom, y + 12);
    image->selected = 0;
    const std::unique_ptr<pellora::gfx::Surface> plain = Paint(view);
    image->selected = 1;
    const std::unique_ptr<pellora::gfx::Surface> selected = Paint(view);
    // Client points of the Image and of what its selection changed.
    std::vector<std::pair<int, int>> drawn;
    int trackerPixels = 0;
    for (int cy = 0; cy < view->m_nBufferHeight; ++cy)
      for (int cx = 0; cx < view->m_nBufferWidth; ++cx) {
        const int zx = cx - view->m_rcCanvas.left, zy = cy - view->m_rcCanvas.top;
        const pellora::gfx::Color now = selected->GetPixel(cx, cy);
        const bool tracker = plain->GetPixel(cx, cy) != now && now.R() >= 0x80 && now.G() < 0x80 && now.B() < 0x80;
        trackerPixels += tracker;
        if ((zx >= L && zx < R && zy >= T && zy < B) || tracker) drawn.emplace_back(cx, cy);
      }
    ASSERT_GT(trackerPixels, 0) << "the selection shows";
    for (const auto& [cx, cy] : drawn) {
      SCOPED_TRACE(testing::Message() << "at " << zoom << " %, seen " << R - L << " x " << B - T << ", pixel "
                                      << cx - view->m_rcCanvas.left - L << "," << cy - view->m_rcCanvas.top - T);
      image->x = x, image->y = y;
      Select({image});
      view->OnLButtonDown(cx, cy);
      EXPECT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_DRAG);
      view->OnMouseMove(cx + 12, cy + 12);
      view->OnLButtonUp(cx + 12, cy + 12);
      EXPECT_EQ(image->selected, 1);
      EXPECT_EQ(Size(image), (Where{12, 12}));
      EXPECT_GT(image->x, x);
      EXPECT_GT(image->y, y);
    }
  }
}

// A quick hand: the press, a single small move, and the release far away,
// then a move after the release. The gesture ends at the release point,
// which is what the history holds; the later move is a hover. Design
// values are multiples of four, exact at 75 %.
class QuickGestureTest : public CanvasMouseTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CanvasMouseTest::SetUp();
    SetZoom(GetParam());
  }
};

TEST_P(QuickGestureTest, AGestureEndsWhereTheButtonIsLetGo) {
  struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
  };
  auto BoxOf = [](const CUIComponent* c) { return Box{c->x, c->y, c->width, c->height}; };
  SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
  struct Reset {
    ~Reset() { SetActiveCanvasSource(nullptr); }
  } reset;
  const Box start{100, 320, 100, 52};
  CUIComponent* button = Add(UI_BUTTON, start.x, start.y, start.width, start.height);
  const int L = start.x, T = start.y, R = start.x + start.width, B = start.y + start.height;
  struct Case {
    int handle;  // HIT_NONE: a move of the unselected Button
    Box ended;
  };
  const Case cases[] = {
      {HIT_NONE, {L + 48, T - 40, 100, 52}},
      {HIT_TOPLEFT, {L - 40, T - 32, 140, 84}},      {HIT_TOPMIDDLE, {L, T - 32, 100, 84}},
      {HIT_TOPRIGHT, {L, T - 32, 140, 84}},          {HIT_MIDDLELEFT, {L - 40, T, 140, 52}},
      {HIT_MIDDLERIGHT, {L, T, 140, 52}},            {HIT_BOTTOMLEFT, {L - 40, T, 140, 84}},
      {HIT_BOTTOMMIDDLE, {L, T, 100, 84}},           {HIT_BOTTOMRIGHT, {L, T, 140, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    const bool move = c.handle == HIT_NONE;
    const bool left = c.handle == HIT_TOPLEFT || c.handle == HIT_MIDDLELEFT || c.handle == HIT_BOTTOMLEFT;
    const bool right = c.handle == HIT_TOPRIGHT || c.handle == HIT_MIDDLERIGHT || c.handle == HIT_BOTTOMRIGHT;
    const bool top = c.handle == HIT_TOPLEFT || c.handle == HIT_TOPMIDDLE || c.handle == HIT_TOPRIGHT;
    const bool bottom = c.handle == HIT_BOTTOMLEFT || c.handle == HIT_BOTTOMMIDDLE || c.handle == HIT_BOTTOMRIGHT;
    const int sx = left ? -1 : right ? 1 : 0, sy = top ? -1 : bottom ? 1 : 0;
    if (move)
      Select({});
    else
      Select({button});
    const int px = left ? L : right ? R - 1 : L + (R - L) / 2;
    const int py = top ? T : bottom ? B - 1 : T + (B - T) / 2;
    // A move ends 48 right and 40 up; a handle's edge 40 out and 32 out.
    const int tx = move ? px + 48 : left ? L - 40 : right ? R + 40 : px;
    const int ty = move ? py - 40 : top ? T - 32 : bottom ? B + 32 : py;
    Press(px, py);
    ASSERT_EQ(view->m_nMouseMode, move ? CVerraneView::MOUSE_DRAG : CVerraneView::MOUSE_RESIZE);
    if (!move) ASSERT_EQ(view->m_nResizeHandle, c.handle);
    Move(px + (move ? 4 : 4 * sx), py + (move ? -4 : 4 * sy));
    Release(tx, ty);
    EXPECT_EQ(BoxOf(button), c.ended);
    Move(tx + 60, ty + 60);
    EXPECT_EQ(BoxOf(button), c.ended) << "a move after the release drags nothing";
    const HistoryRecord record = Records().back();
    EXPECT_EQ(record.changeCode, move ? HISTORY_POSITION : HISTORY_SIZE);
    // A move's record holds the position only.
    const auto recorded = [move](const ComponentState& s) {
      return Box{s.x, s.y, move ? 0 : s.Width, move ? 0 : s.Height};
    };
    const auto expected = [move](const Box& b) { return Box{b.x, b.y, move ? 0 : b.width, move ? 0 : b.height}; };
    EXPECT_EQ(recorded(record.before), expected(start));
    EXPECT_EQ(recorded(record.after), expected(c.ended));
    EXPECT_TRUE(doc->IsModified());
    history.UndoGroup(history.m_nGroupCounter);
    history.DiscardGroup(history.m_nGroupCounter);
    --history.m_nGroupCounter;
    EXPECT_EQ(BoxOf(button), start);
    doc->SetModifiedFlag(FALSE);
  }
  // A press and release on one spot of a handle sizes nothing.
  Select({button});
  const size_t records = Records().size();
  Press(R - 1, B - 1);
  ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_RESIZE);
  Release(R - 1, B - 1);
  EXPECT_EQ(BoxOf(button), start);
  EXPECT_EQ(Records().size(), records);
}

INSTANTIATE_TEST_SUITE_P(Zooms, QuickGestureTest, ::testing::Values(100, 75));

TEST_F(CanvasMouseTest, UndoingAResizeByAnyHandleGivesBackPositionAndSize) {
  struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
  };
  auto BoxOf = [](const CUIComponent* c) { return Box{c->x, c->y, c->width, c->height}; };
  struct Case {
    TrackerHitCode handle;
    Box resized;  // after the handle is dragged 40 out and 30 out
  };
  // A left or top handle is pressed on the edge, a right or bottom one on
  // the last pixel inside: the edge follows the pointer.
  const Box start{100, 320, 100, 50};
  const Case cases[] = {
      {HIT_TOPLEFT, {60, 290, 140, 80}},      {HIT_TOPMIDDLE, {100, 290, 100, 80}},
      {HIT_TOPRIGHT, {100, 290, 139, 80}},    {HIT_MIDDLELEFT, {60, 320, 140, 50}},
      {HIT_MIDDLERIGHT, {100, 320, 139, 50}}, {HIT_BOTTOMLEFT, {60, 320, 140, 79}},
      {HIT_BOTTOMMIDDLE, {100, 320, 100, 79}}, {HIT_BOTTOMRIGHT, {100, 320, 139, 79}},
  };
  SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
  struct Reset {
    ~Reset() { SetActiveCanvasSource(nullptr); }
  } reset;
  CUIComponent* button = Add(UI_BUTTON, start.x, start.y, start.width, start.height);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.handle));
    Select({button});
    const int L = button->x, T = button->y, R = button->x + button->width, B = button->y + button->height;
    const bool left = c.handle == HIT_TOPLEFT || c.handle == HIT_MIDDLELEFT || c.handle == HIT_BOTTOMLEFT;
    const bool right = c.handle == HIT_TOPRIGHT || c.handle == HIT_MIDDLERIGHT || c.handle == HIT_BOTTOMRIGHT;
    const bool top = c.handle == HIT_TOPLEFT || c.handle == HIT_TOPMIDDLE || c.handle == HIT_TOPRIGHT;
    const bool bottom = c.handle == HIT_BOTTOMLEFT || c.handle == HIT_BOTTOMMIDDLE || c.handle == HIT_BOTTOMRIGHT;
    // The pointer inside the handle, then 40 and 30 further out.
    const int px = left ? L : right ? R - 1 : L + (R - L) / 2;
    const int py = top ? T : bottom ? B - 1 : T + (B - T) / 2;
    const int tx = px + (left ? -40 : right ? 40 : 0), ty = py + (top ? -30 : bottom ? 30 : 0);
    Press(px, py);
    ASSERT_EQ(view->m_nMouseMode, CVerraneView::MOUSE_RESIZE);
    ASSERT_EQ(view->m_nResizeHandle, c.handle);
    Move(tx, ty);
    Release(tx, ty);
    ASSERT_EQ(BoxOf(button), c.resized);
    const HistoryRecord record = Records().back();
    EXPECT_EQ(record.changeCode, HISTORY_SIZE) << "the change code of a resize";
    EXPECT_EQ((Box{record.before.x, record.before.y, record.before.Width, record.before.Height}), start);
    EXPECT_EQ((Box{record.after.x, record.after.y, record.after.Width, record.after.Height}), c.resized);

    // Ctrl+Z, as the main frame undoes.
    history.UndoGroup(history.m_nGroupCounter);
    history.DiscardGroup(history.m_nGroupCounter);
    --history.m_nGroupCounter;
    EXPECT_EQ(BoxOf(button), start);
  }
}

TEST_F(CanvasMouseTest, GridSnapOnReleaseIsOneRecordWhereItSnapped) {
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 20;
  struct Case {
    int zoom;
    CUIComponent* CanvasMouseTest::*component;
    int grabX, grabY;  // inside the component, from its corner
    int toX, toY;      // where its corner is dropped
    Where expected;
  };
  const Case cases[] = {
      {100, &CanvasMouseTest::button1, 10, 10, 47, 13, {40, 0}},
      {200, &CanvasMouseTest::button1, 10, 10, 47, 13, {40, 0}},
      {100, &CanvasMouseTest::button1, 10, 10, 101, 259, {100, 240}},
      {100, &CanvasMouseTest::popup, 10, 10, 47, -13, {47, -13}},  // a corner above the screen
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.zoom);
    SetZoom(k.zoom);
    CUIComponent* c = this->*k.component;
    c->x = 200;
    c->y = 300;
    Select({});
    history.ClearAll();
    Drag(200 + k.grabX, 300 + k.grabY, k.toX + k.grabX, k.toY + k.grabY);
    EXPECT_EQ(At(c), k.expected);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].after.x, k.expected.x);
    EXPECT_EQ(records[0].after.y, k.expected.y);
  }
  // A click without a move snaps nothing.
  button1->x = 47;
  button1->y = 13;
  Click(60, 20);
  EXPECT_EQ(At(button1), (Where{47, 13}));
  // At 5 % the gap shows as 1 pixel: no snap; at 100 % the same corner snaps.
  Select({button1});
  SetZoom(5);
  view->SnapToGrid();
  EXPECT_EQ(At(button1), (Where{47, 13}));
  SetZoom(100);
  view->SnapToGrid();
  EXPECT_EQ(At(button1), (Where{40, 0}));
}

TEST_F(CanvasMouseTest, LockedComponentsStayAndTheComboFollowsThePress) {
  button1->positionLock = 1;
  Drag(80, 610, 120, 570);
  EXPECT_EQ(At(button1), (Where{40, 600}));
  EXPECT_TRUE(Records().empty());
  Click(10, 10);
  Click(40, 120);
  EXPECT_EQ(ui.chooser.shown, (std::vector<std::wstring>{button1->ID, L"(none)", cell1->ID}));
  EXPECT_TRUE(cell1->selected);
  EXPECT_FALSE(list->selected) << "a cell before its List";
}

}  // namespace

namespace {

// The item editors a double click opens, as the document asks for them.
struct ItemEditors : DocumentUi {
  void RunSelectBoxValue(int kind, CUIComponent*) override { opened.push_back(kind); }
  void RunSetPopupComponent(CUIComponent*) override { opened.push_back(UI_POPUP); }
  std::vector<int> opened;
};

TEST_F(CanvasMouseTest, ADoubleClickOpensTheItemSettingsOfItsKind) {
  ItemEditors editors;
  SetDocumentUi(&editors);
  CUIComponent* select = Add(UI_SELECTBOX, 300, 650, 100, 40);
  for (CUIComponent* c : {popup, select, button1, audio}) {
    editors.opened.clear();
    Select({c});
    view->OnLButtonDblClk(0, 0);
    const std::vector<int> expected =
        c == popup ? std::vector<int>{UI_POPUP} : c == select ? std::vector<int>{UI_SELECTBOX} : std::vector<int>{};
    EXPECT_EQ(editors.opened, expected) << c->type;
  }
  SetDocumentUi(nullptr);
}

// A picture of many colours: a stretch that samples it otherwise shows.
std::shared_ptr<const pellora::gfx::Image> Mottled(int width, int height) {
  pellora::gfx::Surface s(width, height);
  pellora::gfx::Graphics g(s.Context());
  unsigned seed = 17;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      g.FillRectangle(pellora::gfx::SolidBrush(pellora::gfx::Color(0xFF000000u | ((seed >> 8) & 0xFFFFFFu))),
                      {x, y, 1, 1});
    }
  return pellora::gfx::Image::FromMemory(s.EncodePng());
}

// A drag or resize step asks the window for the rectangles it damaged only;
// painting just those over the frame before gives what a full repaint gives,
// with the moved component over and under others, its cells, the grid and
// its guides near the screen's edge, and through a crowd of pictures, button
// faces and wrapped captions that the damaged rectangles and the guides cut.
TEST_F(CanvasMouseTest, APartialRepaintOfAStepShowsWhatAFullRepaintShows) {
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 20;
  g_GridSettings.szGridColor = L"C0C0C0";
  g_GridSettings.nGridPos = 1;
  struct Case {
    const char* what;
    CUIComponent* CanvasMouseTest::*component;
    TrackerHitCode handle;  // HIT_NONE: a drag
    int zoom;
    int dx, dy;
    bool crowd;  // the crowd is there from this case on
  } cases[] = {
      {"a Button over the other", &CanvasMouseTest::button1, HIT_NONE, 100, 30, 14, false},
      {"a Button widened", &CanvasMouseTest::button1, HIT_MIDDLERIGHT, 150, 40, 0, false},
      {"a List with its cells", &CanvasMouseTest::list, HIT_NONE, 50, 60, 80, false},
      {"an Audio to the screen's edge", &CanvasMouseTest::audio, HIT_NONE, 200, 120, -390, false},
      {"a Button through the crowd", &CanvasMouseTest::overCrowd, HIT_NONE, 100, 26, -18, true},
      {"a Button through the crowd zoomed", &CanvasMouseTest::overCrowd, HIT_NONE, 150, -14, -30, true},
      {"a Button widened over the crowd", &CanvasMouseTest::overCrowd, HIT_MIDDLERIGHT, 75, 50, 0, true},
  };
  bool crowded = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.crowd && !crowded) {
      crowded = true;
      const std::shared_ptr<const pellora::gfx::Image> picture = Mottled(23, 11);
      ASSERT_TRUE(picture);
      const int kinds[] = {UI_IMAGE, UI_LABEL, UI_ROUNDEDIMAGE, UI_BUTTON, UI_CHECKBOX, UI_TEXTBOX};
      for (int i = 0; i < 36; ++i) {
        CUIComponent* other = Add(kinds[i % 6], 180 + (i % 6) * 31, 620 + (i / 6) * 29, 47, 37);
        other->Text = L"Caption " + std::to_wstring(i) + L" wraps over its lines";
        if (kinds[i % 6] == UI_IMAGE || kinds[i % 6] == UI_ROUNDEDIMAGE) {
          other->image = picture;
          other->ImageSeq = 1;
        }
      }
      overCrowd = Add(UI_BUTTON, 230, 680, 70, 40);
    }
    SetZoom(c.zoom);
    CUIComponent* moved = this->*c.component;
    const int x = moved->x + 4, y = moved->y + 4;
    if (c.handle == HIT_NONE)
      Press(x, y);
    else
      PressHandle(moved, c.handle);
    ASSERT_TRUE(moved->selected);
    std::unique_ptr<pellora::gfx::Surface> shown = Paint(view);
    window.damaged.clear();
    const int before = window.invalidates;
    const int fromX = c.handle == HIT_NONE ? x : moved->x + moved->width - 1;
    const int fromY = c.handle == HIT_NONE ? y : moved->y + moved->height / 2;
    Move(fromX + c.dx / 2, fromY + c.dy / 2);
    Move(fromX + c.dx, fromY + c.dy);
    EXPECT_EQ(window.invalidates - before, 2);
    ASSERT_FALSE(window.damaged.empty());
    view->OnPaint(shown->Context(), window.damaged);
    view->Invalidate();
    std::unique_ptr<pellora::gfx::Surface> full = Paint(view);
    EXPECT_EQ(FirstDifference(*shown, *full), "");
    Release(fromX + c.dx, fromY + c.dy);
  }
}

}  // namespace
