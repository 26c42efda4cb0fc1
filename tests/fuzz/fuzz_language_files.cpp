// A language pack's table and an installed file's version note are read from
// files anyone may have changed: both readers must stay within the bytes and
// never fail loudly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/fileversion.h"
#include "platform/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto table = pellora::ParseStringTable(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& [id, text] : table)
    if (id < 0) std::abort();
  const std::string version = pellora::ReadVersionNote(std::span<const unsigned char>(data, size));
  if (version.size() > 256) std::abort();
  return 0;
}
