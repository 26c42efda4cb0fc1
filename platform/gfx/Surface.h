// An ARGB image in memory with a Cairo context on it: the back buffer a
// canvas draws into, and what tests draw into and read pixels from.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

class Surface {
 public:
  // width and height are clamped to at least 1.
  Surface(int width, int height);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  cairo_t* Context() const { return m_cr; }
  cairo_surface_t* CairoSurface() const { return m_surface; }

  void Clear(Color color);
  // The colour of one pixel, unpremultiplied; transparent black outside.
  Color GetPixel(int x, int y) const;
  // The smallest rectangle holding every pixel of area (default: all) that
  // is not the background colour; width 0 when there is none.
  Rect FindDrawnArea(Color background) const;
  Rect FindDrawnArea(Color background, const Rect& area) const;
  // Writes the image as a PNG file; false when it cannot be written.
  bool WritePng(const std::string& path) const;
  // The image as PNG bytes; empty on failure.
  std::vector<unsigned char> EncodePng() const;

 private:
  int m_width;
  int m_height;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

}  // namespace pellora::gfx
