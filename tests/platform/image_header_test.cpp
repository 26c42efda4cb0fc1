// The header check in front of the decoder: good pictures of every format
// pass with their size, hostile ones are refused before a byte is decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx/Image.h"
#include "platform/gfx/ImageHeader.h"
#include "tests/platform/picture_support.h"

using namespace pellora::gfx;

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits of v, least significant byte first; higher bits are dropped, so 65536
// written here becomes 0.
void PutLe16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}
// Least significant byte first, as BMP stores its numbers: 0x00FF0000 becomes the bytes 00 00 FF
// 00.
void PutLe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
// Most significant byte first, as PNG stores its numbers: 65536 becomes the bytes 00 01 00 00.
void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
// Takes the bytes by value and returns the changed copy, so one good picture yields many hostile
// variants and is never altered itself.
Bytes With(Bytes b, std::size_t at, std::uint32_t value, void (*put)(Bytes&, std::size_t, std::uint32_t)) {
  put(b, at, value);
  return b;
}

// A BMP as its fields say, every pixel 0x804020: index 1 of the palette when
// there is one, else the colour itself.
struct Bmp {
  // Encode places every field by this size: 40 gives the usual info header, 12 the older core
  // header.
  std::uint32_t infoSize = 40;
  std::int32_t width = 2, height = 1;
  std::uint16_t planes = 1, bitCount = 24;
  std::uint32_t compression = 0, coloursUsed = 0;
  // Number of palette entries actually written; it is independent of coloursUsed, so a header can
  // claim more colours than the file holds.
  int paletteEntries = 0;

  Bytes Encode() const {
    // The 12-byte core header has 16-bit width and height fields and 3-byte palette entries.
    const bool core = infoSize == 12;
    // The 14-byte file header, then the info header, all zero until the fields are written.
    Bytes b(14 + infoSize, 0);
    b[0] = 'B', b[1] = 'M';
    PutLe32(b, 14, infoSize);
    if (core) {
      PutLe16(b, 18, static_cast<std::uint32_t>(width));
      PutLe16(b, 20, static_cast<std::uint32_t>(height));
      PutLe16(b, 22, planes);
      PutLe16(b, 24, bitCount);
    } else {
      PutLe32(b, 18, static_cast<std::uint32_t>(width));
      PutLe32(b, 22, static_cast<std::uint32_t>(height));
      PutLe16(b, 26, planes);
      PutLe16(b, 28, bitCount);
      PutLe32(b, 30, compression);
      // A count of 0 leaves the palette size to the bit count, which the 1-bit case relies on.
      PutLe32(b, 46, coloursUsed);
    }
    // Masks of 8-bit red, green and blue: after the old header, inside the newer ones.
    if (compression == 3) {
      // A 40-byte header ends at offset 54, so room for the three masks is added after it; a
      // larger header already holds these offsets.
      if (infoSize == 40) b.resize(b.size() + 12);
      PutLe32(b, 54, 0x00FF0000u);
      PutLe32(b, 58, 0x0000FF00u);
      PutLe32(b, 62, 0x000000FFu);
    }
    for (int i = 0; i < paletteEntries; ++i) {
      // Entry 0 is black and every later one is blue 0x20, green 0x40, red 0x80 in BMP's
      // blue-green-red order, so index 1 is 0x804020.
      const unsigned char entry[4] = {static_cast<unsigned char>(i ? 0x20 : 0), static_cast<unsigned char>(i ? 0x40 : 0),
                                      static_cast<unsigned char>(i ? 0x80 : 0), 0};
      b.insert(b.end(), entry, entry + (core ? 3 : 4));
    }
    // The pixel data starts where the headers and palette end: 14 + 40 = 54 for the default 24-bit
    // picture with no palette.
    PutLe32(b, 10, static_cast<std::uint32_t>(b.size()));
    // A negative height marks rows stored top-down, and its magnitude is the row count, so -1
    // gives one row; working in long long keeps negating the smallest int defined.
    const long long rows = height < 0 ? -static_cast<long long>(height) : height;
    // Each row is padded to a multiple of 4 bytes. For example, width 2 at 24 bits gives (48 + 31)
    // / 32 * 4 = 8 bytes, and width 2 at 1 bit gives (2 + 31) / 32 * 4 = 4. A negative width gives
    // empty rows.
    const long long rowBytes = (static_cast<long long>(width > 0 ? width : 0) * bitCount + 31) / 32 * 4;
    // At most 64 rows are written, so a claimed height in the thousands yields a short file rather
    // than a huge one.
    for (long long row = 0; row < rows && row < 64; ++row) {
      Bytes line(static_cast<std::size_t>(rowBytes), 0);
      // Steps over whole pixels only; at 32 bits it moves 4 bytes at a time and leaves the fourth
      // byte zero.
      for (long long at = 0; at + bitCount / 8 <= rowBytes && bitCount >= 8; at += bitCount / 8) {
        if (bitCount == 8) line[at] = 1;
        if (bitCount >= 24) line[at] = 0x20, line[at + 1] = 0x40, line[at + 2] = 0x80;
      }
      // Below 8 bits, every index is set to 1: 0xFF holds eight 1-bit pixels and 0x11 holds two
      // 4-bit ones.
      if (bitCount < 8) std::fill(line.begin(), line.end(), bitCount == 1 ? 0xFF : 0x11);
      b.insert(b.end(), line.begin(), line.end());
    }
    // The total file size goes in last, once every byte is in place.
    PutLe32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
  }
};

// A GIF of a two-colour screen with one frame of the given place and size.
// The frame's data is right only for 1 x 1.
Bytes Gif(int screenWidth, int screenHeight, int left, int top, int width, int height) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0};
  // Screen width and height go at offsets 6 and 8, least significant byte first.
  PutLe16(b, 6, static_cast<std::uint32_t>(screenWidth));
  PutLe16(b, 8, static_cast<std::uint32_t>(screenHeight));
  // 0x2C opens an image descriptor in GIF, with its left, top, width and height at offsets 1, 3, 5
  // and 7.
  Bytes frame = {0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x02, 0x44, 0x01, 0};
  PutLe16(frame, 1, static_cast<std::uint32_t>(left));
  PutLe16(frame, 3, static_cast<std::uint32_t>(top));
  PutLe16(frame, 5, static_cast<std::uint32_t>(width));
  PutLe16(frame, 7, static_cast<std::uint32_t>(height));
  b.insert(b.end(), frame.begin(), frame.end());
  // 0x3B is GIF's trailer, which ends the stream.
  b.push_back(0x3B);
  return b;
}

// The input a fuzz run found: a 2 x 1 BMP whose info header claims
// 0xFF000000 colours, for which the decoder asked for 4 GB.
const Bytes kHugePaletteBmp = {0x42, 0x4d, 0x3e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00,
                               0x28, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00,
                               0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x00, 0x00};

}  // namespace

// Each picture must pass the header check with its format and size and then decode; the BMPs built
// here are also checked for their colour.
TEST(ImageHeaders, GoodPicturesPassWithTheirSize) {
  Bmp palette8;
  palette8.bitCount = 8, palette8.coloursUsed = 2, palette8.paletteEntries = 2;
  Bmp palette1;
  palette1.bitCount = 1, palette1.paletteEntries = 2;  // no count: all 2 of 1 bit
  Bmp bitFields;
  // Compression 3 is BMP's bit-field form, whose channels come from the masks Encode writes.
  bitFields.bitCount = 32, bitFields.compression = 3;
  Bmp topDown;
  topDown.height = -1;
  Bmp core;
  core.infoSize = 12;
  struct Case {
    const char* name;
    Bytes bytes;
    ImageFormat format;
    int width, height;
    // Set only for the pictures built by Bmp, whose every pixel is 0x804020.
    bool checkColour;
  };
  const Case cases[] = {
      {"png", TwoColourPicture("png"), ImageFormat::Png, 4, 2, false},
      {"jpeg", TwoColourPicture("jpeg"), ImageFormat::Jpeg, 4, 2, false},
      {"bmp of gdk-pixbuf", TwoColourPicture("bmp"), ImageFormat::Bmp, 4, 2, false},
      {"gif", kGif1x1, ImageFormat::Gif, 1, 1, false},
      {"bmp 24 bits", Bmp{}.Encode(), ImageFormat::Bmp, 2, 1, true},
      {"bmp 8 bits, 2 colours", palette8.Encode(), ImageFormat::Bmp, 2, 1, true},
      {"bmp 1 bit", palette1.Encode(), ImageFormat::Bmp, 2, 1, true},
      {"bmp 32 bits with masks", bitFields.Encode(), ImageFormat::Bmp, 2, 1, true},
      {"bmp top-down", topDown.Encode(), ImageFormat::Bmp, 2, 1, true},
      {"bmp core header", core.Encode(), ImageFormat::Bmp, 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageHeader h;
    // An ASSERT ends the whole test, so once one case fails here the later cases go unchecked.
    ASSERT_EQ(CheckImageHeader(c.bytes, h), Status::Ok);
    EXPECT_EQ(h.format, c.format);
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);
    // Starts as an error, so the case passes only if FromMemory writes Ok.
    Status status = Status::GenericError;
    auto picture = Image::FromMemory(c.bytes, &status);
    ASSERT_TRUE(picture);
    EXPECT_EQ(status, Status::Ok);
    if (c.checkColour) {
      // Pixel 1 of row 0 is the second of the two, opaque 0x804020 whatever bit depth or row order
      // the file used.
      EXPECT_EQ(picture->GetPixel(1, 0), Color(0xFF804020));
    }
  }
}

// Each case must be refused by the header check and by FromMemory, both giving the same status.
TEST(ImageHeaders, HostilePicturesAreRefusedBeforeDecoding) {
  const Bytes bmp = Bmp{}.Encode();
  // Changes a default Bmp before encoding, so the offsets and sizes Encode derives follow the
  // change; With instead alters one stored field alone.
  auto bmpWith = [](auto change) {
    Bmp b;
    change(b);
    return b.Encode();
  };
  const Bytes png = TwoColourPicture("png");
  const Bytes jpeg = TwoColourPicture("jpeg");
  // The search starts past the two-byte start-of-image marker and looks for 0xFF 0xC0, the
  // baseline frame header. The two marker bytes are followed by the length, sample precision at
  // +4, height at +5, width at +7, component count at +9 and the first component's sampling
  // factors at +11.
  std::size_t sof = 2;  // the frame marker of the saved JPEG
  while (sof + 1 < jpeg.size() && !(jpeg[sof] == 0xFF && jpeg[sof + 1] == 0xC0)) ++sof;
  ASSERT_LT(sof + 9, jpeg.size());
  auto jpegWith = [&](std::size_t at, unsigned char value) {
    Bytes b = jpeg;
    b[at] = value;
    return b;
  };
  Bytes jpegHuge = jpeg;
  // 0x2328 is 9000, stored most significant byte first in both height and width.
  jpegHuge[sof + 5] = 0x23, jpegHuge[sof + 6] = 0x28, jpegHuge[sof + 7] = 0x23, jpegHuge[sof + 8] = 0x28;  // 9000 x 9000
  // A PNG's last 12 bytes are its IEND chunk: a zero length, the type and a CRC.
  Bytes pngCut(png.begin(), png.end() - 12);  // without IEND
  Bytes gifColourTable = kGif1x1;
  gifColourTable[10] = 0x87;  // 256 entries in a file of 35 bytes
  Bytes gifCutData(kGif1x1.begin(), kGif1x1.begin() + 33);
  gifCutData[30] = 0x40;  // a sub-block of 64 bytes
  // A 1 x 1 screen with no colour table, followed straight away by the trailer.
  const Bytes gifNoFrame = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B};

  struct Case {
    const char* name;
    Bytes bytes;
    Status expected;
  };
  const Case cases[] = {
      {"bmp: 0xFF000000 colours (found by fuzzing)", kHugePaletteBmp, Status::GenericError},
      {"bmp: 257 colours of 8 bits", bmpWith([](Bmp& b) { b.bitCount = 8, b.coloursUsed = 257, b.paletteEntries = 257; }),
       Status::GenericError},
      {"bmp: 17 colours of 4 bits", bmpWith([](Bmp& b) { b.bitCount = 4, b.coloursUsed = 17, b.paletteEntries = 17; }),
       Status::GenericError},
      {"bmp: 300 colours of 24 bits", bmpWith([](Bmp& b) { b.coloursUsed = 300, b.paletteEntries = 300; }),
       Status::GenericError},
      {"bmp: palette past the end", bmpWith([](Bmp& b) { b.bitCount = 8, b.paletteEntries = 16; }),
       Status::GenericError},
      {"bmp: pixel rows past the end", Bytes(bmp.begin(), bmp.end() - 1), Status::GenericError},
      {"bmp: zero width", bmpWith([](Bmp& b) { b.width = 0; }), Status::GenericError},
      {"bmp: zero height", bmpWith([](Bmp& b) { b.height = 0; }), Status::GenericError},
      {"bmp: negative width", bmpWith([](Bmp& b) { b.width = -2; }), Status::GenericError},
      {"bmp: 9000 wide", bmpWith([](Bmp& b) { b.width = 9000; }), Status::ImageTooLarge},
      {"bmp: 2^31 rows top-down", With(bmp, 22, 0x80000000u, PutLe32), Status::ImageTooLarge},
      {"bmp: two planes", bmpWith([](Bmp& b) { b.planes = 2; }), Status::GenericError},
      {"bmp: 7 bits", bmpWith([](Bmp& b) { b.bitCount = 7; }), Status::GenericError},
      {"bmp: run-length 8 at 24 bits", bmpWith([](Bmp& b) { b.compression = 1; }), Status::GenericError},
      {"bmp: a JPEG inside", bmpWith([](Bmp& b) { b.compression = 4; }), Status::GenericError},
      {"bmp: info header of 4 GB", With(bmp, 14, 0xFFFFFF00u, PutLe32), Status::GenericError},
      {"bmp: info header of 41 bytes", With(bmp, 14, 41, PutLe32), Status::GenericError},
      {"bmp: pixels past the end", With(bmp, 10, static_cast<std::uint32_t>(bmp.size()), PutLe32),
       Status::GenericError},
      {"bmp: pixels inside the headers", With(bmp, 10, 20, PutLe32), Status::GenericError},
      {"gif: zero screen width", Gif(0, 1, 0, 0, 1, 1), Status::GenericError},
      {"gif: screen 9000 wide", Gif(9000, 1, 0, 0, 1, 1), Status::ImageTooLarge},
      {"gif: frame larger than its screen", Gif(1, 1, 0, 0, 60000, 60000), Status::GenericError},
      {"gif: frame beyond its screen", Gif(4, 4, 3, 0, 2, 1), Status::GenericError},
      {"gif: frame of zero height", Gif(4, 4, 0, 0, 1, 0), Status::GenericError},
      {"gif: colour table past the end", gifColourTable, Status::GenericError},
      {"gif: data past the end", gifCutData, Status::GenericError},
      {"gif: no frame", gifNoFrame, Status::GenericError},
      {"png: zero width", With(png, 16, 0, PutBe32), Status::GenericError},
      {"png: zero height", With(png, 20, 0, PutBe32), Status::GenericError},
      {"png: 65536 wide", With(png, 16, 65536, PutBe32), Status::ImageTooLarge},
      {"png: a chunk longer than the file", With(png, 33, 0x7FFFFFF0u, PutBe32), Status::GenericError},
      {"png: a header of 14 bytes", With(png, 8, 14, PutBe32), Status::GenericError},
      {"png: cut before its end", pngCut, Status::GenericError},
      {"jpeg: zero height", jpegWith(sof + 6, 0), Status::GenericError},
      {"jpeg: 9000 x 9000", jpegHuge, Status::ImageTooLarge},
      {"jpeg: a segment past the end", jpegWith(4, 0xFF), Status::GenericError},
      {"jpeg: 12-bit samples", jpegWith(sof + 4, 12), Status::GenericError},
      {"jpeg: 10 components", jpegWith(sof + 9, 10), Status::GenericError},
      {"jpeg: sampling factor 0", jpegWith(sof + 11, 0x01), Status::GenericError},
      {"jpeg: cut before its frame", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(sof) + 4),
       Status::GenericError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageHeader h;
    EXPECT_EQ(CheckImageHeader(c.bytes, h), c.expected);
    Status status = Status::Ok;
    // The status starts as Ok, so a refusal must write its reason.
    EXPECT_FALSE(Image::FromMemory(c.bytes, &status));
    EXPECT_EQ(status, c.expected) << "the header check's reason";
  }
}

TEST(ImageHeaders, UnknownBytesHaveNoFormat) {
  // An empty input, a single byte, a little-endian TIFF signature and SVG text: none is a format
  // the check knows.
  for (const Bytes& bytes : {Bytes{}, Bytes{'B'}, Bytes{'I', 'I', '*', 0, 8, 0, 0, 0}, Bytes{'<', 's', 'v', 'g'}}) {
    ImageHeader h;
    EXPECT_EQ(CheckImageHeader(bytes, h), Status::UnknownImageFormat);
    EXPECT_EQ(h.format, ImageFormat::Unknown);
  }
}

TEST(ImageHeaders, OnlyTheFirstFrameOfAGifIsDecoded) {
  // A second frame far larger than the screen, its data cut short.
  Bytes animated(kGif1x1.begin(), kGif1x1.end() - 1);
  const Bytes second = {0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0x08, 0xFF, 1, 2, 3};
  // Appended in place of the dropped last byte, so the second frame begins exactly where the first
  // one ended.
  animated.insert(animated.end(), second.begin(), second.end());
  ImageHeader h;
  ASSERT_EQ(CheckImageHeader(animated, h), Status::Ok);
  // The first frame ends at the old length less its last byte, which is where the oversized frame
  // starts.
  EXPECT_EQ(h.firstFrameEnd, kGif1x1.size() - 1);
  auto picture = Image::FromMemory(animated);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetWidth(), 1);
  // Opaque white, drawn from the first frame alone.
  EXPECT_EQ(picture->GetPixel(0, 0), Color(0xFFFFFFFF));
}

TEST(ImageHeaders, ACutJpegEndsDecoding) {
  // Cut right after its scan header: arithmetic coding made the decoder wait
  // for the rest for ever (found by fuzzing), so it is refused; Huffman
  // coding draws what the data gave.
  Bytes jpeg = TwoColourPicture("jpeg");
  std::size_t frame = 2;
  while (frame + 3 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0)) ++frame;
  std::size_t scan = frame;
  while (scan + 3 < jpeg.size() && !(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) ++scan;
  ASSERT_LT(scan + 3, jpeg.size());
  // A JPEG segment length is stored most significant byte first and counts its own two bytes but
  // not the marker. So the marker offset + 2 + length is the first byte after the scan header, and
  // the file is cut there.
  jpeg.resize(scan + 2 + ((jpeg[scan + 2] << 8) | jpeg[scan + 3]));
  ImageHeader h;
  ASSERT_EQ(CheckImageHeader(jpeg, h), Status::Ok);
  auto picture = Image::FromMemory(jpeg);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetWidth(), 4);
  // Frame markers 0xC9 to 0xCF, less 0xCC (which defines arithmetic conditioning), mark
  // arithmetic-coded frames. Each one replaces 0xC0 in turn on the same cut file.
  for (unsigned char arithmetic : {0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF}) {
    jpeg[frame + 1] = arithmetic;
    EXPECT_EQ(CheckImageHeader(jpeg, h), Status::GenericError);
    EXPECT_FALSE(Image::FromMemory(jpeg));
  }
}
