#include "platform/gfx/HandGlyphs.h"

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/gfx/Clip.h"
#include "platform/gfx/GlyphMasks.h"

namespace pellora::gfx {

namespace {

// Glyphs farther out than this (device pixels) are left to Cairo, which
// keeps positions in fixed point.
constexpr double kFar = 1 << 20;

// Longer runs are left to Cairo: telling which of their glyphs meet takes
// a look at every pair.
constexpr int kMostGlyphsOfARun = 512;

// Each channel of x times a / 255, rounded as the compositing library
// rounds it: two channels at a time, 16 bits each.
inline std::uint32_t MulPixel(std::uint32_t x, std::uint32_t a) {
  std::uint32_t rb = (x & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = ((x >> 8) & 0x00FF00FFu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Each channel of x plus y, saturated.
inline std::uint32_t AddPixels(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0x00FF00FFu) + (y & 0x00FF00FFu);
  rb = (rb | (0x01000100u - ((rb >> 8) & 0x00010001u))) & 0x00FF00FFu;
  std::uint32_t ag = ((x >> 8) & 0x00FF00FFu) + ((y >> 8) & 0x00FF00FFu);
  ag = (ag | (0x01000100u - ((ag >> 8) & 0x00010001u))) & 0x00FF00FFu;
  return rb | (ag << 8);
}

// The source through coverage m laid over d.
inline std::uint32_t OverThrough(std::uint32_t source, std::uint32_t m, std::uint32_t d) {
  const std::uint32_t s = m == 0xFF ? source : MulPixel(source, m);
  return AddPixels(s, MulPixel(d, 0xFF - (s >> 24)));
}

// The source laid over area of target through mask, whose first row
// (stride bytes apart) lies at area's top left.
void LayThrough(const ImagePixels& target, const Rect& area, const std::uint8_t* mask, std::ptrdiff_t stride,
                std::uint32_t source) {
  const bool opaque = (source >> 24) == 0xFF;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), ff = _mm_set1_epi16(0xFF);
  const __m128i wideSource = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
  const __m128i sources = _mm_set1_epi32(static_cast<int>(source));
  // Each 16-bit lane of x times a / 255, rounded as MulPixel.
  auto mul = [&](__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  // The alpha lane of each of the two pixels in all four of its lanes.
  auto alphas = [](__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); };
#endif
  for (int y = 0; y < area.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(target.data + static_cast<std::ptrdiff_t>(area.y + y) * target.stride) +
                area.x;
    const std::uint8_t* m = mask + y * stride;
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each as OverThrough makes it.
    for (; x + 4 <= area.width; x += 4) {
      std::uint32_t four = 0;
      std::memcpy(&four, m + x, sizeof four);
      if (four == 0) continue;
      if (opaque && four == 0xFFFFFFFFu) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), sources);
        continue;
      }
      __m128i cover = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
      cover = _mm_unpacklo_epi16(cover, cover);
      const __m128i s01 = mul(wideSource, _mm_unpacklo_epi32(cover, cover));
      const __m128i s23 = mul(wideSource, _mm_unpackhi_epi32(cover, cover));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i d01 = mul(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(ff, alphas(s01)));
      const __m128i d23 = mul(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(ff, alphas(s23)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                       _mm_adds_epu8(_mm_packus_epi16(s01, s23), _mm_packus_epi16(d01, d23)));
    }
#endif
    for (; x < area.width; ++x) {
      if (m[x] == 0) continue;
      row[x] = opaque && m[x] == 0xFF ? source : OverThrough(source, m[x], row[x]);
    }
  }
}

std::uint32_t ColourChannel(double v) { return static_cast<std::uint32_t>(v * 65535.0 + 0.5) >> 8; }

struct Placed {
  const GlyphMask* mask;
  Rect at;  // target pixels
  double inkLeft, inkTop, inkRight, inkBottom;  // target pixels, from the whole pixel it lands on
};

enum class Meets { No, Yes, Unsure };

// Whether two ink boxes overlap; unsure when they are too near to tell
// (Cairo may keep them in fixed point).
Meets BoxesMeet(double left, double top, double right, double bottom, const Placed& b) {
  constexpr double kNear = 1.0 / 64;
  const double across = std::min(right, b.inkRight) - std::max(left, b.inkLeft);
  const double down = std::min(bottom, b.inkBottom) - std::max(top, b.inkTop);
  if (across > kNear && down > kNear) return Meets::Yes;
  if (across < -kNear || down < -kNear) return Meets::No;
  return Meets::Unsure;
}

bool InkLess(const Placed& p) { return p.inkLeft == p.inkRight || p.inkTop == p.inkBottom; }

// Whether Cairo adds the coverage of the glyphs before laying the source
// through it (it does where their ink boxes overlap), told alike whether
// each glyph is held against every one before it or against all of them
// together; none when that cannot be told.
std::optional<bool> SummedFirst(const std::vector<Placed>& placed) {
  auto fold = [](Meets& all, Meets one) {
    if (one == Meets::Yes || (one == Meets::Unsure && all == Meets::No)) all = one;
  };
  Meets pairs = Meets::No, together = Meets::No;
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (InkLess(p)) continue;
    for (size_t j = 0; j < i; ++j)
      if (!InkLess(placed[j]))
        fold(pairs, BoxesMeet(placed[j].inkLeft, placed[j].inkTop, placed[j].inkRight, placed[j].inkBottom, p));
    if (any) {
      fold(together, BoxesMeet(left, top, right, bottom, p));
      left = std::min(left, p.inkLeft), top = std::min(top, p.inkTop);
      right = std::max(right, p.inkRight), bottom = std::max(bottom, p.inkBottom);
    } else {
      left = p.inkLeft, top = p.inkTop, right = p.inkRight, bottom = p.inkBottom;
      any = true;
    }
  }
  if (pairs != together || pairs == Meets::Unsure) return std::nullopt;
  return pairs == Meets::Yes;
}

bool MasksMeet(const std::vector<Placed>& placed) {
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const Rect both = Intersect(placed[i].at, placed[j].at);
      if (both.width > 0 && both.height > 0) return true;
    }
  return false;
}

}  // namespace

std::uint32_t PremultipliedPixel(double red, double green, double blue, double alpha) {
  return ColourChannel(alpha) << 24 | ColourChannel(red * alpha) << 16 | ColourChannel(green * alpha) << 8 |
         ColourChannel(blue * alpha);
}

std::optional<HandGlyphs> HandGlyphs::For(cairo_t* cr) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT)
    return std::nullopt;
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_get_group_target(cr) != target) return std::nullopt;
  cairo_pattern_t* source = cairo_get_source(cr);
  double red = 0, green = 0, blue = 0, alpha = 0;
  if (cairo_pattern_get_type(source) != CAIRO_PATTERN_TYPE_SOLID ||
      cairo_pattern_get_rgba(source, &red, &green, &blue, &alpha) != CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  std::optional<DeviceClip> clip = DeviceClipOf(cr);
  if (!clip) return std::nullopt;
  HandGlyphs hand;
  hand.m_target = target;
  hand.m_pixels = PixelsOf(target);
  if (!hand.m_pixels.data) return std::nullopt;
  hand.m_clip = std::move(*clip);
  hand.m_source = PremultipliedPixel(red, green, blue, alpha);
  return hand;
}

bool HandGlyphs::Show(cairo_scaled_font_t* font, const cairo_glyph_t* glyphs, int count) const {
  if (count > kMostGlyphsOfARun) return false;
  thread_local std::vector<Placed> placed;
  placed.clear();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int i = 0; i < count; ++i) {
    const double x = glyphs[i].x + m_clip.offset.x, y = glyphs[i].y + m_clip.offset.y;
    if (!(std::fabs(x) < kFar && std::fabs(y) < kFar)) return false;
    const GlyphMask* mask = MaskOf(font, glyphs[i].index);
    if (!mask->byHand) return false;
    const int originX = GlyphPixel(x), originY = GlyphPixel(y);
    const Rect at{originX + mask->left, originY + mask->top, mask->width, mask->height};
    // One that shows nothing still counts where Cairo tells overlaps.
    placed.push_back({mask, at, originX + mask->inkLeft, originY + mask->inkTop, originX + mask->inkRight,
                      originY + mask->inkBottom});
    if (mask->width == 0) continue;
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x + at.width);
    bottom = std::max(bottom, at.y + at.height);
  }
  if (left > right) return true;
  // Glyphs whose pixels meet are laid one after another or through their
  // coverage added up, as Cairo would; where no pixels meet, both are one.
  bool summed = false;
  if (MasksMeet(placed)) {
    const std::optional<bool> first = SummedFirst(placed);
    if (!first) return false;
    summed = *first;
  }
  const Rect box =
      Intersect(Rect{left, top, right - left, bottom - top}, Rect{0, 0, m_pixels.width, m_pixels.height});
  bool drawn = false;
  thread_local std::vector<std::uint8_t> sum;
  for (const Rect& clip : m_clip.rects) {
    const Rect area = Intersect(box, clip);
    if (area.width <= 0 || area.height <= 0) continue;
    if (!drawn) cairo_surface_flush(m_target);
    drawn = true;
    if (!summed) {
      for (const Placed& p : placed) {
        const Rect part = Intersect(p.at, area);
        if (part.width <= 0 || part.height <= 0) continue;
        LayThrough(m_pixels, part,
                   p.mask->coverage.data() + static_cast<std::ptrdiff_t>(part.y - p.at.y) * p.mask->width +
                       (part.x - p.at.x),
                   p.mask->width, m_source);
      }
      continue;
    }
    sum.assign(static_cast<size_t>(area.width) * area.height, 0);
    for (const Placed& p : placed) {
      const Rect part = Intersect(p.at, area);
      for (int y = 0; y < part.height; ++y) {
        const std::uint8_t* from = p.mask->coverage.data() +
                                   static_cast<std::ptrdiff_t>(part.y + y - p.at.y) * p.mask->width + (part.x - p.at.x);
        std::uint8_t* to = sum.data() + static_cast<std::ptrdiff_t>(part.y + y - area.y) * area.width + (part.x - area.x);
        for (int x = 0; x < part.width; ++x) to[x] = static_cast<std::uint8_t>(std::min(0xFF, to[x] + from[x]));
      }
    }
    LayThrough(m_pixels, area, sum.data(), area.width, m_source);
  }
  if (drawn) cairo_surface_mark_dirty_rectangle(m_target, box.x, box.y, box.width, box.height);
  return true;
}

}  // namespace pellora::gfx
