// Conversions between wide text, the service's code page (CP949) and UTF-8.
// Thread-safe; the process locale is never touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pellora::codepage {

// Wide to CP949. A character the code page cannot hold becomes "?".
std::string WideToCp949(std::wstring_view text);
// CP949 to wide. A byte sequence that is not CP949 becomes "?" per bad byte.
std::wstring Cp949ToWide(std::string_view text);

// A character of a text that CP949 cannot hold: where it starts and how many
// wide units it takes (two for a surrogate pair, which is one character).
struct UnheldCharacter {
  size_t offset = std::wstring_view::npos;
  size_t length = 0;
  bool found() const { return offset != std::wstring_view::npos; }
};
// The first character from offset from on that CP949 lacks, so that it
// would reach the service as "?": anything outside the Basic Multilingual
// Plane (a surrogate pair too), a lone surrogate, and every character whose
// CP949 form does not read back as itself. Not found for an empty text.
UnheldCharacter FindCharNotInCp949(std::wstring_view text, size_t from = 0);
// Whether CP949 holds every character of text.
inline bool FitsCp949(std::wstring_view text) { return !FindCharNotInCp949(text).found(); }
// The units of a found character as a person reads them: a surrogate pair
// joined into its one character, a lone surrogate written as "U+D800".
std::wstring CharacterForDisplay(std::wstring_view units);
// "U+0001": how a character that shows as nothing is named to the user.
std::wstring CodePointName(char32_t c);

// UTF-8 to and from wide. Malformed UTF-8 becomes U+FFFD; a wide value that
// is not a Unicode scalar becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

}  // namespace pellora::codepage
