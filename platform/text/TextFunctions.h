// Small text, colour, URL and escaping functions used by every
// part of the program. Their results are exact: stored screens, requests to
// the service and many callers depend on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wintypes.h"

// Wide text <-> the service's code page. Owned results sized by the
// conversion. AnsiToWide gives precomposed text.
std::string WideToAnsi(const std::wstring& text);
std::wstring AnsiToWide(const std::string& text);
// As above; nullopt for a null text.
std::optional<std::string> AllocAnsiFromWide(const wchar_t* text);
std::optional<std::wstring> AllocWideFromAnsi(const char* text);

// Request parameter encoding: a blank is "+", ".", "@", digits and ASCII
// letters stay, every other byte is "%XX" (upper-case hex).
std::string UrlEncode(const std::string& text);

bool StringArrayContains(const std::wstring& text, const CStringArray* array);
// Empties out, then appends the non-empty tokens between any delimiters.
void SplitByDelimiters(const std::wstring& text, const std::wstring& delimiters, CStringArray* out);
// Appends (out is not emptied) the pieces between separators, empty ones kept.
void SplitBySeparator(const std::wstring& text, const std::wstring& separator, CStringArray* out);
std::wstring ReplaceIfPresent(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText);

// The attribute escaping of stored screens and works: " -> "@quot;",
// ' < > -> &apos; &lt; &gt;, then & -> &amp;. In place; a copy is returned.
std::wstring XmlEscape(std::wstring& text);
std::wstring XmlUnescape(std::wstring& text);

// "RRGGBB" of a COLORREF, and back (unreadable parts are 255).
std::wstring ColorToHex(COLORREF colour);
COLORREF HexToColor(std::wstring_view text);
std::wstring FormatSizeText(int width, int height);
int VisibleTextToBool(const std::wstring& text);
