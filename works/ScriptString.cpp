#include "works/ScriptString.h"

#include "appbase/TextPlaces.h"

namespace works {

namespace {

constexpr wchar_t kHex[] = L"0123456789ABCDEF";

void AppendCode(std::wstring& out, wchar_t c) {
  const unsigned u = static_cast<unsigned>(c);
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

bool IsNameLike(std::wstring_view name) {
  if (name.empty() || !IsScriptNameStart(name[0])) return false;
  for (wchar_t c : name)
    if (!IsScriptNamePart(c)) return false;
  return true;
}

}  // namespace

std::wstring EscapeScriptString(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + 2);
  for (size_t k = 0; k < text.size(); ++k) {
    const wchar_t c = text[k];
    switch (c) {
      case L'\\': out += L"\\\\"; continue;
      case L'"': out += L"\\\""; continue;
      case L'\r': out += L"\\r"; continue;
      case L'\n': out += L"\\n"; continue;
      default: break;
    }
    // Line terminators end the string; controls, non-characters and half
    // pairs the screen's XML cannot carry go as their codes.
    const bool pair = IsHighSurrogate(c) && k + 1 < text.size() && IsLowSurrogate(text[k + 1]);
    if ((c < 0x20 && c != L'\t') || c == 0x7F || c == 0x2028 || c == 0x2029 || c == 0xFFFE || c == 0xFFFF ||
        (IsHighSurrogate(c) && !pair) || IsLowSurrogate(c)) {
      AppendCode(out, c);
      continue;
    }
    // "]]>" would end the CDATA that holds the script.
    if (c == L'>' && out.size() >= 2 && out[out.size() - 1] == L']' && out[out.size() - 2] == L']') {
      AppendCode(out, c);
      continue;
    }
    out += c;
    if (pair) out += text[++k];
  }
  return out;
}

std::wstring QuoteScriptString(std::wstring_view text) { return L"\"" + EscapeScriptString(text) + L"\""; }

std::wstring ScriptMember(std::wstring_view name) {
  if (IsNameLike(name)) return L"." + std::wstring(name);
  return L"[" + QuoteScriptString(name) + L"]";
}

}  // namespace works
