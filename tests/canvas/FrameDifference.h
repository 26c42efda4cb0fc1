// Two frames of a canvas compared pixel by pixel.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"

// The first pixel where the two frames differ as "x,y", "size" when their
// sizes differ, or "" when none does.
inline std::string FirstDifference(pellora::gfx::Surface& a, pellora::gfx::Surface& b) {
  cairo_surface_flush(a.CairoSurface());
  cairo_surface_flush(b.CairoSurface());
  const int width = cairo_image_surface_get_width(a.CairoSurface());
  const int height = cairo_image_surface_get_height(a.CairoSurface());
  if (width != cairo_image_surface_get_width(b.CairoSurface()) ||
      height != cairo_image_surface_get_height(b.CairoSurface()))
    return "size";
  const int strideA = cairo_image_surface_get_stride(a.CairoSurface());
  const int strideB = cairo_image_surface_get_stride(b.CairoSurface());
  const unsigned char* rowA = cairo_image_surface_get_data(a.CairoSurface());
  const unsigned char* rowB = cairo_image_surface_get_data(b.CairoSurface());
  for (int y = 0; y < height; ++y, rowA += strideA, rowB += strideB) {
    // Rows alike byte for byte are passed over whole.
    if (rowA && rowB && std::memcmp(rowA, rowB, static_cast<size_t>(width) * 4) == 0) continue;
    for (int x = 0; x < width; ++x) {
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

// The first pixel outside every one of rects where the two frames differ,
// as "x,y", or "" when none does.
inline std::string FirstDifferenceOutside(pellora::gfx::Surface& a, pellora::gfx::Surface& b,
                                          const std::vector<pellora::gfx::Rect>& rects) {
  cairo_surface_flush(a.CairoSurface());
  cairo_surface_flush(b.CairoSurface());
  const int width = std::min(cairo_image_surface_get_width(a.CairoSurface()), cairo_image_surface_get_width(b.CairoSurface()));
  const int height =
      std::min(cairo_image_surface_get_height(a.CairoSurface()), cairo_image_surface_get_height(b.CairoSurface()));
  auto inside = [&rects](int x, int y) {
    for (const pellora::gfx::Rect& r : rects)
      if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) return true;
    return false;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.GetPixel(x, y) != b.GetPixel(x, y) && !inside(x, y)) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}
