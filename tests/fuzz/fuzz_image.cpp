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
  const bool accepted = CheckImageHeader(bytes, header) == Status::Ok;
  if (accepted && !ImageSizeAllowed(header.width, header.height)) std::abort();
  if (accepted && header.firstFrameEnd > size) std::abort();
  auto image = Image::FromMemory(bytes);
  // Nothing the header check refuses may be decoded, nor anything else than
  // the size it read.
  if (image && !accepted) std::abort();
  if (image && (image->GetWidth() != header.width || image->GetHeight() != header.height)) std::abort();
  return 0;
}
