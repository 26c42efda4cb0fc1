// A frame drawn in parts: inside a part every pixel is what drawing the
// whole frame gives, whatever the part cuts (stretched pictures, rounded
// pictures, lines of wrapped text); the stretched pictures a graphics keeps
// change no pixel of the whole frame and never show one that is gone; text
// shown line by line is what Pango shows for the whole layout.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/KeptPictures.h"
#include "platform/gfx/Surface.h"
#include "tests/platform/picture_support.h"

using namespace pellora::gfx;

namespace {

constexpr Color kKey{0xFFFF00FF};
constexpr Color kOutside{0xFF00FF00};

// A picture of many colours, its key-coloured pixels transparent: a stretch
// that samples it otherwise shows.
std::unique_ptr<Image> Mottled(int width, int height, unsigned seed) {
  Surface s(width, height);
  Graphics g(s.Context());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      const Color c = (seed >> 28) == 0 ? kKey : Color(0xFF000000u | ((seed >> 8) & 0xFFFFFFu));
      g.FillRectangle(SolidBrush(c), {x, y, 1, 1});
    }
  std::unique_ptr<Image> picture = Image::FromMemory(SaveWithPixbuf(s, "png"));
  return picture ? picture->WithColorKey(kKey) : nullptr;
}

StringFormat Format(StringAlignment across, StringAlignment down, bool wrap) {
  StringFormat f;
  f.SetAlignment(across);
  f.SetLineAlignment(down);
  f.SetWrap(wrap);
  return f;
}

// Everything a component draws with, some of it moved by a translation as
// components draw.
struct Scene {
  std::unique_ptr<Image> a = Mottled(61, 23, 7);
  std::unique_ptr<Image> b = Mottled(40, 40, 11);
  Font font{L"Arial", 12};

  void Draw(Graphics& g) const {
    g.FillRectangle(SolidBrush(Color(0xFFEEEEEE)), {0, 0, 300, 300});
    g.DrawImage(*a, {13, 7, 157, 61});
    g.DrawImage(*a, {180, 10, 17, 9});
    g.DrawImage(*b, {200, 30, 70, 50}, {13, 0, 13, 40});
    DrawImageRounded(g, *b, {40, 90, 120, 70}, 18);
    g.TranslateTransform(7, 3);
    g.DrawImage(*b, {170, 95, 93, 77});
    g.DrawString(L"Caption 1234 wraps over several lines of its box", font, SolidBrush(Color(0xFF203040)),
                 {20, 170, 60, 90}, Format(StringAlignment::Center, StringAlignment::Center, true));
    g.DrawString(L"\uAC00\uB098\uB2E4 \uB77C\uB9C8\uBC14 \uC0AC\uC544\uC790 right", font,
                 SolidBrush(Color(0xFF802020)), {100, 180, 70, 80},
                 Format(StringAlignment::Far, StringAlignment::Near, true));
    g.ResetTransform();
    Pen dashed(Color(0xFF0000C0), 3);
    dashed.SetDashStyle(DashStyle::Dash);
    g.DrawEllipse(dashed, {190, 190, 80, 60});
    g.FillRoundedRectangle(SolidBrush(Color(0x80C08000)), {180, 260, 100, 30}, 9);
    g.DrawLine(Pen(Color(0xFF9DBFFB)), {282, 0}, {282, 17});
  }
};

struct Frame {
  explicit Frame(Color fill) : surface(300, 300) { surface.Clear(fill); }
  Surface surface;
  Color At(int x, int y) const { return surface.GetPixel(x, y); }
};

// The first pixel inside part where a and b differ, or outside part where b
// is not kOutside; "" when none.
std::string FirstWrongPixel(const Frame& whole, const Frame& drawn, const Rect& part) {
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) {
      const bool inside = x >= part.x && y >= part.y && x < part.x + part.width && y < part.y + part.height;
      if (drawn.At(x, y) != (inside ? whole.At(x, y) : kOutside))
        return std::to_string(x) + "," + std::to_string(y) + (inside ? " inside" : " outside");
    }
  return "";
}

class FrameParts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.a && scene.b);
    cairo_surface_flush(direct.surface.CairoSurface());
    Graphics g(direct.surface.Context());
    scene.Draw(g);
  }
  Scene scene;
  Frame direct{Color(0xFFFFFFFF)};  // drawn whole, keeping nothing
};

}  // namespace

TEST_F(FrameParts, KeptPicturesChangeNoPixelOfTheWholeFrame) {
  Frame kept{Color(0xFFFFFFFF)};
  Graphics g(kept.surface.Context());
  g.KeepStretchedPictures();
  for (int frame = 0; frame < 2; ++frame) {  // made, then laid down
    SCOPED_TRACE(frame);
    kept.surface.Clear(Color(0xFFFFFFFF));
    scene.Draw(g);
    EXPECT_EQ(FirstWrongPixel(direct, kept, {0, 0, 300, 300}), "");
  }
  EXPECT_EQ(g.Kept()->KeptCount(), 4u) << "the rounded picture is stretched in a group of its own";
}

TEST_F(FrameParts, InsideAPartEachPixelIsWhatTheWholeFrameGives) {
  const struct {
    const char* what;
    Rect part;
  } cases[] = {
      {"a corner of a picture stretched up", {30, 20, 40, 30}},
      {"a picture shrunk to less than half", {185, 12, 6, 4}},
      {"a picture cut from another", {230, 40, 9, 70}},
      {"a strip across a rounded picture and the text", {0, 100, 300, 3}},
      {"a column through the wrapped lines", {50, 170, 20, 200}},
      {"two lines of the text", {25, 190, 100, 14}},
      {"the translated picture and a dashed ellipse", {240, 150, 50, 60}},
      {"the end of a line", {280, 10, 5, 12}},
      {"beyond the surface", {-10, -10, 30, 30}},
      {"everything", {0, 0, 300, 300}},
  };
  Frame again{Color(0xFFFFFFFF)};
  Graphics drawnBefore(again.surface.Context());
  drawnBefore.KeepStretchedPictures();
  scene.Draw(drawnBefore);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // On a graphics that has kept nothing yet, and on one that drew the
    // whole frame before.
    Frame fresh{kOutside};
    Graphics g(fresh.surface.Context());
    g.BeginPart(c.part);
    scene.Draw(g);
    g.EndPart();
    EXPECT_EQ(FirstWrongPixel(direct, fresh, Intersect(c.part, {0, 0, 300, 300})), "");
    Graphics(again.surface.Context()).FillRectangle(SolidBrush(kOutside), c.part);
    drawnBefore.BeginPart(c.part);
    scene.Draw(drawnBefore);
    drawnBefore.EndPart();
    EXPECT_EQ(FirstWrongPixel(direct, again, {0, 0, 300, 300}), "");
  }
}

// Each time the last drawing is the same as on a graphics that keeps
// nothing: a kept copy never stands in for another picture, size or place.
TEST(KeptPictures, AKeptCopyIsNeverShownForAnotherPictureSizeOrPlace) {
  const struct {
    const char* what;
    bool newPicture;
    Rect first, then;
    Point moved;  // a translation before the second drawing
  } cases[] = {
      {"a new picture of the same size at the same place", true, {10, 10, 90, 50}, {10, 10, 90, 50}, {}},
      {"the same picture larger", false, {10, 10, 90, 50}, {10, 10, 130, 70}, {}},
      {"the same picture elsewhere", false, {10, 10, 90, 50}, {40, 60, 90, 50}, {}},
      {"the same rectangle moved by a translation", false, {10, 10, 90, 50}, {10, 10, 90, 50}, {25, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Surface kept(200, 150), plain(200, 150);
    Graphics g(kept.Context());
    g.KeepStretchedPictures();
    std::unique_ptr<Image> picture = Mottled(30, 20, 3);
    ASSERT_TRUE(picture);
    g.DrawImage(*picture, c.first);
    if (c.newPicture) {
      picture.reset();
      picture = Mottled(30, 20, 5);
    }
    kept.Clear(Color(0xFFFFFFFF));
    plain.Clear(Color(0xFFFFFFFF));
    Graphics p(plain.Context());
    for (Graphics* each : {&g, &p}) {
      each->TranslateTransform(c.moved.x, c.moved.y);
      each->DrawImage(*picture, c.then);
      each->ResetTransform();
    }
    std::string wrong;
    for (int y = 0; y < 150 && wrong.empty(); ++y)
      for (int x = 0; x < 200 && wrong.empty(); ++x)
        if (kept.GetPixel(x, y) != plain.GetPixel(x, y)) wrong = std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(wrong, "");
  }
}

// Every set of kept pictures on a thread stretches on the thread's scratch:
// canvases of three sizes drawn in turn, in parts, each pixel as drawing
// the picture plainly gives.
TEST(KeptPictures, CanvasesOfManySizesDrawnInTurnEachStretchOnAScratchOfTheirOwnSize) {
  std::unique_ptr<Image> picture = Mottled(30, 20, 4);
  ASSERT_TRUE(picture);
  const struct {
    int width, height;
    Rect dest, part;
  } canvases[] = {
      {300, 300, {20, 30, 170, 90}, {40, 40, 120, 30}},
      {120, 90, {-10, 5, 150, 70}, {0, 20, 110, 40}},
      {500, 200, {300, 10, 190, 180}, {310, 150, 100, 40}},
  };
  std::vector<std::unique_ptr<Surface>> surfaces;
  std::vector<std::unique_ptr<Graphics>> graphics;
  for (const auto& c : canvases) {
    surfaces.push_back(std::make_unique<Surface>(c.width, c.height));
    graphics.push_back(std::make_unique<Graphics>(surfaces.back()->Context()));
    graphics.back()->KeepStretchedPictures();
  }
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < std::size(canvases); ++i) {
      const auto& c = canvases[i];
      SCOPED_TRACE(std::to_string(round) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
      Surface plain(c.width, c.height);
      surfaces[i]->Clear(Color(0xFFFFFFFF));
      // A new place each round: the picture is stretched again.
      graphics[i]->TranslateTransform(round, 0);
      plain.Clear(Color(0xFFFFFFFF));
      {
        Graphics p(plain.Context());
        p.TranslateTransform(round, 0);
        p.DrawImage(*picture, c.dest);
      }
      graphics[i]->BeginPart(c.part);
      graphics[i]->DrawImage(*picture, c.dest);
      graphics[i]->EndPart();
      graphics[i]->ResetTransform();
      std::string wrong;
      for (int y = c.part.y; y < c.part.y + c.part.height && wrong.empty(); ++y)
        for (int x = c.part.x; x < c.part.x + c.part.width && wrong.empty(); ++x)
          if (surfaces[i]->GetPixel(x, y) != plain.GetPixel(x, y)) wrong = std::to_string(x) + "," + std::to_string(y);
      EXPECT_EQ(wrong, "");
    }
}

TEST(KeptPictures, TheCopiesStayWithinTheirBound) {
  Surface surface(2050, 2050);
  Graphics g(surface.Context());
  g.KeepStretchedPictures();
  std::unique_ptr<Image> picture = Mottled(8, 8, 9);
  ASSERT_TRUE(picture);
  // One larger than a copy may be is drawn but not kept.
  g.DrawImage(*picture, {0, 0, 2050, 2050});
  EXPECT_EQ(g.Kept()->KeptCount(), 0u);
  for (int size = 1000; size < 1010; ++size) {
    g.DrawImage(*picture, {0, 0, size, size});
    EXPECT_LE(g.Kept()->KeptPixels(), KeptPictures::kMostPixels);
  }
  EXPECT_GT(g.Kept()->KeptCount(), 0u);
  EXPECT_LT(g.Kept()->KeptCount(), 10u);
  // The one drawn last is kept, whatever went to make room.
  const long long before = g.Kept()->KeptPixels();
  g.DrawImage(*picture, {0, 0, 1009, 1009});
  EXPECT_EQ(g.Kept()->KeptPixels(), before);
}

// Text is shown line by line, each line from where Pango's whole layout
// puts it: the pixels are those pango_cairo_show_layout gives.
TEST(TextLines, ShowTheLayoutAsPangoShowsItWhole) {
  const Font font(L"Arial", 13);
  const char* texts[] = {"Caption 1234 wraps over several lines of its box",
                         "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4 Korean \xEB\x9D\xBC\xEB\xA7\x88 mixed in",
                         "one\ntwo lines\n\nthree", "Supercalifragilisticexpialidocious"};
  for (const char* text : texts) {
    for (StringAlignment across : {StringAlignment::Near, StringAlignment::Center, StringAlignment::Far}) {
      for (int width : {37, 60, 93}) {
        SCOPED_TRACE(std::string(text) + " " + std::to_string(static_cast<int>(across)) + " " +
                     std::to_string(width));
        Surface ours(140, 160), pango(140, 160);
        ours.Clear(Color(0xFFFFFFFF));
        pango.Clear(Color(0xFFFFFFFF));
        Graphics g(ours.Context());
        const std::wstring wide = pellora::codepage::Utf8ToWide(text);
        EXPECT_EQ(g.DrawString(wide, font, SolidBrush(Color(0xFF000000)), {11, 7, width, 150},
                               Format(across, StringAlignment::Near, true)),
                  Status::Ok);
        // The layout as the drawing layer makes it, shown whole.
        cairo_t* cr = pango.Context();
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font.Description());
        pango_layout_set_text(layout, text, -1);
        pango_layout_set_alignment(layout, across == StringAlignment::Center ? PANGO_ALIGN_CENTER
                                           : across == StringAlignment::Far  ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        cairo_save(cr);
        cairo_rectangle(cr, 11, 7, width, 150);
        cairo_clip(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_move_to(cr, 11, 7 - logical.y);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
        std::string wrong;
        for (int y = 0; y < 160 && wrong.empty(); ++y)
          for (int x = 0; x < 140 && wrong.empty(); ++x)
            if (ours.GetPixel(x, y) != pango.GetPixel(x, y)) wrong = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(wrong, "");
      }
    }
  }
}
