// Each glyph's coverage as Cairo renders it, rendered once for the whole
// program: the threads that draw captions share them, each thread asking
// its own small table first so that a glyph it drew before costs no lock.
// Cairo places a glyph's image on the whole pixel nearest its origin
// (halves upwards) and keeps no images for fractions of a pixel, so one
// mask serves a glyph wherever it lands.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace pellora::gfx {

struct HeldFont;

struct GlyphMask {
  // Only a glyph drawn as coverage of the source alone can be laid down by
  // hand: not one of colour, nor one of subpixel coverage, nor one of a
  // font made for a transform that is more than a move.
  bool byHand = false;
  int left = 0, top = 0;  // of the mask, from the pixel the glyph's origin lands on
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width x height, row by row
  // The glyph's ink extents from its origin, as Cairo tells them: Cairo
  // adds overlapping glyphs' coverage first when these overlap.
  double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
  // The font stays alive (and its address its own) while its masks do.
  std::shared_ptr<HeldFont> font;
};

// The mask of glyph index of font; never null.
const GlyphMask* MaskOf(cairo_scaled_font_t* font, unsigned long index);

// The pixel a glyph whose origin is at v (device space) starts from, as
// Cairo rounds it.
inline int GlyphPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace pellora::gfx
