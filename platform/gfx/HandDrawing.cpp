#include "platform/gfx/HandDrawing.h"

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/gfx/Clip.h"

namespace pellora::gfx {

namespace {

bool Whole(double v) { return v == static_cast<double>(static_cast<int>(v)); }

// Tells Cairo that pixels of target in rect were written by hand.
void MarkDrawn(cairo_surface_t* target, const Rect& rect) {
  const Rect marked =
      Intersect(rect, Rect{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
  if (marked.width > 0 && marked.height > 0)
    cairo_surface_mark_dirty_rectangle(target, marked.x, marked.y, marked.width, marked.height);
}

// x * a / 255, rounded as the compositing library rounds it.
inline std::uint32_t MulUn8(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = x * a + 0x80;
  return (t + (t >> 8)) >> 8;
}

// Premultiplied src over dst, a channel at a time, saturated.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t alpha = src >> 24;
  if (alpha == 0xFF) return src;
  if (src == 0) return dst;
  const std::uint32_t keep = 0xFF - alpha;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sum = ((src >> shift) & 0xFF) + MulUn8((dst >> shift) & 0xFF, keep);
    out |= (sum > 0xFF ? 0xFF : sum) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Four premultiplied pixels of src over dst, rounded as the scalar Over.
inline __m128i Over4(__m128i src, __m128i dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ff = _mm_set1_epi16(0xFF), half = _mm_set1_epi16(0x80);
  // The alpha of each pixel in both 16-bit halves of its lane.
  __m128i alpha = _mm_srli_epi32(src, 24);
  alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  auto mul = [&](__m128i d, __m128i a) {
    const __m128i keep = _mm_sub_epi16(ff, a);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, keep), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  // Alpha per 16-bit lane: pixels 0-1 in the low half, 2-3 in the high.
  const __m128i a01 = _mm_unpacklo_epi32(alpha, alpha), a23 = _mm_unpackhi_epi32(alpha, alpha);
  const __m128i lo = mul(_mm_unpacklo_epi8(dst, zero), a01);
  const __m128i hi = mul(_mm_unpackhi_epi8(dst, zero), a23);
  return _mm_adds_epu8(src, _mm_packus_epi16(lo, hi));
}
#endif

// Of row's pixels [from, to), the first of the longest runs of opaque ones
// ((0, 0) when there is none); with kCopy each is copied to copy at the
// same place on the way, so that a copy's runs cost no pass of their own.
template <bool kCopy>
std::pair<int, int> OpaqueRunOf(const std::uint32_t* row, int from, int to, std::uint32_t* copy) {
  std::pair<int, int> found{0, 0};
  int best = 0, runStart = -1;
  auto endRun = [&](int end) {
    if (runStart < 0) return;
    if (end - runStart > best) {
      best = end - runStart;
      found = {runStart, end};
    }
    runStart = -1;
  };
  auto look = [&](int x, bool opaque) {
    if (!opaque) {
      endRun(x);
    } else if (runStart < 0) {
      runStart = x;
    }
  };
  int x = from;
#if defined(__SSE2__)
  const __m128i opaqueAlpha = _mm_set1_epi32(0xFF);
  for (; x + 4 <= to; x += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(copy + x), v);
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(v, 24), opaqueAlpha));
    if (opaque == 0xFFFF) {
      if (runStart < 0) runStart = x;
    } else if (opaque == 0) {
      endRun(x);
    } else {
      for (int k = 0; k < 4; ++k) look(x + k, (opaque >> (4 * k) & 0xF) == 0xF);
    }
  }
#endif
  for (; x < to; ++x) {
    if constexpr (kCopy) copy[x] = row[x];
    look(x, (row[x] >> 24) == 0xFF);
  }
  endRun(to);
  return found;
}

}  // namespace

std::pair<int, int> InkOfRow(const std::uint32_t* row, int width) {
  int first = 0, last = width;
#if defined(__SSE2__)
  // Four pixels at a time where they are all alike: most of a kept copy's
  // rows are clear or opaque over long stretches.
  const __m128i zero = _mm_setzero_si128();
  auto clear4 = [&](int at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(v, zero)) == 0xFFFF;
  };
  while (first + 4 <= width && clear4(first)) first += 4;
#endif
  while (first < width && row[first] == 0) ++first;
#if defined(__SSE2__)
  while (last - 4 >= first && clear4(last - 4)) last -= 4;
#endif
  while (last > first && row[last - 1] == 0) --last;
  return {first, last};
}

RowSpans SpansOfRow(const std::uint32_t* row, int width) {
  RowSpans spans;
  std::tie(spans.inkFirst, spans.inkLast) = InkOfRow(row, width);
  std::tie(spans.opaqueFirst, spans.opaqueLast) = OpaqueRunOf<false>(row, spans.inkFirst, spans.inkLast, nullptr);
  return spans;
}

ImagePixels PixelsOf(cairo_surface_t* image) {
  return ImagePixels{cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
                     cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
}

void BlendByHand(cairo_surface_t* target, cairo_surface_t* pixels, const Rect& from, const Rect& rect) {
  BlendByHand(PixelsOf(target), PixelsOf(pixels), from, rect);
}

void BlendByHand(const ImagePixels& target, const ImagePixels& pixels, const Rect& from, const Rect& rect) {
  const Rect area = Intersect(Intersect(from, rect), Rect{0, 0, target.width, target.height});
  if (area.width <= 0 || area.height <= 0) return;
  unsigned char* to = target.data;
  const unsigned char* source = pixels.data;
  const int toStride = target.stride, sourceStride = pixels.stride;
  for (int y = area.y; y < area.y + area.height; ++y) {
    auto* d = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride) + area.x;
    const auto* s = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y - from.y) * sourceStride) +
                    (area.x - from.x);
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= area.width; x += 4) {
      const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      // Alpha is the top byte: all opaque, or all clear, costs a compare.
      const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi32(src, 24), _mm_set1_epi32(0xFF)));
      if ((opaque & 0x1111) == 0x1111) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), src);
        continue;
      }
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) == 0xFFFF) continue;
      const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), Over4(src, dst));
    }
#endif
    for (; x < area.width; ++x) d[x] = Over(s[x], d[x]);
  }
}

std::optional<DeviceClip> DeviceClipOf(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return std::nullopt;
  const cairo_operator_t op = cairo_get_operator(cr);
  if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_SOURCE) return std::nullopt;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !Whole(m.x0) || !Whole(m.y0)) return std::nullopt;
  // The device offset of the surface moves every pixel too.
  double deviceX = 0, deviceY = 0;
  cairo_surface_get_device_offset(target, &deviceX, &deviceY);
  if (deviceX != 0 || deviceY != 0) return std::nullopt;
  DeviceClip clip;
  clip.offset = Point{static_cast<int>(m.x0), static_cast<int>(m.y0)};
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  bool whole = list->status == CAIRO_STATUS_SUCCESS;
  for (int i = 0; whole && i < list->num_rectangles; ++i) {
    const cairo_rectangle_t& r = list->rectangles[i];
    // The list is in user space.
    const double left = r.x + m.x0, top = r.y + m.y0;
    whole = Whole(left) && Whole(top) && Whole(r.width) && Whole(r.height);
    if (whole)
      clip.rects.push_back(Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(r.width),
                                static_cast<int>(r.height)});
  }
  cairo_rectangle_list_destroy(list);
  if (!whole) return std::nullopt;
  const Rect surface{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
  for (Rect& r : clip.rects) r = Intersect(r, surface);
  return clip;
}

void FillOpaqueByHand(cairo_t* cr, const DeviceClip& clip, const Rect& rect, unsigned int argb) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (const Rect& c : clip.rects) {
    const Rect area = Intersect(rect, c);
    if (area.width <= 0 || area.height <= 0) continue;
    for (int y = area.y; y < area.y + area.height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + area.x;
      std::fill(row, row + area.width, static_cast<std::uint32_t>(argb));
    }
  }
  MarkDrawn(target, rect);
}

void ClearPixelsByHand(cairo_surface_t* image, const Rect& rect) {
  const Rect area =
      Intersect(rect, Rect{0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)});
  if (area.width <= 0 || area.height <= 0) return;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = area.y; y < area.y + area.height; ++y)
    std::fill_n(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + area.x, area.width,
                0u);
  MarkDrawn(image, area);
}

namespace {

const cairo_user_data_key_t kOwnedPixels{};

// The head of a block of pixels an image made here owns, its pixels right
// after it; another image may take the block over. One allocation for
// both: thousands of copies are made anew in each step of a resize.
struct OwnedPixels {
  long long bytes;       // of pixels the block has room for
  long long handedOver;  // the image going now gave the block to another
};
constexpr size_t kHeadBytes = 16;  // keeps the pixels 16-byte aligned
static_assert(sizeof(OwnedPixels) <= kHeadBytes);

unsigned char* PixelsAfter(OwnedPixels* owned) { return reinterpret_cast<unsigned char*>(owned) + kHeadBytes; }

void FreeOwnedPixels(void* owned) {
  if (!static_cast<OwnedPixels*>(owned)->handedOver) std::free(owned);
}

// An ARGB32 image of that size on owned's pixels, which it owns from now
// on; null, the block freed, when none can be made.
cairo_surface_t* ImageOwning(OwnedPixels* owned, int width, int height, int stride) {
  owned->handedOver = 0;
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(PixelsAfter(owned), CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(image, &kOwnedPixels, owned, FreeOwnedPixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    std::free(owned);
    return nullptr;
  }
  return image;
}

long long BytesFor(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (stride <= 0 || height <= 0) return -1;
  return static_cast<long long>(stride) * height;
}

// An ARGB32 image whose pixels are not cleared first: every one is about
// to be written; its block has room for room bytes of pixels (at least
// what it needs). Null when it cannot be made.
cairo_surface_t* UnclearedImage(int width, int height, long long room) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const long long needs = BytesFor(width, height);
  if (needs < 0) return nullptr;
  const long long bytes = std::max(needs, room);
  auto* owned = static_cast<OwnedPixels*>(std::malloc(kHeadBytes + static_cast<size_t>(bytes)));
  if (!owned) return nullptr;
  owned->bytes = bytes;
  return ImageOwning(owned, width, height, stride);
}

// An ARGB32 image of that size on the pixels of old, an image made by
// UnclearedImage, when they are enough and not twice as many as it needs
// (old is then no more); else null, old left as it is.
cairo_surface_t* OnPixelsOf(cairo_surface_t* old, int width, int height) {
  auto* owned = static_cast<OwnedPixels*>(cairo_surface_get_user_data(old, &kOwnedPixels));
  const long long needs = BytesFor(width, height);
  if (!owned || needs < 0) return nullptr;
  if (needs > owned->bytes || 2 * needs < owned->bytes) return nullptr;
  owned->handedOver = 1;
  cairo_surface_destroy(old);
  return ImageOwning(owned, width, height, cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width));
}

// Room for a copy that outgrew old, at width by height: for two more steps
// of the same growth, so that the next steps of a resize fit on it, and
// never more than twice what it needs.
long long RoomToGrow(cairo_surface_t* old, int width, int height) {
  const int oldWidth = cairo_image_surface_get_width(old), oldHeight = cairo_image_surface_get_height(old);
  const long long needs = BytesFor(width, height);
  if (needs < 0) return needs;
  const long long wider = std::max(0, width - oldWidth), taller = std::max(0, height - oldHeight);
  if (wider == 0 && taller == 0) return needs;
  if (width + 2 * wider > (1 << 20) || height + 2 * taller > (1 << 20)) return needs;
  const long long room =
      BytesFor(static_cast<int>(width + 2 * wider), static_cast<int>(height + 2 * taller));
  return std::min(std::max(room, needs), 2 * needs);
}

// into made ready for a copy of rect's size (see CopyPixelsByHand); null
// when it cannot be.
cairo_surface_t* ReadyToCopy(const Rect& rect, cairo_surface_t* into) {
  long long room = 0;
  if (into && (cairo_image_surface_get_width(into) != rect.width || cairo_image_surface_get_height(into) != rect.height ||
               cairo_image_surface_get_format(into) != CAIRO_FORMAT_ARGB32)) {
    // A copy that shrank, or grew within its pixels, keeps its memory; one
    // that grew past them gets room to grow on.
    const bool argb = cairo_image_surface_get_format(into) == CAIRO_FORMAT_ARGB32;
    cairo_surface_t* resized = argb ? OnPixelsOf(into, rect.width, rect.height) : nullptr;
    if (!resized) {
      if (argb) room = RoomToGrow(into, rect.width, rect.height);
      cairo_surface_destroy(into);
    }
    into = resized;
  }
  if (!into) into = UnclearedImage(rect.width, rect.height, room);
  if (!into || cairo_surface_status(into) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(into);
    return nullptr;
  }
  cairo_surface_flush(into);
  return into;
}

// Each row of rect on image copied to into, by copyRow(from, to, y).
template <class CopyRow>
cairo_surface_t* CopyRows(cairo_surface_t* image, const Rect& rect, cairo_surface_t* into, CopyRow&& copyRow) {
  into = ReadyToCopy(rect, into);
  if (!into) return nullptr;
  cairo_surface_flush(image);
  const unsigned char* from = cairo_image_surface_get_data(image);
  unsigned char* to = cairo_image_surface_get_data(into);
  const int fromStride = cairo_image_surface_get_stride(image), toStride = cairo_image_surface_get_stride(into);
  for (int y = 0; y < rect.height; ++y)
    copyRow(reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(rect.y + y) * fromStride) + rect.x,
            reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride), y);
  cairo_surface_mark_dirty(into);
  return into;
}

}  // namespace

cairo_surface_t* CopyPixelsByHand(cairo_surface_t* image, const Rect& rect, cairo_surface_t* into) {
  return CopyRows(image, rect, into, [&](const std::uint32_t* from, std::uint32_t* to, int) {
    std::copy_n(from, rect.width, to);
  });
}

cairo_surface_t* CopyPixelsFindingOpaque(cairo_surface_t* image, const Rect& rect, cairo_surface_t* into,
                                         std::pair<int, int>* opaque) {
  return CopyRows(image, rect, into, [&](const std::uint32_t* from, std::uint32_t* to, int y) {
    opaque[y] = OpaqueRunOf<true>(from, 0, rect.width, to);
  });
}

void LayDownPixels(cairo_t* cr, cairo_surface_t* pixels, const Rect& from, const Rect& only) {
  LayDownPixels(cr, DeviceClipOf(cr), pixels, from, only);
}

void LayDownPixels(cairo_t* cr, const std::optional<DeviceClip>& clip, cairo_surface_t* pixels, const Rect& from,
                   const Rect& only) {
  if (clip && cairo_image_surface_get_format(pixels) == CAIRO_FORMAT_ARGB32) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_flush(target);
    for (const Rect& r : clip->rects) BlendByHand(target, pixels, from, Intersect(r, only));
    MarkDrawn(target, only);
    return;
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, pixels, from.x, from.y);
  cairo_rectangle(cr, only.x, only.y, only.width, only.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace pellora::gfx
