#include "platform/text/ShownCharacter.h"

#include <algorithm>
#include <iterator>

#include "platform/codepage.h"

namespace {

struct CodeRange {
  char32_t first, last;
};

// Characters that show nothing or change the direction of what follows,
// in order of code, made from the Unicode tables by
// tools/unicode/shown_by_code_ranges.js.
#include "platform/text/ShownByCodeRanges.inc"

bool IsShownByCode(char32_t c) {
  const CodeRange* end = std::end(kShownByCode);
  const CodeRange* r = std::upper_bound(std::begin(kShownByCode), end, c,
                                        [](char32_t v, const CodeRange& range) { return v < range.first; });
  return r != std::begin(kShownByCode) && c <= (r - 1)->last;
}

char32_t CodeOf(std::wstring_view units) {
  const auto first = static_cast<char32_t>(units[0]);
  if (units.size() == 2 && first >= 0xD800 && first <= 0xDBFF && units[1] >= 0xDC00 && units[1] <= 0xDFFF)
    return 0x10000 + ((first - 0xD800) << 10) + (static_cast<char32_t>(units[1]) - 0xDC00);
  return first;
}

}  // namespace

std::wstring ShownCharacter(std::wstring_view units) {
  if (units.empty()) return {};
  const char32_t c = CodeOf(units);
  if (IsShownByCode(c)) return pellora::codepage::CodePointName(c);
  return pellora::codepage::CharacterForDisplay(units);
}
