#include "platform/gfx/BreakableText.h"

#include <hb-ot.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/gfx/ShapedText.h"

namespace pellora::gfx {

// A piece of an item shaped alone, as Pango shapes it.
struct PieceGlyphs {
  std::vector<PangoGlyphInfo> glyphs;
  std::vector<int> clusters;  // from the piece's first byte
};

namespace {

// Longer texts are rare in captions, and their breaking is Pango's.
constexpr int kMostBytes = 4096;

// The pieces of a caption's items kept shaped: those of the few widths a
// caption is sized through.
constexpr size_t kMostPieces = 16;

// An attribute that changes nothing of what the glyphs show.
bool ShowsNothing(const PangoAttribute* attribute) {
  return attribute->klass->type == PANGO_ATTR_INSERT_HYPHENS || attribute->klass->type == PANGO_ATTR_FALLBACK;
}

// A character Pango lays out as any other: no paragraph or tab, no
// control or format character (each has rules of its own).
bool Plain(gunichar c) {
  if (c == '\t' || c == 0x2028 || c == 0x2029 || c == 0x00AD) return false;
  switch (g_unichar_type(c)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR: return false;
    default: return true;
  }
}

// Where the font puts the baseline a line of the script aligns its runs on.
int BaselineOf(PangoFont* font, int script) {
  const hb_script_t hbScript =
      hb_script_from_iso15924_tag(g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(script)));
  const hb_ot_layout_baseline_tag_t tag = hb_ot_layout_get_horizontal_baseline_tag_for_script(hbScript);
  hb_position_t at = 0;
  hb_ot_layout_get_baseline_with_fallback(pango_font_get_hb_font(font), tag, HB_DIRECTION_LTR, HB_OT_TAG_DEFAULT_SCRIPT,
                                          HB_OT_TAG_DEFAULT_LANGUAGE, &at);
  return at;
}

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return left >= right || top >= bottom; }
  void Add(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + width);
    bottom = std::max(bottom, y + height);
  }
};

// A record made on one thread may be let go of on another: the fonts it
// names are kept for good, so that no font is let go of last away from
// the thread whose font map made it (a screen uses a few fonts).
void KeepForGood(PangoFont* font) {
  static std::mutex mutex;
  static auto* kept = new std::unordered_set<PangoFont*>;
  std::lock_guard lock(mutex);
  if (kept->insert(font).second) g_object_ref(font);
}

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The pieces shaped for every caption: the words of captions ("Caption",
// "한글") recur in thousands of them. Each shard keeps kMostOfShard and
// then starts again (those in use live on with their captions).
class SharedPieces {
 public:
  std::shared_ptr<const PieceGlyphs> Find(std::string_view key) {
    Shard& shard = Of(key);
    std::lock_guard lock(shard.mutex);
    const auto it = shard.pieces.find(key);
    return it == shard.pieces.end() ? nullptr : it->second;
  }
  // The one kept first under key, if another thread shaped it too.
  std::shared_ptr<const PieceGlyphs> Keep(std::string_view key, std::shared_ptr<const PieceGlyphs> glyphs) {
    Shard& shard = Of(key);
    std::lock_guard lock(shard.mutex);
    if (shard.pieces.size() >= kMostOfShard) shard.pieces.clear();
    return shard.pieces.try_emplace(std::string(key), std::move(glyphs)).first->second;
  }
  void Clear() {
    for (Shard& shard : m_shards) {
      std::lock_guard lock(shard.mutex);
      shard.pieces.clear();
    }
  }

 private:
  static constexpr size_t kShards = 16, kMostOfShard = 1024;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const PieceGlyphs>, Hash, std::equal_to<>> pieces;
  };
  Shard& Of(std::string_view key) { return m_shards[Hash{}(key) % kShards]; }
  Shard m_shards[kShards];
};

SharedPieces& ThePieces() {
  // Never destroyed: drawing threads may outlive the end of main.
  static auto* pieces = new SharedPieces;
  return *pieces;
}

// Scripts whose shaping reads nothing around a piece: HarfBuzz reads the
// text around an item only to join the letters of joining scripts and to
// tell whether a mark that starts it follows anything.
bool ReadsNoContext(PangoScript script) {
  return script == PANGO_SCRIPT_LATIN || script == PANGO_SCRIPT_COMMON || script == PANGO_SCRIPT_HANGUL;
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

void ForgetSharedPieces() { ThePieces().Clear(); }

int LineOffset(PangoAlignment alignment, int boxWidth, int lineWidth) {
  if (alignment == PANGO_ALIGN_RIGHT) return boxWidth - lineWidth;
  if (alignment != PANGO_ALIGN_CENTER) return 0;
  const int offset = (boxWidth - lineWidth) / 2;
  return ((boxWidth | lineWidth) & (PANGO_SCALE - 1)) == 0 ? PANGO_UNITS_ROUND(offset) : offset;
}

BreakableText::~BreakableText() {
  for (Item& item : m_items) {
    if (item.item) pango_item_free(item.item);
    if (item.glyphs) pango_glyph_string_free(item.glyphs);
    if (item.font) cairo_scaled_font_destroy(item.font);
  }
}

std::unique_ptr<const BreakableText> BreakableText::Of(PangoLayout* unwrapped) {
  if (pango_layout_get_line_count(unwrapped) != 1 || pango_layout_get_justify(unwrapped) ||
      pango_layout_get_indent(unwrapped) != 0 || pango_layout_get_width(unwrapped) != -1 ||
      pango_layout_get_ellipsize(unwrapped) != PANGO_ELLIPSIZE_NONE || pango_layout_get_spacing(unwrapped) != 0 ||
      pango_layout_get_line_spacing(unwrapped) != 0 || pango_layout_get_auto_dir(unwrapped) != TRUE)
    return nullptr;
  std::unique_ptr<BreakableText> made(new BreakableText);
  made->m_text = pango_layout_get_text(unwrapped);
  const std::string& text = made->m_text;
  if (text.empty() || text.size() > static_cast<size_t>(kMostBytes)) return nullptr;
  for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
    if (!Plain(g_utf8_get_char(p))) return nullptr;
    made->m_byteOfChar.push_back(static_cast<int>(p - text.c_str()));
  }
  const int chars = static_cast<int>(made->m_byteOfChar.size());
  made->m_byteOfChar.push_back(static_cast<int>(text.size()));
  // Inside a character: the character's.
  made->m_charOfByte.assign(text.size() + 1, 0);
  for (int c = 0; c < chars; ++c)
    for (int b = made->m_byteOfChar[static_cast<size_t>(c)]; b < made->m_byteOfChar[static_cast<size_t>(c) + 1]; ++b)
      made->m_charOfByte[static_cast<size_t>(b)] = c;
  made->m_charOfByte[text.size()] = chars;
  int attrCount = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(unwrapped, &attrCount);
  if (attrCount != chars + 1) return nullptr;
  made->m_attrs.assign(attrs, attrs + attrCount);
  made->m_charWidth.assign(static_cast<size_t>(chars), 0);
  made->m_itemOfChar.assign(static_cast<size_t>(chars), -1);
  PangoLayoutLine* line = pango_layout_get_line_readonly(unwrapped, 0);
  int nextChar = 0;
  std::vector<int> raised;
  for (GSList* l = line->runs; l; l = l->next) {
    auto* run = static_cast<PangoGlyphItem*>(l->data);
    const PangoItem* source = run->item;
    if (run->start_x_offset != 0 || run->end_x_offset != 0 || source->analysis.level != 0 ||
        (source->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) ||
        source->analysis.gravity != PANGO_GRAVITY_SOUTH)
      return nullptr;
    for (GSList* a = source->analysis.extra_attrs; a; a = a->next)
      if (!ShowsNothing(static_cast<const PangoAttribute*>(a->data))) return nullptr;
    PangoFont* font = source->analysis.font;
    if (!font || !PANGO_IS_CAIRO_FONT(font)) return nullptr;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return nullptr;
    if (source->offset != made->m_byteOfChar[static_cast<size_t>(nextChar)] || nextChar + source->num_chars > chars)
      return nullptr;
    KeepForGood(font);
    Item& item = made->m_items.emplace_back();
    item.item = pango_item_copy(const_cast<PangoItem*>(source));
    item.glyphs = pango_glyph_string_copy(run->glyphs);
    item.font = cairo_scaled_font_reference(scaled);
    item.firstChar = nextChar;
    item.chars = source->num_chars;
    raised.push_back(run->y_offset);
    PangoRectangle logical;
    pango_glyph_string_extents(run->glyphs, font, nullptr, &logical);
    item.top = logical.y;
    item.bottom = logical.y + logical.height;
    pango_glyph_item_get_logical_widths(run, text.c_str(), made->m_charWidth.data() + nextChar);
    item.firstGlyphOfChar.assign(static_cast<size_t>(item.chars), -1);
    const PangoGlyphString* glyphs = run->glyphs;
    for (int g = glyphs->num_glyphs - 1; g >= 0; --g) {
      const PangoGlyph glyph = glyphs->glyphs[g].glyph;
      if (glyph & PANGO_GLYPH_UNKNOWN_FLAG) return nullptr;
      // In logical order: a cluster's first glyph is the first with its index.
      const int byte = source->offset + glyphs->log_clusters[g];
      if (byte < source->offset || byte >= source->offset + source->length) return nullptr;
      const int at = made->m_charOfByte[static_cast<size_t>(byte)] - nextChar;
      if (at < 0 || at >= item.chars || made->m_byteOfChar[static_cast<size_t>(nextChar + at)] != byte) return nullptr;
      item.firstGlyphOfChar[static_cast<size_t>(at)] = g;
      if (g > 0 && glyphs->log_clusters[g - 1] > glyphs->log_clusters[g]) return nullptr;
      if (glyph == PANGO_GLYPH_EMPTY) continue;
      const bool known =
          std::any_of(item.inks.begin(), item.inks.end(), [&](const auto& ink) { return ink.first == glyph; });
      if (!known) {
        PangoRectangle ink;
        pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
        item.inks.emplace_back(glyph, ink);
      }
    }
    for (int c = 0; c < item.chars; ++c)
      made->m_itemOfChar[static_cast<size_t>(nextChar + c)] = static_cast<int>(made->m_items.size() - 1);
    nextChar += item.chars;
  }
  if (nextChar != chars || made->m_items.empty()) return nullptr;
  const size_t items = made->m_items.size();
  made->m_raise.assign(items * items, 0);
  for (size_t first = 0; first < items; ++first) {
    const PangoAnalysis& on = made->m_items[first].item->analysis;
    const int base = BaselineOf(on.font, on.script);
    for (size_t k = 0; k < items; ++k)
      made->m_raise[first * items + k] = base - BaselineOf(made->m_items[k].item->analysis.font, on.script);
  }
  // What Pango raised the unwrapped line's runs by is what this tells.
  for (size_t k = 0; k < items; ++k)
    if (raised[k] != made->m_raise[k]) return nullptr;
  return made;
}

bool BreakableText::SharedKeyOf(const Piece& piece, std::string& key) const {
  const PangoAnalysis& analysis = m_items[static_cast<size_t>(piece.item)].item->analysis;
  const auto script = static_cast<PangoScript>(analysis.script);
  if (!ReadsNoContext(script)) return false;
  const int startByte = m_byteOfChar[static_cast<size_t>(piece.firstChar)];
  const int endByte = m_byteOfChar[static_cast<size_t>(piece.endChar)];
  if (g_unichar_ismark(g_utf8_get_char(m_text.c_str() + startByte))) return false;
  key.clear();
  // All the analysis tells the shaper: its font (kept for good, so never
  // another's address), language, script and flags, and the attributes it
  // carries.
  AppendBytes(key, analysis.font);
  AppendBytes(key, analysis.language);
  AppendBytes(key, static_cast<int>(script));
  AppendBytes(key, static_cast<int>(analysis.flags));
  for (GSList* a = analysis.extra_attrs; a; a = a->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(a->data);
    AppendBytes(key, static_cast<int>(attribute->klass->type));
    AppendBytes(key, reinterpret_cast<const PangoAttrInt*>(attribute)->value);
  }
  AppendBytes(key, -1);
  key.append(m_text, static_cast<size_t>(startByte), static_cast<size_t>(endByte - startByte));
  return true;
}

const PieceGlyphs* BreakableText::PieceShaped(const Piece& piece, std::shared_ptr<const PieceGlyphs>& hold) const {
  {
    std::lock_guard lock(m_piecesMutex);
    for (const KeptPiece& kept : m_pieces)
      if (kept.firstChar == piece.firstChar && kept.endChar == piece.endChar) return kept.glyphs.get();
  }
  thread_local std::string key;
  const bool shared = SharedKeyOf(piece, key);
  std::shared_ptr<const PieceGlyphs> glyphs = shared ? ThePieces().Find(key) : nullptr;
  if (!glyphs) {
    const int startByte = m_byteOfChar[static_cast<size_t>(piece.firstChar)];
    const int endByte = m_byteOfChar[static_cast<size_t>(piece.endChar)];
    struct Buffer {
      PangoGlyphString* glyphs = pango_glyph_string_new();
      ~Buffer() { pango_glyph_string_free(glyphs); }
    };
    thread_local Buffer buffer;
    PangoAnalysis analysis = m_items[static_cast<size_t>(piece.item)].item->analysis;
    pango_shape_with_flags(m_text.c_str() + startByte, endByte - startByte, m_text.c_str(),
                           static_cast<int>(m_text.size()), &analysis, buffer.glyphs, PANGO_SHAPE_ROUND_POSITIONS);
    auto made = std::make_shared<PieceGlyphs>();
    made->glyphs.assign(buffer.glyphs->glyphs, buffer.glyphs->glyphs + buffer.glyphs->num_glyphs);
    made->clusters.assign(buffer.glyphs->log_clusters, buffer.glyphs->log_clusters + buffer.glyphs->num_glyphs);
    glyphs = shared ? ThePieces().Keep(key, std::move(made)) : std::move(made);
  }
  std::lock_guard lock(m_piecesMutex);
  if (m_pieces.size() >= kMostPieces) {
    hold = std::move(glyphs);
    return hold.get();
  }
  m_pieces.push_back(KeptPiece{piece.firstChar, piece.endChar, std::move(glyphs)});
  return m_pieces.back().glyphs.get();
}

int BreakableText::Width(int from, int to) const {
  int width = 0;
  for (int c = from; c < to; ++c) width += m_charWidth[static_cast<size_t>(c)];
  return width;
}

int BreakableText::TrailingWhite(int at) const {
  return m_attrs[static_cast<size_t>(at - 1)].is_white ? m_charWidth[static_cast<size_t>(at - 1)] : 0;
}

bool BreakableText::Breaks(int at, PangoWrapMode wrap, bool insideWords) const {
  const PangoLogAttr& attr = m_attrs[static_cast<size_t>(at)];
  if (attr.is_line_break) return true;
  return insideWords && wrap == PANGO_WRAP_WORD_CHAR && attr.is_char_break;
}

struct LineParts {
  std::shared_ptr<LineGlyphs> glyphs = std::make_shared<LineGlyphs>();
  int width = 0, top = 0, bottom = 0;
  Box ink;
};

bool BreakableText::LineOf(const std::vector<Piece>& pieces, bool last, LineParts& into) const {
  const size_t items = m_items.size();
  const int first = pieces.front().item;
  // The space that ends a line broken after it takes no room and shows
  // nothing: it and what follows it on the line (nothing) are left out.
  int white = pieces.back().endChar;
  if (!last && m_attrs[static_cast<size_t>(white - 1)].is_white) --white;
  into.top = INT_MAX;
  into.bottom = INT_MIN;
  into.glyphs->runs.reserve(pieces.size());
  int x = 0;
  for (const Piece& piece : pieces) {
    const Item& item = m_items[static_cast<size_t>(piece.item)];
    const bool whole = piece.firstChar == item.firstChar && piece.endChar == item.firstChar + item.chars;
    const int startByte = m_byteOfChar[static_cast<size_t>(piece.firstChar)];
    const int endByte = m_byteOfChar[static_cast<size_t>(piece.endChar)];
    const PangoGlyphInfo* infos = item.glyphs->glyphs;
    const int* clusters = item.glyphs->log_clusters;
    int count = item.glyphs->num_glyphs;
    std::shared_ptr<const PieceGlyphs> held;
    if (!whole) {
      // Split where a cluster starts only.
      for (int at : {piece.firstChar, piece.endChar})
        if (at < item.firstChar + item.chars && item.firstGlyphOfChar[static_cast<size_t>(at - item.firstChar)] < 0)
          return false;
      const PieceGlyphs* shaped = PieceShaped(piece, held);
      int shapedWidth = 0;
      for (const PangoGlyphInfo& glyph : shaped->glyphs) shapedWidth += glyph.geometry.width;
      // Fitted by the characters' widths: shaped alone it must measure so.
      if (shapedWidth != Width(piece.firstChar, piece.endChar)) return false;
      infos = shaped->glyphs.data();
      clusters = shaped->clusters.data();
      count = static_cast<int>(shaped->glyphs.size());
    }
    const int raise = m_raise[static_cast<size_t>(first) * items + static_cast<size_t>(piece.item)];
    ShapedRun& run = into.glyphs->runs.emplace_back();
    run.font = cairo_scaled_font_reference(item.font);
    run.x = x;
    run.y = -raise;
    run.glyphs.reserve(static_cast<size_t>(count));
    int at = 0;
    for (int g = 0; g < count; ++g) {
      const PangoGlyphInfo& glyph = infos[g];
      const int byte = startByte + clusters[g];
      if (byte < startByte || byte >= endByte) return false;
      const int c = m_charOfByte[static_cast<size_t>(byte)];
      if (c >= white) continue;
      if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false;
        const auto ink = std::find_if(item.inks.begin(), item.inks.end(),
                                      [&](const auto& kept) { return kept.first == glyph.glyph; });
        if (ink == item.inks.end()) return false;
        const PangoRectangle& r = ink->second;
        into.ink.Add(x + at + glyph.geometry.x_offset + r.x, r.y + glyph.geometry.y_offset - raise, r.width, r.height);
        run.glyphs.push_back({glyph.glyph, at + glyph.geometry.x_offset, glyph.geometry.y_offset});
      }
      at += glyph.geometry.width;
    }
    x += at;
    into.top = std::min(into.top, item.top - raise);
    into.bottom = std::max(into.bottom, item.bottom - raise);
  }
  into.width = x;
  // No ink at all (spaces only): Pango's ink box is then an empty one at the origin.
  if (into.ink.Empty()) into.ink = Box{0, 0, 0, 0};
  return true;
}

std::shared_ptr<const ShapedText> BreakableText::Wrapped(int width, PangoWrapMode wrap,
                                                         PangoAlignment alignment) const {
  if (wrap != PANGO_WRAP_WORD && wrap != PANGO_WRAP_WORD_CHAR) return nullptr;
  if (alignment != PANGO_ALIGN_LEFT && alignment != PANGO_ALIGN_CENTER && alignment != PANGO_ALIGN_RIGHT)
    return nullptr;
  if (width < 0 || width > (1 << 28)) return nullptr;
  const int chars = static_cast<int>(m_charWidth.size());
  auto shaped = std::make_shared<ShapedText>();
  shaped->text = m_text;
  shaped->wrapWidth = width;
  shaped->alignment = alignment;
  // Room for the lines of most captions at once.
  shaped->lines.reserve(4);
  int lineTop = 0, left = INT_MAX, right = INT_MIN;
  // This thread's, made afresh for each line (no caption is broken inside
  // another's breaking).
  thread_local std::vector<Piece> pieces;
  for (int start = 0; start < chars;) {
    // The last place the line may break that fits, the one space before it
    // not counted; a word longer than the line breaks inside with WORD_CHAR,
    // and runs over it with WORD.
    int end = -1, sum = 0;
    for (int p = start + 1; p <= chars; ++p) {
      sum += m_charWidth[static_cast<size_t>(p - 1)];
      if (p < chars && !Breaks(p, wrap, false)) continue;
      if (sum - TrailingWhite(p) > width) break;
      end = p;
    }
    if (end < 0) {
      if (wrap == PANGO_WRAP_WORD_CHAR) {
        end = start + 1;
        sum = m_charWidth[static_cast<size_t>(start)];
        for (int p = start + 2; p <= chars; ++p) {
          sum += m_charWidth[static_cast<size_t>(p - 1)];
          if (p < chars && !Breaks(p, wrap, true)) continue;
          if (sum - TrailingWhite(p) > width) break;
          end = p;
        }
        // Where what follows a character wider than the line goes is Pango's.
        if (m_charWidth[static_cast<size_t>(start)] > width) return nullptr;
      } else {
        end = start + 1;
        while (end < chars && !Breaks(end, wrap, false)) ++end;
      }
    }
    pieces.clear();
    for (int c = start; c < end;) {
      const int k = m_itemOfChar[static_cast<size_t>(c)];
      const Item& item = m_items[static_cast<size_t>(k)];
      const int pieceEnd = std::min(end, item.firstChar + item.chars);
      pieces.push_back(Piece{k, c, pieceEnd});
      c = pieceEnd;
    }
    LineParts parts;
    if (!LineOf(pieces, end == chars, parts)) return nullptr;
    ShapedLine& line = shaped->lines.emplace_back();
    line.startIndex = m_byteOfChar[static_cast<size_t>(start)];
    line.width = parts.width;
    line.originX = LineOffset(alignment, width, parts.width);
    line.baseline = lineTop - parts.top;
    line.left = std::min(line.originX, line.originX + parts.ink.left);
    line.right = std::max(line.originX + parts.width, line.originX + parts.ink.right);
    line.top = std::min(lineTop, line.baseline + parts.ink.top);
    line.bottom = std::max(lineTop + parts.bottom - parts.top, line.baseline + parts.ink.bottom);
    line.glyphs = std::move(parts.glyphs);
    left = std::min(left, line.originX);
    right = std::max(right, line.originX + parts.width);
    lineTop += parts.bottom - parts.top;
    start = end;
  }
  constexpr int kUnit = PANGO_SCALE;
  shaped->logical.x = FloorDiv(left, kUnit);
  shaped->logical.width = -FloorDiv(-right, kUnit) - shaped->logical.x;
  shaped->logical.y = 0;
  shaped->logical.height = -FloorDiv(-lineTop, kUnit);
  return shaped;
}

}  // namespace pellora::gfx
