// Runs of glyphs laid down by hand on an image, each pixel as
// cairo_show_glyphs makes it: the solid source laid over the image through
// each glyph's mask in turn, or through their masks added up (saturated)
// where Cairo adds them, rounded as the compositing library rounds. Several threads drawing captions at once
// then share no lock of Cairo's, and pay nothing of its cost per call.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>

#include "platform/gfx/HandDrawing.h"

namespace pellora::gfx {

class HandGlyphs {
 public:
  // None unless cr draws on an ARGB32 image (not a group of its own) with
  // the OVER operator, a solid source, a transform that is a whole-pixel
  // move and a clip of whole-pixel rectangles.
  static std::optional<HandGlyphs> For(cairo_t* cr);

  // The glyphs (user space) of font laid down as cairo_show_glyphs lays
  // them; false, nothing drawn, when only Cairo can draw them.
  bool Show(cairo_scaled_font_t* font, const cairo_glyph_t* glyphs, int count) const;

 private:
  HandGlyphs() = default;
  cairo_surface_t* m_target = nullptr;
  ImagePixels m_pixels;
  DeviceClip m_clip;
  std::uint32_t m_source = 0;  // premultiplied
};

// The premultiplied pixel Cairo makes of a colour given as doubles (0-1).
std::uint32_t PremultipliedPixel(double red, double green, double blue, double alpha);

}  // namespace pellora::gfx
