// Clipboard records come from any program that offers a "CF_UICOMPONENT n"
// target: the reader must refuse what is damaged without harm, and what it
// accepts must write back to a record that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "components/ComponentClipRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ComponentClipReadResult read = ReadComponentClipRecord(std::span<const std::uint8_t>(data, size), 1);
  if (!read.component) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  const std::vector<std::uint8_t> again = WriteComponentClipRecord(*read.component, read.parentLink);
  ComponentClipReadResult reread = ReadComponentClipRecord(again, 1);
  if (!reread.component || reread.parentLink != read.parentLink) std::abort();
  if (WriteComponentClipRecord(*reread.component, reread.parentLink) != again) std::abort();
  return 0;
}
