// How labels look on the canvas: box and outline by BackgroundMode and
// visibility, the image instead of the box, the text aligned as set.
#include <gtest/gtest.h>

#include "components/UILabels.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

// The default font colour of a label, checked at the end of DefaultsAndKinds against
// fontColorArgb, the ARGB form of FontColor 0x808080.
constexpr Color kGrey{0xFF808080};
constexpr Color kBlack{0xFF000000};
constexpr Color kRed{0xFFFF0000};

// The screen is cleared to 0xFF336699 so a pixel that a label leaves unfilled still reads as that
// colour; image seq 5 is a 4 x 4 red picture for the badge label test.
struct Labels : DrawingTest {
  Labels() : DrawingTest(300, 200) {
    canvas.surface.Clear(Color(0xFF336699));  // a screen background that shows what is left unfilled
    images.images[5] = SolidPng(4, 4, kRed);
  }
};

}  // namespace

// BackgroundMode 1 fills white whatever BackgroundColor holds; mode 0 fills with BackgroundColor,
// so RGB(0, 200, 0) reads back as ARGB 0xFF00C800, and the black outline then shows on the left
// edge at x 10.
TEST_F(Labels, NewLabelIsAnOpaqueWhiteBoxUntilOpaqueModeTakesItsColour) {
  CUILabel label(10, 10, 75, 30);
  label.Text = L"";
  EXPECT_EQ(label.BackgroundMode, 1);
  label.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(40, 25), kWhite);
  label.BackgroundMode = 0;
  label.BackgroundColor = RGB(0, 200, 0);
  label.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(40, 25), Color(0xFF00C800));
  EXPECT_EQ(At(10, 25), kBlack);  // the outline
}

// Both labels are 30 x 15: the plain one's outline bottom lies on row 24 (y + 14), with row 25
// still the screen colour, while the twinkle label's outline bottom lies on row 25 (y + 15).
TEST_F(Labels, OutlineEndsOneRowHigherForThePlainLabel) {
  CUILabel plain(10, 10, 30, 15);
  CUITwinkleLabel twinkle(100, 10, 30, 15);
  plain.Text = twinkle.Text = L"";
  plain.Draw(&canvas.graphics, &at100);
  twinkle.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(39, 24), kBlack);  // (x + 29, y + 14)
  EXPECT_EQ(At(25, 24), kBlack);
  EXPECT_EQ(At(25, 25), Color(0xFF336699));
  EXPECT_EQ(At(115, 25), kBlack);  // the twinkle label reaches y + 15
  EXPECT_EQ(At(129, 25), kBlack);
}

// Along the top edge from x 12 to 157 (146 pixels), a dashed outline leaves more than 60 black and
// more than 20 white pixels, the white being the fill between dashes; once visible, every one of
// them must be black.
TEST_F(Labels, InvisibleLabelHasADashedOutline) {
  CUILabel label(10, 10, 150, 40);
  label.Visible = 0;
  label.Text = L"";
  label.Draw(&canvas.graphics, &at100);
  int black = 0, white = 0;
  for (int x = 12; x < 158; ++x) (At(x, 10) == kBlack ? black : white)++;
  EXPECT_GT(black, 60);
  EXPECT_GT(white, 20);
  label.Visible = 1;
  label.Draw(&canvas.graphics, &at100);
  for (int x = 12; x < 158; ++x) ASSERT_EQ(At(x, 10), kBlack) << x;
}

// At zoom 50 with origin (20, 20), x 10 maps to 20 + trunc(0.5 * 10) = 25, and the 100 x 50 label
// becomes 50 x 25, so its last pixel is (25 + 49, 25 + 24) = (74, 49).
TEST_F(Labels, WithAnImageNeitherBoxNorOutlineIsDrawn) {
  CUIBadgeLabel label(10, 10, 100, 50);
  label.SetImageNumber(5, kTestApp);
  label.Text = L"";
  DrawContext at50{50, {20, 20}};
  label.Draw(&canvas.graphics, &at50);
  EXPECT_EQ(At(25, 25), kRed);  // origin + trunc(0.5 * 10)
  EXPECT_EQ(At(74, 49), kRed);  // the last pixel of the 50 x 25 rectangle
  EXPECT_EQ(At(75, 49), Color(0xFF336699));
  EXPECT_EQ(At(74, 50), Color(0xFF336699));
}

TEST_F(Labels, TextFollowsTheAlignment) {
  struct Case {
    int h, v;
    int expectLeft, expectRight, expectTop, expectBottom;  // bounds the ink must lie in
  };
  // h and v are 0, 1 or 2 for left/top, centre and right/bottom; the trace value c.h * 10 + c.v
  // names each case as 0, 22 or 11.
  const Case cases[] = {
      {0, 0, 10, 100, 10, 40},
      {2, 2, 190, 290, 160, 190},
      {1, 1, 100, 200, 70, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h * 10 + c.v);
    // Each case draws on a new white canvas so that the ink of the previous case does not count.
    TestCanvas fresh(300, 200);
    CUILabel label(10, 10, 280, 180);
    label.SetFontColor(RGB(0, 0, 0));
    label.HorizontalTextAlign = c.h;
    label.VerticalTextAlign = c.v;
    label.Text = L"Text";
    label.Draw(&fresh.graphics, &at100);
    // The ink inside the outline.
    auto ink = fresh.Drawn({12, 12, 276, 176});
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.left, c.expectLeft);
    EXPECT_LE(ink.right, c.expectRight);
    EXPECT_GE(ink.top, c.expectTop);
    EXPECT_LE(ink.bottom, c.expectBottom);
  }
}

// These settings must not alter a single pixel: the two canvases are compared as encoded PNG
// bytes.
TEST_F(Labels, SettingsOfThePhoneChangeNothingOnTheCanvas) {
  TestCanvas plain(200, 100), set(200, 100);
  CUILabel a(10, 10, 150, 40), b(10, 10, 150, 40);
  a.Text = b.Text = L"Some text that is long";
  b.shadow = 1;
  b.MultiLine = L"1";
  b.marquee = L"1";
  b.ellipsize = L"1";
  b.ScrollBar = 1;
  a.Draw(&plain.graphics, &at100);
  b.Draw(&set.graphics, &at100);
  EXPECT_EQ(plain.surface.EncodePng(), set.surface.EncodePng());
}

TEST_F(Labels, DefaultsAndKinds) {
  CUILabel l(0, 0, 75, 30);
  EXPECT_EQ(l.type, UI_LABEL);
  EXPECT_EQ(l.minWidth, 30);
  EXPECT_EQ(l.minHeight, 15);
  EXPECT_EQ(l.shadowWidth, 3);
  EXPECT_EQ(l.shadowColor, 0xC0C0C0u);
  EXPECT_EQ(l.GetMultiLine(), L"0");
  EXPECT_EQ(l.GetEllipsize(), L"0");
  EXPECT_EQ(l.GetMarquee(), L"0");
  EXPECT_EQ(CUITwinkleLabel(0, 0, 1, 1).interval, 1000);
  EXPECT_EQ(CUIAutoScaleLabel(0, 0, 1, 1).type, UI_AUTOSCALELABEL);
  CUIBadgeLabel badge(0, 0, 1, 1);
  EXPECT_EQ(badge.type, UI_BADGELABEL);
  EXPECT_EQ(badge.GetBadge(), L"");
  // GetLabelMembers must give the badge's own UILabelMembers base, not a copy.
  EXPECT_EQ(GetLabelMembers(&badge), static_cast<UILabelMembers*>(&badge));
  EXPECT_EQ(l.FontColor, 0x808080u);
  EXPECT_EQ(l.fontColorArgb, kGrey);
}

// Coordinates near INT_MAX, doubled by zoom 200, must still draw and return; the second label
// starts at (-5, -5) with the largest size, so it must cover (150, 100).
TEST_F(Labels, ExtremeGeometryFromAStoredScreenDrawsWithoutOverflow) {
  CUILabel far(2147483647, -2147483647, 2147483647, 2147483647);
  far.positionLock = 1;
  far.boardBound = 1;
  far.type = UI_LIST;
  DrawContext at200{200, {30, 30}};
  far.Draw(&canvas.graphics, &at200);
  CUILabel huge(-5, -5, 2147483647, 2147483647);
  huge.Draw(&canvas.graphics, &at200);
  EXPECT_EQ(At(150, 100), kWhite);  // the huge one covers the canvas
}
