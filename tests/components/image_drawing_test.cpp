// How images, text boxes and web pages look on the canvas: the white box
// with the ID until a picture is loaded, rounded corners cut from the
// picture, the scale image's foreground over its background, the framed
// input field.
#include <gtest/gtest.h>

#include "components/UIImages.h"
#include "tests/components/dash_support.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

constexpr Color kBlack{0xFF000000};
constexpr Color kRed{0xFFFF0000};
constexpr Color kBlue{0xFF0000FF};
constexpr Color kScreen{0xFF336699};
constexpr Color kFrame{0xFF7F9DD1};

struct Images : DrawingTest {
  Images() : DrawingTest(300, 300) {
    canvas.surface.Clear(kScreen);
    images.images[5] = SolidPng(4, 4, kRed);
    images.images[6] = SolidPng(4, 2, kBlue);
  }
  // Ink of the caption: pixels that are neither of the given colours.
  bool HasInk(pellora::gfx::Rect area, Color a, Color b) const {
    for (int y = area.y; y < area.y + area.height; ++y)
      for (int x = area.x; x < area.x + area.width; ++x)
        if (At(x, y) != a && At(x, y) != b) return true;
    return false;
  }
};

}  // namespace

TEST_F(Images, ImageShowsAWhiteBoxWithItsIdUntilAPictureHidesBoth) {
  CUIImage image(10, 10, 100, 60);
  image.ID = L"Image1";
  image.SetFontColor(RGB(0, 0, 0));
  image.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(12, 12), kWhite);
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(109, 69), kBlack);  // the outline (zw - 1, zh - 1) ends on the last pixel
  EXPECT_EQ(At(110, 40), kScreen);
  EXPECT_TRUE(HasInk({30, 30, 60, 20}, kWhite, kBlack));
  image.SetImageNumber(5, kTestApp);
  image.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(109, 69), kRed);
  EXPECT_FALSE(HasInk({10, 10, 100, 60}, kRed, kRed));
  // A seq whose picture is not loaded draws as one without an image.
  image.image.reset();
  image.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(12, 12), kWhite);
}

TEST_F(Images, RoundedCornersCutThePictureAndTheIdStaysOverIt) {
  CUIRoundedImage rounded(0, 0, 100, 100);
  rounded.ID = L"Rounded";
  rounded.SetFontColor(RGB(0, 0, 0));
  rounded.SetImageNumber(5, kTestApp);
  rounded.roundRadius = L"20";
  DrawContext at200{200, {10, 10}};
  rounded.Draw(&canvas.graphics, &at200);
  EXPECT_EQ(At(10 + 2, 10 + 2), kScreen);  // the corner, radius 40 at zoom 200
  EXPECT_EQ(At(209 - 2, 209 - 2), kScreen);
  EXPECT_EQ(At(10 + 40, 10 + 1), kRed);    // the top edge between the corners
  EXPECT_EQ(At(10 + 14, 10 + 14), kRed);   // inside the arc
  EXPECT_TRUE(HasInk({10, 80, 200, 60}, kRed, kScreen));
  // Radius 0, or a text that is no number, leaves square corners.
  for (const wchar_t* radius : {L"0", L"abc", L""}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(radius)));
    canvas.surface.Clear(kScreen);
    rounded.roundRadius = radius;
    rounded.Draw(&canvas.graphics, &at200);
    EXPECT_EQ(At(10, 10), kRed);
  }
  rounded.roundRadius = L"99999999999999999999";
  EXPECT_EQ(rounded.GetRoundRadiusPixels(), 1 << 20);
  rounded.Draw(&canvas.graphics, &at200);  // bounded: an oval, no overflow
  EXPECT_EQ(At(110, 110), kRed);
}

TEST_F(Images, RoundedImageWithoutPictureIsASquareWhiteBox) {
  CUIRoundedImage rounded(10, 10, 50, 50);
  rounded.Draw(&canvas.graphics, &at100);
  // The outline (zw - 1, zh): its right edge on the last pixel, its bottom
  // one row below the box. The corners are square.
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(59, 30), kBlack);
  EXPECT_EQ(At(60, 30), kScreen);
  EXPECT_EQ(At(30, 60), kBlack);
  EXPECT_EQ(At(30, 30), kWhite);
}

TEST_F(Images, ScaleImageFillByBackgroundModeAndItsForegroundFitsOverTheBackground) {
  CUIScaleImage scale(0, 0, 100, 100);
  scale.BackgroundMode = 0;
  scale.BackgroundColor = 0x0000FF;  // red in COLORREF order
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 50), kRed);
  scale.BackgroundMode = 1;
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 50), kWhite);

  scale.SetImageNumber(5, kTestApp);  // background
  scale.SetHighlightedImageSeq(6);  // foreground, 4 x 2: fits as 100 x 50
  scale.ID = L"";
  canvas.surface.Clear(kScreen);
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 10), kRed);
  EXPECT_EQ(At(50, 50), kBlue);
  EXPECT_EQ(At(1, 26), kBlue);
  EXPECT_EQ(At(50, 90), kRed);
  // A foreground seq the list lacks draws nothing over the background.
  scale.SetHighlightedImageSeq(77);
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(50, 50), kRed);
}

TEST_F(Images, ForegroundAppearsOnceTheImageListIsLoaded) {
  images.loaded = false;
  CUIScaleImage scale(0, 0, 40, 20);
  scale.secondImageSeq = 6;
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(20, 10), kWhite);
  images.loaded = true;
  scale.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(20, 10), kBlue);
}

TEST_F(Images, TextBoxIsAFilledFieldInATwoPixelFrame) {
  CUITextBox box(0, 0, 100, 20);
  box.BackgroundColor = RGB(255, 255, 0);
  box.BackgroundMode = 1;  // filled all the same
  box.Text = L"";
  DrawContext offset{100, {10, 10}};
  box.Draw(&canvas.graphics, &offset);
  EXPECT_EQ(At(10 + 50, 10 + 10), Color(0xFFFFFF00));
  EXPECT_EQ(At(10 + 1, 10 + 1), Color(0xFFFFFF00));  // the fill starts at (1, 1) ...
  EXPECT_EQ(At(10 + 98, 10 + 18), Color(0xFFFFFF00));  // ... and is 98 x 18
  EXPECT_EQ(At(10 + 0, 10 + 10), kFrame);
  EXPECT_EQ(At(10 + 50, 10 + 20), kFrame);
  EXPECT_EQ(At(10 + 50, 10 - 1), kFrame);  // a 2-pixel pen centred on the edge
  // Invisible: the frame is dashed.
  box.Visible = 0;
  canvas.surface.Clear(kScreen);
  box.Draw(&canvas.graphics, &offset);
  EXPECT_TRUE(IsDashedRow(canvas.surface, kFrame, 10, 12, 108));
}

TEST_F(Images, TextBoxShowsItsTextEvenForAPassword) {
  TestCanvas plain(200, 60), secret(200, 60);
  CUITextBox a(0, 0, 150, 35), b(0, 0, 150, 35);
  a.Text = b.Text = L"hunter2";
  b.password = 1;
  b.hint = L"type here";
  a.Draw(&plain.graphics, &at100);
  b.Draw(&secret.graphics, &at100);
  EXPECT_EQ(plain.surface.EncodePng(), secret.surface.EncodePng());
}

TEST_F(Images, WebPageIsAWhiteBoxWithAFullOutline) {
  CUIWebPage page(10, 10, 50, 40);
  page.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(30, 30), kWhite);
  EXPECT_EQ(At(60, 30), kBlack);  // outline over (zx, zy, zw, zh)
  EXPECT_EQ(At(30, 50), kBlack);
}

TEST_F(Images, DefaultsOfTheClasses) {
  CUIImage image(0, 0, 1, 1);
  EXPECT_EQ(image.type, UI_IMAGE);
  EXPECT_EQ(image.minWidth, 30);
  EXPECT_EQ(image.ImageZoomEnable, 0);
  CUIRoundedImage rounded(0, 0, 1, 1);
  EXPECT_EQ(rounded.GetRoundRadius(), L"15");
  EXPECT_EQ(rounded.type, UI_ROUNDEDIMAGE);
  CUIScaleImage scale(0, 0, 1, 1);
  EXPECT_EQ(scale.type, UI_SCALEIMAGE);
  EXPECT_EQ(scale.scaleValue, 0);
  CUITextBox box(0, 0, 1, 1);
  EXPECT_EQ(box.type, UI_TEXTBOX);
  EXPECT_EQ(box.minWidth, 100);
  EXPECT_EQ(box.minHeight, 20);
  EXPECT_EQ(box.InputMode, 0);
  EXPECT_EQ(box.autoText, 0);
  CUIWebPage page(0, 0, 1, 1);
  EXPECT_EQ(page.type, UI_WEBPAGE);
  EXPECT_EQ(page.minWidth, 30);
  EXPECT_EQ(page.minHeight, 15);
}
