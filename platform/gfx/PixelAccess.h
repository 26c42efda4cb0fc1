// Reading one pixel of a Cairo ARGB32 image surface, unpremultiplied.
#pragma once

#include "platform/gfx/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {
// Transparent black outside the surface.
Color ReadPixel(cairo_surface_t* surface, int x, int y);
}  // namespace pellora::gfx
