// The small text helpers the works code formats and cuts with. Texts are
// searched for ASCII literals; every cut clamps at the text's end.
#pragma once

#include <string>
#include <string_view>

#include "platform/wintypes.h"

namespace works {

inline std::wstring Dec(int value) { return std::to_wstring(value); }
// A byte field written as a number: widened as a signed value.
inline std::wstring DecByte(BYTE value) { return std::to_wstring(static_cast<int>(static_cast<signed char>(value))); }
// The first count characters (all of them when the text is shorter).
inline std::wstring Left(const std::wstring& text, size_t count) { return text.substr(0, count); }
// The text from position on (empty past the end).
inline std::wstring From(const std::wstring& text, size_t position) {
  return position < text.size() ? text.substr(position) : std::wstring();
}
// The fields of text between any of delimiters, empty ones dropped.
CStringArray Fields(const std::wstring& text, const wchar_t* delimiters);
// The k-th field (from 1) between delimiter characters, empty ones
// dropped; empty when there are fewer. Allocates nothing.
std::wstring_view FieldAt(std::wstring_view text, wchar_t delimiter, size_t k);

// Where a generated section goes: in place of an old one (its start tag
// through the end line sought behind it, so an end in front of the start
// repeats nothing), else right after "</HEAD>" and its line end. Sets the
// text before and after the place; false when there is none.
bool FindSectionPlace(const std::wstring& xml, const std::wstring& startTag, const std::wstring& endLine,
                      std::wstring* prefix, std::wstring* suffix);

}  // namespace works
