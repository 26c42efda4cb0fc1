// Pictures come from the service and from stored screens: the header check
// and the decoder must refuse anything malformed or oversized without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gfx/Image.h"
#include "platform/gfx/ImageHeader.h"

using namespace pellora::gfx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const unsigned char> bytes(data, size);
  ImageHeader header;
  const bool known = ReadImageHeader(bytes, header);
  if (known && (header.width <= 0 || header.height <= 0)) std::abort();
  auto image = Image::FromMemory(bytes);
  // Nothing the header refuses may be decoded.
  if (image && !known) std::abort();
  return 0;
}
