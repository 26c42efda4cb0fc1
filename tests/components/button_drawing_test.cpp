// How buttons look on the canvas: stock faces, images, captions, zoom and
// the screen origin of the canvas that paints them.
#include <gtest/gtest.h>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

// Red is registered as picture 5 and green as picture 6 in the fixture.
constexpr Color kRed{0xFFFF0000};
constexpr Color kGreen{0xFF00FF00};

// The stock face counts as bluish when blue is at least 21 above red and the pixel is fully
// opaque.
bool Bluish(Color c) { return c.B() > c.R() + 20 && c.A() == 255; }
// Grey means red and blue lie within 7 of each other, with red between 151 and 249.
bool Greyish(Color c) { return std::abs(c.R() - c.B()) < 8 && c.R() > 150 && c.R() < 250; }

struct Buttons : DrawingTest {
  Buttons() : DrawingTest(400, 300) {
    images.images[5] = SolidPng(8, 8, kRed);
    images.images[6] = SolidPng(8, 8, kGreen);
  }
};

}  // namespace

// The drawn box is inclusive: 20 + 150 - 1 = 169 across and 30 + 35 - 1 = 64 down; pixel 95,47 is
// near the middle of the face.
TEST_F(Buttons, WithoutImageTheStockFaceFillsTheButtonWithTransparentCorners) {
  CUIButton b(20, 30, 150, 35);
  b.Text = L"";
  b.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(canvas.Drawn(), (TestCanvas::Box{20, 30, 169, 64, false}));
  EXPECT_TRUE(Bluish(canvas.surface.GetPixel(95, 47)));
  EXPECT_EQ(canvas.surface.GetPixel(20, 30), kWhite);  // the magenta corner is see-through
}

// A hidden button still draws, but grey; an ImageSeq of 0 is treated like no picture, so the blue
// stock face shows.
TEST_F(Buttons, InvisibleButtonShowsTheGreyFaceAndImageSeqZeroCountsAsNone) {
  CUIButton hidden(20, 30, 150, 35);
  hidden.Visible = 0;
  hidden.Text = L"";
  hidden.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(Greyish(canvas.surface.GetPixel(95, 47)));
  CUIButton zero(20, 100, 150, 35);
  zero.ImageSeq = 0;
  zero.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(Bluish(canvas.surface.GetPixel(30, 117)));
}

TEST_F(Buttons, CaptionIsCentredAndKeepsItsSizeAtEveryZoom) {
  int heights[3] = {};
  int i = 0;
  // A fresh canvas for each zoom keeps one zoom's caption from counting toward the next.
  for (int zoom : {50, 100, 200}) {
    TestCanvas c(400, 300);
    CUIButton b(10, 10, 150, 60);
    b.SetFontColor(RGB(0, 0, 0));
    b.Text = L"HH";
    DrawContext context{zoom, {0, 0}};
    b.Draw(&c.graphics, &context);
    // Dark pixels are the caption's.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (c.surface.GetPixel(x, y).R() < 90) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << zoom;
    // The expected centre follows the integer zoom of position and size: at zoom 200, cx = 20 +
    // 300 / 2 = 170 and cy = 20 + 120 / 2 = 80.
    const double cx = zoom * 10 / 100 + zoom * 150 / 100 / 2.0, cy = zoom * 10 / 100 + zoom * 60 / 100 / 2.0;
    EXPECT_NEAR((left + right) / 2.0, cx, 2.5) << zoom;
    EXPECT_NEAR((top + bottom) / 2.0, cy, 2.5) << zoom;
    // Equal heights at zoom 50, 100 and 200 show that the caption's font is not scaled with the
    // button.
    heights[i++] = bottom - top;
  }
  EXPECT_EQ(heights[0], heights[1]);
  EXPECT_EQ(heights[1], heights[2]);
}

TEST_F(Buttons, AtZoom150TheButtonCoversTheTruncatedRectangle) {
  CUIButton b(1, 1, 31, 31);
  b.SetImageNumber(5, kTestApp);
  b.Text = L"";
  DrawContext at150{150, {0, 0}};
  b.Draw(&canvas.graphics, &at150);
  EXPECT_EQ(canvas.Drawn(), (TestCanvas::Box{1, 1, 46, 46, false}));  // 1 + trunc(1.5 * 31) - 1
  // Picture 5 is stretched over the whole zoomed rectangle, so its middle is red.
  EXPECT_EQ(canvas.surface.GetPixel(20, 20), kRed);
}

TEST_F(Buttons, ImageIsStretchedIntoTheZoomedRectangleAtTheCanvasOrigin) {
  CUIButton b(10, 10, 30, 20);
  b.SetImageNumber(5, kTestApp);
  b.Text = L"";
  DrawContext context{200, {100, 50}};
  b.Draw(&canvas.graphics, &context);
  // At zoom 200 the button starts at 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70, and ends at 120 + 60
  // - 1 = 179 and 70 + 40 - 1 = 109.
  EXPECT_EQ(canvas.Drawn(), (TestCanvas::Box{120, 70, 179, 109, false}));
  // The world transform is back where it was.
  EXPECT_EQ(canvas.graphics.GetTranslation(), (pellora::gfx::Point{0, 0}));
}

// Even with check "1" and green picture 6 as its second image, the toggle shows red picture 5.
TEST_F(Buttons, ToggleButtonShowsItsOffImageWhateverItsCheck) {
  CUIToggleButton t(0, 0, 40, 40);
  t.SetImageNumber(5, kTestApp);
  t.secondImageSeq = 6;
  t.check = L"1";
  t.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(canvas.surface.GetPixel(20, 20), kRed);
}

TEST_F(Buttons, ImageButtonShowsItsIdOtherButtonsTheirText) {
  // dark counts pixels with red below 90 in the 160 by 60 area around the button.
  auto dark = [](const TestCanvas& c) {
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 160; ++x) n += c.surface.GetPixel(x, y).R() < 90;
    return n;
  };
  for (bool imageButton : {true, false}) {
    TestCanvas c(200, 100);
    std::unique_ptr<CUIComponent> b;
    if (imageButton)
      b = std::make_unique<CUIImageButton>(0, 0, 150, 50);
    else
      b = std::make_unique<CUIButton>(0, 0, 150, 50);
    b->SetFontColor(0);
    b->ID = L"WWW";
    b->Text = L"";
    b->Draw(&c.graphics, &at100);
    // The text is empty and the ID is "WWW", so only the image button, which draws its ID, leaves
    // dark pixels.
    EXPECT_EQ(dark(c) > 0, imageButton);
  }
}

// With loaded false the source has no picture to give; ImageSeq still keeps 5, yet the stock face
// is drawn.
TEST_F(Buttons, ASeqWithoutPictureDrawsTheStockFace) {
  images.loaded = false;
  CUIButton b(0, 0, 100, 40);
  b.SetImageNumber(5, kTestApp);
  EXPECT_EQ(b.ImageSeq, 5);
  b.Text = L"";
  b.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(Bluish(canvas.surface.GetPixel(50, 20)));
}

TEST_F(Buttons, WithoutCanvasNothingIsDrawn) {
  CUIButton b(0, 0, 100, 40);
  b.Draw(&canvas.graphics, nullptr);
  EXPECT_TRUE(canvas.Drawn().empty);
  b.DrawDefaultBitmap(&canvas.graphics, nullptr, 364);
  EXPECT_TRUE(canvas.Drawn().empty);
}

// Each button kind must come from the factory with its own type, a 30 by 30 minimum, button
// members with disableImageSeq -1, and the blue stock face.
TEST_F(Buttons, EveryButtonKindDrawsTheSameFace) {
  for (int kind : {UI_BUTTON, UI_TOGGLEBUTTON, UI_IMAGEBUTTON, UI_GALLERYBUTTON, UI_CAMERABUTTON, UI_QRCODEBUTTON,
                   UI_CONTACTBUTTON, UI_LOCKBUTTON, UI_HOMEBUTTON, UI_BADGEBUTTON, UI_SMSBUTTON, UI_CALLBUTTON,
                   UI_MAILBUTTON, UI_WIFIBUTTON, UI_BLUETOOTHBUTTON}) {
    SCOPED_TRACE(kind);
    TestCanvas c(200, 100);
    std::unique_ptr<CUIComponent> b(CreateComponent(kind, 0, 0, 480, 800));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->type, kind);
    EXPECT_EQ(b->minWidth, 30);
    EXPECT_EQ(b->minHeight, 30);
    ASSERT_NE(GetButtonMembers(b.get()), nullptr);
    EXPECT_EQ(GetButtonMembers(b.get())->disableImageSeq, -1);
    b->Draw(&c.graphics, &at100);
    EXPECT_TRUE(Bluish(c.surface.GetPixel(5, 17)));
  }
}
