// Resources built into the program: artwork found by type and id, and the
// program's own (English) string table.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pellora {

struct EmbeddedResource {
  const char* type;  // "PNG", "BITMAP", "STRINGS" ...
  int id;
  const unsigned char* data;
  std::size_t size;
};

// Defined by the generated resource table; ends with a null type.
const EmbeddedResource* EmbeddedResourceTable();

// The bytes of a resource; empty when there is none of that type and id.
std::span<const unsigned char> FindResourceData(const char* type, int id);

// The text of a string id in the program's own table; empty when absent.
const std::wstring& LoadResourceString(int id);
bool HasResourceString(int id);

// A string table in the program's text form: UTF-8 lines "id<TAB>text",
// "\n" and "\t" standing for a line break and a tab. Lines that are not
// of that form are skipped; a later line of the same id wins.
std::unordered_map<int, std::wstring> ParseStringTable(std::string_view text);

}  // namespace pellora
