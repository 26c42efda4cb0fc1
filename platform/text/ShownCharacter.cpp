#include "platform/text/ShownCharacter.h"

#include <algorithm>
#include <iterator>

#include "platform/codepage.h"

namespace {

struct CodeRange {
  char32_t first, last;
};

// Characters that show nothing or change the direction of what follows,
// in order of code.
constexpr CodeRange kShownByCode[] = {
    {0x0000, 0x0020},    // C0 controls and the space
    {0x007F, 0x00A0},    // DEL, C1 controls and the no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x2000, 0x200F},    // spaces, zero-width space and joiners, direction marks
    {0x2028, 0x202F},    // line and paragraph separators, embeddings and overrides, narrow no-break space
    {0x205F, 0x2064},    // medium mathematical space, word joiner, invisible operators
    {0x2066, 0x206F},    // isolates and the deprecated format controls
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xD800, 0xDFFF},    // half of no pair
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte order mark, zero-width no-break space
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF9, 0xFFFB},    // interlinear annotation controls
    {0xFFFE, 0xFFFF},    // noncharacters
    {0xE0000, 0xE007F},  // tags
    {0xE0100, 0xE01EF},  // variation selectors supplement
};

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
