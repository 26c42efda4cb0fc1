// A caption's lines as glyphs placed by one Pango shaping, with the Cairo
// fonts that draw them: unlike a layout, any thread may draw it (a Cairo
// scaled font is safe to share), so the threads that draw a screen's
// components share one shaping of each caption, and a caption drawn at
// another width whose lines break where they did needs no new layout at
// all, only its lines placed anew.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/BreakableText.h"
#include "platform/gfx/LayoutCache.h"

namespace pellora::gfx {

// Glyphs of one font, in Pango units.
struct ShapedRun {
  struct Glyph {
    unsigned long index;
    int x, y;  // from the run's origin
  };
  cairo_scaled_font_t* font = nullptr;  // a reference of the line's
  int x = 0, y = 0;                     // its origin, from the line's origin and baseline
  std::vector<Glyph> glyphs;
};

// A line's runs; their fonts are let go with it.
struct LineGlyphs {
  LineGlyphs() = default;
  ~LineGlyphs();
  LineGlyphs(const LineGlyphs&) = delete;
  LineGlyphs& operator=(const LineGlyphs&) = delete;
  std::vector<ShapedRun> runs;
};

struct ShapedLine : LineBox {
  int startIndex = 0;  // of its first byte in the text
  std::shared_ptr<const LineGlyphs> glyphs;
};

struct ShapedText {
  // The layout shows what its glyphs do not tell (an unknown character's
  // box, offsets, attributes): Pango draws it itself.
  bool byPango = false;
  std::string text;  // the layout's, UTF-8
  int wrapWidth = -1;  // the width its lines were broken for (Pango units), or -1
  PangoAlignment alignment = PANGO_ALIGN_LEFT;
  bool ellipsized = false;
  PangoRectangle logical{};  // its logical extents in whole pixels
  std::vector<ShapedLine> lines;
};

// The text unwrapped, as one line: where each character starts and where
// a line may break.
struct UnwrappedText {
  std::string text;
  int lineCount = 0;
  std::vector<int> charX;  // of each character, in Pango units
  int right = 0;           // of the whole line
  std::vector<bool> breaksBefore, white;  // of each character, and past the last
  std::shared_ptr<const BreakableText> breakable;  // null: its breaking is Pango's
};

// What layout shows, or byPango.
std::shared_ptr<const ShapedText> ShapeOf(PangoLayout* layout);

UnwrappedText UnwrappedOf(PangoLayout* layout);

// Shows the lines that the clip meets with the layout's top left at
// (x, y), glyph for glyph where pango_cairo_show_layout puts them.
// Runs are laid down by hand where HandGlyphs can, each pixel as Cairo
// would make it.
void ShowShaped(cairo_t* cr, const ShapedText& text, double x, double y);

}  // namespace pellora::gfx
