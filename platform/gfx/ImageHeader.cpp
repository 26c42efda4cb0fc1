#include "platform/gfx/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace pellora::gfx {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t Be16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// Zero on either side is malformed; beyond the limits is too large.
Status SizeStatus(long long width, long long height) {
  if (width <= 0 || height <= 0) return Status::GenericError;
  return ImageSizeAllowed(width, height) ? Status::Ok : Status::ImageTooLarge;
}

Status Accept(ImageHeader& h, long long width, long long height) {
  Status size = SizeStatus(width, height);
  if (size != Status::Ok) return size;
  h.width = static_cast<int>(width);
  h.height = static_cast<int>(height);
  return Status::Ok;
}

bool IsPng(Bytes b) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

// IHDR first, then every chunk whole inside the file up to IEND.
Status CheckPng(Bytes b, ImageHeader& h) {
  h.format = ImageFormat::Png;
  std::size_t pos = 8;
  bool first = true;
  Status size = Status::GenericError;
  while (pos + 12 <= b.size()) {
    const std::uint32_t length = Be32(b.data() + pos);
    const unsigned char* type = b.data() + pos + 4;
    if (length > 0x7FFFFFFFu || b.size() - pos - 12 < length) return Status::GenericError;
    if (first) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return Status::GenericError;
      size = Accept(h, Be32(b.data() + pos + 8), Be32(b.data() + pos + 12));
      if (size != Status::Ok) return size;
      first = false;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      return Status::Ok;
    }
    pos += 12 + static_cast<std::size_t>(length);
  }
  return Status::GenericError;  // cut before IEND
}

bool IsJpeg(Bytes b) { return b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8; }

// Walks the markers, each segment inside the file, up to the first frame.
Status CheckJpeg(Bytes b, ImageHeader& h) {
  h.format = ImageFormat::Jpeg;
  std::size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (b[pos] != 0xFF) return Status::GenericError;
    const unsigned char marker = b[pos + 1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return Status::GenericError;  // no frame before the data
    const std::uint16_t length = Be16(b.data() + pos + 2);
    if (length < 2 || pos + 2 + length > b.size()) return Status::GenericError;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Arithmetic coding (frames 9 and up): its decoder, given a picture
      // cut at a scan, waited for the rest for ever.
      if (marker >= 0xC9) return Status::GenericError;
      // The decoder keeps a buffer per component: only the 8-bit grey, colour
      // and CMYK pictures it can show pass, with sampling factors it knows.
      if (length < 8) return Status::GenericError;
      const unsigned components = b[pos + 9];
      if (b[pos + 4] != 8 || (components != 1 && components != 3 && components != 4) ||
          length != 8 + 3 * components)
        return Status::GenericError;
      for (unsigned i = 0; i < components; ++i) {
        const unsigned char sampling = b[pos + 11 + 3 * i];
        const int horizontal = sampling >> 4, vertical = sampling & 0x0F;
        if (horizontal < 1 || horizontal > 4 || vertical < 1 || vertical > 4) return Status::GenericError;
      }
      return Accept(h, Be16(b.data() + pos + 7), Be16(b.data() + pos + 5));
    }
    pos += 2 + static_cast<std::size_t>(length);
  }
  return Status::GenericError;
}

bool IsGif(Bytes b) {
  return b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}

// Skips a colour table when the flags give one; false when it is cut.
bool SkipColourTable(Bytes b, unsigned char flags, std::size_t& pos) {
  if (!(flags & 0x80)) return true;
  const std::size_t bytes = 3u << ((flags & 0x07) + 1);
  if (b.size() - pos < bytes) return false;
  pos += bytes;
  return true;
}

// Skips data sub-blocks up to their terminator; false when they are cut.
bool SkipSubBlocks(Bytes b, std::size_t& pos) {
  while (pos < b.size()) {
    const std::size_t length = b[pos++];
    if (length == 0) return true;
    if (b.size() - pos < length) return false;
    pos += length;
  }
  return false;
}

// The screen, the colour tables and the blocks up to the end of the first
// frame, which must lie inside the screen.
Status CheckGif(Bytes b, ImageHeader& h) {
  h.format = ImageFormat::Gif;
  if (b.size() < 13) return Status::GenericError;
  const int screenWidth = Le16(b.data() + 6), screenHeight = Le16(b.data() + 8);
  Status size = Accept(h, screenWidth, screenHeight);
  if (size != Status::Ok) return size;
  std::size_t pos = 13;
  if (!SkipColourTable(b, b[10], pos)) return Status::GenericError;
  while (pos < b.size()) {
    const unsigned char block = b[pos];
    if (block == 0x21) {  // extension: label, then sub-blocks
      if (b.size() - pos < 2) return Status::GenericError;
      pos += 2;
      if (!SkipSubBlocks(b, pos)) return Status::GenericError;
      continue;
    }
    if (block != 0x2C) return Status::GenericError;  // the trailer, or no block at all, before a frame
    if (b.size() - pos < 10) return Status::GenericError;
    const int left = Le16(b.data() + pos + 1), top = Le16(b.data() + pos + 3);
    const int width = Le16(b.data() + pos + 5), height = Le16(b.data() + pos + 7);
    if (width == 0 || height == 0 || left + width > screenWidth || top + height > screenHeight)
      return Status::GenericError;
    const unsigned char flags = b[pos + 9];
    pos += 10;
    if (!SkipColourTable(b, flags, pos)) return Status::GenericError;
    if (pos >= b.size() || b[pos] < 1 || b[pos] > 11) return Status::GenericError;  // LZW code size
    ++pos;
    if (!SkipSubBlocks(b, pos)) return Status::GenericError;
    h.firstFrameEnd = pos;
    return Status::Ok;
  }
  return Status::GenericError;
}

bool IsBmp(Bytes b) { return b.size() >= 2 && b[0] == 'B' && b[1] == 'M'; }

// The decoder allocates what the headers claim: the header size, the
// palette and the pixel rows must all be known and inside the file.
Status CheckBmp(Bytes b, ImageHeader& h) {
  h.format = ImageFormat::Bmp;
  if (b.size() < 18) return Status::GenericError;
  const std::uint32_t infoSize = Le32(b.data() + 14);
  static const std::uint32_t kInfoSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
  bool knownSize = false;
  for (std::uint32_t known : kInfoSizes) knownSize = knownSize || infoSize == known;
  if (!knownSize || b.size() < 14u + infoSize) return Status::GenericError;

  const unsigned char* info = b.data() + 14;
  const bool core = infoSize == 12;  // the old header: 16-bit sizes, 3-byte palette entries
  long long width = 0, height = 0;
  unsigned planes = 0, bitCount = 0;
  std::uint32_t compression = 0, coloursUsed = 0;
  if (core) {
    width = Le16(info + 4);
    height = Le16(info + 6);
    planes = Le16(info + 8);
    bitCount = Le16(info + 10);
  } else {
    width = static_cast<std::int32_t>(Le32(info + 4));
    height = static_cast<std::int32_t>(Le32(info + 8));
    planes = Le16(info + 12);
    bitCount = Le16(info + 14);
    if (infoSize >= 40) {
      compression = Le32(info + 16);
      coloursUsed = Le32(info + 32);
    }
  }
  if (planes != 1) return Status::GenericError;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return Status::GenericError;
  enum : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };
  const bool rle = compression == kRle8 || compression == kRle4;
  const bool knownCompression = compression == kRgb || (compression == kRle8 && bitCount == 8) ||
                                (compression == kRle4 && bitCount == 4) ||
                                // OS/2's 64-byte header gives 3 another meaning.
                                (compression == kBitFields && (bitCount == 16 || bitCount == 32) && infoSize != 64);
  if (!knownCompression) return Status::GenericError;
  if (height < 0) {  // top-down rows, never compressed
    if (rle) return Status::GenericError;
    height = -height;
  }
  Status size = Accept(h, width, height);
  if (size != Status::Ok) return size;

  const std::uint32_t maxColours = bitCount <= 8 ? (1u << bitCount) : 256u;
  if (coloursUsed > maxColours) return Status::GenericError;
  const std::uint64_t entries = coloursUsed ? coloursUsed : (bitCount <= 8 ? (1u << bitCount) : 0u);
  const std::uint64_t masks = infoSize == 40 && compression == kBitFields ? 12 : 0;
  const std::uint64_t headersEnd = 14u + infoSize + masks;
  const std::uint64_t tablesEnd = headersEnd + entries * (core ? 3 : 4);
  const std::uint64_t pixelOffset = Le32(b.data() + 10);
  if (tablesEnd > b.size() || pixelOffset < headersEnd || pixelOffset >= b.size()) return Status::GenericError;
  if (!rle) {
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    if (b.size() - pixelOffset < rowBytes * static_cast<std::uint64_t>(height)) return Status::GenericError;
  }
  return Status::Ok;
}

}  // namespace

bool ImageSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

Status CheckImageHeader(Bytes bytes, ImageHeader& header) {
  header = {};
  if (IsPng(bytes)) return CheckPng(bytes, header);
  if (IsJpeg(bytes)) return CheckJpeg(bytes, header);
  if (IsGif(bytes)) return CheckGif(bytes, header);
  if (IsBmp(bytes)) return CheckBmp(bytes, header);
  return Status::UnknownImageFormat;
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
