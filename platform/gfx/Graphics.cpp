#include "platform/gfx/Graphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/HandDrawing.h"
#include "platform/gfx/KeptPictures.h"
#include "platform/gfx/LayoutCache.h"
#include "platform/gfx/ShapedText.h"
#include "platform/gfx/SharedShapes.h"
#include "platform/gfx/StretchedPictures.h"

namespace pellora::gfx {
namespace {

constexpr double kPi = 3.14159265358979323846;

void AddRoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void AddEllipse(cairo_t* cr, double x, double y, double w, double h) {
  if (w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Cairo keeps coordinates in 24.8 fixed point; a rectangle reaching beyond
// this is cut to it (nothing that far is ever seen).
constexpr long long kDrawableLimit = 1LL << 21;

long long ClampCoordinate(long long v) { return std::clamp(v, -kDrawableLimit, kDrawableLimit); }

Rect Drawable(const Rect& r) {
  long long left = ClampCoordinate(r.x), top = ClampCoordinate(r.y);
  long long right = ClampCoordinate(static_cast<long long>(r.x) + r.width);
  long long bottom = ClampCoordinate(static_cast<long long>(r.y) + r.height);
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top)};
}

Point Drawable(Point p) { return Point{static_cast<int>(ClampCoordinate(p.x)), static_cast<int>(ClampCoordinate(p.y))}; }

PangoAlignment ToPango(StringAlignment a) {
  switch (a) {
    case StringAlignment::Center: return PANGO_ALIGN_CENTER;
    case StringAlignment::Far: return PANGO_ALIGN_RIGHT;
    case StringAlignment::Near: break;
  }
  return PANGO_ALIGN_LEFT;
}

bool Ellipsis(const StringFormat& f) {
  return f.GetTrimming() == StringTrimming::EllipsisCharacter || f.GetTrimming() == StringTrimming::EllipsisWord;
}

// Whether a layout for a box layoutWidth wide (-1: unbounded) is bounded by
// that width, and by the box's height: only then does it depend on them.
bool WidthBounds(int layoutWidth, const StringFormat& format) {
  return layoutWidth >= 0 && (format.GetWrap() || Ellipsis(format));
}
bool HeightBounds(int layoutWidth, int layoutHeight, const StringFormat& format) {
  return Ellipsis(format) && layoutWidth >= 0 && format.GetWrap() && layoutHeight >= 0;
}

PangoWrapMode WrapOf(const StringFormat& format) {
  return format.GetTrimming() == StringTrimming::Word || format.GetTrimming() == StringTrimming::EllipsisWord
             ? PANGO_WRAP_WORD
             : PANGO_WRAP_WORD_CHAR;
}

// A layout of the text for a box layoutWidth wide (-1: unbounded) and
// layoutHeight high (-1: unbounded), as the format says. Caller unrefs.
PangoLayout* NewLayout(cairo_t* cr, const std::string& utf8, const Font& font, int layoutWidth, int layoutHeight,
                       const StringFormat& format) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_font_description(layout, font.Description());
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_alignment(layout, ToPango(format.GetAlignment()));
  // A word broken inside gets no hyphen: the caption shows its own characters only.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  if (WidthBounds(layoutWidth, format)) {
    pango_layout_set_width(layout, layoutWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, WrapOf(format));
  }
  if (Ellipsis(format) && layoutWidth >= 0) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // Wrapped text is cut at the last line that fits; unwrapped text keeps
    // one line per paragraph.
    pango_layout_set_height(layout, HeightBounds(layoutWidth, layoutHeight, format) ? layoutHeight * PANGO_SCALE : -1);
  }
  return layout;
}

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The caption of from wrapped in a box width wide, when its lines break
// where from's (wrapped in a box fromWidth wide) do: then the lines are
// from's, placed for the new width, and nothing is shaped again. A
// narrower box breaks alike while the widest line still fits; a wider one
// while no line could take the first piece of the next, as the text
// unwrapped (whole) measures them. None when they may break elsewhere.
// whole gives the text unwrapped when asked (a callable, not a
// std::function: one would be made on the heap at every step of a size).
template <typename Whole>
std::shared_ptr<const ShapedText> WithSameBreaks(const ShapedText& from, int fromWidth, int width,
                                                 PangoAlignment alignment, const Whole& whole) {
  constexpr int kUnit = PANGO_SCALE;
  if (from.byPango || from.lines.empty() || from.ellipsized || fromWidth > (1 << 20) || width > (1 << 20) ||
      from.wrapWidth != fromWidth * kUnit || from.alignment != alignment)
    return nullptr;
  int widest = 0;
  for (const ShapedLine& line : from.lines) {
    // Placed otherwise (right to left, say): not ours to place.
    if (line.originX != LineOffset(alignment, fromWidth * kUnit, line.width)) return nullptr;
    widest = std::max(widest, line.width);
  }
  if (widest > width * kUnit) return nullptr;
  if (width > fromWidth && from.lines.size() > 1) {
    const std::shared_ptr<const UnwrappedText> unwrapped = whole();
    if (!unwrapped || unwrapped->lineCount != 1 || unwrapped->text != from.text) return nullptr;
    const char* utf8 = unwrapped->text.c_str();
    const int bytes = static_cast<int>(unwrapped->text.size());
    const long chars = static_cast<long>(unwrapped->charX.size());
    const long attrCount = static_cast<long>(unwrapped->breaksBefore.size());
    if (attrCount != chars + 1) return nullptr;
    // A pixel to spare: the whole text's measure of a piece may differ a
    // little from the line's own.
    const int most = width * kUnit + kUnit;
    for (size_t i = 0; i + 1 < from.lines.size(); ++i) {
      const int start = from.lines[i].startIndex, next = from.lines[i + 1].startIndex;
      if (start < 0 || next <= start || next > bytes) return nullptr;
      // The next line's first piece: to its first break, or one character
      // when it was broken inside a word; without the spaces after it.
      const long startChar = g_utf8_pointer_to_offset(utf8, utf8 + start);
      const long nextChar = g_utf8_pointer_to_offset(utf8, utf8 + next);
      if (nextChar >= chars) return nullptr;
      long end = nextChar + 1;
      if (unwrapped->breaksBefore[static_cast<size_t>(nextChar)])
        while (end < attrCount - 1 && !unwrapped->breaksBefore[static_cast<size_t>(end)]) ++end;
      while (end > nextChar && unwrapped->white[static_cast<size_t>(end - 1)]) --end;
      const int right = end < chars ? unwrapped->charX[static_cast<size_t>(end)] : unwrapped->right;
      if (right - unwrapped->charX[static_cast<size_t>(startChar)] <= most) return nullptr;
    }
  }
  auto made = std::make_shared<ShapedText>(from);
  made->wrapWidth = width * kUnit;
  int left = 0, right = 0;
  for (size_t i = 0; i < made->lines.size(); ++i) {
    ShapedLine& line = made->lines[i];
    const int moved = LineOffset(alignment, width * kUnit, line.width) - line.originX;
    line.originX += moved;
    line.left += moved;
    line.right += moved;
    left = i == 0 ? line.originX : std::min(left, line.originX);
    right = i == 0 ? line.originX + line.width : std::max(right, line.originX + line.width);
  }
  // As Pango gives whole pixels: out to the ones the box touches.
  made->logical.x = FloorDiv(left, kUnit);
  made->logical.width = -FloorDiv(-right, kUnit) - made->logical.x;
  return made;
}

// A caption laid out in a box: shaped for every thread, or (drawn where
// its glyphs cannot be shared) this thread's layout.
struct LaidOut {
  LaidOut() = default;
  LaidOut(const LaidOut&) = delete;
  LaidOut& operator=(const LaidOut&) = delete;
  ~LaidOut() {
    if (kept.layout) g_object_unref(kept.layout);
  }
  const PangoRectangle& Logical() const { return shaped ? shaped->logical : kept.logical; }
  bool Bounded() const { return shaped ? shaped->wrapWidth >= 0 : pango_layout_get_width(kept.layout) >= 0; }
  std::shared_ptr<const ShapedText> shaped;
  KeptLayout kept;
};

// The numbers of a format that name a layout, in their own bytes (a key
// is only ever compared), the box's width first when with it.
void AppendSettings(std::string& key, std::initializer_list<int> box, const StringFormat& format) {
  for (int value : box) key.append(reinterpret_cast<const char*>(&value), sizeof value);
  for (int value : {static_cast<int>(format.GetAlignment()), format.GetWrap() ? 1 : 0,
                    static_cast<int>(format.GetTrimming())})
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void LayOut(LaidOut& laid, cairo_t* cr, const std::wstring& text, const Font& font, int layoutWidth,
            int layoutHeight, const StringFormat& format) {
  const std::string utf8 = codepage::WideToUtf8(text);
  // Only what NewLayout reads of the box names the layout: a caption drawn
  // taller, or wider where the width does not bound it, is the same layout.
  const int keyWidth = WidthBounds(layoutWidth, format) ? layoutWidth : -1;
  const int keyHeight = HeightBounds(layoutWidth, layoutHeight, format) ? layoutHeight : -1;
  auto make = [&] { return NewLayout(cr, utf8, font, layoutWidth, layoutHeight, format); };
  // This thread's layout, by the caption's text and settings.
  auto layoutOfThisThread = [&](const std::function<PangoLayout*()>& makeLayout) {
    std::string key;
    key.reserve(utf8.size() + font.DescriptionText().size() + 32);
    key += utf8;
    key += '\0';
    key += font.DescriptionText();
    key += '\0';
    AppendSettings(key, {keyWidth, keyHeight}, format);
    laid.kept = FindLayout(cr, key, makeLayout);
  };
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Glyphs are shared where they land as placed: on an image, moved only.
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 ||
      cairo_surface_get_type(cairo_get_group_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) {
    layoutOfThisThread(make);
    return;
  }
  // The caption's key but the width of its box, made in this thread's own
  // buffer (no caption is laid out inside another's laying out) and looked
  // up once for every width kept of it.
  thread_local std::string key;
  key.clear();
  key += utf8;
  key += '\0';
  key += font.DescriptionText();
  key += '\0';
  AppendSettings(key, {keyHeight}, format);
  key += '\0';
  AppendContextKey(cr, key);
  const ShapeKey shapeKey(key);
  KeptCaption kept = FindCaption(shapeKey, keyWidth);
  std::shared_ptr<const ShapedText> shaped = kept.shaped;
  const bool found = shaped != nullptr;
  // Made here: kept with the caption.
  std::shared_ptr<const UnwrappedText> madeUnwrapped;
  // Wrapped in a box of another width, a caption shaped at one width may
  // keep its lines (a group being sized), or be broken anew from its text
  // shaped unwrapped.
  if (!shaped && keyWidth >= 0 && !Ellipsis(format) && layoutWidth <= (1 << 20)) {
    auto whole = [&] {
      if (!kept.unwrapped) {
        PangoLayout* layout = NewLayout(cr, utf8, font, -1, -1, format);
        kept.unwrapped = madeUnwrapped = std::make_shared<const UnwrappedText>(UnwrappedOf(layout));
        g_object_unref(layout);
      }
      return kept.unwrapped;
    };
    if (kept.latest && kept.latestWidth != layoutWidth)
      shaped = WithSameBreaks(*kept.latest, kept.latestWidth, layoutWidth, ToPango(format.GetAlignment()), whole);
    if (!shaped) {
      const std::shared_ptr<const UnwrappedText> unwrapped = whole();
      if (unwrapped->breakable)
        shaped = unwrapped->breakable->Wrapped(layoutWidth * PANGO_SCALE, WrapOf(format),
                                               ToPango(format.GetAlignment()));
    }
  }
  PangoLayout* made = nullptr;
  if (!shaped) {
    made = make();
    shaped = ShapeOf(made);
  }
  if (!found) KeepShaped(shapeKey, keyWidth, shaped, std::move(madeUnwrapped));
  if (shaped->byPango)
    layoutOfThisThread([&] { return made ? std::exchange(made, nullptr) : make(); });
  else
    laid.shaped = std::move(shaped);
  if (made) g_object_unref(made);
}

// The clip of cr, in its user space, meets rect (always on a surface that
// has no bounds of its own).
bool ClipMeets(cairo_t* cr, const Rect& rect) {
  if (cairo_surface_get_type(cairo_get_group_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) return true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return x2 > rect.x && y2 > rect.y && x1 < static_cast<double>(rect.x) + rect.width &&
         x1 < x2 && y1 < y2 && y1 < static_cast<double>(rect.y) + rect.height;
}

// Shows the layout with its top left at (x, y) on cr, as
// pango_cairo_show_layout does from there, line by line, leaving out the
// lines that fall wholly outside the clip.
void ShowLayout(cairo_t* cr, const KeptLayout& kept, double x, double y) {
  // Glyphs may reach a little past the ink Pango tells (antialiasing, a
  // glyph placed on a whole pixel).
  constexpr double kInkMargin = 4;
  constexpr double kUnit = PANGO_SCALE;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // A line is shown from its own origin as the whole layout shows it only
  // when that origin is exact as a Cairo point (1/256 pixel) and the
  // transform moves without turning.
  bool byLines = kept.lines && m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 &&
                 cairo_surface_get_type(cairo_get_group_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  if (byLines)
    for (const KeptLine& line : *kept.lines)
      if (line.originX % (PANGO_SCALE / 256) != 0 || line.baseline % (PANGO_SCALE / 256) != 0) byLines = false;
  if (!byLines) {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, kept.layout);
    return;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  for (const KeptLine& line : *kept.lines) {
    if (x + line.right / kUnit + kInkMargin <= x1 || x + line.left / kUnit - kInkMargin >= x2 ||
        y + line.bottom / kUnit + kInkMargin <= y1 || y + line.top / kUnit - kInkMargin >= y2)
      continue;
    cairo_move_to(cr, x + line.originX / kUnit, y + line.baseline / kUnit);
    pango_cairo_show_layout_line(cr, line.line);
  }
}

// The part src of the picture stretched into dest, of which visible is the
// part that can be drawn.
Status Stretch(cairo_t* cr, const Image& image, const Rect& dest, const Rect& src, const Rect& visible) {
  const double sx = static_cast<double>(src.width) / dest.width, sy = static_cast<double>(src.height) / dest.height;
  const double srcX = src.x + (static_cast<double>(visible.x) - dest.x) * sx;
  const double srcY = src.y + (static_cast<double>(visible.y) - dest.y) * sy;
  cairo_save(cr);
  cairo_rectangle(cr, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(cr);
  cairo_translate(cr, visible.x, visible.y);
  cairo_scale(cr, 1 / sx, 1 / sy);
  cairo_set_source_surface(cr, image.Surface(), -srcX, -srcY);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // Edges stay sharp instead of fading into the transparent outside.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Bilinear is right (and much faster) unless the picture shrinks to less
  // than half, where it would skip pixels and alias.
  bool shrinksMuch = sx > 2 || sy > 2;
  cairo_pattern_set_filter(pattern, shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  Status status = cairo_status(cr) == CAIRO_STATUS_SUCCESS ? Status::Ok : Status::GenericError;
  cairo_restore(cr);
  return status;
}

// The part src of the picture stretched over a clear surface of size's
// width and height; null when it cannot be made.
cairo_surface_t* StretchedCopy(const Image& image, const Rect& src, const Rect& size) {
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  cairo_t* cr = cairo_create(copy);
  const Status status = Stretch(cr, image, size, src, size);
  cairo_destroy(cr);
  if (status != Status::Ok || cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  cairo_surface_flush(copy);
  return copy;
}

// Whether user space moves onto the pixels cr draws on by whole pixels,
// nothing scaled or turned.
bool MovesByWholePixels(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0) ||
      std::abs(m.x0) > kDrawableLimit || std::abs(m.y0) > kDrawableLimit)
    return false;
  // A group's surface is moved by its own offset.
  cairo_surface_t* target = cairo_get_group_target(cr);
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  return scaleX == 1 && scaleY == 1 && offsetX == std::floor(offsetX) && offsetY == std::floor(offsetY) &&
         std::abs(offsetX) <= kDrawableLimit && std::abs(offsetY) <= kDrawableLimit;
}

}  // namespace

Graphics::Graphics(cairo_t* cr) : m_cr(cr) {
  cairo_matrix_t m;
  cairo_get_matrix(m_cr, &m);
  m_initial[0] = m.xx;
  m_initial[1] = m.yx;
  m_initial[2] = m.xy;
  m_initial[3] = m.yy;
  m_initial[4] = m.x0;
  m_initial[5] = m.y0;
}

Graphics::~Graphics() {
  EndPart();
  m_translation = {};
  ApplyTransform();
}

void Graphics::ApplyTransform() {
  cairo_matrix_t m;
  cairo_matrix_init(&m, m_initial[0], m_initial[1], m_initial[2], m_initial[3], m_initial[4], m_initial[5]);
  cairo_matrix_translate(&m, m_translation.x, m_translation.y);
  cairo_set_matrix(m_cr, &m);
}

void Graphics::TranslateTransform(int dx, int dy) {
  m_translation.x += dx;
  m_translation.y += dy;
  ApplyTransform();
}

void Graphics::ResetTransform() {
  m_translation = {};
  ApplyTransform();
}

void Graphics::SetSource(Color c) {
  cairo_set_source_rgba(m_cr, c.R() / 255.0, c.G() / 255.0, c.B() / 255.0, c.A() / 255.0);
}

double Graphics::PenOffset(const Pen& pen) const {
  // An odd width centred on a pixel edge would blur over two pixels.
  long w = std::lround(pen.GetWidth());
  return (w % 2 == 1) ? 0.5 : 0.0;
}

void Graphics::PreparePen(const Pen& pen) {
  SetSource(pen.GetColor());
  double w = pen.GetWidth();
  cairo_set_line_width(m_cr, w);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
  switch (pen.GetLineJoin()) {
    case LineJoin::Bevel: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_BEVEL); break;
    case LineJoin::Round: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND); break;
    default: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER); break;
  }
  // Dash patterns are multiples of the width: 3 on 1 off for a dash.
  static const double kDash[] = {3, 1}, kDot[] = {1, 1}, kDashDot[] = {3, 1, 1, 1}, kDashDotDot[] = {3, 1, 1, 1, 1, 1};
  const double* pattern = nullptr;
  int count = 0;
  switch (pen.GetDashStyle()) {
    case DashStyle::Dash: pattern = kDash, count = 2; break;
    case DashStyle::Dot: pattern = kDot, count = 2; break;
    case DashStyle::DashDot: pattern = kDashDot, count = 4; break;
    case DashStyle::DashDotDot: pattern = kDashDotDot, count = 6; break;
    case DashStyle::Solid: break;
  }
  double scaled[6];
  for (int i = 0; i < count; ++i) scaled[i] = pattern[i] * w;
  // Paths of odd-width pens start half a pixel in; shifting the pattern as
  // much puts the gaps on whole pixels.
  cairo_set_dash(m_cr, scaled, count, count ? PenOffset(pen) : 0);
}

Status Graphics::FillRectangle(const SolidBrush& brush, const Rect& rect) {
  const Rect r = Drawable(rect);
  if (r.width <= 0 || r.height <= 0) return Status::Ok;
  const Color color = brush.GetColor();
  // An opaque box on whole pixels is those pixels set: thousands of
  // grid dots and boxes a frame cost what they cover.
  if (color.A() == 255) {
    if (const std::optional<DeviceClip> clip = DeviceClipOf(m_cr)) {
      FillOpaqueByHand(m_cr, *clip, Rect{r.x + clip->offset.x, r.y + clip->offset.y, r.width, r.height},
                       0xFF000000u | (static_cast<unsigned>(color.R()) << 16) |
                           (static_cast<unsigned>(color.G()) << 8) | color.B());
      return Status::Ok;
    }
  }
  cairo_save(m_cr);
  SetSource(color);
  cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
  cairo_fill(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawRectangle(const Pen& pen, const Rect& rect) {
  const Rect r = Drawable(rect);
  if (r.width < 0 || r.height < 0) return Status::Ok;
  cairo_save(m_cr);
  PreparePen(pen);
  double o = PenOffset(pen);
  cairo_rectangle(m_cr, r.x + o, r.y + o, r.width, r.height);
  cairo_stroke(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::FillRoundedRectangle(const SolidBrush& brush, const Rect& rect, int radius) {
  const Rect r = Drawable(rect);
  if (r.width <= 0 || r.height <= 0) return Status::Ok;
  cairo_save(m_cr);
  SetSource(brush.GetColor());
  AddRoundedRectangle(m_cr, r.x, r.y, r.width, r.height, radius);
  cairo_fill(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawRoundedRectangle(const Pen& pen, const Rect& rect, int radius) {
  const Rect r = Drawable(rect);
  if (r.width < 0 || r.height < 0) return Status::Ok;
  cairo_save(m_cr);
  PreparePen(pen);
  double o = PenOffset(pen);
  AddRoundedRectangle(m_cr, r.x + o, r.y + o, r.width, r.height, radius);
  cairo_stroke(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::FillEllipse(const SolidBrush& brush, const Rect& rect) {
  const Rect r = Drawable(rect);
  cairo_save(m_cr);
  SetSource(brush.GetColor());
  AddEllipse(m_cr, r.x, r.y, r.width, r.height);
  cairo_fill(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawEllipse(const Pen& pen, const Rect& rect) {
  const Rect r = Drawable(rect);
  cairo_save(m_cr);
  PreparePen(pen);
  double o = PenOffset(pen);
  AddEllipse(m_cr, r.x + o, r.y + o, r.width, r.height);
  cairo_stroke(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawLine(const Pen& pen, Point start, Point end) {
  const Point from = Drawable(start), to = Drawable(end);
  cairo_save(m_cr);
  PreparePen(pen);
  double o = PenOffset(pen);
  cairo_move_to(m_cr, from.x + o, from.y + o);
  cairo_line_to(m_cr, to.x + o, to.y + o);
  cairo_stroke(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawArc(const Pen& pen, const Rect& rect, float startAngle, float sweepAngle) {
  const Rect r = Drawable(rect);
  if (r.width <= 0 || r.height <= 0) return Status::Ok;
  cairo_save(m_cr);
  PreparePen(pen);
  double o = PenOffset(pen);
  // The path is built on a unit circle, but stroked with the pen unscaled.
  cairo_save(m_cr);
  cairo_translate(m_cr, r.x + o + r.width / 2.0, r.y + o + r.height / 2.0);
  cairo_scale(m_cr, r.width / 2.0, r.height / 2.0);
  double a0 = startAngle * kPi / 180, a1 = (startAngle + sweepAngle) * kPi / 180;
  if (sweepAngle >= 0)
    cairo_arc(m_cr, 0, 0, 1, a0, a1);
  else
    cairo_arc_negative(m_cr, 0, 0, 1, a0, a1);
  cairo_restore(m_cr);
  cairo_stroke(m_cr);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::DrawString(const std::wstring& text, const Font& font, const SolidBrush& brush, const Rect& rect,
                            const StringFormat& format) {
  const Rect r = Drawable(rect);
  if (text.empty() || r.width <= 0 || r.height <= 0) return Status::Ok;
  // Nothing of it could be seen: it is not laid out.
  if (!ClipMeets(m_cr, r)) return Status::Ok;
  cairo_save(m_cr);
  cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
  cairo_clip(m_cr);
  if (format.GetVertical()) {
    // Laid out in a turned box: the rectangle's height is the line length.
    cairo_translate(m_cr, r.x + r.width, r.y);
    cairo_rotate(m_cr, std::numbers::pi / 2);
    StringFormat across = format;
    across.SetVertical(false);
    const Status status = DrawString(text, font, brush, Rect{0, 0, r.height, r.width}, across);
    cairo_restore(m_cr);
    return status;
  }
  LaidOut laid;
  LayOut(laid, m_cr, text, font, r.width, r.height, format);
  const PangoRectangle& logical = laid.Logical();
  double x = r.x;
  if (!laid.Bounded()) {
    // An unbounded layout is placed by its own width.
    int w = logical.width;
    if (format.GetAlignment() == StringAlignment::Center)
      x = r.x + (r.width - w) / 2.0;
    else if (format.GetAlignment() == StringAlignment::Far)
      x = r.x + r.width - w;
    x -= logical.x;
  }
  double y = r.y;
  int h = logical.height;
  if (format.GetLineAlignment() == StringAlignment::Center)
    y = r.y + (r.height - h) / 2.0;
  else if (format.GetLineAlignment() == StringAlignment::Far)
    y = r.y + r.height - h;
  y -= logical.y;
  SetSource(brush.GetColor());
  if (laid.shaped)
    ShowShaped(m_cr, *laid.shaped, std::round(x), std::round(y));
  else
    ShowLayout(m_cr, laid.kept, std::round(x), std::round(y));
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::MeasureString(const std::wstring& text, const Font& font, int layoutWidth,
                               const StringFormat& format, int* width, int* height) {
  LaidOut laid;
  LayOut(laid, m_cr, text, font, layoutWidth, -1, format);
  if (width) *width = laid.Logical().width;
  if (height) *height = laid.Logical().height;
  return Status::Ok;
}

Status Graphics::DrawImage(const Image& image, const Rect& dest) {
  return DrawImage(image, dest, Rect{0, 0, image.GetWidth(), image.GetHeight()});
}

Status Graphics::DrawImage(const Image& image, const Rect& dest, const Rect& src) {
  if (src.width <= 0 || src.height <= 0) return Status::InvalidParameter;
  if (dest.width <= 0 || dest.height <= 0) return Status::Ok;
  // Only the part of dest that can be drawn, with the matching part of src.
  const Rect visible = Drawable(dest);
  if (visible.width <= 0 || visible.height <= 0) return Status::Ok;
  Status status = Status::Ok;
  if (DrawStretchedCopy(image, dest, src, visible, &status)) return status;
  if (DrawKept(image, dest, src, visible, &status)) return status;
  return Stretch(m_cr, image, dest, src, visible);
}

bool Graphics::DrawStretchedCopy(const Image& image, const Rect& dest, const Rect& src, const Rect& visible,
                                 Status* status) {
  // Drawn one to one, a picture is copied: the same wherever it lands.
  if (dest.width == src.width && dest.height == src.height) return false;
  if (visible.x != dest.x || visible.y != dest.y || visible.width != dest.width || visible.height != dest.height)
    return false;
  if (static_cast<long long>(dest.width) * dest.height > StretchedPictures::kMostPixelsOfOne) return false;
  if (!MovesByWholePixels(m_cr)) return false;
  const Rect size{0, 0, dest.width, dest.height};
  cairo_surface_t* copy = StretchedPictures::Shared().Get({image.Serial(), src, dest.width, dest.height},
                                                          [&] { return StretchedCopy(image, src, size); });
  if (!copy) return false;
  // Laid down by hand where Cairo's OVER would lay it pixel for pixel: it
  // costs what the copy covers, not Cairo's cost per call.
  const std::optional<DeviceClip> clip =
      cairo_get_operator(m_cr) == CAIRO_OPERATOR_OVER ? DeviceClipOf(m_cr) : std::nullopt;
  if (clip) {
    const Rect from{dest.x + clip->offset.x, dest.y + clip->offset.y, dest.width, dest.height};
    LayDownPixels(m_cr, clip, copy, from, from);
    *status = Status::Ok;
  } else {
    // Other threads may lay the same copy down at once, and Cairo's
    // sources are not made to be read by several threads: Cairo is given a
    // surface of this call's own over the copy's pixels.
    cairo_surface_t* own = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(copy), CAIRO_FORMAT_ARGB32, dest.width, dest.height,
        cairo_image_surface_get_stride(copy));
    cairo_save(m_cr);
    cairo_set_source_surface(m_cr, own, dest.x, dest.y);
    cairo_paint(m_cr);
    *status = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? Status::Ok : Status::GenericError;
    cairo_restore(m_cr);
    cairo_surface_finish(own);
    cairo_surface_destroy(own);
  }
  cairo_surface_destroy(copy);
  return true;
}

void Graphics::KeepStretchedPictures() {
  if (!m_kept) m_kept = std::make_unique<KeptPictures>();
}

bool Graphics::DrawKept(const Image& image, const Rect& dest, const Rect& src, const Rect& visible, Status* status) {
  if (!m_kept) return false;
  // Drawn one to one, a picture is copied: the same under any clip.
  if (dest.width == src.width && dest.height == src.height) return false;
  // Kept copies are laid down as drawing over what is there does, on the
  // surface itself (a group has a place of its own), in whole pixels.
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER) return false;
  cairo_surface_t* target = cairo_get_target(m_cr);
  if (cairo_get_group_target(m_cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
    return false;
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  if (offsetX != 0 || offsetY != 0 || scaleX != 1 || scaleY != 1) return false;
  cairo_matrix_t m;
  cairo_get_matrix(m_cr, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0) ||
      std::abs(m.x0) > kDrawableLimit || std::abs(m.y0) > kDrawableLimit)
    return false;
  const Point offset{static_cast<int>(m.x0), static_cast<int>(m.y0)};
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  m_kept->UseSurfaceSize(width, height);
  const Rect covers = Intersect(Rect{visible.x + offset.x, visible.y + offset.y, visible.width, visible.height},
                                Rect{0, 0, width, height});
  if (covers.width <= 0 || covers.height <= 0) return true;
  const KeptPictures::Key key{image.Serial(), dest, src, offset};
  Rect at;
  cairo_surface_t* from = m_kept->Find(key, &at);
  cairo_surface_t* made = nullptr;
  bool fromScratch = false;
  if (!from) {
    const bool keep =
        m_keepCopies && static_cast<long long>(covers.width) * covers.height <= KeptPictures::kMostPixelsOfOne;
    // Outside a part nothing cuts a picture but its own clip.
    if (!keep && !m_inPart) return false;
    cairo_t* scratch = m_kept->Scratch();
    if (!scratch) return false;
    // Stretched where it lands, with no clip but its own.
    cairo_save(scratch);
    cairo_rectangle(scratch, covers.x, covers.y, covers.width, covers.height);
    cairo_set_operator(scratch, CAIRO_OPERATOR_CLEAR);
    cairo_fill(scratch);
    cairo_restore(scratch);
    cairo_set_matrix(scratch, &m);
    const Status stretched = Stretch(scratch, image, dest, src, visible);
    cairo_identity_matrix(scratch);
    if (stretched != Status::Ok) return false;
    cairo_surface_t* scratchSurface = cairo_get_target(scratch);
    cairo_surface_flush(scratchSurface);
    from = scratchSurface;
    at = Rect{0, 0, width, height};
    fromScratch = true;
    if (keep) {
      made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, covers.width, covers.height);
      cairo_t* copy = cairo_create(made);
      cairo_set_source_surface(copy, scratchSurface, -covers.x, -covers.y);
      cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
      cairo_paint(copy);
      const bool copied = cairo_status(copy) == CAIRO_STATUS_SUCCESS;
      cairo_destroy(copy);
      if (copied) {
        from = made;
        at = covers;
        fromScratch = false;
      }
    }
  }
  cairo_save(m_cr);
  cairo_identity_matrix(m_cr);
  if (fromScratch) {
    cairo_rectangle(m_cr, covers.x, covers.y, covers.width, covers.height);
    cairo_clip(m_cr);
  }
  cairo_set_source_surface(m_cr, from, at.x, at.y);
  cairo_paint(m_cr);
  *status = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? Status::Ok : Status::GenericError;
  cairo_restore(m_cr);
  if (made) {
    if (from == made)
      m_kept->Keep(key, made, covers);
    else
      cairo_surface_destroy(made);
  }
  return true;
}

void Graphics::BeginPart(const Rect& part) {
  EndPart();
  KeepStretchedPictures();
  m_boundsOutsidePart = GetClipBounds(*this);
  m_partTranslation = m_translation;
  cairo_save(m_cr);
  cairo_identity_matrix(m_cr);
  cairo_rectangle(m_cr, part.x, part.y, part.width, part.height);
  cairo_clip(m_cr);
  ApplyTransform();
  m_inPart = true;
}

void Graphics::EndPart() {
  if (!m_inPart) return;
  cairo_restore(m_cr);
  m_translation = m_partTranslation;
  ApplyTransform();
  m_inPart = false;
}

Rect Graphics::BoundsOutsidePart() const {
  if (!m_inPart) return GetClipBounds(*this);
  Rect r = m_boundsOutsidePart;
  r.x -= m_translation.x - m_partTranslation.x;
  r.y -= m_translation.y - m_partTranslation.y;
  return r;
}

}  // namespace pellora::gfx
