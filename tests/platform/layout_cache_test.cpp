// The text layouts a thread keeps between frames: a screen with more
// captions than were ever kept before draws its next frame without shaping
// them again, and a full cache lets go of the layouts unused longest only.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/LayoutCache.h"
#include "platform/gfx/SharedShapes.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"
#include "platform/gfx/Surface.h"
#include "tests/platform/caption_layout.h"

using pellora::gfx::FindLayout;
using pellora::gfx::KeptLayout;
using pellora::gfx::kMostKeptLayouts;

namespace {

// Each thread keeps its own layouts: every test starts with none and its
// layouts go with its thread.
template <typename Body>
void OnFreshThread(Body body) {
  std::thread thread([&] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(surface);
    body(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  });
  thread.join();
}

// Looks the caption up as a frame does; true when it had to be made.
bool Made(cairo_t* cr, const std::string& caption, PangoLayout** keep = nullptr) {
  bool made = false;
  const KeptLayout found = FindLayout(cr, caption, [&] {
    made = true;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, caption.c_str(), -1);
    return layout;
  });
  if (keep)
    *keep = found.layout;
  else
    g_object_unref(found.layout);
  return made;
}

std::string Caption(size_t n) { return "Label" + std::to_string(n); }

}  // namespace

TEST(LayoutCache, EveryCaptionOfAScreenOfSixteenThousandIsKeptAtTwoZooms) {
  OnFreshThread([](cairo_t* cr) {
    constexpr size_t kCaptions = 16000;
    for (int round = 0; round < 2; ++round) {
      size_t made = 0;
      for (double zoom : {1.0, 1.5}) {
        cairo_identity_matrix(cr);
        cairo_scale(cr, zoom, zoom);
        for (size_t i = 0; i < kCaptions; ++i) made += Made(cr, Caption(i)) ? 1 : 0;
      }
      EXPECT_EQ(made, round == 0 ? 2 * kCaptions : 0) << "frame " << round;
    }
  });
}

TEST(LayoutCache, AFullCacheDropsTheLayoutUnusedLongestAndOnlyThat) {
  OnFreshThread([](cairo_t* cr) {
    PangoLayout* second = nullptr;
    for (size_t i = 0; i < kMostKeptLayouts; ++i) ASSERT_TRUE(Made(cr, Caption(i), i == 1 ? &second : nullptr));
    EXPECT_FALSE(Made(cr, Caption(0))) << "full, not emptied";
    // One more: Label1 was used longest ago, Label0 just now.
    EXPECT_TRUE(Made(cr, "More"));
    EXPECT_EQ(G_OBJECT(second)->ref_count, 1u) << "the dropped layout is let go of";
    g_object_unref(second);
    for (size_t i : {size_t{0}, size_t{2}, kMostKeptLayouts / 2, kMostKeptLayouts - 1})
      EXPECT_FALSE(Made(cr, Caption(i))) << Caption(i);
    EXPECT_FALSE(Made(cr, "More"));
    EXPECT_TRUE(Made(cr, Caption(1)));
  });
}

// A thread that only helps draw first frames keeps a few layouts, the ones
// used last, and lets go of what it kept before: screen after screen, the
// helpers' layouts do not pile up.
TEST(LayoutCache, AHelperThreadKeepsOnlyTheFewUsedLast) {
  using pellora::gfx::KeepFewLayoutsOnThisThread;
  using pellora::gfx::kFewKeptLayouts;
  OnFreshThread([](cairo_t* cr) {
    PangoLayout* early = nullptr;
    for (size_t i = 0; i < 2 * kFewKeptLayouts; ++i) ASSERT_TRUE(Made(cr, Caption(i), i == 0 ? &early : nullptr));
    KeepFewLayoutsOnThisThread();
    EXPECT_EQ(G_OBJECT(early)->ref_count, 1u) << "what was kept past the few is let go of";
    g_object_unref(early);
    EXPECT_FALSE(Made(cr, Caption(2 * kFewKeptLayouts - 1))) << "the last used stays kept";
    for (size_t i = 0; i < 4 * kFewKeptLayouts; ++i) Made(cr, "More" + std::to_string(i));
    size_t kept = 0;
    for (size_t i = 0; i < 4 * kFewKeptLayouts; ++i) kept += Made(cr, "More" + std::to_string(i)) ? 0 : 1;
    EXPECT_EQ(kept, 0u) << "more captions than the few, looked up again in turn, are each shaped again";
    for (size_t i = 0; i < kFewKeptLayouts; ++i) Made(cr, "Last" + std::to_string(i));
    for (size_t i = 0; i < kFewKeptLayouts; ++i) EXPECT_FALSE(Made(cr, "Last" + std::to_string(i))) << i;
  });
}

namespace {

// The caption drawn wrapped in boxes of each width in turn on one thread
// (each box's layout may come from the one before), and the last box's
// pixels and measure.
struct Drawn {
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
};
Drawn DrawInBoxes(const std::wstring& text, pellora::gfx::StringAlignment alignment, const std::vector<int>& widths) {
  Drawn drawn;
  std::thread thread([&] {
    pellora::gfx::Surface surface(260, 90);
    pellora::gfx::Graphics graphics(surface.Context());
    const pellora::gfx::Font font(L"Arial", 12);
    const pellora::gfx::SolidBrush brush(pellora::gfx::Color(255, 20, 30, 40));
    pellora::gfx::StringFormat format;
    format.SetAlignment(alignment);
    for (int width : widths) {
      surface.Clear(pellora::gfx::Color(255, 255, 255, 255));
      graphics.DrawString(text, font, brush, pellora::gfx::Rect{7, 5, width, 80}, format);
      graphics.MeasureString(text, font, width, format, &drawn.width, &drawn.height);
    }
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 260; ++x) drawn.pixels.push_back(surface.GetPixel(x, y).argb);
  });
  thread.join();
  return drawn;
}

}  // namespace

// A caption kept wrapped at one width and drawn at another (a group being
// sized by a handle, narrower and wider step by step, then back) looks and
// measures as one laid out at that width afresh, whatever its alignment.
TEST(LayoutCache, ACaptionWrappedAtAnotherWidthIsWhatLayingItOutAfreshGives) {
  const std::wstring texts[] = {L"Caption 2999 \uD55C\uAE00 r12", L"OK", L"Wide caption text here",
                                L"AVAVAV Tyre WAVE office", L"Supercalifragilistic word", L"Two\nparagraphs here"};
  const pellora::gfx::StringAlignment alignments[] = {pellora::gfx::StringAlignment::Near,
                                                      pellora::gfx::StringAlignment::Center,
                                                      pellora::gfx::StringAlignment::Far};
  // Steps of a handle: out by 7, in by 7, a jump, and back the same way.
  std::vector<int> steps;
  for (int w = 60; w <= 130; w += 7) steps.push_back(w);
  for (int w = 127; w >= 20; w -= 7) steps.push_back(w);
  for (int w : {200, 33, 34, 35, 90, 91}) steps.push_back(w);
  for (const std::wstring& text : texts)
    for (const pellora::gfx::StringAlignment alignment : alignments)
      for (size_t last = 1; last < steps.size(); ++last) {
        SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(alignment) << ", width "
                                        << steps[last - 1] << " then " << steps[last]);
        const std::vector<int> inTurn(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        pellora::gfx::ForgetSharedShapes();
        const Drawn stepped = DrawInBoxes(text, alignment, inTurn);
        pellora::gfx::ForgetSharedShapes();
        const Drawn fresh = DrawInBoxes(text, alignment, {steps[last]});
        EXPECT_EQ(stepped.width, fresh.width);
        EXPECT_EQ(stepped.height, fresh.height);
        ASSERT_TRUE(stepped.pixels == fresh.pixels);
      }
}

namespace {

// The caption laid out and shown by Pango itself, as the canvas asks for
// it: its top line at the box's top, wrapped at the box's width (or one
// line per paragraph placed by its own width), clipped to the box; when
// cut, ended by an ellipsis at the box's width (and, wrapped, at its last
// line that fits).
void ShowByPango(pellora::gfx::Surface& surface, const std::string& utf8, const pellora::gfx::Font& font,
                 PangoAlignment alignment, const pellora::gfx::Rect& box, bool wrap, bool cut) {
  cairo_t* cr = surface.Context();
  PangoLayout* layout = NewCaptionLayout(cr, utf8, font.Description(), alignment);
  if (wrap || cut) {
    pango_layout_set_width(layout, box.width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  if (cut) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout, wrap ? box.height * PANGO_SCALE : -1);
  }
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  double x = box.x;
  if (!wrap && !cut) {
    if (alignment == PANGO_ALIGN_CENTER) x += (box.width - logical.width) / 2.0;
    if (alignment == PANGO_ALIGN_RIGHT) x += box.width - logical.width;
    x -= logical.x;
  }
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 20 / 255.0, 30 / 255.0, 40 / 255.0, 1);
  cairo_move_to(cr, std::round(x), std::round(box.y - logical.y));
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

std::vector<std::uint32_t> PixelsOf(const pellora::gfx::Surface& surface, int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(surface.GetPixel(x, y).argb);
  return pixels;
}

}  // namespace

// Captions shaped once and drawn from their glyphs, on this thread or any
// other, land pixel for pixel where Pango's own drawing of the same layout
// puts them: scripts with fallback fonts (raised on the line), spaces,
// words longer than the box, paragraphs, at widths that wrap them or not,
// whole or cut by an ellipsis.
TEST(LayoutCache, AShapedCaptionDrawsAsPangoDrawsItsLayout) {
  const std::wstring texts[] = {L"Caption 2999 \uD55C\uAE00 r12",
                                L"\uD55C\uAE00 \uD14C\uC2A4\uD2B8 \uBC84\uD2BC",
                                L"Mixed\uD55C\uAE00Latin \uAE00\uC790 end",
                                L"  spaced   out  words  ",
                                L"Supercalifragilisticexpialidocious",
                                L"Two\nparagraphs here\n\nand one more",
                                L"x",
                                L"AVAVAV Tyre WAVE office"};
  const std::pair<pellora::gfx::StringAlignment, PangoAlignment> alignments[] = {
      {pellora::gfx::StringAlignment::Near, PANGO_ALIGN_LEFT},
      {pellora::gfx::StringAlignment::Center, PANGO_ALIGN_CENTER},
      {pellora::gfx::StringAlignment::Far, PANGO_ALIGN_RIGHT}};
  constexpr int kWide = 260, kHigh = 120;
  const pellora::gfx::SolidBrush brush(pellora::gfx::Color(255, 20, 30, 40));
  struct Form {
    bool wrap, cut;
  } forms[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const std::wstring& text : texts)
    for (int size : {12, 21})
      for (const auto& [alignment, pango] : alignments)
        for (const auto [wrap, cut] : forms)
          for (int width : {9, 31, 67, 240}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", alignment " << static_cast<int>(alignment)
                                            << ", width " << width << (wrap ? ", wrapped" : ", unwrapped")
                                            << (cut ? ", cut" : ""));
            const pellora::gfx::Font font(L"Arial", static_cast<float>(size));
            // Cut where it is wrapped: two lines of the smaller size.
            const pellora::gfx::Rect box{7, 5, width, cut && wrap ? 30 : 110};
            pellora::gfx::StringFormat format;
            format.SetAlignment(alignment);
            format.SetWrap(wrap);
            if (cut) format.SetTrimming(pellora::gfx::StringTrimming::EllipsisCharacter);
            pellora::gfx::Surface expected(kWide, kHigh);
            expected.Clear(pellora::gfx::Color(255, 255, 255, 255));
            ShowByPango(expected, pellora::codepage::WideToUtf8(text), font, pango, box, wrap, cut);
            pellora::gfx::ForgetSharedShapes();
            // Shaped on one thread, drawn afresh there and from what it kept
            // on another.
            for (int round = 0; round < 2; ++round) {
              std::vector<std::uint32_t> drawn;
              std::thread thread([&] {
                pellora::gfx::Surface surface(kWide, kHigh);
                surface.Clear(pellora::gfx::Color(255, 255, 255, 255));
                pellora::gfx::Graphics(surface.Context()).DrawString(text, font, brush, box, format);
                drawn = PixelsOf(surface, kWide, kHigh);
              });
              thread.join();
              ASSERT_TRUE(drawn == PixelsOf(expected, kWide, kHigh)) << "round " << round;
            }
          }
}

namespace {

// Font options a drawing context may carry.
struct Options {
  const char* name;
  cairo_antialias_t antialias;
  cairo_hint_metrics_t metrics;
  cairo_subpixel_order_t order;
};
const Options kOptions[] = {
    {"default", CAIRO_ANTIALIAS_DEFAULT, CAIRO_HINT_METRICS_DEFAULT, CAIRO_SUBPIXEL_ORDER_DEFAULT},
    {"no antialias", CAIRO_ANTIALIAS_NONE, CAIRO_HINT_METRICS_DEFAULT, CAIRO_SUBPIXEL_ORDER_DEFAULT},
    {"grey", CAIRO_ANTIALIAS_GRAY, CAIRO_HINT_METRICS_DEFAULT, CAIRO_SUBPIXEL_ORDER_DEFAULT},
    {"metrics off", CAIRO_ANTIALIAS_DEFAULT, CAIRO_HINT_METRICS_OFF, CAIRO_SUBPIXEL_ORDER_DEFAULT},
    {"subpixel order", CAIRO_ANTIALIAS_DEFAULT, CAIRO_HINT_METRICS_DEFAULT, CAIRO_SUBPIXEL_ORDER_BGR},
};

void SetOptions(cairo_t* cr, const Options& options) {
  cairo_font_options_t* set = cairo_font_options_create();
  cairo_font_options_set_antialias(set, options.antialias);
  cairo_font_options_set_hint_metrics(set, options.metrics);
  cairo_font_options_set_subpixel_order(set, options.order);
  cairo_set_font_options(cr, set);
  cairo_font_options_destroy(set);
}

}  // namespace

// A drawing context's key tells its font options and turn, whatever
// context was asked about before it on the thread.
TEST(LayoutCache, AContextsKeyIsItsOwnWhateverWasAskedBefore) {
  std::vector<std::string> first;
  pellora::gfx::Surface surface(8, 8);
  cairo_t* cr = surface.Context();
  for (const Options& options : kOptions) {
    SetOptions(cr, options);
    first.push_back(pellora::gfx::ContextKey(cr));
  }
  cairo_scale(cr, 2, 2);
  first.push_back(pellora::gfx::ContextKey(cr));
  cairo_identity_matrix(cr);
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_NE(first[i], first[j]) << i << " and " << j;
  // Asked again in another order, each after each.
  for (size_t after = 0; after < std::size(kOptions); ++after)
    for (size_t i = 0; i < std::size(kOptions); ++i) {
      SetOptions(cr, kOptions[after]);
      pellora::gfx::ContextKey(cr);
      SetOptions(cr, kOptions[i]);
      EXPECT_EQ(pellora::gfx::ContextKey(cr), first[i]) << kOptions[i].name << " after " << kOptions[after].name;
    }
}

// One caption drawn on one thread under each font option in turn, at two
// widths, without forgetting what was kept: each is what Pango shows under
// that option at that width.
TEST(LayoutCache, ACaptionDrawnUnderEachFontOptionIsWhatPangoShowsUnderIt) {
  constexpr int kWide = 200, kHigh = 60;
  const std::wstring text = L"Caption 2999 \uD55C\uAE00 r12";
  const pellora::gfx::Font font(L"Arial", 12);
  const pellora::gfx::SolidBrush brush(pellora::gfx::Color(255, 20, 30, 40));
  pellora::gfx::StringFormat format;
  format.SetWrap(true);
  pellora::gfx::ForgetSharedShapes();
  std::thread thread([&] {
    std::vector<std::uint32_t> plain, unsmoothed;
    for (int round = 0; round < 2; ++round)
      for (int width : {60, 67})
        for (const Options& options : kOptions) {
          SCOPED_TRACE(testing::Message() << options.name << ", width " << width << ", round " << round);
          const pellora::gfx::Rect box{7, 5, width, 50};
          pellora::gfx::Surface expected(kWide, kHigh), drawn(kWide, kHigh);
          for (pellora::gfx::Surface* surface : {&expected, &drawn}) {
            surface->Clear(pellora::gfx::Color(255, 255, 255, 255));
            SetOptions(surface->Context(), options);
          }
          ShowByPango(expected, pellora::codepage::WideToUtf8(text), font, PANGO_ALIGN_LEFT, box, true, false);
          pellora::gfx::Graphics(drawn.Context()).DrawString(text, font, brush, box, format);
          ASSERT_TRUE(PixelsOf(drawn, kWide, kHigh) == PixelsOf(expected, kWide, kHigh));
          if (options.antialias == CAIRO_ANTIALIAS_DEFAULT && options.metrics == CAIRO_HINT_METRICS_DEFAULT &&
              options.order == CAIRO_SUBPIXEL_ORDER_DEFAULT)
            plain = PixelsOf(drawn, kWide, kHigh);
          if (options.antialias == CAIRO_ANTIALIAS_NONE) unsmoothed = PixelsOf(drawn, kWide, kHigh);
        }
    EXPECT_FALSE(plain == unsmoothed) << "the options show";
  });
  thread.join();
  pellora::gfx::ForgetSharedShapes();
}
