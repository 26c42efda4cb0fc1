#include "xml/XmlStructure.h"

namespace {

bool StartsWith(std::wstring_view text, size_t pos, std::wstring_view what) {
  return text.compare(pos, what.size(), what) == 0;
}

bool IsNameEnd(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'>' || c == L'/';
}

size_t After(std::wstring_view text, size_t from, std::wstring_view close) {
  const size_t at = text.find(close, from);
  return at == std::wstring_view::npos ? at : at + close.size();
}

// The tag's name: from after "<" (or "</") up to a blank, ">" or "/".
std::wstring_view TagName(std::wstring_view text, size_t from) {
  size_t end = from;
  while (end < text.size() && !IsNameEnd(text[end])) ++end;
  return text.substr(from, end - from);
}

}  // namespace

XmlSectionMarks XmlSectionAt(std::wstring_view text, size_t pos) {
  if (StartsWith(text, pos, L"<!--")) return {4, L"-->"};
  if (StartsWith(text, pos, L"<![CDATA[")) return {9, L"]]>"};
  if (StartsWith(text, pos, L"<?")) return {2, L"?>"};
  return {};
}

size_t XmlMarkupEnd(std::wstring_view text, size_t pos) {
  if (const XmlSectionMarks section = XmlSectionAt(text, pos); section.openLength)
    return After(text, pos + section.openLength, section.close);
  wchar_t quote = 0;
  for (size_t k = pos + 1; k < text.size(); ++k) {
    const wchar_t c = text[k];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == L'"' || c == L'\'') {
      quote = c;
    } else if (c == L'>') {
      return k + 1;
    }
  }
  return std::wstring_view::npos;
}

bool FindXmlElement(std::wstring_view text, std::wstring_view name, XmlElementSpan* span) {
  bool found = false;
  int depth = 0;  // open elements of that name, the found one included
  for (size_t pos = text.find(L'<'); pos != std::wstring_view::npos; pos = text.find(L'<', pos)) {
    const size_t end = XmlMarkupEnd(text, pos);
    if (end == std::wstring_view::npos) break;
    const bool closing = StartsWith(text, pos, L"</");
    const bool tag = closing || (text[pos + 1] != L'!' && text[pos + 1] != L'?');
    if (tag && TagName(text, pos + (closing ? 2 : 1)) == name) {
      const bool empty = !closing && text[end - 2] == L'/';
      if (!found && !closing) {
        found = true;
        span->start = pos;
        span->contentStart = end;
        if (empty) {
          span->contentEnd = span->end = end;
          span->ended = true;
          return true;
        }
        depth = 1;
      } else if (found && closing && --depth == 0) {
        span->contentEnd = pos;
        span->end = end;
        span->ended = true;
        return true;
      } else if (found && !closing && !empty) {
        ++depth;
      }
    }
    pos = end;
  }
  if (!found) return false;
  span->contentEnd = span->end = text.size();
  span->ended = false;
  return true;
}

size_t LineEndAt(std::wstring_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == L'\r') return pos + 1 < text.size() && text[pos + 1] == L'\n' ? 2 : 1;
  return text[pos] == L'\n' ? 1 : 0;
}
