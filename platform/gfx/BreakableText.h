// What breaking a caption into lines takes, kept once per caption: the
// text unwrapped as Pango itemized and shaped it, with where each
// character may break and how wide it is. A caption drawn at a new width
// is broken from it the way Pango breaks its layout, greedily, and only
// the pieces of items split by a break are shaped again; what it cannot
// be sure of is left to a Pango layout.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace pellora::gfx {

struct ShapedText;
struct LineParts;
struct PieceGlyphs;

// Where Pango puts a line lineWidth long in a box boxWidth wide (Pango
// units), left to right, without indent or justification.
int LineOffset(PangoAlignment alignment, int boxWidth, int lineWidth);

class BreakableText {
 public:
  // Of the text of an unwrapped layout of one line, or null when its
  // breaking is not ours to do (paragraphs, right to left, attributes,
  // unknown glyphs, a box of its own).
  static std::unique_ptr<const BreakableText> Of(PangoLayout* unwrapped);
  ~BreakableText();
  BreakableText(const BreakableText&) = delete;
  BreakableText& operator=(const BreakableText&) = delete;

  // The caption wrapped at width (Pango units) as a layout of the text with
  // that width, wrap and alignment shows it; null where Pango may do
  // otherwise than this knows.
  std::shared_ptr<const ShapedText> Wrapped(int width, PangoWrapMode wrap, PangoAlignment alignment) const;

 private:
  BreakableText() = default;
  // One item of the unwrapped line with its glyphs.
  struct Item {
    PangoItem* item = nullptr;            // a copy, owned
    PangoGlyphString* glyphs = nullptr;   // owned
    cairo_scaled_font_t* font = nullptr;  // a reference
    int firstChar = 0, chars = 0;
    int top = 0, bottom = 0;  // of its font's logical box, from the baseline
    // The ink boxes of the glyphs it may show, by glyph.
    std::vector<std::pair<PangoGlyph, PangoRectangle>> inks;
    std::vector<int> firstGlyphOfChar;  // -1: inside a cluster
  };
  // A piece of an item on a line.
  struct Piece {
    int item = 0, firstChar = 0, endChar = 0;
  };
  // A piece of this caption shaped alone.
  struct KeptPiece {
    int firstChar = 0, endChar = 0;
    std::shared_ptr<const PieceGlyphs> glyphs;
  };
  // The piece's glyphs, kept while this caption is or, when it keeps no
  // more pieces, while hold is.
  const PieceGlyphs* PieceShaped(const Piece& piece, std::shared_ptr<const PieceGlyphs>& hold) const;
  // What names the piece among those shaped for every caption, or false
  // when what lies around it may change its shaping.
  bool SharedKeyOf(const Piece& piece, std::string& key) const;
  bool LineOf(const std::vector<Piece>& pieces, bool last, LineParts& into) const;
  int Width(int from, int to) const;
  // The width of the character before at when it is a space (a line
  // broken at at does not count it), else 0.
  int TrailingWhite(int at) const;
  bool Breaks(int at, PangoWrapMode wrap, bool insideWords) const;

  std::string m_text;
  std::vector<Item> m_items;
  std::vector<int> m_byteOfChar;  // and past the last
  std::vector<int> m_charOfByte;  // and past the last
  std::vector<int> m_itemOfChar;
  std::vector<int> m_charWidth;
  std::vector<PangoLogAttr> m_attrs;
  // How far an item's glyphs are raised on a line that starts with another's:
  // m_raise[first * items + item].
  std::vector<int> m_raise;
  // The pieces shaped so far (any thread may break the caption).
  mutable std::mutex m_piecesMutex;
  mutable std::vector<KeptPiece> m_pieces;
};

// Every piece shaped for all captions is let go of (for a test that breaks
// captions afresh; only while no caption is being broken).
void ForgetSharedPieces();

}  // namespace pellora::gfx
