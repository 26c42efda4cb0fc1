// Glyphs laid down by hand must give each pixel cairo_show_glyphs gives on
// the same image: wherever they land (fractions of a pixel, far out, cut
// by the clip or the image's edge), overlapping or not, in any colour, on
// any content, in every font setting Pango may hand over.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/HandGlyphs.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"

namespace {

// Every test image is kWide by kHigh pixels, and Drawn reads back exactly kWide * kHigh pixels, so
// Compare turns a flat index i back into (i % kWide, i / kWide).
constexpr int kWide = 96, kHigh = 48;

// One shaped run: the scaled font Pango chose for it and its glyph positions relative to the
// line's origin. The font reference taken in RunsOf is held for as long as the static cache keeps
// the run.
struct GlyphRun {
  cairo_scaled_font_t* font = nullptr;
  std::vector<cairo_glyph_t> glyphs;  // from the line's origin
};

// Designer leaves a plain image's font options as they are. Unhinted turns off hint style and hint
// metrics, leaving antialias as it was.
enum class Antialias { Designer, None, Gray, Subpixel, Unhinted };

// Used only to label failures in Describe. The final return covers a value outside the five the
// switch names.
const char* NameOf(Antialias antialias) {
  switch (antialias) {
    case Antialias::Designer: return "designer";
    case Antialias::None: return "none";
    case Antialias::Gray: return "gray";
    case Antialias::Subpixel: return "subpixel";
    case Antialias::Unhinted: return "unhinted";
  }
  return "";
}

// The font options a context drawing captions has: an image's own, or
// those with antialiasing or hinting set.
cairo_font_options_t* OptionsOf(Antialias antialias) {
  // The options start from a 1x1 ARGB32 image's defaults, so Designer is exactly what a context on
  // a plain image gets. The image is needed only for that query.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_surface_get_font_options(image, options);
  cairo_surface_destroy(image);
  if (antialias == Antialias::None) cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  if (antialias == Antialias::Gray) cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Subpixel also fixes the order to RGB. The cases that use it allow Cairo to draw (byHand
  // false).
  if (antialias == Antialias::Subpixel) {
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_SUBPIXEL);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
  }
  if (antialias == Antialias::Unhinted) {
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  }
  return options;
}

// The runs Pango shapes of text in Arial (Hangul from its fallback font),
// each glyph where Pango puts it.
const std::vector<GlyphRun>& RunsOf(const std::string& text, int size, Antialias antialias) {
  // Each text, size and setting is shaped once. The returned reference stays valid because
  // std::map never moves its nodes on insert. The map has no lock, which is why the threads test
  // fills it before starting its threads.
  static std::map<std::tuple<std::string, int, Antialias>, std::vector<GlyphRun>> kept;
  auto found = kept.find({text, size, antialias});
  if (found != kept.end()) return found->second;
  // A scratch context carries the case's font options, so the scaled fonts Pango picks carry them
  // too.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(image);
  cairo_font_options_t* options = OptionsOf(antialias);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  const pellora::gfx::Font font(L"Arial", static_cast<float>(size));
  pango_layout_set_font_description(layout, font.Description());
  pango_layout_set_text(layout, text.c_str(), -1);
  std::vector<GlyphRun> runs;
  int x = 0;
  // No width is set on the layout, so it does not wrap and its first line holds every run.
  for (GSList* l = pango_layout_get_line_readonly(layout, 0)->runs; l; l = l->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(l->data);
    GlyphRun& shaped = runs.emplace_back();
    // The reference is taken because the Pango font that owns the scaled font goes away with the
    // layout at g_object_unref below.
    shaped.font = cairo_scaled_font_reference(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font)));
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& g = run->glyphs->glyphs[i];
      // Empty glyphs are left out, but their width still advances x below, so the glyphs after
      // them keep their places. Positions are in Pango units. For example, x = 13312 with
      // PANGO_SCALE 1024 is 13 px. The run's y_offset is subtracted because Pango counts it upward
      // while Cairo's y grows downward.
      if (g.glyph != PANGO_GLYPH_EMPTY)
        shaped.glyphs.push_back({g.glyph, static_cast<double>(x + g.geometry.x_offset) / PANGO_SCALE,
                                 static_cast<double>(g.geometry.y_offset - run->y_offset) / PANGO_SCALE});
      // x is never reset between runs, so each run's glyphs continue from where the previous run
      // ended.
      x += g.geometry.width;
    }
  }
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  // The runs are stored and a reference into the map is returned.
  return kept[{text, size, antialias}] = std::move(runs);
}

// Content picks what ImageWith puts behind the glyphs. Overlap picks how Placed rearranges them.
enum class Content { Clear, Opaque, Translucent };
enum class Overlap { None, Repeated, Backwards };

// The defaults form the plain caption each case departs from: mixed text at 13 px, designer
// options, origin (10, 30), a dark opaque colour on opaque content, with no clip, move or overlap,
// expected to be drawn by hand.
struct Case {
  std::string text;
  int size = 13;
  Antialias antialias = Antialias::Designer;
  double x = 10, y = 30;  // the line's origin, user space
  double red = 0.1, green = 0.2, blue = 0.3, alpha = 1;
  Content content = Content::Opaque;
  std::vector<cairo_rectangle_int_t> clip;  // user space; none when empty
  int moveX = 0, moveY = 0;                 // the whole-pixel transform
  Overlap overlap = Overlap::None;
  // When true, Compare fails if any run fell back to Cairo. When false, the pixels are still
  // compared, but a fallback is allowed.
  bool byHand = true;  // else Cairo alone may draw it

  // The text shown by SCOPED_TRACE. Content and overlap print as their enum numbers, so
  // Translucent shows as 2.
  std::string Describe() const {
    std::ostringstream out;
    out << '"' << text << "\" " << size << "px " << NameOf(antialias) << " at (" << x << ", " << y << ") moved ("
        << moveX << ", " << moveY << ") rgba(" << red << ", " << green << ", " << blue << ", " << alpha
        << ") content " << static_cast<int>(content) << " overlap " << static_cast<int>(overlap) << " clip";
    for (const auto& r : clip) out << " [" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
  }
};

// The same content and seed always give the same image. This is what makes Drawn's hand pass and
// Cairo pass start from identical pixels.
cairo_surface_t* ImageWith(Content content, unsigned seed) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWide, kHigh);
  std::mt19937 random(seed);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < kHigh; ++y)
    for (int x = 0; x < kWide; ++x) {
      // Translucent pixels take a random alpha, and about one in six is forced to 0 or 255, so the
      // extremes also appear among them.
      std::uint32_t a = content == Content::Clear ? 0 : content == Content::Opaque ? 255 : random() % 256;
      if (content == Content::Translucent && random() % 6 == 0) a = random() % 2 ? 0 : 255;
      // Each channel is drawn in 0..a, so every pixel is validly premultiplied. For example, a =
      // 128 allows channels 0..128, and a = 0 gives 0.
      auto channel = [&] { return a == 0 ? 0u : static_cast<std::uint32_t>(random() % (a + 1)); };
      // The pixel is packed as A<<24 | R<<16 | G<<8 | B, the native 32-bit word Cairo's ARGB32
      // stores.
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
  // The memory was written directly, so Cairo is told the surface changed before any drawing.
  cairo_surface_mark_dirty(image);
  return image;
}

// The glyphs of run placed for the case (user space).
std::vector<cairo_glyph_t> Placed(const Case& c, const GlyphRun& run) {
  std::vector<cairo_glyph_t> glyphs;
  // Each glyph is shifted by the case's origin. The y values from RunsOf already hold each glyph's
  // offset from the baseline.
  for (const cairo_glyph_t& g : run.glyphs) glyphs.push_back({g.index, c.x + g.x, c.y + g.y});
  if (c.overlap == Overlap::Repeated) {
    // Each glyph twice, the second a little further: they cover each other.
    const size_t count = glyphs.size();
    // count is taken before appending, so the loop copies only the originals. For example, 3
    // glyphs become 6, each copy 1.25 px right and 0.5 px up.
    for (size_t i = 0; i < count; ++i) glyphs.push_back({glyphs[i].index, glyphs[i].x + 1.25, glyphs[i].y - 0.5});
  }
  // Glyph i lands at c.x - i * 0.3 * size. At size 13 each glyph steps 3.9 px left of the one
  // before, and y is left as it was.
  if (c.overlap == Overlap::Backwards)
    // Advancing backwards by less than a glyph is wide.
    for (size_t i = 0; i < glyphs.size(); ++i) glyphs[i].x = c.x - static_cast<double>(i) * 0.6 * c.size / 2;
  return glyphs;
}

// Every pixel after the case's runs are drawn, by hand or by Cairo; by
// hand tells whether every run was laid down by hand.
std::vector<std::uint32_t> Drawn(const Case& c, bool byHand, unsigned seed, bool* allByHand) {
  // Both passes of one comparison pass the same seed, so they draw on equal backgrounds.
  cairo_surface_t* image = ImageWith(c.content, seed);
  cairo_t* cr = cairo_create(image);
  // The translate comes first, so the clip rectangles are read in the moved user space. All
  // rectangles join into one path before a single cairo_clip, which clips to their union.
  cairo_translate(cr, c.moveX, c.moveY);
  for (const auto& r : c.clip) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  if (!c.clip.empty()) cairo_clip(cr);
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
  // This starts true and is cleared by any run that does not go by hand. That is why Compare
  // passes nullptr for the Cairo pass.
  if (allByHand) *allByHand = true;
  for (const GlyphRun& run : RunsOf(c.text, c.size, c.antialias)) {
    const std::vector<cairo_glyph_t> glyphs = Placed(c, run);
    if (byHand) {
      // For is asked per run on the fully set-up context. Whether For declines the context or Show
      // declines the run, that run falls through to cairo_show_glyphs below, so the image is
      // always complete either way.
      const std::optional<pellora::gfx::HandGlyphs> hand = pellora::gfx::HandGlyphs::For(cr);
      if (hand && hand->Show(run.font, glyphs.data(), static_cast<int>(glyphs.size()))) continue;
      if (allByHand) *allByHand = false;
    }
    cairo_set_scaled_font(cr, run.font);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  }
  // The context is destroyed and the surface flushed before its memory is read directly.
  cairo_destroy(cr);
  cairo_surface_flush(image);
  // Pixels are read row by row, skipping the stride padding, so pixel (x, y) lands at index y *
  // kWide + x.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kHigh; ++y)
    for (int x = 0; x < kWide; ++x)
      pixels.push_back(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                              y * cairo_image_surface_get_stride(image))[x]);
  cairo_surface_destroy(image);
  return pixels;
}

// The first pixel the hand gets wrong, or "".
std::string Compare(const Case& c, unsigned seed) {
  bool allByHand = false;
  const std::vector<std::uint32_t> ours = Drawn(c, true, seed, &allByHand);
  const std::vector<std::uint32_t> cairos = Drawn(c, false, seed, nullptr);
  // This check comes before the pixel check, so a case meant for the hand fails with "drawn by
  // Cairo" even when the pixels match.
  if (c.byHand && !allByHand) return "drawn by Cairo";
  for (size_t i = 0; i < ours.size(); ++i)
    if (ours[i] != cairos[i]) {
      std::ostringstream out;
      // The flat index becomes a position. For example, i = 200 is (8, 2) when kWide is 96. Both
      // pixels print in hex.
      out << "pixel (" << i % kWide << ", " << i / kWide << ") " << std::hex << ours[i] << " where Cairo gives "
          << cairos[i];
      return out.str();
    }
  return "";
}

const char kLatin[] = "Caption 12 AVWfi";
const char kHangul[] = "\xED\x95\x9C\xEA\xB8\x80 \xEB\xB2\x84\xED\x8A\xBC";  // 한글 버튼
const char kMixed[] = "Caption 7 \xED\x95\x9C\xEA\xB8\x80";

}  // namespace

// Each case names what it moves away from a caption drawn plainly.
TEST(HandGlyphs, GlyphsLaidDownByHandAreWhatCairoShowsOnTheSameImage) {
  // Each case is the default Case with only the lambda's changes applied.
  auto with = [](auto change) {
    Case c;
    c.text = kMixed;
    change(c);
    return c;
  };
  // The cases cover quarter-pixel origins, captions partly or wholly off the 96x48 image, far-away
  // origins, whole-pixel moves, alphas from 0 to 254/255, odd channel values, all three
  // backgrounds, clips inside, across and outside the image, and overlaps. The cases with byHand
  // false are compared only for pixels.
  const Case cases[] = {
      with([](Case&) {}),
      with([](Case& c) { c.text = kLatin; }),
      with([](Case& c) { c.text = kHangul; }),
      with([](Case& c) { c.size = 6; }),
      with([](Case& c) { c.size = 24; c.y = 36; }),
      with([](Case& c) { c.x = 10.25; c.y = 30.25; }),
      with([](Case& c) { c.x = 10.5; c.y = 30.5; }),
      with([](Case& c) { c.x = 10.75; c.y = 29.75; }),
      with([](Case& c) { c.x = -3.5; c.y = 12.5; }),
      with([](Case& c) { c.x = -20.5; c.y = -0.5; }),
      with([](Case& c) { c.x = -0.5; c.y = 52.5; }),
      with([](Case& c) { c.x = 80.5; c.y = 47.5; }),
      with([](Case& c) { c.x = -12000.25; }),
      with([](Case& c) { c.x = 40000.75; c.y = -900.5; }),
      with([](Case& c) { c.x = 3e7; c.byHand = false; }),
      with([](Case& c) { c.moveX = 7; c.moveY = -4; c.x = -6.5; }),
      with([](Case& c) { c.alpha = 0.5; }),
      with([](Case& c) { c.alpha = 1 / 255.0; }),
      with([](Case& c) { c.alpha = 254 / 255.0; c.red = 1; c.green = 1; c.blue = 1; }),
      with([](Case& c) { c.alpha = 0; }),
      with([](Case& c) { c.red = 1; c.green = 0.999; c.blue = 0.0001; c.alpha = 0.3333; }),
      with([](Case& c) { c.content = Content::Clear; c.alpha = 0.6; }),
      with([](Case& c) { c.content = Content::Translucent; }),
      with([](Case& c) { c.content = Content::Translucent; c.alpha = 100 / 255.0; }),
      with([](Case& c) { c.clip = {{12, 24, 30, 5}}; }),
      with([](Case& c) { c.clip = {{0, 0, 17, 48}}; c.moveX = 2; }),
      with([](Case& c) { c.clip = {{-10, 20, 40, 40}}; c.moveY = 5; }),
      with([](Case& c) { c.clip = {{11, 20, 9, 20}, {33, 26, 14, 9}}; }),
      with([](Case& c) { c.clip = {{200, 0, 10, 10}}; }),
      with([](Case& c) { c.overlap = Overlap::Repeated; c.alpha = 0.7; }),
      with([](Case& c) { c.overlap = Overlap::Repeated; c.content = Content::Translucent; }),
      with([](Case& c) { c.overlap = Overlap::Backwards; c.x = 80.5; c.alpha = 0.4; }),
      with([](Case& c) { c.antialias = Antialias::None; }),
      with([](Case& c) { c.antialias = Antialias::None; c.overlap = Overlap::Repeated; c.alpha = 0.5; }),
      with([](Case& c) { c.antialias = Antialias::Gray; c.x = 9.5; }),
      with([](Case& c) { c.antialias = Antialias::Unhinted; c.x = 9.75; c.size = 11; }),
      with([](Case& c) { c.antialias = Antialias::Subpixel; c.byHand = false; }),
      // A run too long to tell its overlaps pair by pair.
      with([](Case& c) { c.text = std::string(600, 'i'); c.x = -1000.5; c.byHand = false; }),
  };
  // The seed is pre-incremented, so each case, starting at 2, gets a background of its own.
  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Describe());
    EXPECT_EQ(Compare(c, ++seed), "");
  }
}

// Random captions, places, colours, contents and clips (fixed seeds).
TEST(HandGlyphs, RandomGlyphRunsLaidDownByHandAreWhatCairoShows) {
  std::mt19937 random(20261217);
  const char* texts[] = {kLatin, kHangul, kMixed, "office WAVE Tyre", "iiiiiii"};
  // Designer is listed twice, so about two cases in five use it.
  const Antialias settings[] = {Antialias::Designer, Antialias::Designer, Antialias::None, Antialias::Gray,
                                Antialias::Unhinted};
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 600; ++i) {
    Case c;
    c.text = texts[pick(5)];
    c.size = 6 + pick(19);
    c.antialias = settings[pick(5)];
    // The fractions are quarter steps, a step of 1/1024, and a full 32-bit mt19937 draw scaled by
    // 2^-32 into [0, 1).
    const double fractions[] = {0, 0.25, 0.5, 0.75, pick(1024) / 1024.0, std::ldexp(random(), -32)};
    // x falls in -30..89 and y below in -5..54, each moved by a fraction of either sign, so
    // captions often hang off an edge.
    c.x = pick(120) - 30 + fractions[pick(6)] * (pick(2) ? 1 : -1);
    c.y = pick(60) - 5 + fractions[pick(6)] * (pick(2) ? 1 : -1);
    // Half the cases use 8-bit channels, with alpha drawn from the extremes 1, 254, 128 or 255
    // (listed twice) or any byte. The other half use arbitrary doubles in [0, 1).
    if (pick(2)) {
      c.red = pick(256) / 255.0, c.green = pick(256) / 255.0, c.blue = pick(256) / 255.0;
      const int alphas[] = {255, 255, 1, 254, 128, pick(256)};
      c.alpha = alphas[pick(6)] / 255.0;
    } else {
      c.red = std::ldexp(random(), -32), c.green = std::ldexp(random(), -32), c.blue = std::ldexp(random(), -32);
      c.alpha = std::ldexp(random(), -32);
    }
    c.content = static_cast<Content>(pick(3));
    // One case in four overlaps, split evenly between Repeated (1) and Backwards (2). The rest are
    // None (0).
    c.overlap = static_cast<Overlap>(pick(4) == 0 ? 1 + pick(2) : 0);
    // Glyphs made to touch, or placed by unhinted advances, may be too near
    // to tell how Cairo lays them.
    c.byHand = c.overlap == Overlap::None && c.antialias != Antialias::Unhinted;
    // Half the cases move by a whole pixel amount in -10..10 each way.
    if (pick(2)) c.moveX = pick(21) - 10, c.moveY = pick(21) - 10;
    // One case in four gets one or two clip rectangles, each at least 1x1.
    for (int n = pick(4) == 0 ? 1 + pick(2) : 0; n > 0; --n)
      c.clip.push_back({pick(100) - 10, pick(50) - 5, 1 + pick(60), 1 + pick(30)});
    SCOPED_TRACE(testing::Message() << "case " << i << ": " << c.Describe());
    ASSERT_EQ(Compare(c, static_cast<unsigned>(i)), "");
  }
}

// Every 8-bit colour at every 8-bit alpha, as the designer gives them,
// comes out as the pixel Cairo makes of it.
TEST(HandGlyphs, EachColourIsThePixelCairoMakesOfIt) {
  // A single pixel painted with SOURCE, so each paint replaces it rather than blending, and the
  // pixel is exactly what Cairo stores for the colour.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(image);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  std::string wrong;
  // All 65536 pairs are tried, and both loops stop at the first mismatch, which is recorded.
  for (int a = 0; a < 256 && wrong.empty(); ++a)
    for (int v = 0; v < 256 && wrong.empty(); ++v) {
      // Three channels come from one v: v itself, its complement, and v * 7 mod 256. For example,
      // v = 40 gives 40, 215 and 24.
      const double channels[] = {v / 255.0, (255 - v) / 255.0, ((v * 7) % 256) / 255.0};
      cairo_set_source_rgba(cr, channels[0], channels[1], channels[2], a / 255.0);
      cairo_paint(cr);
      cairo_surface_flush(image);
      const std::uint32_t cairos = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
      // PremultipliedPixel, given the same doubles, must produce the very word Cairo stored.
      if (pellora::gfx::PremultipliedPixel(channels[0], channels[1], channels[2], a / 255.0) != cairos)
        wrong = "alpha " + std::to_string(a) + " value " + std::to_string(v);
    }
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  EXPECT_EQ(wrong, "");
}

// Only Cairo draws where its result depends on more than a solid colour
// through the glyphs' coverage laid over an image.
TEST(HandGlyphs, NoHandWhereCairoMustDrawItself) {
  // Each setting is applied alone to a fresh ARGB32 context, and For must decline it.
  struct Setting {
    const char* name;
    void (*set)(cairo_t*);
  } settings[] = {
      {"operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
      {"gradient",
       [](cairo_t* cr) {
         cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 10, 0);
         cairo_set_source(cr, p);
         cairo_pattern_destroy(p);
       }},
      {"scaled", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }},
      {"moved by a fraction", [](cairo_t* cr) { cairo_translate(cr, 0.5, 0); }},
      {"round clip",
       [](cairo_t* cr) {
         // The arc runs a little past a full turn, so it closes a round path that cannot be a set
         // of pixel boxes.
         cairo_arc(cr, 20, 20, 10, 0, 6.3);
         cairo_clip(cr);
       }},
      {"group", [](cairo_t* cr) { cairo_push_group(cr); }},
      {"antialias of the context", [](cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }},
      {"device offset", [](cairo_t* cr) { cairo_surface_set_device_offset(cairo_get_target(cr), 3, 2); }},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.name);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(image);
    setting.set(cr);
    EXPECT_FALSE(pellora::gfx::HandGlyphs::For(cr));
    cairo_destroy(cr);
    cairo_surface_destroy(image);
  }
  // An A8 target, with an otherwise plain context, must be declined too.
  cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 40, 40);
  cairo_t* cr = cairo_create(a8);
  EXPECT_FALSE(pellora::gfx::HandGlyphs::For(cr));
  cairo_destroy(cr);
  cairo_surface_destroy(a8);
}

// Threads that draw at once share the masks and each gets what Cairo
// gives.
TEST(HandGlyphs, ThreadsDrawingAtOnceLayDownWhatCairoShows) {
  std::vector<Case> cases;
  // Six cases: three sizes times two texts, each at x = 3.5 with alpha 0.8.
  for (int size : {8, 13, 19})
    for (const char* text : {kLatin, kHangul}) {
      Case c;
      c.text = text;
      c.size = size;
      c.x = 3.5;
      c.alpha = 0.8;
      // Shaping happens here on the main thread, so the unlocked cache in RunsOf is full before
      // any thread starts and the threads only look entries up.
      RunsOf(c.text, c.size, c.antialias);
      cases.push_back(c);
    }
  // One slot per thread, and each thread writes only its own, so the slots need no lock. The
  // threads are joined below before the slots are read.
  std::vector<std::string> wrong(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      // Five rounds, each using its round number as the background seed. A thread stops comparing
      // after its first failure.
      for (int round = 0; round < 5; ++round)
        for (const Case& c : cases)
          if (wrong[t].empty()) wrong[t] = Compare(c, static_cast<unsigned>(round));
    });
  for (std::thread& thread : threads) thread.join();
  for (const std::string& w : wrong) EXPECT_EQ(w, "");
}

// A caption drawn by Graphics in a translucent colour over any content,
// cut by its box, is what Pango's own drawing of its layout gives.
TEST(HandGlyphs, ACaptionDrawnInAnyColourIsWhatPangoShows) {
  const char* texts[] = {kMixed, "Two lines of \xED\x95\x9C\xEA\xB8\x80 wrapped here"};
  const pellora::gfx::Color colours[] = {pellora::gfx::Color(255, 20, 30, 40), pellora::gfx::Color(1, 200, 100, 50),
                                         pellora::gfx::Color(128, 0, 90, 255), pellora::gfx::Color(254, 255, 255, 255)};
  // The second box cuts the glyphs at its edges.
  const cairo_rectangle_int_t boxes[] = {{6, 4, 80, 40}, {9, 9, 33, 11}};
  // seed grows once per combination, so the Graphics image and the Pango image of one combination
  // share a background.
  unsigned seed = 0;
  for (const char* text : texts)
    for (const pellora::gfx::Color& colour : colours)
      for (Content content : {Content::Clear, Content::Opaque, Content::Translucent})
        for (const cairo_rectangle_int_t& box : boxes) {
          SCOPED_TRACE(testing::Message() << text << " colour " << std::hex << colour.argb << std::dec << " content "
                                          << static_cast<int>(content) << " box " << box.width << "x" << box.height);
          ++seed;
          const pellora::gfx::Font font(L"Arial", 13);
          cairo_surface_t* ours = ImageWith(content, seed);
          cairo_t* cr = cairo_create(ours);
          pellora::gfx::StringFormat format;
          format.SetWrap(true);
          // The drawing under test: the caption wrapped into its box by Graphics.
          pellora::gfx::Graphics(cr).DrawString(pellora::codepage::Utf8ToWide(text), font,
                                                pellora::gfx::SolidBrush(colour),
                                                {box.x, box.y, box.width, box.height}, format);
          cairo_destroy(cr);
          cairo_surface_t* pangos = ImageWith(content, seed);
          cr = cairo_create(pangos);
          PangoLayout* layout = pango_cairo_create_layout(cr);
          pango_layout_set_font_description(layout, font.Description());
          pango_layout_set_text(layout, text, -1);
          PangoAttrList* attributes = pango_attr_list_new();
          // Hyphen insertion is turned off, so a break made inside a word adds no hyphen glyph to
          // the layout DrawString is compared with.
          pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
          pango_layout_set_attributes(layout, attributes);
          pango_attr_list_unref(attributes);
          // Width is in Pango units, so the 33 px box is set as 33 * PANGO_SCALE and wraps at
          // words, or at characters when a word does not fit.
          pango_layout_set_width(layout, box.width * PANGO_SCALE);
          pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
          PangoRectangle logical;
          // The logical extents place the layout: moving to box.y - logical.y puts the layout's
          // logical top at the box's top.
          pango_layout_get_pixel_extents(layout, nullptr, &logical);
          // The clip limits Pango's drawing to the box, so the 33x11 box cuts the glyphs at its
          // edges.
          cairo_rectangle(cr, box.x, box.y, box.width, box.height);
          cairo_clip(cr);
          cairo_set_source_rgba(cr, colour.R() / 255.0, colour.G() / 255.0, colour.B() / 255.0, colour.A() / 255.0);
          cairo_move_to(cr, box.x, box.y - logical.y);
          pango_cairo_show_layout(cr, layout);
          g_object_unref(layout);
          cairo_destroy(cr);
          // Both images are flushed before their memory is read directly.
          cairo_surface_flush(ours);
          cairo_surface_flush(pangos);
          std::string wrong;
          // The scan records the first differing pixel as "x,y" and stops there.
          for (int y = 0; y < kHigh && wrong.empty(); ++y)
            for (int x = 0; x < kWide && wrong.empty(); ++x) {
              auto at = [&](cairo_surface_t* image) {
                return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                              y * cairo_image_surface_get_stride(image))[x];
              };
              if (at(ours) != at(pangos)) wrong = std::to_string(x) + "," + std::to_string(y);
            }
          EXPECT_EQ(wrong, "");
          cairo_surface_destroy(ours);
          cairo_surface_destroy(pangos);
        }
}
