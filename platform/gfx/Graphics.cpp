#include "platform/gfx/Graphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/codepage.h"
#include "platform/gfx/LayoutCache.h"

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
  bool bounded = layoutWidth >= 0 && (format.GetWrap() || Ellipsis(format));
  if (bounded) {
    pango_layout_set_width(layout, layoutWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, format.GetTrimming() == StringTrimming::Word ||
                                          format.GetTrimming() == StringTrimming::EllipsisWord
                                      ? PANGO_WRAP_WORD
                                      : PANGO_WRAP_WORD_CHAR);
  }
  if (Ellipsis(format) && layoutWidth >= 0) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // Wrapped text is cut at the last line that fits; unwrapped text keeps
    // one line per paragraph.
    pango_layout_set_height(layout, format.GetWrap() && layoutHeight >= 0 ? layoutHeight * PANGO_SCALE : -1);
  }
  return layout;
}

PangoLayout* MakeLayout(cairo_t* cr, const std::wstring& text, const Font& font, int layoutWidth, int layoutHeight,
                        const StringFormat& format) {
  const std::string utf8 = codepage::WideToUtf8(text);
  char* face = pango_font_description_to_string(font.Description());
  std::string key = utf8;
  key += '\0';
  key += face;
  g_free(face);
  for (int value : {layoutWidth, layoutHeight, static_cast<int>(format.GetAlignment()), format.GetWrap() ? 1 : 0,
                    static_cast<int>(format.GetTrimming())}) {
    key += '\0';
    key += std::to_string(value);
  }
  return FindLayout(cr, key, [&] { return NewLayout(cr, utf8, font, layoutWidth, layoutHeight, format); });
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
  cairo_save(m_cr);
  SetSource(brush.GetColor());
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
  PangoLayout* layout = MakeLayout(m_cr, text, font, r.width, r.height, format);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  double x = r.x;
  if (pango_layout_get_width(layout) < 0) {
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
  cairo_move_to(m_cr, std::round(x), std::round(y));
  pango_cairo_show_layout(m_cr, layout);
  g_object_unref(layout);
  cairo_restore(m_cr);
  return Status::Ok;
}

Status Graphics::MeasureString(const std::wstring& text, const Font& font, int layoutWidth,
                               const StringFormat& format, int* width, int* height) {
  PangoLayout* layout = MakeLayout(m_cr, text, font, layoutWidth, -1, format);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  if (width) *width = logical.width;
  if (height) *height = logical.height;
  g_object_unref(layout);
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
  const double sx = static_cast<double>(src.width) / dest.width, sy = static_cast<double>(src.height) / dest.height;
  const double srcX = src.x + (static_cast<double>(visible.x) - dest.x) * sx;
  const double srcY = src.y + (static_cast<double>(visible.y) - dest.y) * sy;
  cairo_save(m_cr);
  cairo_rectangle(m_cr, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(m_cr);
  cairo_translate(m_cr, visible.x, visible.y);
  cairo_scale(m_cr, 1 / sx, 1 / sy);
  cairo_set_source_surface(m_cr, image.Surface(), -srcX, -srcY);
  cairo_pattern_t* pattern = cairo_get_source(m_cr);
  // Edges stay sharp instead of fading into the transparent outside.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Bilinear is right (and much faster) unless the picture shrinks to less
  // than half, where it would skip pixels and alias.
  bool shrinksMuch = sx > 2 || sy > 2;
  cairo_pattern_set_filter(pattern, shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  cairo_paint(m_cr);
  Status status = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? Status::Ok : Status::GenericError;
  cairo_restore(m_cr);
  return status;
}

}  // namespace pellora::gfx
