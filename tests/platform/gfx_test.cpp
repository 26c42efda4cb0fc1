// The drawing layer, drawn into memory surfaces and read back pixel by pixel.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/Surface.h"
#include "tests/platform/picture_support.h"

using namespace pellora::gfx;

namespace {

constexpr Color kWhite{0xFFFFFFFF};
constexpr Color kBlack{0xFF000000};
constexpr Color kRed{0xFFFF0000};

// The drawn box as inclusive edges, for readable expectations.
struct Ink {
  // The defaults put right below left, so a default Ink is Empty.
  int left = 0, top = 0, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  bool operator==(const Ink&) const = default;
};
// A gtest hook that prints an Ink as its corners in failure messages.
void PrintTo(const Ink& i, std::ostream* os) { *os << "(" << i.left << "," << i.top << ")-(" << i.right << "," << i.bottom << ")"; }

// The default area is a 2^20-pixel square, larger than any surface here. The width and height
// become inclusive edges: x 10 with width 30 gives left 10 and right 39, and a zero width gives
// right = left - 1, which is Empty.
Ink FindInk(const Surface& s, Color background, Rect area = {0, 0, 1 << 20, 1 << 20}) {
  Rect r = s.FindDrawnArea(background, area);
  return Ink{r.x, r.y, r.x + r.width - 1, r.y + r.height - 1};
}

class Drawing : public ::testing::Test {
 protected:
  // surface is declared before g, so it exists before g takes its context. Clearing to white makes
  // any other pixel count as ink.
  Drawing() : surface(200, 100), g(surface.Context()) { surface.Clear(kWhite); }
  Surface surface;
  Graphics g;
};

}  // namespace

TEST_F(Drawing, FilledRectangleCoversExactlyItsPixels) {
  g.FillRectangle(SolidBrush(kRed), {10, 20, 30, 40});
  // Width 30 and height 40 from (10,20) end at 39 and 59 inclusive: no pixel past either edge.
  EXPECT_EQ(FindInk(surface, kWhite), (Ink{10, 20, 39, 59}));
  EXPECT_EQ(surface.GetPixel(25, 40), kRed);
}

TEST_F(Drawing, OutlineReachesLeftPlusWidthAndLeavesTheInside) {
  // The outline reaches left + width, 10 + 29 = 39, so it spans 30 pixels, one more than the
  // width; likewise the bottom is at 34.
  g.DrawRectangle(Pen(kBlack), {10, 20, 29, 14});
  EXPECT_EQ(FindInk(surface, kWhite), (Ink{10, 20, 39, 34}));
  EXPECT_EQ(surface.GetPixel(10, 27), kBlack);
  EXPECT_EQ(surface.GetPixel(39, 27), kBlack);
  EXPECT_EQ(surface.GetPixel(25, 27), kWhite);
}

TEST_F(Drawing, DashedOutlineHasGaps) {
  Pen pen(kBlack);
  pen.SetDashStyle(DashStyle::Dash);
  g.DrawRectangle(pen, {10, 10, 100, 50});
  int inked = 0, gaps = 0;
  // Walks the top edge from 12 to 107, 96 pixels, keeping clear of the corners. At least 50 inked
  // and 15 blank pixels means dashes and gaps.
  for (int x = 12; x < 108; ++x) (surface.GetPixel(x, 10) == kWhite ? gaps : inked)++;
  EXPECT_GT(inked, 50);
  EXPECT_GT(gaps, 15);
}

TEST_F(Drawing, EvenWidthPenIsCentredOnTheEdge) {
  // A 2-wide pen on the edge at 10 covers pixels 9 and 10, and leaves 11 untouched.
  g.DrawRectangle(Pen(kBlack, 2), {10, 10, 100, 20});
  EXPECT_EQ(surface.GetPixel(9, 20), kBlack);
  EXPECT_EQ(surface.GetPixel(10, 20), kBlack);
  EXPECT_EQ(surface.GetPixel(11, 20), kWhite);
  EXPECT_EQ(surface.GetPixel(110, 20), kBlack);
}

TEST_F(Drawing, TranslationMovesDrawingAndResetBringsItBack) {
  g.TranslateTransform(50, 30);
  g.TranslateTransform(5, 0);
  // Translations add up: 50 + 5 and 30 + 0.
  EXPECT_EQ(g.GetTranslation(), (Point{55, 30}));
  g.FillRectangle(SolidBrush(kRed), {0, 0, 2, 2});
  g.ResetTransform();
  g.FillRectangle(SolidBrush(kBlack), {0, 0, 2, 2});
  EXPECT_EQ(surface.GetPixel(55, 30), kRed);
  EXPECT_EQ(surface.GetPixel(0, 0), kBlack);
}

TEST_F(Drawing, ShapesStayInsideTheirRectangles) {
  g.FillEllipse(SolidBrush(kRed), {10, 10, 40, 20});
  g.DrawRoundedRectangle(Pen(kBlack), {60, 10, 40, 40}, 8);
  g.FillRoundedRectangle(SolidBrush(kRed), {110, 10, 40, 40}, 8);
  // With y pointing down, 0 to 90 degrees runs from the right edge to the bottom. In the box
  // 160..189 that keeps the ink at or right of 174 and at or below 24.
  g.DrawArc(Pen(kBlack), {160, 10, 30, 30}, 0, 90);
  g.DrawLine(Pen(kBlack), {0, 90}, {199, 90});
  EXPECT_EQ(surface.GetPixel(30, 20), kRed);     // ellipse centre
  EXPECT_EQ(surface.GetPixel(11, 11), kWhite);   // outside the ellipse, in its box corner
  EXPECT_EQ(surface.GetPixel(111, 11), kWhite);  // rounded corner left open
  EXPECT_EQ(surface.GetPixel(130, 30), kRed);
  EXPECT_EQ(surface.GetPixel(100, 90), kBlack);
  // The arc from 0 to 90 degrees is the lower right quarter.
  Ink arc = FindInk(surface, kWhite, {155, 5, 45, 40});
  EXPECT_GE(arc.top, 24);
  EXPECT_GE(arc.left, 174);
}

TEST_F(Drawing, ImageIsStretchedIntoTheDestination) {
  auto picture = Image::FromMemory(TwoColourPicture("png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetWidth(), 4);
  EXPECT_EQ(picture->GetHeight(), 2);
  // A 4x2 picture stretched to 80x40 makes each source pixel 20x20. Row 30 is then source row 1, x
  // 25 source column 0 and x 95 column 3.
  EXPECT_EQ(g.DrawImage(*picture, {20, 10, 80, 40}), Status::Ok);
  EXPECT_EQ(FindInk(surface, kWhite), (Ink{20, 10, 99, 49}));
  EXPECT_EQ(surface.GetPixel(25, 30), kRed);
  EXPECT_EQ(surface.GetPixel(95, 30), Color(0xFF0000FF));
}

TEST(Images, EveryAcceptedFormatDecodes) {
  // JPEG is lossy, so the colour is checked against thresholds, not exact values.
  for (const char* type : {"png", "jpeg", "bmp"}) {
    SCOPED_TRACE(type);
    Status status = Status::GenericError;
    auto picture = Image::FromMemory(TwoColourPicture(type), &status);
    ASSERT_TRUE(picture);
    EXPECT_EQ(status, Status::Ok);
    EXPECT_EQ(picture->GetWidth(), 4);
    Color left = picture->GetPixel(0, 0);
    EXPECT_GT(left.R(), 200);
    EXPECT_LT(left.B(), 60);
  }
  auto gif = Image::FromMemory(kGif1x1);
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->GetWidth(), 1);
}

TEST(Images, OutsideBytesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    Status expected;
  };
  // In a PNG, bytes 16..19 hold the big-endian width from the IHDR chunk.
  std::vector<unsigned char> png = TwoColourPicture("png");
  std::vector<unsigned char> huge = png;
  // 0x00010000 is 65536.
  huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // width 65536
  std::vector<unsigned char> wide = png;
  // 0x00002001 is 8193, while the height stays 2.
  wide[16] = 0, wide[17] = 0, wide[18] = 0x20, wide[19] = 0x01;  // 8193 x 2: one side too long
  std::vector<unsigned char> lying = png;
  // Only the low byte of the width changes, so the header claims 9 while the image data still
  // holds 4-pixel rows. Only the refusal is checked, not its status.
  lying[19] = 9;  // the header says 9 wide, the data says otherwise
  // 40 bytes keep the 8-byte signature and the 25-byte IHDR chunk, cutting 7 bytes into the next
  // chunk.
  std::vector<unsigned char> truncated(png.begin(), png.begin() + 40);
  const Case cases[] = {
      {"empty", {}, Status::UnknownImageFormat},
      {"tiff", {'I', 'I', '*', 0, 8, 0, 0, 0, 0, 0, 0, 0}, Status::UnknownImageFormat},
      {"svg", {'<', 's', 'v', 'g', ' ', '/', '>'}, Status::UnknownImageFormat},
      {"huge", huge, Status::ImageTooLarge},
      {"one side too long", wide, Status::ImageTooLarge},
      {"truncated", truncated, Status::GenericError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // status starts as Ok, so each expected failure status must have been written by FromMemory.
    Status status = Status::Ok;
    EXPECT_FALSE(Image::FromMemory(c.bytes, &status));
    EXPECT_EQ(status, c.expected);
  }
  EXPECT_FALSE(Image::FromMemory(lying));
}

TEST(Images, ColourKeyMakesThatColourTransparent) {
  Surface s(2, 1);
  // The magenta left pixel is the key, and the red right pixel must survive keying.
  s.Clear(Color(0xFFFF00FF));
  Graphics g(s.Context());
  g.FillRectangle(SolidBrush(kRed), {1, 0, 1, 1});
  auto picture = Image::FromMemory(SaveWithPixbuf(s, "png"));
  ASSERT_TRUE(picture);
  auto keyed = picture->WithColorKey(Color(0xFFFF00FF));
  ASSERT_TRUE(keyed);
  EXPECT_EQ(keyed->GetPixel(0, 0).A(), 0);
  EXPECT_EQ(keyed->GetPixel(1, 0), kRed);
}

// Text ----------------------------------------------------------------------

class Text : public Drawing {
 protected:
  // The surface is cleared first, so the returned box covers this text alone.
  Ink DrawIn(const std::wstring& text, Rect rect, StringAlignment h, StringAlignment v, bool wrap = true,
             bool ellipsis = false) {
    surface.Clear(kWhite);
    StringFormat format;
    format.SetAlignment(h);
    format.SetLineAlignment(v);
    format.SetWrap(wrap);
    if (ellipsis) format.SetTrimming(StringTrimming::EllipsisCharacter);
    EXPECT_EQ(g.DrawString(text, font, SolidBrush(kBlack), rect, format), Status::Ok);
    return FindInk(surface, kWhite);
  }
  Font font{L"Arial", 16};
};

TEST_F(Text, AlignmentPlacesTheTextOnBothAxes) {
  const Rect box{20, 10, 160, 80};
  Ink nearNear = DrawIn(L"Go", box, StringAlignment::Near, StringAlignment::Near);
  Ink centre = DrawIn(L"Go", box, StringAlignment::Center, StringAlignment::Center);
  Ink farFar = DrawIn(L"Go", box, StringAlignment::Far, StringAlignment::Far);
  ASSERT_FALSE(nearNear.Empty());
  EXPECT_LT(nearNear.left, 26);
  EXPECT_LT(nearNear.top, 20);
  // The box is 20..179 by 10..89, so its centre is (100, 50).
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 100, 3);
  EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 50, 4);
  EXPECT_GT(farFar.right, 172);
  EXPECT_GT(farFar.bottom, 78);
  for (const Ink& ink : {nearNear, centre, farFar}) {
    EXPECT_GE(ink.left, box.x);
    EXPECT_LE(ink.right, box.x + box.width - 1);
  }
}

TEST_F(Text, LongTextWrapsOrKeepsOneLineAndIsClipped) {
  const std::wstring text = L"several words that cannot fit on one line here";
  const Rect box{20, 10, 100, 80};
  Ink wrapped = DrawIn(text, box, StringAlignment::Near, StringAlignment::Near, true);
  Ink single = DrawIn(text, box, StringAlignment::Near, StringAlignment::Near, false);
  Ink ellipsized = DrawIn(text, box, StringAlignment::Near, StringAlignment::Near, false, true);
  EXPECT_GT(wrapped.bottom - wrapped.top, 30);
  EXPECT_LT(single.bottom - single.top, 20);
  EXPECT_LT(ellipsized.bottom - ellipsized.top, 20);
  // Nothing outside the box, however long the line.
  EXPECT_LE(single.right, 119);
  EXPECT_GE(single.left, 20);
  EXPECT_LT(ellipsized.right, 119);
}

TEST_F(Text, ArialIsAMetricFaceAndKoreanHasGlyphs) {
  PangoLayout* layout = pango_cairo_create_layout(surface.Context());
  pango_layout_set_font_description(layout, font.Description());
  std::string text = pellora::codepage::WideToUtf8(L"Abc 한글 버튼");
  pango_layout_set_text(layout, text.c_str(), -1);
  EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
  GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
  PangoLayoutRun* run = runs ? static_cast<PangoLayoutRun*>(runs->data) : nullptr;
  ASSERT_TRUE(run);
  PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
  EXPECT_STREQ(pango_font_description_get_family(used), "Liberation Sans");
  pango_font_description_free(used);
  // The Korean words come from a CJK face.
  bool cjk = false;
  for (GSList* r = pango_layout_get_line_readonly(layout, 0)->runs; r; r = r->next) {
    PangoFontDescription* d = pango_font_describe(static_cast<PangoLayoutRun*>(r->data)->item->analysis.font);
    // The face that draws any run counts as CJK if its family name contains "CJK".
    cjk = cjk || std::string(pango_font_description_get_family(d)).find("CJK") != std::string::npos;
    pango_font_description_free(d);
  }
  EXPECT_TRUE(cjk);
  g_object_unref(layout);
}

TEST_F(Text, MeasureGrowsWithTheText) {
  StringFormat format;
  int w1 = 0, w2 = 0, h = 0;
  g.MeasureString(L"ab", font, -1, format, &w1, &h);
  g.MeasureString(L"abab", font, -1, format, &w2, &h);
  EXPECT_GT(w2, w1);
  // The height is at least the font's size of 16.
  EXPECT_GE(h, 16);
}

TEST(ResourceImages, MissingResourceDrawsNothing) {
  Surface s(10, 10);
  s.Clear(kWhite);
  Graphics g(s.Context());
  // No resource has id 99999, so lookup yields null and the draw below leaves the surface white.
  EXPECT_EQ(GetResourceImage("PNG", 99999), nullptr);
  DrawPngStretched(&g, "PNG", 99999, {0, 0, 10, 10});
  EXPECT_TRUE(FindInk(s, kWhite).Empty());
}

TEST_F(Drawing, RectanglesFarBeyondTheSurfaceStillDrawTheirVisiblePart) {
  // The fill ends at x -2e9 + 2.1e9 = 1e8. Its bottom, 50 + 2e9, still fits in an int. The visible
  // part is rows 50 and below.
  g.FillRectangle(SolidBrush(kRed), {-2000000000, 50, 2100000000, 2000000000});
  EXPECT_EQ(surface.GetPixel(150, 80), kRed);
  EXPECT_EQ(surface.GetPixel(150, 40), kWhite);
  // Two billion pixels wide, the picture's second column (red) lies here;
  // a quarter of the width further right its third (blue).
  auto picture = Image::FromMemory(TwoColourPicture("png"));
  ASSERT_TRUE(picture);
  surface.Clear(kWhite);
  // Each source column is 5e8 pixels wide. x 10 lies 500000010 into the picture, which is column
  // 1.
  g.DrawImage(*picture, {-500000000, 0, 2000000000, 100});
  EXPECT_EQ(surface.GetPixel(10, 10), kRed);
  surface.Clear(kWhite);
  // Here x 10 lies 1500000010 in, which is column 3, the same column that shows blue at x 95 in
  // the smaller stretch.
  g.DrawImage(*picture, {-1500000000, 0, 2000000000, 100});
  EXPECT_EQ(surface.GetPixel(10, 10), Color(0xFF0000FF));
}
