// The shared drawing functions over the program's own artwork, drawn into
// memory surfaces.
#include <gtest/gtest.h>

#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/Surface.h"

using namespace pellora::gfx;

namespace {

constexpr Color kRed{0xFFFF0000};
constexpr Color kMagentaKey{0xFFFF00FF};

// Clearing to kRed lets FindDrawnArea(kRed) bound every changed pixel, so a zero width means
// nothing was drawn.
struct Canvas {
  explicit Canvas(int w = 200, int h = 60) : surface(w, h), graphics(surface.Context()) { surface.Clear(kRed); }
  bool Untouched() { return surface.FindDrawnArea(kRed).width == 0; }
  Surface surface;
  Graphics graphics;
};

TEST(ResourceDrawing, StripFrameOfTheHistoryIconsKeysWhite) {
  const Image* strip = GetResourceImage("BITMAP", kHistoryStripBitmap);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetWidth(), 160);
  Canvas c;
  // Frame 4 is the screen's page; its corner shows the background.
  DrawBitmapStripFrame(&c.graphics, 8, 4, 30, 10);
  EXPECT_EQ(c.surface.GetPixel(40, 20), strip->GetPixel(80 + 10, 10));
  EXPECT_EQ(c.surface.GetPixel(30, 10), kRed);
  const Rect drawn = c.surface.FindDrawnArea(kRed);
  // The drawn area lies within x 30 to 50, the frame's 20 columns, and is more than 8 wide.
  EXPECT_GE(drawn.x, 30);
  EXPECT_LE(drawn.x + drawn.width, 50);
  EXPECT_GT(drawn.width, 8);
}

// The same strip is the trees' node images: each 20-pixel frame keeps its
// background transparent whichever key its reader uses (the trees' red, the
// history's white), and the pictures hold neither key colour.
TEST(ResourceDrawing, TheNodeImagesAreTransparentAroundUnderBothKeys) {
  const Image* strip = GetResourceImage("BITMAP", kHistoryStripBitmap);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetHeight(), 20);
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    // Shifting by 24 leaves the alpha byte; alpha 0 at each frame's corner means the strip holds
    // transparency itself rather than a key colour.
    EXPECT_EQ(strip->GetPixel(frame * 20, 0).argb >> 24, 0u) << "corner";
    int opaque = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = frame * 20; x < frame * 20 + 20; ++x) {
        const uint32_t argb = strip->GetPixel(x, y).argb;
        // Only fully opaque pixels could equal the opaque key colours, so only they are checked.
        if (argb >> 24 != 0xFF) continue;
        ++opaque;
        EXPECT_NE(argb, 0xFFFF0000u) << x << "," << y;
        EXPECT_NE(argb, 0xFFFFFFFFu) << x << "," << y;
      }
    EXPECT_GT(opaque, 40) << "every frame shows a picture";
  }
  // A version deployed or not must look different.
  int differing = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) differing += strip->GetPixel(40 + x, y).argb != strip->GetPixel(140 + x, y).argb;
  EXPECT_GT(differing, 20);
}

TEST(ResourceDrawing, TransparentBitmapKeysMagenta) {
  const Image* face = GetResourceImage("BITMAP", 364);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->GetPixel(0, 0), kMagentaKey);
  Canvas c;
  DrawTransparentBitmap(&c.graphics, 364, 5, 5);
  // The bitmap's corner is the magenta key, so the canvas keeps its red there, while other pixels
  // are copied as they are.
  EXPECT_EQ(c.surface.GetPixel(5, 5), kRed);
  EXPECT_EQ(c.surface.GetPixel(5 + 40, 5 + 12), face->GetPixel(40, 12));
}

TEST(ResourceDrawing, PngFrameCutsTheStrip) {
  const Image* strip = GetResourceImage("BITMAP", 310);
  ASSERT_NE(strip, nullptr);
  Canvas c;
  // Frame 16 (new app) at twice its size: its centre pixel comes from the
  // centre of that frame.
  DrawPngFrame(&c.graphics, "BITMAP", 310, 16, 19, Rect{0, 0, 64, 64});
  // Frames are 32 wide, so frame 16 starts at strip x 512; at double size canvas (24,20) maps to
  // frame pixel (12,10).
  EXPECT_EQ(c.surface.GetPixel(24, 20), strip->GetPixel(16 * 32 + 12, 10));
  DrawPng(&c.graphics, "PNG", 386, 100, 10);
  EXPECT_EQ(c.surface.GetPixel(104, 14), GetResourceImage("PNG", 386)->GetPixel(4, 4));
}

TEST(ResourceDrawing, StretchedBitmapFillsItsRectangle) {
  Canvas c;
  DrawStretchedBitmap(&c.graphics, 346, 10, 0, 150, 20, 2, 20);
  // Drawn from x 10 to 150 and y 0 to 20, the filled area is 140 by 20.
  EXPECT_EQ(c.surface.FindDrawnArea(kRed), (Rect{10, 0, 140, 20}));
  EXPECT_EQ(c.surface.GetPixel(80, 10), GetResourceImage("BITMAP", 346)->GetPixel(0, 10));
}

TEST(ResourceDrawing, MissingOrWrongResourcesDrawNothing) {
  Canvas c;
  DrawPng(&c.graphics, "PNG", 99999, 0, 0);
  DrawPng(&c.graphics, "NOPE", 386, 0, 0);
  DrawPngFrame(&c.graphics, "PNG", 99999, 0, 2, Rect{0, 0, 10, 10});
  // Frame 19 of 19 lies past the last frame, and the next call asks for no frames at all.
  DrawPngFrame(&c.graphics, "BITMAP", 310, 19, 19, Rect{0, 0, 10, 10});
  DrawPngFrame(&c.graphics, "BITMAP", 310, 0, 0, Rect{0, 0, 10, 10});
  DrawTransparentBitmap(&c.graphics, -1, 0, 0);
  DrawStretchedBitmap(&c.graphics, 99999, 0, 0, 10, 10, 2, 2);
  DrawBitmapStripFrame(&c.graphics, 8, 8, 0, 0);
  DrawBitmapStripFrame(&c.graphics, 0, 0, 0, 0);
  DrawBitmapStripFrame(&c.graphics, 8, -1, 0, 0);
  // A null graphics draws nothing as well; the red canvas shows whether any call drew.
  DrawPng(nullptr, "PNG", 386, 0, 0);
  EXPECT_TRUE(c.Untouched());
}

TEST(ResourceDrawing, MenuLineAndGradient) {
  Canvas c;
  DrawVerticalGradient(&c.graphics, 10, 10, 50, 35);
  // The gradient's last two numbers are right and bottom edges: (10,10) to (50,35) gives a 40 by
  // 25 area.
  EXPECT_EQ(c.surface.FindDrawnArea(kRed), (Rect{10, 10, 40, 25}));
  auto near = [](Color a, Color b) {
    return std::abs(a.R() - b.R()) <= 2 && std::abs(a.G() - b.G()) <= 2 && std::abs(a.B() - b.B()) <= 4;
  };
  EXPECT_TRUE(near(c.surface.GetPixel(20, 10), kMenuGradientTop));
  EXPECT_TRUE(near(c.surface.GetPixel(20, 34), kMenuGradientBottom));
  DrawMenuLine(&c.graphics, 100, 5, 100, 30);
  EXPECT_EQ(c.surface.GetPixel(100, 15), kMenuBandLineColor);
  // The line from (100,5) to (100,30) is one pixel wide: column 101 stays red.
  EXPECT_EQ(c.surface.GetPixel(101, 15), kRed);
}

}  // namespace
