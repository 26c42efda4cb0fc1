#include "works/ScriptString.h"

#include "appbase/TextPlaces.h"
#include "platform/text/XmlChars.h"

namespace works {

namespace {

constexpr wchar_t kHex[] = L"0123456789ABCDEF";

void AppendCode(std::wstring& out, wchar_t c) {
  const unsigned u = static_cast<unsigned>(c);
  // Past the last code point: what the upload would make of it.
  if (u > 0x10FFFF) {
    out += L"\\uFFFD";
    return;
  }
  if (u <= 0xFF) {
    out += L"\\x";
  } else {
    out += L"\\u";
    out += kHex[(u >> 12) & 0xF];
    out += kHex[(u >> 8) & 0xF];
  }
  out += kHex[(u >> 4) & 0xF];
  out += kHex[u & 0xF];
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsLineTerminator(wchar_t c) { return c == L'\r' || c == L'\n' || c == 0x2028 || c == 0x2029; }
bool IsHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

bool IsNameLike(std::wstring_view name) {
  if (name.empty() || !IsScriptNameStart(name[0])) return false;
  for (wchar_t c : name)
    if (!IsScriptNamePart(c)) return false;
  return true;
}

bool IsPairAt(std::wstring_view text, size_t k) {
  return IsHighSurrogate(text[k]) && k + 1 < text.size() && IsLowSurrogate(text[k + 1]);
}

// Line terminators end the string and DEL shows nothing; what the screen's
// XML cannot carry, a half pair among it, goes as its code.
bool NeedsCode(std::wstring_view text, size_t k) {
  const wchar_t c = text[k];
  if (IsPairAt(text, k)) return false;
  return c == L'\r' || c == L'\n' || c == 0x7F || c == 0x2028 || c == 0x2029 || !IsXmlChar(static_cast<char32_t>(c));
}

// The character at k written into the string so that it reads as itself;
// returns how many units it took (both halves of a pair).
size_t AppendCharacter(std::wstring& out, std::wstring_view text, size_t k) {
  const wchar_t c = text[k];
  switch (c) {
    case L'\\': out += L"\\\\"; return 1;
    case L'"': out += L"\\\""; return 1;
    case L'\r': out += L"\\r"; return 1;
    case L'\n': out += L"\\n"; return 1;
    default: break;
  }
  // "]]>" would end the CDATA that holds the script.
  const bool cdataEnd = c == L'>' && out.size() >= 2 && out[out.size() - 1] == L']' && out[out.size() - 2] == L']';
  if (cdataEnd || NeedsCode(text, k)) {
    AppendCode(out, c);
    return 1;
  }
  out += c;
  if (!IsPairAt(text, k)) return 1;
  out += text[k + 1];
  return 2;
}

unsigned HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  return (c | 0x20) - L'a' + 10;
}

// How long the escape sequence at k (a backslash) is when the script's
// strings read it: 0 when the string would not parse or would lose a line
// break there, so the backslash is to be written as a character.
size_t EscapeLength(std::wstring_view text, size_t k) {
  if (k + 1 >= text.size()) return 0;  // it would escape the closing quote
  const wchar_t c = text[k + 1];
  // A backslash would join the lines; the stored text keeps both.
  if (IsLineTerminator(c)) return 0;
  const auto hexRun = [&](size_t from, size_t count) {
    if (from + count > text.size()) return false;
    for (size_t i = from; i < from + count; ++i)
      if (!IsHexDigit(text[i])) return false;
    return true;
  };
  if (c == L'x') return hexRun(k + 2, 2) ? 4 : 0;
  if (c != L'u') return 2;
  if (hexRun(k + 2, 4)) return 6;
  if (k + 2 >= text.size() || text[k + 2] != L'{') return 0;
  // "\u{...}": one hex digit or more, a code point at most U+10FFFF.
  unsigned long value = 0;
  size_t end = k + 3;
  for (; end < text.size() && IsHexDigit(text[end]); ++end) {
    value = value * 16 + HexValue(text[end]);
    if (value > 0x10FFFF) return 0;
  }
  if (end == k + 3 || end >= text.size() || text[end] != L'}') return 0;
  return end + 1 - k;
}

}  // namespace

std::wstring EscapeScriptString(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + 2);
  for (size_t k = 0; k < text.size();) k += AppendCharacter(out, text, k);
  return out;
}

std::wstring QuoteScriptString(std::wstring_view text) { return L"\"" + EscapeScriptString(text) + L"\""; }

std::wstring QuoteScriptLiteral(std::wstring_view literal) {
  std::wstring out = L"\"";
  out.reserve(literal.size() + 2);
  for (size_t k = 0; k < literal.size();) {
    const size_t escape = literal[k] == L'\\' ? EscapeLength(literal, k) : 0;
    if (escape == 0) {
      k += AppendCharacter(out, literal, k);
      continue;
    }
    // A backslash before a character that is written as its code reads as
    // that character alone: the code reads the same and keeps the XML whole.
    if (escape == 2 && NeedsCode(literal, k + 1)) {
      AppendCode(out, literal[k + 1]);
      k += 2;
      continue;
    }
    // The escape as it stands; a pair after the backslash goes whole.
    const size_t length = escape == 2 && IsPairAt(literal, k + 1) ? 3 : escape;
    out.append(literal.substr(k, length));
    k += length;
  }
  return out + L"\"";
}

std::wstring ScriptMember(std::wstring_view name) {
  if (IsNameLike(name)) return L"." + std::wstring(name);
  return L"[" + QuoteScriptString(name) + L"]";
}

}  // namespace works
