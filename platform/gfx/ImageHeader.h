// Reads the format and pixel size of an image from its first bytes, so that
// a picture from outside is refused before anything is decoded.
#pragma once

#include <cstddef>
#include <span>

namespace pellora::gfx {

enum class ImageFormat { Unknown, Png, Jpeg, Gif, Bmp };

struct ImageHeader {
  ImageFormat format = ImageFormat::Unknown;
  int width = 0;
  int height = 0;
};

// The format (by its signature) and the declared size. False for any other
// format, a truncated header, or a size of zero.
bool ReadImageHeader(std::span<const unsigned char> bytes, ImageHeader& header);

// "png", "jpeg", "gif", "bmp" (the gdk-pixbuf loader names); null for Unknown.
const char* ImageFormatLoaderName(ImageFormat format);

}  // namespace pellora::gfx
