// The contrast of text colours and the choice of readable ones.
#include <gtest/gtest.h>

#include "platform/gfx/Contrast.h"

namespace {

using pellora::gfx::Color;
using pellora::gfx::ContrastRatio;
using pellora::gfx::ReadableOn;

TEST(Contrast, ContrastRunsFromTheSameColourToBlackOnWhite) {
  struct Case {
    Color a, b;
    double ratio;
  } cases[] = {
      {Color(0xFF000000), Color(0xFFFFFFFF), 21.0},
      {Color(0xFFFFFFFF), Color(0xFF000000), 21.0},
      {Color(0xFF535353), Color(0xFF535353), 1.0},
      {Color(0xFF767676), Color(0xFFFFFFFF), 4.54},  // the greyest grey readable on white
      {Color(0xFF2F2F2F), Color(0xFF535353), 1.74},  // the Black look's dark labels on its grey
  };
  for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a.argb;
}

TEST(Contrast, AnUnreadableLabelBecomesBlackOrWhite) {
  const Color dark(0xFF2F2F2F), grey(0xFF535353), light(0xFFE3EFFF), blue(0xFF15428B);
  EXPECT_EQ(ReadableOn(dark, {grey}).argb, 0xFFFFFFFFu);
  EXPECT_EQ(ReadableOn(light, {light}).argb, 0xFF000000u);
  // Readable already: kept.
  EXPECT_EQ(ReadableOn(blue, {light}).argb, blue.argb);
  // On a gradient the colour readable on both ends.
  EXPECT_EQ(ReadableOn(grey, {Color(0xFFC8C8C8), Color(0xFF535353)}).argb, 0xFF000000u);
  EXPECT_EQ(ReadableOn(grey, {}).argb, grey.argb);
}

// Behind a label with no colour readable on the whole gradient, the ends
// too near it move away from it, as little as will do.
TEST(Contrast, ABackgroundTooNearItsLabelMovesAwayFromIt) {
  const Color black(0xFF000000), white(0xFFFFFFFF);
  for (Color background : {Color(0xFF484848), Color(0xFF505050), Color(0xFF7D7D7D), Color(0xFFA7A7A7)}) {
    for (Color label : {black, white}) {
      const Color behind = pellora::gfx::ReadableBehind(background, label);
      EXPECT_GE(ContrastRatio(label, behind), pellora::gfx::kReadableContrast) << std::hex << background.argb;
      if (ContrastRatio(label, background) >= pellora::gfx::kReadableContrast)
        EXPECT_EQ(behind.argb, background.argb);
    }
  }
  const Color lighter = pellora::gfx::ReadableBehind(Color(0xFF484848), black);
  EXPECT_GT(lighter.R(), 0x48);
  EXPECT_LT(ContrastRatio(black, pellora::gfx::ReadableBehind(Color(0xFF484848), black)), 6.0) << "not further than needed";
}

}  // namespace
