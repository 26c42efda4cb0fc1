/*
 * Looks up resources built into the program by a linear scan of the generated table, and serves
 * the English string table from it. The STRINGS resource is parsed once, on the first
 * LoadResourceString or HasResourceString call, into a map that lives until exit; lookups then
 * return references into it.
 */
#include "platform/resources.h"

#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/codepage.h"

namespace pellora {
namespace {

// The id of the STRINGS resource that holds the English table.
constexpr int kEnglishStringTable = 1;

}  // namespace

std::unordered_map<int, std::wstring> ParseStringTable(std::string_view text) {
  std::unordered_map<int, std::wstring> table;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t tab = line.find('\t');
    // A line with no tab, or with the tab first (an empty id), is skipped.
    if (tab == std::string_view::npos || tab == 0) continue;
    int id = 0;
    bool digits = true;
    for (char c : line.substr(0, tab)) {
      // Ids are small; a longer number is a bad line, not an overflow.
      if (c < '0' || c > '9' || id > 9999999) {
        digits = false;
        break;
      }
      id = id * 10 + (c - '0');
    }
    if (!digits) continue;
    std::string_view rest = line.substr(tab + 1);
    size_t tab2 = rest.find('\t');
    // Anything after a second tab is dropped: "12<TAB>Save<TAB>note" gives id 12, "Save".
    if (tab2 != std::string_view::npos) rest = rest.substr(0, tab2);
    std::string value;
    for (size_t i = 0; i < rest.size(); ++i) {
      // Only \n and \t are escapes; any other backslash, and one at the very end, is kept as it
      // stands.
      if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == 'n' || rest[i + 1] == 't')) {
        value.push_back(rest[i + 1] == 'n' ? '\n' : '\t');
        ++i;
      } else {
        value.push_back(rest[i]);
      }
    }
    table[id] = codepage::Utf8ToWide(value);
  }
  return table;
}

namespace {

const std::unordered_map<int, std::wstring>& EnglishTable() {
  // Built once, even when several threads call at the same time, by the static's initialisation; a
  // missing resource gives an empty table.
  static const std::unordered_map<int, std::wstring> table = [] {
    auto data = FindResourceData("STRINGS", kEnglishStringTable);
    return ParseStringTable(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  }();
  return table;
}

}  // namespace

std::span<const unsigned char> FindResourceData(const char* type, int id) {
  if (!type) return {};
  for (const EmbeddedResource* r = EmbeddedResourceTable(); r->type; ++r) {
    if (r->id == id && std::strcmp(r->type, type) == 0) return {r->data, r->size};
  }
  return {};
}

const std::wstring& LoadResourceString(int id) {
  static const std::wstring empty;
  const auto& table = EnglishTable();
  auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}

bool HasResourceString(int id) { return EnglishTable().count(id) != 0; }

}  // namespace pellora
