// A frame drawn in parts: inside a part every pixel is what drawing the
// whole frame gives, whatever the part cuts (stretched pictures, rounded
// pictures, lines of wrapped text); a stretched picture shows the same
// pixels wherever it lands, under any clip and on any thread; the stretched
// pictures kept change no pixel of the whole frame and never show one that
// is gone; text shown line by line is what Pango shows for the whole
// layout.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <latch>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/KeptPictures.h"
#include "platform/gfx/StretchedPictures.h"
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
    // Too large to be stretched once at its size: stretched where it lands.
    g.DrawImage(*b, {-2000, 280, 2100, 2100});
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
  EXPECT_EQ(g.Kept()->KeptCount(), 1u) << "only the picture too large to be stretched once at its size";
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
      {"the edge of a picture too large to stretch once", {60, 283, 50, 9}},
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
      {"a picture too large to stretch once, elsewhere", false, {-2000, 10, 2100, 2100}, {-1990, 20, 2100, 2100}, {}},
      {"a picture too large to stretch once, moved", false, {-2000, 10, 2100, 2100}, {-2000, 10, 2100, 2100}, {3, 1}},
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

// Every set of kept pictures on a thread stretches a picture too large to
// be stretched once on the thread's scratch: canvases of three sizes drawn
// in turn, in parts, each pixel as drawing the picture plainly gives.
TEST(KeptPictures, CanvasesOfManySizesDrawnInTurnEachStretchOnAScratchOfTheirOwnSize) {
  std::unique_ptr<Image> picture = Mottled(30, 20, 4);
  ASSERT_TRUE(picture);
  const struct {
    int width, height;
    Rect dest, part;
  } canvases[] = {
      {300, 300, {20, 30, 2100, 2100}, {40, 40, 120, 30}},
      {120, 90, {-10, 5, 2150, 2070}, {0, 20, 110, 40}},
      {500, 200, {300, 10, 2190, 2180}, {310, 150, 100, 40}},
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
  // Too large to be stretched once at their size, each covering about a
  // million pixels of the surface.
  for (int size = 2100; size < 2110; ++size) {
    g.DrawImage(*picture, {-1000, -1000, size, size});
    EXPECT_LE(g.Kept()->KeptPixels(), KeptPictures::kMostPixels);
  }
  EXPECT_GT(g.Kept()->KeptCount(), 0u);
  EXPECT_LT(g.Kept()->KeptCount(), 10u);
  // The one drawn last is kept, whatever went to make room.
  const long long before = g.Kept()->KeptPixels();
  g.DrawImage(*picture, {-1000, -1000, 2109, 2109});
  EXPECT_EQ(g.Kept()->KeptPixels(), before);
}

namespace {

std::unique_ptr<Surface> CopyOf(const Surface& from) {
  auto copy = std::make_unique<Surface>(from.GetWidth(), from.GetHeight());
  cairo_t* cr = copy->Context();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, from.CairoSurface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_flush(copy->CairoSurface());
  return copy;
}

std::string FirstDifference(const Surface& a, const Surface& b) {
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

}  // namespace

// Wherever a stretched picture lands (any whole-pixel place, moved by a
// translation or not, under any clip, in a part of a frame, over any
// background) it shows the one copy stretched at its size, laid there.
TEST(StretchedPictures, APictureShowsTheSamePixelsWhereverItLands) {
  std::unique_ptr<Image> picture = Mottled(61, 23, 21);
  ASSERT_TRUE(picture);
  const struct {
    const char* what;
    int width, height;
    Rect src;
  } stretches[] = {
      {"stretched up", 157, 61, {0, 0, 61, 23}},
      {"shrunk to less than half", 17, 9, {0, 0, 61, 23}},
      {"a part of it stretched", 70, 50, {13, 2, 13, 19}},
      {"wider and lower", 200, 11, {0, 0, 61, 23}},
  };
  enum class Cut { None, Rectangle, Part, Round };
  unsigned seed = 5;
  auto random = [&](int below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(below));
  };
  for (const auto& s : stretches) {
    Surface copy(s.width, s.height);
    copy.Clear(Color(0));
    Graphics(copy.Context()).DrawImage(*picture, {0, 0, s.width, s.height}, s.src);
    cairo_surface_flush(copy.CairoSurface());
    for (int trial = 0; trial < 40; ++trial) {
      const Point moved{random(60) - 30, random(60) - 30};
      const Rect dest{random(260) - 80 - moved.x, random(200) - 40 - moved.y, s.width, s.height};
      const Rect cut{random(240) - 20, random(180) - 20, random(120) + 1, random(90) + 1};
      const Cut how = static_cast<Cut>(random(4));
      SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(dest.x + moved.x) + "," +
                   std::to_string(dest.y + moved.y) + " cut " + std::to_string(static_cast<int>(how)));
      Surface background(240, 180);
      // Opaque, translucent or clear, as a frame or a component's scratch.
      const unsigned alpha = trial % 3 == 0 ? 0xFF : trial % 3 == 1 ? static_cast<unsigned>(random(256)) : 0;
      background.Clear(Color(alpha << 24 | static_cast<unsigned>(random(1 << 24))));
      Graphics(background.Context())
          .FillRectangle(SolidBrush(Color(0x80000000u | static_cast<unsigned>(random(1 << 24)))),
                         {random(240), random(180), 90, 70});
      cairo_surface_flush(background.CairoSurface());
      auto clip = [&](cairo_t* cr) {
        if (how == Cut::Rectangle || how == Cut::Part) cairo_rectangle(cr, cut.x, cut.y, cut.width, cut.height);
        if (how == Cut::Round) cairo_arc(cr, cut.x, cut.y, cut.width, 0, 2 * 3.14159265358979);
        if (how != Cut::None) cairo_clip(cr);
      };
      // The copy laid there with Cairo's OVER.
      const std::unique_ptr<Surface> expected = CopyOf(background);
      cairo_t* cr = expected->Context();
      cairo_save(cr);
      clip(cr);
      cairo_set_source_surface(cr, copy.CairoSurface(), dest.x + moved.x, dest.y + moved.y);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_flush(expected->CairoSurface());
      const std::unique_ptr<Surface> drawn = CopyOf(background);
      {
        Graphics g(drawn->Context());
        if (how == Cut::Part) {
          g.BeginPart(cut);
        } else {
          clip(drawn->Context());
        }
        g.TranslateTransform(moved.x, moved.y);
        EXPECT_EQ(g.DrawImage(*picture, dest, s.src), Status::Ok);
        g.EndPart();
      }
      cairo_reset_clip(drawn->Context());
      cairo_surface_flush(drawn->CairoSurface());
      EXPECT_EQ(FirstDifference(*expected, *drawn), "");
    }
  }
}

// Drawing threads that need the same copy at the same time wait for one,
// then lay it down together, by hand and through Cairo (in the group of a
// rounded picture).
TEST(StretchedPictures, ThreadsAskingForOneCopyAtOnceMakeItOnce) {
  std::unique_ptr<Image> picture = Mottled(40, 40, 13);
  ASSERT_TRUE(picture);
  constexpr int kThreads = 8;
  const Rect dest{0, 0, 1100, 900};
  std::vector<std::unique_ptr<Surface>> plain, rounded;
  for (int i = 0; i < kThreads; ++i)
    for (auto* surfaces : {&plain, &rounded}) {
      surfaces->push_back(std::make_unique<Surface>(1100 + i, 900 + 2 * i));
      surfaces->back()->Clear(Color(0xFFFFFFFF));
    }
  const std::uint64_t madeBefore = StretchedPictures::Shared().MadeCount();
  std::latch start(kThreads), startRounded(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      const Rect at{dest.x + i, dest.y + 2 * i, dest.width, dest.height};
      Graphics g(plain[i]->Context());
      start.arrive_and_wait();
      g.DrawImage(*picture, at);
      Graphics r(rounded[i]->Context());
      startRounded.arrive_and_wait();
      for (int again = 0; again < 20; ++again) DrawImageRounded(r, *picture, at, 40);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(StretchedPictures::Shared().MadeCount() - madeBefore, 1u);
  for (auto* surfaces : {&plain, &rounded})
    for (int i = 1; i < kThreads; ++i) {
      std::string wrong;
      for (int y = 0; y < dest.height && wrong.empty(); y += 3)
        for (int x = 0; x < dest.width && wrong.empty(); ++x)
          if ((*surfaces)[i]->GetPixel(x + i, y + 2 * i) != (*surfaces)[0]->GetPixel(x, y))
            wrong = std::to_string(x) + "," + std::to_string(y);
      EXPECT_EQ(wrong, "") << i;
    }
}

TEST(StretchedPictures, TheStoreStaysWithinItsBoundLongestUnusedFirst) {
  StretchedPictures store;
  int made = 0;
  auto get = [&](int picture) {
    return store.Get({static_cast<std::uint64_t>(picture), {0, 0, 4, 4}, 1024, 1024}, [&] {
      ++made;
      return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    });
  };
  constexpr int kRoom = static_cast<int>(StretchedPictures::kMostPixels / (1024 * 1024));
  // A copy in use stays whole when it leaves the store.
  cairo_surface_t* first = get(0);
  ASSERT_TRUE(first);
  for (int picture = 1; picture < kRoom + 3; ++picture) {
    cairo_surface_destroy(get(picture));
    EXPECT_LE(store.KeptPixels(), StretchedPictures::kMostPixels);
  }
  EXPECT_EQ(store.KeptCount(), static_cast<size_t>(kRoom));
  EXPECT_EQ(cairo_image_surface_get_data(first)[4 * (1024 * 1024 - 1)], 0);
  cairo_surface_destroy(first);
  // Asked for again, a kept copy is not made again and the longest unused
  // goes first.
  made = 0;
  cairo_surface_destroy(get(3));
  EXPECT_EQ(made, 0);
  cairo_surface_destroy(get(kRoom + 3));
  EXPECT_EQ(made, 1);
  cairo_surface_destroy(get(3));
  EXPECT_EQ(made, 1);
  cairo_surface_destroy(get(4));
  EXPECT_EQ(made, 2) << "the longest unused is gone";
  // A copy that cannot be made is not kept; the next to ask makes it.
  EXPECT_EQ(store.Get({99, {0, 0, 4, 4}, 8, 8}, [] { return static_cast<cairo_surface_t*>(nullptr); }), nullptr);
  cairo_surface_t* again = store.Get({99, {0, 0, 4, 4}, 8, 8}, [] {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  });
  EXPECT_NE(again, nullptr);
  cairo_surface_destroy(again);
  // Nor is one whose making threw (memory ran out): the next to ask does
  // not wait for it for ever.
  EXPECT_THROW(store.Get({98, {0, 0, 4, 4}, 8, 8}, []() -> cairo_surface_t* { throw std::bad_alloc(); }),
               std::bad_alloc);
  cairo_surface_t* afterThrow = store.Get({98, {0, 0, 4, 4}, 8, 8}, [] {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  });
  EXPECT_NE(afterThrow, nullptr);
  cairo_surface_destroy(afterThrow);
}

// A picture too large for one copy is stretched as it lands, not made.
TEST(StretchedPictures, APictureTooLargeForOneCopyIsNotMade) {
  std::unique_ptr<Image> picture = Mottled(8, 8, 17);
  ASSERT_TRUE(picture);
  Surface surface(300, 200);
  Graphics g(surface.Context());
  const std::uint64_t before = StretchedPictures::Shared().MadeCount();
  g.DrawImage(*picture, {-1000, -1000, 2100, 2100});
  EXPECT_EQ(StretchedPictures::Shared().MadeCount(), before);
  g.DrawImage(*picture, {10, 10, 200, 100});
  EXPECT_EQ(StretchedPictures::Shared().MadeCount(), before + 1);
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
