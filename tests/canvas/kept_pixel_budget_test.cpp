// Every canvas's kept pictures count in one budget: the canvas in front
// keeps its copies, those behind give theirs up first (the one painted
// longest ago first), and a canvas that goes gives its pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/view/KeptComponents.h"
#include "canvas/view/KeptPixelBudget.h"
#include "components/ComponentDrawing.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;
constexpr int kComponents = 24;

// A screen of Labels side by side, each 40 x 20 pixels at 100 %.
struct Screen {
  Screen() {
    for (int i = 0; i < kComponents; ++i) {
      CUIComponent* c = CreateComponent(UI_LABEL, (i % 8) * 48, (i / 8) * 30, kWidth, kHeight);
      c->width = 40;
      c->height = 20;
      c->Text = L"Caption " + std::to_wstring(i);
      list.Add(c, FALSE);
    }
  }
  // One whole frame of it through kept.
  void Paint(KeptComponents& kept) {
    pellora::gfx::Surface surface(kWidth, kHeight);
    pellora::gfx::Graphics graphics(surface.Context());
    std::vector<pellora::gfx::Rect> bounds;
    for (const CUIComponent* c : list.components) bounds.push_back(DrawnBounds(*c, context));
    kept.BeginFrame();
    kept.BeginPart(surface.Context());
    kept.PaintAll(list, &graphics, context, {}, bounds);
  }
  CUIComponentList list;
  DrawContext context{100, {0, 0}, 0};
};

// What one screen's copies take, kept alone under a budget with room.
long long PixelsOfOneScreen() {
  KeptPixelBudget roomy(1LL << 30);
  KeptComponents kept(roomy);
  Screen screen;
  screen.Paint(kept);
  return kept.KeptPixels();
}

}  // namespace

TEST(KeptPixelBudget, TheCanvasInFrontKeepsItsCopiesAndThoseBehindGiveUpTheirsFirst) {
  const long long one = PixelsOfOneScreen();
  ASSERT_GT(one, 0);
  // Room for two screens and a half: with three open, someone gives up.
  KeptPixelBudget budget(one * 5 / 2);
  Screen screens[3];
  auto front = std::make_unique<KeptComponents>(budget);
  auto older = std::make_unique<KeptComponents>(budget);
  auto newer = std::make_unique<KeptComponents>(budget);
  front->ComeToFront();
  screens[1].Paint(*older);
  screens[2].Paint(*newer);
  EXPECT_EQ(budget.Pixels(), 2 * one);
  // The front one's first frame: the one behind painted longest ago gives
  // up its copies, the other keeps them.
  screens[0].Paint(*front);
  EXPECT_EQ(front->KeptCount(), static_cast<size_t>(kComponents));
  EXPECT_EQ(front->KeptPixels(), one);
  EXPECT_EQ(older->KeptPixels(), 0);
  EXPECT_EQ(older->KeptCount(), 0u);
  EXPECT_EQ(newer->KeptPixels(), one);
  EXPECT_EQ(budget.Pixels(), front->KeptPixels() + older->KeptPixels() + newer->KeptPixels());
  // One behind painted again takes no room from the front: it keeps what
  // fits beside it.
  screens[1].Paint(*older);
  EXPECT_EQ(front->KeptPixels(), one);
  EXPECT_LE(budget.Pixels(), budget.Most());
  EXPECT_LT(older->KeptPixels() + newer->KeptPixels(), 2 * one);
  // A canvas that goes gives its pixels back; then the others fit again.
  const long long before = budget.Pixels();
  const long long going = front->KeptPixels();
  front.reset();
  EXPECT_EQ(budget.Pixels(), before - going);
  screens[1].Paint(*older);
  screens[2].Paint(*newer);
  EXPECT_EQ(older->KeptPixels(), one);
  EXPECT_EQ(newer->KeptPixels(), one);
  older.reset();
  newer.reset();
  EXPECT_EQ(budget.Pixels(), 0);
}

// The program's budget is shared by every canvas: two canvases' copies
// count in it together.
TEST(KeptPixelBudget, EveryCanvasCountsInTheProgramsBudget) {
  KeptPixelBudget& program = KeptPixelBudget::Program();
  const long long before = program.Pixels();
  const long long one = PixelsOfOneScreen();
  {
    KeptComponents first, second;
    Screen a, b;
    a.Paint(first);
    b.Paint(second);
    EXPECT_EQ(program.Pixels(), before + 2 * one);
  }
  EXPECT_EQ(program.Pixels(), before);
}
