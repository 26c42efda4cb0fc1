// The canvas lays components down from the pixels it kept of them: what it
// lays down must be what drawing them afresh gives, after a move by whole
// pixels, after a change of any look and for a clock whose time moved on.
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <utility>

#include "canvas/view/KeptComponents.h"
#include "components/ClockSource.h"
#include "components/ComponentClasses.h"
#include "components/ComponentDrawing.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentType.h"
#include "platform/WorkerPool.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "tests/canvas/FrameDifference.h"
#include "tests/support/FakeImageSource.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;
constexpr pellora::gfx::Color kBackground{0xFFE8E4DC};

// A picture of stripes and a soft edge: a stretch of it shows its filter.
std::vector<unsigned char> StripedPng() {
  pellora::gfx::Surface s(13, 9);
  s.Clear(pellora::gfx::Color(0x80336699));
  cairo_t* cr = s.Context();
  for (int x = 0; x < 13; x += 3) {
    cairo_set_source_rgba(cr, 0.9, 0.2 + x / 20.0, 0.1, 1.0);
    cairo_rectangle(cr, x, 0, 1, 9);
    cairo_fill(cr);
  }
  return s.EncodePng();
}

// One painter's frame of one component on a fresh background.
struct Frame {
  Frame() : surface(kWidth, kHeight), graphics(surface.Context()) { surface.Clear(kBackground); }
  void Paint(KeptComponents& kept, CUIComponent& c, const DrawContext& context) {
    kept.BeginFrame();
    kept.BeginPart(surface.Context());
    kept.Paint(c, &graphics, context, DrawnBounds(c, context));
  }
  pellora::gfx::Surface surface;
  pellora::gfx::Graphics graphics;
};

std::unique_ptr<CUIComponent> Make(int kind) {
  std::unique_ptr<CUIComponent> c(CreateComponent(kind, 20, 30, 400, 300));
  if (!c) return c;
  c->Text = L"Caption \uD55C\uAE00";
  c->width = 90;
  c->height = 44;
  if (auto* list = dynamic_cast<CUIList*>(c.get())) list->viewCount = 2;
  if (auto* radio = dynamic_cast<CUIRadio*>(c.get())) radio->items.Append(L"Small", L"s");
  if (kind == UI_IMAGE || kind == UI_ROUNDEDIMAGE || kind == UI_SCALEIMAGE || kind == UI_BUTTON) c->SetImageNumber(1, kTestApp);
  return c;
}

// Components of eight kinds in turn, in rows: the first at (left, top),
// each of one size, across and down apart.
struct Rows {
  int count, perRow, left, top, across, down, width, height;
};
void AddRows(CUIComponentList& list, const int (&kinds)[8], const Rows& rows) {
  for (int n = 0; n < rows.count; ++n) {
    std::unique_ptr<CUIComponent> c = Make(kinds[n % 8]);
    c->x = rows.left + (n % rows.perRow) * rows.across;
    c->y = rows.top + (n / rows.perRow) * rows.down;
    c->width = rows.width;
    c->height = rows.height;
    list.Add(c.release(), FALSE);
  }
}

class KeptComponentsTest : public ::testing::Test {
 protected:
  KeptComponentsTest() {
    images.images[1] = StripedPng();
    SetClockTime(ClockTime{10, 10, 30});
  }
  ~KeptComponentsTest() override { SetClockTime(std::nullopt); }
  FakeImageSource images;
};

TEST_F(KeptComponentsTest, AKeptComponentMovedByWholePixelsIsWhatDrawingItThereGives) {
  for (int zoom : {50, 100, 150, 200}) {
    for (int i = 0; i < GetPaletteKindCount(); ++i) {
      const int kind = GetPaletteKindAt(i);
      SCOPED_TRACE("kind " + std::to_string(kind) + " at " + std::to_string(zoom) + "%");
      std::unique_ptr<CUIComponent> c = Make(kind);
      ASSERT_TRUE(c);
      const DrawContext context{zoom, {5, 7}, kTestApp};
      KeptComponents kept;
      Frame first;
      first.Paint(kept, *c, context);
      // Two design pixels are whole zoomed pixels at each of these zooms.
      c->x += 2;
      c->y += 4;
      Frame moved, fresh;
      moved.Paint(kept, *c, context);
      KeptComponents none;
      fresh.Paint(none, *c, context);
      EXPECT_EQ(FirstDifference(moved.surface, fresh.surface), "");
    }
  }
}

// What the canvas keeps of a component, and a part of a frame cut to its
// drawn bounds, hold everything drawing it whole gives, at the zooms of the
// knob: a List's rows step by its zoomed edges, which at some
// zooms lie a pixel further apart than its zoomed height.
TEST_F(KeptComponentsTest, TheDrawnBoundsHoldAllThatAKindDrawsAtEveryZoom) {
  for (int i = 0; i < GetPaletteKindCount(); ++i) {
    const int kind = GetPaletteKindAt(i);
    std::unique_ptr<CUIComponent> c = Make(kind);
    ASSERT_TRUE(c);
    if (auto* list = dynamic_cast<CUIList*>(c.get())) list->viewCount = 6;
    for (int zoom : {2, 10, 25, 33, 50, 66, 75, 100, 125, 150, 175, 200}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " at " + std::to_string(zoom) + "%");
      const DrawContext context{zoom, {5, 7}, kTestApp};
      const pellora::gfx::Rect drawn = DrawnBounds(*c, context);
      // Kept within its bounds, and kept as far as the whole buffer reaches.
      KeptComponents kept, everything;
      Frame fromKept, whole;
      fromKept.Paint(kept, *c, context);
      everything.BeginFrame();
      everything.BeginPart(whole.surface.Context());
      everything.Paint(*c, &whole.graphics, context, pellora::gfx::Rect{0, 0, kWidth, kHeight});
      ASSERT_EQ(FirstDifference(fromKept.surface, whole.surface), "");
      // Drawn afresh under a clip of its bounds, and with no clip.
      Frame part, unclipped;
      cairo_rectangle(part.surface.Context(), drawn.x, drawn.y, drawn.width, drawn.height);
      cairo_clip(part.surface.Context());
      c->Draw(&part.graphics, &context);
      cairo_reset_clip(part.surface.Context());
      c->Draw(&unclipped.graphics, &context);
      ASSERT_EQ(FirstDifference(part.surface, unclipped.surface), "");
    }
  }
}

TEST_F(KeptComponentsTest, AChangedLookIsDrawnAfresh) {
  struct Change {
    const char* what;
    int kind;
    int zoom;
    void (*apply)(CUIComponent&);
  };
  const Change changes[] = {
      {"text", UI_LABEL, 100, [](CUIComponent& c) { c.Text = L"Other"; }},
      {"size", UI_LABEL, 100, [](CUIComponent& c) { c.width += 1; }},
      {"colour", UI_LABEL, 100, [](CUIComponent& c) { c.BackgroundMode = 0, c.BackgroundColor = 0x0000FF; }},
      {"hidden", UI_LABEL, 100, [](CUIComponent& c) { c.Visible = 0; }},
      {"picture", UI_IMAGE, 100, [](CUIComponent& c) { c.SetImageNumber(-1, kTestApp); }},
      {"half a pixel's move", UI_LABEL, 150, [](CUIComponent& c) { c.x += 1; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    std::unique_ptr<CUIComponent> c = Make(change.kind);
    const DrawContext context{change.zoom, {0, 0}, kTestApp};
    KeptComponents kept;
    Frame before;
    before.Paint(kept, *c, context);
    change.apply(*c);
    Frame after, fresh;
    after.Paint(kept, *c, context);
    KeptComponents none;
    fresh.Paint(none, *c, context);
    EXPECT_EQ(FirstDifference(after.surface, fresh.surface), "");
    EXPECT_NE(FirstDifference(after.surface, before.surface), "");
  }
}

// A copy drawn anew at another size while the budget is short: the copies
// the frame did not use give way first, the one being drawn never does,
// and what is kept is what is counted.
TEST_F(KeptComponentsTest, ACopyDrawnAnewWhenTheBudgetRunsShortCountsWhatIsKept) {
  struct Case {
    const char* what;
    int width, height;  // the first one sized so
    bool fits;          // with the other one's copy
  };
  const Case cases[] = {{"within the budget", 100, 50, true}, {"beyond it", 150, 70, false}};
  const DrawContext context{100, {0, 0}, kTestApp};
  auto pixels = [&](const CUIComponent& c) {
    const pellora::gfx::Rect r = DrawnBounds(c, context);
    return static_cast<long long>(r.width) * r.height;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::unique_ptr<CUIComponent> first = Make(UI_BUTTON), second = Make(UI_BUTTON);
    const long long before = pixels(*first);
    first->width = test.width;
    first->height = test.height;
    const long long after = pixels(*first);
    first->width = second->width;
    first->height = second->height;
    KeptPixelBudget budget(pixels(*second) + (test.fits ? after : before));
    KeptComponents kept(budget);
    // The first one is kept longest unused.
    Frame one, two, three;
    one.Paint(kept, *first, context);
    two.Paint(kept, *second, context);
    first->width = test.width;
    first->height = test.height;
    three.Paint(kept, *first, context);
    Frame fresh;
    KeptComponents none;
    fresh.Paint(none, *first, context);
    EXPECT_EQ(FirstDifference(three.surface, fresh.surface), "");
    EXPECT_EQ(kept.KeptPixels(), test.fits ? after + pixels(*second) : 0);
    EXPECT_EQ(budget.Pixels(), kept.KeptPixels());
  }
}

TEST_F(KeptComponentsTest, AClockShowsTheTimeOfEachFrame) {
  for (int kind : {UI_ANALOGCLOCK, UI_DIGITALCLOCK}) {
    SCOPED_TRACE(kind);
    std::unique_ptr<CUIComponent> c = Make(kind);
    c->height = 90;
    const DrawContext context{100, {0, 0}, kTestApp};
    KeptComponents kept;
    Frame ten;
    ten.Paint(kept, *c, context);
    SetClockTime(ClockTime{11, 45, 0});
    Frame later;
    later.Paint(kept, *c, context);
    EXPECT_NE(FirstDifference(ten.surface, later.surface), "");
    SetClockTime(ClockTime{10, 10, 30});
  }
}

TEST_F(KeptComponentsTest, AClockInAListShowsTheTimeOfEachFrame) {
  CUIComponentList list;
  auto* rows = new CUIList(20, 30, 200, 60);
  list.Add(rows, FALSE);
  auto* clock = new CUIDigitalClock(30, 35, 150, 50);
  clock->parent = rows;
  rows->hasChildren = 1;
  ASSERT_TRUE(rows->Add(clock, FALSE, &list));
  const DrawContext context{100, {0, 0}, kTestApp};
  KeptComponents kept;
  Frame ten;
  ten.Paint(kept, *rows, context);
  SetClockTime(ClockTime{11, 45, 0});
  Frame later, fresh;
  later.Paint(kept, *rows, context);
  KeptComponents none;
  fresh.Paint(none, *rows, context);
  EXPECT_NE(FirstDifference(ten.surface, later.surface), "");
  EXPECT_EQ(FirstDifference(later.surface, fresh.surface), "");
  SetClockTime(ClockTime{10, 10, 30});
}

TEST_F(KeptComponentsTest, OnlyWhatThePartLeavesIsPainted) {
  std::unique_ptr<CUIComponent> c = Make(UI_BUTTON);
  const DrawContext context{100, {0, 0}, kTestApp};
  KeptComponents kept;
  Frame whole;
  whole.Paint(kept, *c, context);
  // Laid down again inside a part of the component's box: the same pixels
  // inside the part, the background outside it.
  Frame part;
  cairo_rectangle(part.surface.Context(), 40, 40, 30, 20);
  cairo_clip(part.surface.Context());
  part.Paint(kept, *c, context);
  cairo_reset_clip(part.surface.Context());
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) {
      const bool inside = x >= 40 && x < 70 && y >= 40 && y < 60;
      ASSERT_EQ(part.surface.GetPixel(x, y), inside ? whole.surface.GetPixel(x, y) : kBackground) << x << "," << y;
    }
}

}  // namespace

namespace {

// Components of many kinds stacked over each other, some opaque, a clear
// label, a clock drawn as it is, one half off the buffer.
void Stack(CUIComponentList& list) {
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_DIGITALCLOCK, UI_TEXTBOX, UI_CHECKBOX, UI_SHADOWLABEL, UI_RADIO};
  for (int i = 0; i < 40; ++i) {
    std::unique_ptr<CUIComponent> c = Make(kinds[i % 8]);
    c->x = 10 + (i * 37) % 300;
    c->y = 10 + (i * 23) % 240;
    if (i == 39) c->x = 360;
    list.Add(c.release(), FALSE);
  }
}

std::vector<pellora::gfx::Rect> BoundsOf(const CUIComponentList& list, const DrawContext& context) {
  std::vector<pellora::gfx::Rect> bounds;
  for (const CUIComponent* c : list.components) bounds.push_back(DrawnBounds(*c, context));
  return bounds;
}

}  // namespace

TEST_F(KeptComponentsTest, WhatAComponentHidesOfThoseBelowIsLeftOutAndChangesNoPixel) {
  CUIComponentList list;
  Stack(list);
  const DrawContext context{100, {3, 4}, kTestApp};
  const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
  for (const pellora::gfx::Rect part : {pellora::gfx::Rect{0, 0, kWidth, kHeight}, pellora::gfx::Rect{35, 50, 170, 90}}) {
    SCOPED_TRACE(std::to_string(part.width) + "x" + std::to_string(part.height));
    // Each laid down whole, one after another.
    Frame whole;
    KeptComponents one;
    one.BeginFrame();
    cairo_rectangle(whole.surface.Context(), part.x, part.y, part.width, part.height);
    cairo_clip(whole.surface.Context());
    one.BeginPart(whole.surface.Context());
    for (size_t i = 0; i < list.components.size(); ++i) one.Paint(*list.components[i], &whole.graphics, context, bounds[i]);
    // All at once, twice: the second from the copies the first kept.
    KeptComponents all;
    for (int time = 0; time < 2; ++time) {
      Frame frame;
      all.BeginFrame();
      cairo_rectangle(frame.surface.Context(), part.x, part.y, part.width, part.height);
      cairo_clip(frame.surface.Context());
      all.BeginPart(frame.surface.Context());
      all.PaintAll(list, &frame.graphics, context, {part}, bounds);
      EXPECT_EQ(FirstDifference(frame.surface, whole.surface), "") << "time " << time;
    }
  }
}

namespace {

// Every palette kind three times over, scattered and overlapping, some
// half off the buffer.
void EveryKindScattered(CUIComponentList& list) {
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < GetPaletteKindCount(); ++i) {
      std::unique_ptr<CUIComponent> c = Make(GetPaletteKindAt(i));
      const int n = round * GetPaletteKindCount() + i;
      c->x = (n * 53) % 380 - 20;
      c->y = (n * 31) % 290 - 10;
      list.Add(c.release(), FALSE);
    }
}

struct ThreadLimit {
  explicit ThreadLimit(size_t threads) { pellora::workers::LimitThreads(threads); }
  ~ThreadLimit() { pellora::workers::LimitThreads(0); }
};

}  // namespace

TEST_F(KeptComponentsTest, ComponentsDrawnOnTheWorkersAreWhatDrawingThemInTurnGives) {
  CUIComponentList list;
  EveryKindScattered(list);
  const pellora::gfx::Rect whole{0, 0, kWidth, kHeight}, part{60, 40, 150, 120};
  // A canvas's first frame (whole, or of a part), then frames after it
  // that draw in turn what they find without a copy: at another zoom, from
  // the copies, a part at a third zoom.
  struct Step {
    int zoom;
    pellora::gfx::Rect clip;
    bool first;
  };
  const Step steps[] = {{100, whole, true}, {150, whole, false}, {150, whole, false}, {75, part, false},
                        {75, whole, false}, {120, part, true},   {120, whole, false}};
  std::unique_ptr<KeptComponents> inTurn, onWorkers;
  for (const Step& step : steps) {
    SCOPED_TRACE("zoom " + std::to_string(step.zoom) + ", clip " + std::to_string(step.clip.width) +
                 (step.first ? ", first" : ""));
    if (step.first) {
      inTurn = std::make_unique<KeptComponents>();
      onWorkers = std::make_unique<KeptComponents>();
    }
    const DrawContext context{step.zoom, {5, 7}, kTestApp};
    const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
    auto paint = [&](KeptComponents& kept, size_t threads) {
      ThreadLimit limit(threads);
      auto frame = std::make_unique<Frame>();
      kept.BeginFrame();
      cairo_rectangle(frame->surface.Context(), step.clip.x, step.clip.y, step.clip.width, step.clip.height);
      cairo_clip(frame->surface.Context());
      kept.BeginPart(frame->surface.Context());
      kept.PaintAll(list, &frame->graphics, context, {step.clip}, bounds);
      return frame;
    };
    const std::unique_ptr<Frame> expected = paint(*inTurn, 1);
    const std::unique_ptr<Frame> frame = paint(*onWorkers, 4);
    EXPECT_EQ(inTurn->MadeOnWorkers(), 0u);
    if (step.first) {
      EXPECT_GT(onWorkers->MadeOnWorkers(), 32u);
      // The workers also keep those the frame then finds wholly hidden.
      EXPECT_GE(onWorkers->KeptCount(), inTurn->KeptCount());
    } else {
      EXPECT_EQ(onWorkers->MadeOnWorkers(), 0u);
    }
    EXPECT_EQ(FirstDifference(frame->surface, expected->surface), "");
  }
}

namespace {

// Where a component is put so that its zoomed top left lands on that
// pixel of the buffer.
void PutAt(CUIComponent& c, const DrawContext& context, int x, int y) {
  c.x = (x - context.origin.x) * 100 / context.zoom;
  c.y = (y - context.origin.y) * 100 / context.zoom;
}

// Panels stacked as pages often are: many components under an opaque
// label that covers them with room to spare, and components above, beside
// it or over it.
void StackedPanels(CUIComponentList& list, int under, int above, bool aboveOverIt) {
  for (int i = 0; i < under + 1 + above; ++i) {
    std::unique_ptr<CUIComponent> c = Make(UI_LABEL);
    if (i == under) {
      c->x = 20;
      c->y = 20;
      c->width = 300;
      c->height = 200;
    } else {
      c->width = 40;
      c->height = 20;
      c->x = 40 + (i * 29) % 230;
      c->y = i < under ? 40 + (i * 13) % 150 : (aboveOverIt ? 30 : 230) + (i * 7) % 40;
    }
    list.Add(c.release(), FALSE);
  }
}

}  // namespace

// The worker threads draw a first frame's copies side by side on one
// scratch, in bands of rows: what they keep is what drawing each in turn
// gives, where components overlap within and across bands, where the
// buffer's edges cut them, and beside components too tall for a band.
TEST_F(KeptComponentsTest, CopiesTheWorkersDrawSideBySideAreWhatDrawingThemInTurnGives) {
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_SHADOWLABEL, UI_RADIO, UI_SELECTBOX};
  struct Layout {
    const char* what;
    int zoom;
    int left, top, across, down;  // the grid's first pixel and its pitch
    int tall;                     // how many of them are many bands tall
  };
  const Layout layouts[] = {
      {"apart, the outer ones cut by every edge", 50, -25, -12, 60, 40, 0},
      {"rows overlapping as on a large screen", 100, -30, -20, 38, 3, 0},
      {"overlapping, a few many bands tall", 75, -10, -15, 45, 9, 3},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    const DrawContext context{layout.zoom, {5, 7}, kTestApp};
    CUIComponentList list;
    int n = 0;
    for (int y = layout.top; y < kHeight; y += layout.down)
      for (int x = layout.left; x < kWidth; x += layout.across, ++n) {
        std::unique_ptr<CUIComponent> c = Make(kinds[n % 8]);
        PutAt(*c, context, x, y);
        if (n % 97 == 5 && n / 97 < layout.tall) c->height = 200;
        list.Add(c.release(), FALSE);
      }
    const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
    KeptComponents inTurn, onWorkers;
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE("frame " + std::to_string(time));
      auto paint = [&](KeptComponents& kept, size_t threads) {
        ThreadLimit limit(threads);
        auto frame = std::make_unique<pellora::gfx::Surface>(kWidth, kHeight);
        frame->Clear(kBackground);
        pellora::gfx::Graphics graphics(frame->Context());
        kept.BeginFrame();
        cairo_rectangle(frame->Context(), 0, 0, kWidth, kHeight);
        cairo_clip(frame->Context());
        kept.BeginPart(frame->Context());
        kept.PaintAll(list, &graphics, context, {pellora::gfx::Rect{0, 0, kWidth, kHeight}}, bounds);
        return frame;
      };
      const std::unique_ptr<pellora::gfx::Surface> expected = paint(inTurn, 1);
      const std::unique_ptr<pellora::gfx::Surface> frame = paint(onWorkers, 4);
      if (time == 0) EXPECT_GT(onWorkers.MadeOnWorkers(), 32u);
      EXPECT_EQ(FirstDifference(*frame, *expected), "");
    }
  }
}

TEST_F(KeptComponentsTest, TheWorkersLeaveWhatTheFrameFindsWhollyHiddenUndrawn) {
  constexpr int kUnder = 800, kAbove = 100;
  for (const bool aboveOverIt : {false, true}) {
    SCOPED_TRACE(aboveOverIt ? "those above lie over the panel, over each other" : "those above lie beside it");
    CUIComponentList list;
    StackedPanels(list, kUnder, kAbove, aboveOverIt);
    const DrawContext context{100, {0, 0}, kTestApp};
    const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
    auto paint = [&](KeptComponents& kept, size_t threads) {
      ThreadLimit limit(threads);
      auto frame = std::make_unique<Frame>();
      kept.BeginFrame();
      kept.BeginPart(frame->surface.Context());
      kept.PaintAll(list, &frame->graphics, context, {}, bounds);
      return frame;
    };
    KeptComponents inTurn, onWorkers;
    const std::unique_ptr<Frame> expected = paint(inTurn, 1);
    const std::unique_ptr<Frame> frame = paint(onWorkers, 4);
    EXPECT_EQ(FirstDifference(frame->surface, expected->surface), "");
    // In turn the frame draws none of those under the panel; on the workers
    // no more than a few of them.
    EXPECT_LE(inTurn.KeptCount(), static_cast<size_t>(kAbove + 1));
    EXPECT_GT(onWorkers.MadeOnWorkers(), 32u);
    EXPECT_LT(onWorkers.KeptCount(), inTurn.KeptCount() + kUnder / 4);
  }
}

// A group sized by a handle step after step, out, in and back: the worker
// threads draw the copies of those sized anew, and the frame, from the
// copies kept, shows what drawing each in turn gives; those a step leaves
// as they were keep their copies, and sized back as they were before the
// resize (its undo), all are laid down from the copies it set aside.
TEST_F(KeptComponentsTest, CopiesOfAGroupSizedAnewDrawnOnTheWorkersAreWhatDrawingThemInTurnGives) {
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_SHADOWLABEL, UI_RADIO, UI_SELECTBOX};
  const DrawContext context{100, {5, 7}, kTestApp};
  CUIComponentList list;
  AddRows(list, kinds, Rows{160, 10, -10, -5, 38, 17, 60, 24});
  struct Step {
    const char* what;
    int dw, dh;  // the size change of every sized one
    bool all;    // every component sized, else every other one
    bool asBefore = false;
  };
  const Step steps[] = {{"the first frame", 0, 0, true},     {"wider and taller", 7, 7, true},
                        {"taller only", 0, 7, true},          {"narrower", -14, 0, true},
                        {"back as before", 7, -14, true, true},   {"every other one wider", 9, 0, false}};
  KeptComponents inTurn, onWorkers;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (size_t i = 0; i < list.components.size(); ++i) {
      if (!step.all && i % 2) continue;
      list.components[i]->width += step.dw;
      list.components[i]->height += step.dh;
    }
    const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
    auto paint = [&](KeptComponents& kept, size_t threads) {
      ThreadLimit limit(threads);
      auto frame = std::make_unique<Frame>();
      kept.SizedAnew(step.all ? list.components.size() : list.components.size() / 2);
      kept.BeginFrame();
      kept.BeginPart(frame->surface.Context());
      kept.PaintAll(list, &frame->graphics, context, {}, bounds);
      return frame;
    };
    const std::unique_ptr<Frame> expected = paint(inTurn, 1);
    const std::unique_ptr<Frame> frame = paint(onWorkers, 4);
    if (step.asBefore)
      EXPECT_EQ(onWorkers.MadeOnWorkers(), 0u);
    else
      EXPECT_GT(onWorkers.MadeOnWorkers(), 32u);
    EXPECT_LE(onWorkers.MadeOnWorkers(), step.all ? list.components.size() : list.components.size() / 2);
    EXPECT_EQ(FirstDifference(frame->surface, expected->surface), "");
    // Drawn afresh, without a copy kept.
    KeptComponents none;
    const std::unique_ptr<Frame> fresh = paint(none, 1);
    EXPECT_EQ(FirstDifference(frame->surface, fresh->surface), "");
  }
}

namespace {

// Screens a group resize is tried on: one as crowded as a large screen
// (rows a few pixels apart, so that most of each component lies under
// those above it, of opaque kinds and clear ones), and one where nothing
// overlaps.
void Crowded(CUIComponentList& list) {
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_SHADOWLABEL, UI_RADIO, UI_SELECTBOX};
  AddRows(list, kinds, Rows{128, 8, 3, 12, 45, 4, 60, 24});
  // Two opaque boxes on top, over many of them.
  for (const pellora::gfx::Rect box : {pellora::gfx::Rect{200, 20, 120, 24}, pellora::gfx::Rect{60, 14, 130, 26}}) {
    std::unique_ptr<CUIComponent> c = Make(UI_TEXTBOX);
    c->x = box.x;
    c->y = box.y;
    c->width = box.width;
    c->height = box.height;
    list.Add(c.release(), FALSE);
  }
}

void Apart(CUIComponentList& list) {
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_SHADOWLABEL, UI_RADIO, UI_SELECTBOX};
  AddRows(list, kinds, Rows{96, 8, 0, 0, 50, 25, 36, 14});
}

}  // namespace

// A group resize step by step on a crowded screen draws each component
// only where it shows; every frame after it (the release, a part painted,
// one above moved away or deleted so that more shows of those below, the
// undo, another zoom, a resize there) shows what drawing the screen afresh
// gives, on the worker threads or not, and the pixels the copies count
// are all given back when they go; so too when the budget holds only part
// of the screen's copies, and those it keeps give way to the frame's.
TEST_F(KeptComponentsTest, FramesOfAGroupResizeAndAfterItAreWhatDrawingTheScreenAfreshGives) {
  enum class Change { None, Size, MoveOneAway, DeleteOne };
  struct Step {
    const char* what;
    Change change;
    int by;         // the size change of every component (Size)
    bool sizing;    // a step of the resize
    bool inPart;    // only a part of the buffer painted
    int zoom = 100;
  };
  const Step steps[] = {
      {"the first frame", Change::None, 0, false, false},
      {"a step out", Change::Size, 5, true, false},
      {"a step back in", Change::Size, -9, true, false},
      {"a step out again, painted in a part", Change::Size, 5, true, true},
      {"the release", Change::None, 0, false, false},
      {"a part painted after it", Change::None, 0, false, true},
      {"one above moved away", Change::MoveOneAway, 0, false, false},
      {"one above deleted", Change::DeleteOne, 0, false, false},
      {"the undo", Change::Size, -1, false, false},
      {"another zoom", Change::None, 0, false, false, 150},
      {"a step at that zoom", Change::Size, 6, true, false, 150},
      {"its release, painted in a part", Change::None, 0, false, true, 150},
      {"a step at the first zoom", Change::Size, -4, true, false},
  };
  const pellora::gfx::Rect whole{0, 0, kWidth, kHeight}, part{50, 20, 170, 40};
  // A budget that holds about a third of the crowded screen's copies.
  constexpr long long kMost = KeptPixelBudget::kMostPixels, kShort = 60000;
  const std::pair<size_t, long long> runs[] = {{1, kMost}, {4, kMost}, {1, kShort}, {4, kShort}};
  for (const bool crowded : {true, false})
    for (const auto& [threads, most] : runs) {
      SCOPED_TRACE(std::string(crowded ? "crowded" : "apart") + ", threads " + std::to_string(threads) +
                   ", budget " + std::to_string(most));
      CUIComponentList list;
      if (crowded)
        Crowded(list);
      else
        Apart(list);
      KeptPixelBudget budget(most);
      KeptComponents kept(budget);
      for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The top one is moved away, the one under it deleted: on the
        // crowded screen each lies over many others.
        const size_t count = list.components.size();
        switch (step.change) {
          case Change::None: break;
          case Change::Size:
            for (CUIComponent* c : list.components) {
              c->width += step.by;
              c->height += step.by;
            }
            break;
          case Change::MoveOneAway: list.components[count - 1]->x += 1000; break;
          case Change::DeleteOne:
            list.ClearSelection();
            list.components[count - 2]->selected = 1;
            list.DeleteSelected();
            break;
        }
        const DrawContext context{step.zoom, {5, 7}, kTestApp};
        const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
        const pellora::gfx::Rect clip = step.inPart ? part : whole;
        auto paint = [&](KeptComponents& painter, size_t threadCount, bool sizing) {
          ThreadLimit limit(threadCount);
          auto frame = std::make_unique<Frame>();
          if (sizing) painter.SizedAnew(list.components.size());
          painter.BeginFrame();
          cairo_rectangle(frame->surface.Context(), clip.x, clip.y, clip.width, clip.height);
          cairo_clip(frame->surface.Context());
          painter.BeginPart(frame->surface.Context());
          painter.PaintAll(list, &frame->graphics, context, {clip}, bounds);
          return frame;
        };
        const std::unique_ptr<Frame> frame = paint(kept, threads, step.sizing);
        EXPECT_LE(budget.Pixels(), budget.Most());
        EXPECT_EQ(kept.KeptPixels(), budget.Pixels());
        // Every component drawn whole, with no copy kept before.
        KeptComponents none;
        const std::unique_ptr<Frame> afresh = paint(none, 1, false);
        EXPECT_EQ(FirstDifference(frame->surface, afresh->surface), "");
      }
      // Given up by a canvas behind the one in front: none counted then.
      budget.SetFront(nullptr);
      EXPECT_TRUE(budget.RoomFromOthers(nullptr, budget.Most()));
      EXPECT_EQ(kept.KeptPixels(), 0);
      EXPECT_EQ(budget.Pixels(), 0);
    }
}

// Shrunk step after step on a crowded screen, each component shows only a
// strip and is drawn only there: the next step still tells what it hides
// of those below from the copy set aside when the resize began, and draws
// about as much as the step before instead of most of each component
// below it again. Each frame is what drawing the screen afresh gives.
TEST_F(KeptComponentsTest, StepsOfAShrinkingResizeDrawAboutWhatShowsOfEachComponent) {
  // Rows of nine, 3 pixels apart, each over half the one to its left.
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
  CUIComponentList list;
  AddRows(list, kinds, Rows{243, 9, 4, 4, 38, 3, 88, 52});
  const DrawContext context{100, {5, 7}, kTestApp};
  KeptPixelBudget budget(KeptPixelBudget::kMostPixels);
  KeptComponents kept(budget);
  ThreadLimit limit(4);
  std::vector<long long> drawn;
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    if (step > 0)
      for (CUIComponent* c : list.components) {
        c->width -= 7;
        c->height -= 7;
      }
    const std::vector<pellora::gfx::Rect> bounds = BoundsOf(list, context);
    auto paint = [&](KeptComponents& painter, bool sizing) {
      auto frame = std::make_unique<Frame>();
      if (sizing) painter.SizedAnew(list.components.size());
      painter.BeginFrame();
      painter.BeginPart(frame->surface.Context());
      painter.PaintAll(list, &frame->graphics, context, {}, bounds);
      return frame;
    };
    const std::unique_ptr<Frame> frame = paint(kept, step > 0);
    KeptComponents none;
    EXPECT_EQ(FirstDifference(frame->surface, paint(none, false)->surface), "");
    // Every copy is of this step, but those of the first frame, which the
    // resize set aside: what the others hold is what the step drew.
    drawn.push_back(kept.KeptPixels() - (step > 0 ? drawn[0] : 0));
  }
  EXPECT_LT(drawn[1], drawn[0] / 2);
  for (size_t step = 2; step < drawn.size(); ++step) EXPECT_LT(drawn[step], drawn[1] * 5 / 4) << "step " << step;
}
