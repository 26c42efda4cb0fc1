#include "platform/gfx/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace pellora::gfx {
namespace {

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t Be16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int32_t Le32(const unsigned char* p) {
  return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                                   (std::uint32_t(p[3]) << 24));
}

bool ReadPng(std::span<const unsigned char> b, ImageHeader& h) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
  if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
  std::uint32_t w = Be32(b.data() + 16), hh = Be32(b.data() + 20);
  if (w == 0 || hh == 0 || w > 0x7FFFFFFF || hh > 0x7FFFFFFF) return false;
  h = {ImageFormat::Png, static_cast<int>(w), static_cast<int>(hh)};
  return true;
}

bool ReadGif(std::span<const unsigned char> b, ImageHeader& h) {
  if (b.size() < 10 || (std::memcmp(b.data(), "GIF87a", 6) != 0 && std::memcmp(b.data(), "GIF89a", 6) != 0))
    return false;
  int w = Le16(b.data() + 6), hh = Le16(b.data() + 8);
  if (w == 0 || hh == 0) return false;
  h = {ImageFormat::Gif, w, hh};
  return true;
}

bool ReadBmp(std::span<const unsigned char> b, ImageHeader& h) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  std::int32_t infoSize = Le32(b.data() + 14);
  // The decoder allocates what the header and pixel offset claim: only the
  // known header sizes, and an offset inside the file behind them, pass.
  static const std::int32_t kInfoSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
  bool knownSize = false;
  for (std::int32_t size : kInfoSizes) knownSize = knownSize || infoSize == size;
  if (!knownSize) return false;
  std::uint32_t pixelOffset = static_cast<std::uint32_t>(Le32(b.data() + 10));
  if (pixelOffset < 14u + static_cast<std::uint32_t>(infoSize) || pixelOffset > b.size()) return false;
  std::int64_t w = 0, hh = 0;
  if (infoSize == 12) {  // the old core header
    w = Le16(b.data() + 18);
    hh = Le16(b.data() + 20);
  } else {
    w = Le32(b.data() + 18);
    hh = Le32(b.data() + 22);
  }
  if (hh < 0) hh = -hh;  // top-down rows
  if (w <= 0 || hh <= 0 || w > 0x7FFFFFFF || hh > 0x7FFFFFFF) return false;
  h = {ImageFormat::Bmp, static_cast<int>(w), static_cast<int>(hh)};
  return true;
}

// Walks the markers up to the first start-of-frame.
bool ReadJpeg(std::span<const unsigned char> b, ImageHeader& h) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (b[pos] != 0xFF) return false;
    unsigned char marker = b[pos + 1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the data
    std::uint16_t length = Be16(b.data() + pos + 2);
    if (length < 2) return false;
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (pos + 9 > b.size() || length < 7) return false;
      int hh = Be16(b.data() + pos + 5), w = Be16(b.data() + pos + 7);
      if (w == 0 || hh == 0) return false;
      h = {ImageFormat::Jpeg, w, hh};
      return true;
    }
    pos += 2 + static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

bool ReadImageHeader(std::span<const unsigned char> bytes, ImageHeader& header) {
  header = {};
  return ReadPng(bytes, header) || ReadJpeg(bytes, header) || ReadGif(bytes, header) || ReadBmp(bytes, header);
}

const char* ImageFormatLoaderName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png: return "png";
    case ImageFormat::Jpeg: return "jpeg";
    case ImageFormat::Gif: return "gif";
    case ImageFormat::Bmp: return "bmp";
    case ImageFormat::Unknown: break;
  }
  return nullptr;
}

}  // namespace pellora::gfx
