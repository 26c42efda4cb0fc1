/*
 * Turns a Pango layout into lines of Cairo glyphs that can be drawn without the layout, and draws
 * them. ShapeOf records the layout's settings and each line's box, and ShapeLine copies each run's
 * glyph places with a reference on its scaled font. A justified or indented layout, or any run
 * whose look depends on more than glyph indices and places, yields a result marked byPango, so the
 * layout is drawn by Pango instead. UnwrappedOf gathers where each character starts and where
 * breaks fall. ShowShaped skips lines outside the clip and lays each run down by HandGlyphs or by
 * Cairo.
 */
#include "platform/gfx/ShapedText.h"

#include "platform/gfx/HandGlyphs.h"

namespace pellora::gfx {

namespace {

// An attribute that changes nothing of what the glyphs show once chosen
// (an ellipsis's run carries the fallback one).
bool ShowsNothing(const PangoAttribute* attribute) {
  // Only hyphen insertion and font fallback are let through; any other extra attribute makes the
  // line Pango's to draw.
  return attribute->klass->type == PANGO_ATTR_INSERT_HYPHENS || attribute->klass->type == PANGO_ATTR_FALLBACK;
}

// Returns false at the first thing it cannot show; runs already appended keep font references,
// which LineGlyphs' destructor releases.
bool ShapeLine(PangoLayoutLine* line, LineGlyphs& glyphs) {
  int x = 0;
  // x is the sum of the widths of earlier runs, so each run's origin is measured from the line's
  // origin in Pango units.
  for (GSList* l = line->runs; l; l = l->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(l->data);
    if (run->start_x_offset != 0 || run->end_x_offset != 0) return false;
    for (GSList* a = run->item->analysis.extra_attrs; a; a = a->next)
      if (!ShowsNothing(static_cast<const PangoAttribute*>(a->data))) return false;
    PangoFont* font = run->item->analysis.font;
    if (!font || !PANGO_IS_CAIRO_FONT(font)) return false;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return false;
    ShapedRun& shaped = glyphs.runs.emplace_back();
    shaped.font = cairo_scaled_font_reference(scaled);
    shaped.x = x;
    // Raised (a fallback font's baseline), drawn as far above the line's.
    shaped.y = -run->y_offset;
    // For example, glyph widths 1024 and 1100 put the second glyph at 1024 plus its x_offset, and
    // the next run starts 2124 further on.
    int at = 0;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
      // An empty glyph gets no entry, but its width still advances at.
      if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        // Pango draws a box of its own for it.
        if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false;
        shaped.glyphs.push_back({glyph.glyph, at + glyph.geometry.x_offset, glyph.geometry.y_offset});
      }
      at += glyph.geometry.width;
    }
    x += at;
  }
  return true;
}

}  // namespace

LineGlyphs::~LineGlyphs() {
  for (ShapedRun& run : runs) cairo_scaled_font_destroy(run.font);
}

std::shared_ptr<const ShapedText> ShapeOf(PangoLayout* layout) {
  auto shaped = std::make_shared<ShapedText>();
  // Justification and indent move glyphs away from where the summed widths put them, so these
  // layouts are not copied.
  if (pango_layout_get_justify(layout) || pango_layout_get_indent(layout) != 0) {
    shaped->byPango = true;
    return shaped;
  }
  shaped->text = pango_layout_get_text(layout);
  shaped->wrapWidth = pango_layout_get_width(layout);
  shaped->alignment = pango_layout_get_alignment(layout);
  shaped->ellipsized = pango_layout_get_ellipsize(layout) != PANGO_ELLIPSIZE_NONE;
  pango_layout_get_pixel_extents(layout, nullptr, &shaped->logical);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  // A Pango layout always has at least one line, so the loop body runs before the iterator is
  // first advanced.
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    ShapedLine kept;
    // Only the LineBox part of kept is assigned here.
    static_cast<LineBox&>(kept) = LineBoxAt(iter);
    kept.startIndex = line->start_index;
    auto glyphs = std::make_shared<LineGlyphs>();
    // The partly built result is dropped, and the returned ShapedText holds no text or lines.
    if (!ShapeLine(line, *glyphs)) {
      pango_layout_iter_free(iter);
      auto drawn = std::make_shared<ShapedText>();
      drawn->byPango = true;
      return drawn;
    }
    kept.glyphs = std::move(glyphs);
    shaped->lines.push_back(std::move(kept));
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return shaped;
}

UnwrappedText UnwrappedOf(PangoLayout* layout) {
  UnwrappedText unwrapped;
  unwrapped.text = pango_layout_get_text(layout);
  unwrapped.lineCount = pango_layout_get_line_count(layout);
  PangoRectangle all;
  pango_layout_get_extents(layout, nullptr, &all);
  unwrapped.right = all.x + all.width;
  int count = 0;
  // Pango gives one logical attribute per character plus one past the last, so both vectors have
  // that length.
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  for (int i = 0; i < count; ++i) {
    unwrapped.breaksBefore.push_back(attrs[i].is_line_break);
    unwrapped.white.push_back(attrs[i].is_white);
  }
  const char* utf8 = unwrapped.text.c_str();
  const char* end = utf8 + unwrapped.text.size();
  // charX holds one entry per character, found by its byte index; pos.x is in Pango units.
  for (const char* p = utf8; p < end; p = g_utf8_next_char(p)) {
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, static_cast<int>(p - utf8), &pos);
    unwrapped.charX.push_back(pos.x);
  }
  unwrapped.breakable = BreakableText::Of(layout);
  return unwrapped;
}

void ShowShaped(cairo_t* cr, const ShapedText& text, double x, double y) {
  // Glyphs may reach a little past the ink Pango tells (antialiasing, a
  // glyph placed on a whole pixel).
  constexpr double kInkMargin = 4;
  constexpr double kUnit = PANGO_SCALE;
  // Pango starts from the current point as Cairo keeps it.
  cairo_move_to(cr, x, y);
  // Reading the point back gives the coordinates that pango_cairo_show_layout would start from.
  cairo_get_current_point(cr, &x, &y);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  // The thread-local buffer keeps its capacity across calls on the same thread.
  thread_local std::vector<cairo_glyph_t> placed;
  // Asked once, at the first run that shows.
  std::optional<HandGlyphs> hand;
  bool asked = false;
  for (const ShapedLine& line : text.lines) {
    // Line bounds are in Pango units: a right of 51200 is 50 pixels. A line is skipped only when
    // it lies wholly outside the clip widened by 4 pixels.
    if (x + line.right / kUnit + kInkMargin <= x1 || x + line.left / kUnit - kInkMargin >= x2 ||
        y + line.bottom / kUnit + kInkMargin <= y1 || y + line.top / kUnit - kInkMargin >= y2)
      continue;
    // As Pango sums them: whole units first, then from the point.
    for (const ShapedRun& run : line.glyphs->runs) {
      if (run.glyphs.empty()) continue;
      // Whole Pango units are summed first and then divided once.
      const double baseX = x + static_cast<double>(line.originX + run.x) / kUnit;
      const double baseY = y + static_cast<double>(line.baseline + run.y) / kUnit;
      placed.clear();
      for (const ShapedRun::Glyph& glyph : run.glyphs)
        placed.push_back({glyph.index, baseX + static_cast<double>(glyph.x) / kUnit,
                          glyph.y == 0 ? baseY : baseY + static_cast<double>(glyph.y) / kUnit});
      if (!asked) {
        hand = HandGlyphs::For(cr);
        asked = true;
      }
      // When HandGlyphs shows the run, Cairo is not asked; otherwise cr's font is set to the run's
      // font and stays set after the call.
      if (hand && hand->Show(run.font, placed.data(), static_cast<int>(placed.size()))) continue;
      cairo_set_scaled_font(cr, run.font);
      cairo_show_glyphs(cr, placed.data(), static_cast<int>(placed.size()));
    }
  }
  // The current point is left where the layout's top left was.
  cairo_move_to(cr, x, y);
}

}  // namespace pellora::gfx
