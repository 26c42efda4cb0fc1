// A picture decoded once into a Cairo surface. Only PNG, JPEG, GIF and BMP
// are accepted, and their headers are checked before decoding.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/gfx/ImageHeader.h"
#include "platform/gfx/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

class Image {
 public:
  // Pictures larger than this on either side, or in area, are refused.
  static constexpr int kMaxSide = kMaxImageSide;
  static constexpr long long kMaxPixels = kMaxImagePixels;

  // Decodes the bytes; null on failure, with the reason in *status.
  static std::unique_ptr<Image> FromMemory(std::span<const unsigned char> bytes, Status* status = nullptr);
  // A picture of the given size filled with one colour (tests, placeholders).
  static std::unique_ptr<Image> Filled(int width, int height, Color color);

  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // A copy in which every pixel of the key colour (its alpha ignored) is
  // fully transparent.
  std::unique_ptr<Image> WithColorKey(Color key) const;

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  // ARGB32, premultiplied; owned by the image.
  cairo_surface_t* Surface() const { return m_surface; }
  // The colour of one pixel, unpremultiplied (tests); 0 outside.
  Color GetPixel(int x, int y) const;
  // Unique to this picture for the life of the process: what keeps copies
  // made from it names it by (an address may come back for another).
  std::uint64_t Serial() const { return m_serial; }

 private:
  explicit Image(cairo_surface_t* surface);
  cairo_surface_t* m_surface;
  int m_width;
  int m_height;
  std::uint64_t m_serial;
};

}  // namespace pellora::gfx
