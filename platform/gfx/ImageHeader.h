// Checks the headers of a picture from outside before any byte of it reaches
// a decoder: every field that makes a decoder allocate or loop is bounded
// here, per format, so that a hostile file is refused instead of trusted.
#pragma once

#include <cstddef>
#include <span>

#include "platform/gfx/Types.h"

namespace pellora::gfx {

// Pictures larger than this on either side, or in area, are refused.
inline constexpr int kMaxImageSide = 8192;
inline constexpr long long kMaxImagePixels = 24LL * 1000 * 1000;

enum class ImageFormat { Unknown, Png, Jpeg, Gif, Bmp };

struct ImageHeader {
  ImageFormat format = ImageFormat::Unknown;
  int width = 0;
  int height = 0;
  // GIF: the end of the first frame. Only that much (and a trailer) is
  // decoded, so later frames never cost memory. 0 for the other formats.
  std::size_t firstFrameEnd = 0;
};

// True when a picture of that size is within the limits (both sides above 0).
bool ImageSizeAllowed(long long width, long long height);

// Ok when the bytes may be decoded; then the header holds the format and
// size. UnknownImageFormat without a known signature, ImageTooLarge for a
// size beyond the limits, GenericError for a header that is malformed,
// claims a size of zero or more than the file holds.
Status CheckImageHeader(std::span<const unsigned char> bytes, ImageHeader& header);

// "png", "jpeg", "gif", "bmp" (the gdk-pixbuf loader names); null for Unknown.
const char* ImageFormatLoaderName(ImageFormat format);

}  // namespace pellora::gfx
