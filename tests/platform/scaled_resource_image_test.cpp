// Stock artwork kept at the sizes it is drawn.
#include <gtest/gtest.h>

#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/ScaledResourceImage.h"
#include "platform/gfx/Surface.h"

using namespace pellora::gfx;

TEST(ScaledResourceImage, EachSizeIsMadeOnceAndLooksLikeTheOriginalStretched) {
  // Each resource and size is scaled once and kept: asking again for 50 by 50 returns the same
  // pointer, and another width a different image.
  auto a = GetScaledResourceImage("BITMAP", 324, 50, 50);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetWidth(), 50);
  EXPECT_EQ(a->GetHeight(), 50);
  EXPECT_EQ(GetScaledResourceImage("BITMAP", 324, 50, 50), a);
  EXPECT_NE(GetScaledResourceImage("BITMAP", 324, 60, 50), a);
  // Drawn from the kept copy or stretched from the original: the same picture.
  Surface kept(60, 60), direct(60, 60);
  kept.Clear(Color(0xFFFFFFFF));
  direct.Clear(Color(0xFFFFFFFF));
  {
    Graphics g(kept.Context());
    DrawResourceStretched(&g, "BITMAP", 324, Rect{5, 5, 50, 50});
    Graphics h(direct.Context());
    h.DrawImage(*GetResourceImage("BITMAP", 324), Rect{5, 5, 50, 50});
  }
  int differ = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      Color p = kept.GetPixel(x, y), q = direct.GetPixel(x, y);
      // A pixel counts as different when a channel is off by more than 8; under 60 of the 3600 may
      // be.
      if (std::abs(p.R() - q.R()) > 8 || std::abs(p.G() - q.G()) > 8 || std::abs(p.B() - q.B()) > 8) ++differ;
    }
  EXPECT_LT(differ, 60);
}

TEST(ScaledResourceImage, NoCopyForMissingArtworkOrSizesNotWorthKeeping) {
  EXPECT_FALSE(GetScaledResourceImage("BITMAP", 99999, 10, 10));
  EXPECT_FALSE(GetScaledResourceImage("BITMAP", 324, 0, 10));
  EXPECT_FALSE(GetScaledResourceImage("BITMAP", 324, -5, 10));
  // Zero, negative and 100000-sided sizes get no kept copy.
  EXPECT_FALSE(GetScaledResourceImage("BITMAP", 324, 100000, 100000));
  // Such sizes are still drawn, from the original.
  Surface s(40, 40);
  s.Clear(Color(0xFFFFFFFF));
  Graphics g(s.Context());
  // A 2^20-sided rectangle, too large to keep, still draws from the original; the missing id and
  // null graphics are checked only for returning.
  DrawResourceStretched(&g, "BITMAP", 324, Rect{0, 0, 1 << 20, 1 << 20});
  DrawResourceStretched(&g, "BITMAP", 99999, Rect{0, 0, 40, 40});
  DrawResourceStretched(nullptr, "BITMAP", 324, Rect{0, 0, 40, 40});
}
