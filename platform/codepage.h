// Conversions between wide text, the service's code page (CP949) and UTF-8.
// Thread-safe; the process locale is never touched.
#pragma once

#include <string>
#include <string_view>

namespace pellora::codepage {

// Wide to CP949. A character the code page cannot hold becomes "?".
std::string WideToCp949(std::wstring_view text);
// CP949 to wide. A byte sequence that is not CP949 becomes "?" per bad byte.
std::wstring Cp949ToWide(std::string_view text);

// UTF-8 to and from wide. Malformed UTF-8 becomes U+FFFD; a wide value that
// is not a Unicode scalar becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

}  // namespace pellora::codepage
