// The small text helpers the works code formats and cuts with. Texts are
// searched for ASCII literals; every cut clamps at the text's end.
#pragma once

#include <string>
#include <string_view>

#include "platform/wintypes.h"

namespace works {

// As "%d" writes it, without the formatting machinery of the C library.
inline std::wstring Dec(int value) {
  wchar_t digits[12];
  wchar_t* const end = digits + 12;
  wchar_t* p = end;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = L'-';
  return std::wstring(p, end);
}
// A byte field written as a number: widened as a signed value.
inline std::wstring DecByte(BYTE value) { return Dec(static_cast<int>(static_cast<signed char>(value))); }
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
// Calls fn with each field between delimiter characters, empty ones
// dropped, in order. Allocates nothing.
template <typename Fn>
void ForEachField(std::wstring_view text, wchar_t delimiter, Fn&& fn) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(delimiter, pos);
    if (start == std::wstring_view::npos) return;
    size_t end = text.find(delimiter, start);
    if (end == std::wstring_view::npos) end = text.size();
    fn(text.substr(start, end - start));
    pos = end;
  }
}

// Where a generated section goes: in place of the element of that name,
// found by the document's structure, with the line end after its end tag;
// else right after the HEAD element and its line end. Sets the span
// [from, to) of xml that the section replaces; false when there is none
// (also when the element does not end).
bool FindSectionPlace(const std::wstring& xml, std::wstring_view name, size_t* from, size_t* to);
// Where the HEAD element's end tag ends; false without a whole HEAD.
bool FindHeadEnd(const std::wstring& xml, size_t* end);
// The empty span right after the HEAD element and its line end (CR LF, LF
// or none), where a section goes that the text does not have yet.
bool FindPlaceAfterHead(const std::wstring& xml, size_t* from, size_t* to);

}  // namespace works
