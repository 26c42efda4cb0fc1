#include "platform/gfx/Clip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace pellora::gfx {
namespace {

// Cairo keeps coordinates in 24.8 fixed point: clip bounds stay inside it.
constexpr double kLimit = 1 << 21;

int ToPixel(double v, bool up) {
  v = std::clamp(v, -kLimit, kLimit);
  return static_cast<int>(up ? std::ceil(v) : std::floor(v));
}

}  // namespace

Rect GetClipBounds(const Graphics& graphics) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(graphics.Context(), &x1, &y1, &x2, &y2);
  int left = ToPixel(x1, false), top = ToPixel(y1, false);
  return Rect{left, top, ToPixel(x2, true) - left, ToPixel(y2, true) - top};
}

Status DrawImageRounded(Graphics& graphics, const Image& image, const Rect& dest, int radius) {
  if (dest.width <= 0 || dest.height <= 0) return Status::Ok;
  // The groups below cover only what can be seen of dest; in a part, what
  // can be seen without it: the picture is stretched in them as it is
  // without the part, then cut.
  const Rect visible = Intersect(dest, graphics.BoundsOutsidePart());
  if (visible.width <= 0 || visible.height <= 0) return Status::Ok;
  cairo_t* cr = graphics.Context();
  cairo_save(cr);
  if (graphics.InPart()) cairo_reset_clip(cr);
  cairo_rectangle(cr, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(cr);
  cairo_push_group(cr);
  Status status = graphics.DrawImage(image, dest);
  cairo_pattern_t* picture = cairo_pop_group(cr);
  cairo_push_group(cr);
  graphics.FillRoundedRectangle(SolidBrush(Color(0xFF000000)), dest, radius);
  cairo_pattern_t* corners = cairo_pop_group(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(cr);
  cairo_set_source(cr, picture);
  cairo_mask(cr, corners);
  cairo_pattern_destroy(corners);
  cairo_pattern_destroy(picture);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) status = Status::GenericError;
  cairo_restore(cr);
  return status;
}

}  // namespace pellora::gfx
