/*
 * Text helpers with no shared state. Code page conversion is handed to the codepage module, and
 * URL and XML escaping are built on plain substring replacement. Splitting fills a CStringArray,
 * and colours are read and written as two hex digits per channel.
 */
#include "platform/text/TextFunctions.h"

#include <cstdio>
#include <cwctype>

#include "platform/codepage.h"

std::string WideToAnsi(const std::wstring& text) { return pellora::codepage::WideToCp949(text); }

std::wstring AnsiToWide(const std::string& text) { return pellora::codepage::Cp949ToWide(text); }

// A null pointer gives nullopt; an empty text gives an empty string, not nullopt.
std::optional<std::string> AllocAnsiFromWide(const wchar_t* text) {
  if (!text) return std::nullopt;
  return WideToAnsi(text);
}

std::optional<std::wstring> AllocWideFromAnsi(const char* text) {
  if (!text) return std::nullopt;
  return AnsiToWide(text);
}

std::string UrlEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Every byte takes at most three characters: "a b/" becomes "a+b%2F".
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (c == ' ') {
      out.push_back('+');
    } else if (c == '.' || c == '@' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

bool StringArrayContains(const std::wstring& text, const CStringArray* array) {
  if (!array) return false;
  for (const auto& s : *array)
    if (s == text) return true;
  return false;
}

void SplitByDelimiters(const std::wstring& text, const std::wstring& delimiters, CStringArray* out) {
  if (!out) return;
  out->clear();
  size_t pos = 0;
  while (pos < text.size()) {
    // Runs of delimiters count as one, and leading or trailing ones give no token: ",a,,b," on ","
    // gives "a" and "b".
    size_t start = text.find_first_not_of(delimiters, pos);
    if (start == std::wstring::npos) break;
    size_t end = text.find_first_of(delimiters, start);
    if (end == std::wstring::npos) end = text.size();
    out->push_back(text.substr(start, end - start));
    pos = end;
  }
}

void SplitBySeparator(const std::wstring& text, const std::wstring& separator, CStringArray* out) {
  if (!out) return;
  // An empty separator would match everywhere, so the whole text becomes the one piece.
  if (separator.empty()) {
    out->push_back(text);
    return;
  }
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(separator, pos);
    if (hit == std::wstring::npos) break;
    out->push_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  // The rest after the last separator is always a piece: "a,,b" gives "a", "", "b", and an empty
  // text gives one empty piece.
  out->push_back(text.substr(pos));
}

std::wstring ReplaceIfPresent(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText) {
  if (oldText.empty()) return text;
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    // Matches are taken left to right without overlap: "aaa" with "aa" replaced by "X" gives "Xa".
    size_t hit = text.find(oldText, pos);
    if (hit == std::wstring::npos) break;
    out.append(text, pos, hit - pos);
    out.append(newText);
    pos = hit + oldText.size();
  }
  // pos stays 0 only when nothing matched, since each hit moves it past a non-empty match; the
  // text is then returned unchanged.
  if (pos == 0) return text;
  out.append(text, pos, std::wstring::npos);
  return out;
}

namespace {
void ReplaceAllInPlace(std::wstring& text, const wchar_t* from, const wchar_t* to) {
  text = ReplaceIfPresent(text, from, to);
}
}  // namespace

std::wstring XmlEscape(std::wstring& text) {
  // Each pass works on the text as the pass before left it, in the order the header gives.
  ReplaceAllInPlace(text, L"\"", L"@quot;");
  ReplaceAllInPlace(text, L"'", L"&apos;");
  ReplaceAllInPlace(text, L"<", L"&lt;");
  ReplaceAllInPlace(text, L">", L"&gt;");
  ReplaceAllInPlace(text, L"&", L"&amp;");
  return text;
}

std::wstring XmlUnescape(std::wstring& text) {
  ReplaceAllInPlace(text, L"@quot;", L"\"");
  ReplaceAllInPlace(text, L"&amp;", L"&");
  ReplaceAllInPlace(text, L"&apos;", L"'");
  ReplaceAllInPlace(text, L"&lt;", L"<");
  ReplaceAllInPlace(text, L"&gt;", L">");
  return text;
}

std::wstring ColorToHex(COLORREF colour) {
  wchar_t buf[8];
  // Each channel is 0 to 255, so six digits and the terminator fit in eight: RGB(255,128,0) gives
  // "FF8000".
  std::swprintf(buf, 8, L"%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return buf;
}

COLORREF HexToColor(std::wstring_view text) {
  // Three "%2x" reads: white space skipped before each, up to two hex digits;
  // reading stops at the first part that has none.
  int parts[3] = {255, 255, 255};
  size_t pos = 0;
  for (int& part : parts) {
    while (pos < text.size() && std::iswspace(static_cast<wint_t>(text[pos]))) ++pos;
    int value = 0, digits = 0;
    while (digits < 2 && pos < text.size() && std::iswxdigit(static_cast<wint_t>(text[pos]))) {
      wchar_t c = text[pos++];
      int v = (c >= L'0' && c <= L'9') ? c - L'0' : (std::towlower(static_cast<wint_t>(c)) - L'a' + 10);
      value = value * 16 + v;
      ++digits;
    }
    // A part with no digit stops the reading, and it and the later parts stay 255: "A" gives red
    // 10, with green and blue 255.
    if (digits == 0) break;
    part = value;
  }
  return RGB(parts[0], parts[1], parts[2]);
}

std::wstring FormatSizeText(int width, int height) {
  return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

int VisibleTextToBool(const std::wstring& text) {
  static const std::wstring kVisible = L"visible";
  // Only "visible" in any ASCII case gives 1; any other text, the empty one included, gives 0.
  if (text.size() != kVisible.size()) return 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::towlower(static_cast<wint_t>(text[i])) != static_cast<wint_t>(kVisible[i])) return 0;
  return 1;
}
