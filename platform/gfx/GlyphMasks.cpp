/*
 * Renders single glyphs of a Cairo scaled font into 8-bit coverage masks cropped to their ink, and
 * caches them by font and glyph index. MaskOf looks first in a per-thread array of slots, then in
 * a process-wide store of mutex-guarded shards, and renders on a miss. Each mask holds a shared
 * HeldFont that keeps a Cairo reference to its font, so the font's address cannot be reused as a
 * key while any mask of it is kept. A mask whose byHand is false leaves its glyph to Cairo.
 */
#include "platform/gfx/GlyphMasks.h"

#include <cairo.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace pellora::gfx {

// A reference of a font, let go with the last mask of it.
struct HeldFont {
  // byHand needs non-subpixel antialiasing and a CTM of unit scale without rotation or shear.
  // Subpixel coverage differs per channel and cannot fit in one alpha mask.
  explicit HeldFont(cairo_scaled_font_t* f) : font(cairo_scaled_font_reference(f)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(font, options);
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(font, &ctm);
    byHand = cairo_font_options_get_antialias(options) != CAIRO_ANTIALIAS_SUBPIXEL && ctm.xx == 1 && ctm.yy == 1 &&
             ctm.xy == 0 && ctm.yx == 0;
    cairo_font_options_destroy(options);
  }
  ~HeldFont() { cairo_scaled_font_destroy(font); }
  HeldFont(const HeldFont&) = delete;
  HeldFont& operator=(const HeldFont&) = delete;
  cairo_scaled_font_t* font;
  bool byHand;
};

namespace {

// How far past its extents a glyph's pixels are looked for (hinting may
// reach past them): a mask that touches this border is not trusted.
constexpr int kMargin = 4;
// Larger glyphs are left to Cairo.
constexpr double kLargest = 1024;
// A shard that reaches kMasksPerShard is emptied whole, and each thread keeps kFrontSlots masks in
// front of the shards.
constexpr int kShards = 16;
constexpr size_t kMasksPerShard = 4096;
constexpr size_t kFrontSlots = 2048;

// The pointer's low bits, mostly alignment, are dropped, both inputs are multiplied by odd
// constants, and the high bits are folded down. The front array uses the low bits and the shards
// bits from 20 up, so the two levels do not pick alike.
std::size_t Mix(cairo_scaled_font_t* font, unsigned long index) {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(font) >> 4);
  const std::uint64_t h = bits * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(index) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

struct Key {
  cairo_scaled_font_t* font;
  unsigned long index;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& key) const { return Mix(key.font, key.index); }
};

struct Shard {
  std::mutex mutex;
  std::unordered_map<Key, std::shared_ptr<const GlyphMask>, KeyHash> masks;
};

struct Store {
  std::array<Shard, kShards> shards;
  std::mutex fontsMutex;
  std::unordered_map<cairo_scaled_font_t*, std::weak_ptr<HeldFont>> fonts;
  // fonts is swept of expired entries when its size reaches this value, which then becomes twice
  // the survivors plus 64: 10 live entries put the next sweep at 84.
  size_t sweepAt = 64;
};

// Never destroyed: drawing threads may outlive the end of main.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

std::shared_ptr<HeldFont> HoldFont(cairo_scaled_font_t* font) {
  Store& store = TheStore();
  std::lock_guard lock(store.fontsMutex);
  // operator[] adds an empty weak_ptr for a new font, so lock() gives null both for it and for a
  // font whose masks are all gone.
  std::weak_ptr<HeldFont>& kept = store.fonts[font];
  std::shared_ptr<HeldFont> held = kept.lock();
  if (!held) {
    held = std::make_shared<HeldFont>(font);
    kept = held;
  }
  if (store.fonts.size() >= store.sweepAt) {
    std::erase_if(store.fonts, [](const auto& entry) { return entry.second.expired(); });
    store.sweepAt = 2 * store.fonts.size() + 64;
  }
  return held;
}

// The pixels of the glyph drawn by Cairo with an opaque source of gray
// level (0 or 1) onto a clear image, its origin at (originX, originY).
cairo_surface_t* Drawn(cairo_scaled_font_t* font, unsigned long index, int width, int height, int originX, int originY,
                       double level) {
  // A new image surface starts fully transparent, so any nonzero pixel comes from the glyph.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(image);
  cairo_set_scaled_font(cr, font);
  cairo_set_source_rgb(cr, level, level, level);
  const cairo_glyph_t glyph{index, static_cast<double>(originX), static_cast<double>(originY)};
  cairo_show_glyphs(cr, &glyph, 1);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  return image;
}

std::shared_ptr<const GlyphMask> Rendered(cairo_scaled_font_t* font, unsigned long index) {
  auto mask = std::make_shared<GlyphMask>();
  mask->font = HoldFont(font);
  if (!mask->font->byHand) return mask;
  const cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(font, &glyph, 1, &extents);
  if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return mask;
  // NaN, infinite or too large extents fail this test, and the glyph is left to Cairo.
  for (double v : {extents.x_bearing, extents.y_bearing, extents.width, extents.height})
    if (!(v > -kLargest && v < kLargest)) return mask;
  mask->inkLeft = extents.x_bearing;
  mask->inkTop = extents.y_bearing;
  mask->inkRight = extents.x_bearing + extents.width;
  mask->inkBottom = extents.y_bearing + extents.height;
  // The box is the ink widened to whole pixels plus kMargin on each side: an x_bearing of 1.3 and
  // a width of 5.2 give left -3 and width 14.
  const int left = static_cast<int>(std::floor(extents.x_bearing)) - kMargin;
  const int top = static_cast<int>(std::floor(extents.y_bearing)) - kMargin;
  const int width = static_cast<int>(std::ceil(extents.x_bearing + extents.width)) + kMargin - left;
  const int height = static_cast<int>(std::ceil(extents.y_bearing + extents.height)) + kMargin - top;
  // Drawn black and white: a glyph of coverage alone gives its coverage as
  // alpha, and the source's colour at that alpha, in both.
  cairo_surface_t* black = Drawn(font, index, width, height, -left, -top, 0);
  cairo_surface_t* white = Drawn(font, index, width, height, -left, -top, 1);
  bool plain =
      cairo_surface_status(black) == CAIRO_STATUS_SUCCESS && cairo_surface_status(white) == CAIRO_STATUS_SUCCESS;
  std::vector<std::uint8_t> coverage(static_cast<size_t>(width) * height);
  int inkLeft = width, inkTop = height, inkRight = -1, inkBottom = -1;
  for (int y = 0; plain && y < height; ++y) {
    auto row = [y](cairo_surface_t* image) {
      return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                    static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image));
    };
    const std::uint32_t* b = row(black);
    const std::uint32_t* w = row(white);
    for (int x = 0; x < width; ++x) {
      // m is the alpha of the black drawing. In premultiplied ARGB32 a pure coverage pixel is
      // m<<24 in black and m in every byte in white; anything else, such as a coloured glyph, is
      // not plain.
      const std::uint32_t m = b[x] >> 24;
      if (b[x] != m << 24 || w[x] != m * 0x01010101u) plain = false;
      if (m == 0) continue;
      // Ink on the outer row or column may have been cut off by the box.
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) plain = false;
      coverage[static_cast<size_t>(y) * width + x] = static_cast<std::uint8_t>(m);
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x);
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
    }
  }
  cairo_surface_destroy(black);
  cairo_surface_destroy(white);
  if (!plain) return mask;
  mask->byHand = true;
  // A plain glyph with no ink, such as a space, is marked byHand but gets no pixels.
  if (inkRight < 0) return mask;
  // The box is cropped to the ink found: ink in columns 4 to 9 of a box at left -3 gives left 1
  // and width 6.
  mask->left = left + inkLeft;
  mask->top = top + inkTop;
  mask->width = inkRight - inkLeft + 1;
  mask->height = inkBottom - inkTop + 1;
  mask->coverage.resize(static_cast<size_t>(mask->width) * mask->height);
  for (int y = 0; y < mask->height; ++y)
    std::copy_n(coverage.begin() + static_cast<std::ptrdiff_t>(inkTop + y) * width + inkLeft, mask->width,
                mask->coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask->width);
  return mask;
}

std::shared_ptr<const GlyphMask> SharedMaskOf(cairo_scaled_font_t* font, unsigned long index, std::size_t mix) {
  Shard& shard = TheStore().shards[(mix >> 20) % kShards];
  const Key key{font, index};
  {
    std::lock_guard lock(shard.mutex);
    auto found = shard.masks.find(key);
    if (found != shard.masks.end()) return found->second;
  }
  // Rendered outside the lock; a thread that rendered it first wins.
  std::shared_ptr<const GlyphMask> made = Rendered(font, index);
  std::lock_guard lock(shard.mutex);
  // Emptying drops only the store's references; masks still held by front slots stay alive.
  if (shard.masks.size() >= kMasksPerShard) shard.masks.clear();
  // try_emplace keeps an entry another thread inserted in the meantime, so all callers get one
  // mask and the losing render is dropped.
  return shard.masks.try_emplace(key, std::move(made)).first->second;
}

}  // namespace

const GlyphMask* MaskOf(cairo_scaled_font_t* font, unsigned long index) {
  struct Slot {
    cairo_scaled_font_t* font = nullptr;
    unsigned long index = 0;
    std::shared_ptr<const GlyphMask> mask;
  };
  thread_local std::array<Slot, kFrontSlots> front;
  const std::size_t mix = Mix(font, index);
  Slot& slot = front[mix % kFrontSlots];
  // !slot.mask catches an unused slot, whose null font and index 0 could otherwise match. The
  // returned pointer stays valid only until a later MaskOf call on this thread replaces the slot.
  if (slot.font != font || slot.index != index || !slot.mask) {
    slot.mask = SharedMaskOf(font, index, mix);
    slot.font = font;
    slot.index = index;
  }
  return slot.mask.get();
}

}  // namespace pellora::gfx
