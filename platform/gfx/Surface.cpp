/*
 * Wraps a Cairo ARGB32 image surface and the drawing context made on it, both created in the
 * constructor and destroyed in reverse order. Drawing goes through the context, while reads go
 * straight to the surface's pixel memory after a flush. ReadPixel turns Cairo's premultiplied
 * pixels back into plain colours. FindDrawnArea scans pixel by pixel through GetPixel, and both
 * PNG writers flush first so that pending drawing reaches the output.
 */
#include "platform/gfx/Surface.h"

#include "platform/gfx/PixelAccess.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace pellora::gfx {

// Members are initialised in declaration order, so m_width and m_height are already clamped when
// the surface is made from them, and the surface exists before the context is created on it.
Surface::Surface(int width, int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)),
      m_cr(cairo_create(m_surface)) {}

Surface::~Surface() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

void Surface::Clear(Color c) {
  // Save and restore keep the caller's transform, clip and operator. In between, the identity
  // matrix and the reset clip make the paint cover every pixel, and SOURCE replaces pixels instead
  // of blending over them.
  cairo_save(m_cr);
  cairo_identity_matrix(m_cr);
  cairo_reset_clip(m_cr);
  cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(m_cr, c.R() / 255.0, c.G() / 255.0, c.B() / 255.0, c.A() / 255.0);
  cairo_paint(m_cr);
  cairo_restore(m_cr);
}

// Cairo keeps ARGB32 as native 32-bit words with premultiplied colour, so each pixel is read as
// one uint32 from row start y times stride.
Color ReadPixel(cairo_surface_t* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
      y >= cairo_image_surface_get_height(surface))
    return Color(0);
  // Flushing makes pending drawing reach memory before the bytes are read.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data) return Color(0);
  std::uint32_t v =
      reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface))[x];
  unsigned a = v >> 24;
  // A fully transparent pixel has no colour left to recover, and returning early also avoids
  // dividing by zero below.
  if (a == 0) return Color(0);
  // Undoes premultiplication with rounding: with a = 128 and a stored red of 64, (64*255 + 64) /
  // 128 = 128. The min clamps any value that rounding pushes past 255.
  auto un = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
  return Color(static_cast<int>(a), static_cast<int>(un((v >> 16) & 0xFF)), static_cast<int>(un((v >> 8) & 0xFF)),
               static_cast<int>(un(v & 0xFF)));
}

Color Surface::GetPixel(int x, int y) const { return ReadPixel(m_surface, x, y); }

Rect Surface::FindDrawnArea(Color background) const {
  return FindDrawnArea(background, Rect{0, 0, m_width, m_height});
}

Rect Surface::FindDrawnArea(Color background, const Rect& area) const {
  // With left and top starting past the far edges and right and bottom at -1, the first differing
  // pixel sets all four. Right stays -1 when no pixel differs.
  int left = m_width, top = m_height, right = -1, bottom = -1;
  const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
  // The area is clipped to the surface, so a rectangle partly or wholly outside scans only the
  // overlap, or nothing.
  const int x1 = std::min(m_width, area.x + area.width), y1 = std::min(m_height, area.y + area.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (GetPixel(x, y) == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return Rect{};
  // Edges are inclusive, hence the +1: a single differing pixel at (3, 5) gives {3, 5, 1, 1}.
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

std::vector<unsigned char> Surface::EncodePng() const {
  std::vector<unsigned char> bytes;
  cairo_surface_flush(m_surface);
  // This lambda captures nothing, so it converts to the plain function pointer that Cairo's stream
  // writer takes. closure is the bytes vector passed below.
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  // A failed write may already have appended part of a PNG, so the vector is emptied to keep the
  // empty-on-failure rule.
  if (cairo_surface_write_to_png_stream(m_surface, append, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

bool Surface::WritePng(const std::string& path) const {
  cairo_surface_flush(m_surface);
  return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace pellora::gfx
