#include "xml/XmlStructure.h"

#include <algorithm>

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

namespace {

// The span of the element whose start tag (of that name) is at pos, its
// start tag ending at tagEnd: it ends at the end tag that closes it, elements
// of the same name inside counted; not ended when the text or its markup
// ends first.
void CompleteElement(std::wstring_view text, std::wstring_view name, size_t pos, size_t tagEnd,
                     XmlElementSpan* span) {
  span->start = pos;
  span->contentStart = tagEnd;
  if (text[tagEnd - 2] == L'/') {
    span->contentEnd = span->end = tagEnd;
    span->ended = true;
    return;
  }
  int depth = 1;
  for (size_t at = text.find(L'<', tagEnd); at != std::wstring_view::npos; at = text.find(L'<', at)) {
    const size_t end = XmlMarkupEnd(text, at);
    if (end == std::wstring_view::npos) break;
    const bool closing = StartsWith(text, at, L"</");
    const bool tag = closing || (text[at + 1] != L'!' && text[at + 1] != L'?');
    if (tag && TagName(text, at + (closing ? 2 : 1)) == name) {
      if (closing && --depth == 0) {
        span->contentEnd = at;
        span->end = end;
        span->ended = true;
        return;
      }
      if (!closing && text[end - 2] != L'/') ++depth;
    }
    at = end;
  }
  span->contentEnd = span->end = text.size();
  span->ended = false;
}

bool IsStartTag(std::wstring_view text, size_t pos) {
  return pos + 1 < text.size() && text[pos + 1] != L'/' && text[pos + 1] != L'!' && text[pos + 1] != L'?';
}

}  // namespace

bool FindXmlElement(std::wstring_view text, std::wstring_view name, XmlElementSpan* span) {
  for (size_t pos = text.find(L'<'); pos != std::wstring_view::npos; pos = text.find(L'<', pos)) {
    const size_t end = XmlMarkupEnd(text, pos);
    if (end == std::wstring_view::npos) break;
    if (IsStartTag(text, pos) && TagName(text, pos + 1) == name) {
      CompleteElement(text, name, pos, end, span);
      return true;
    }
    pos = end;
  }
  return false;
}

bool NextXmlChild(std::wstring_view text, const XmlElementSpan& parent, size_t* pos, XmlElementSpan* child,
                  std::wstring_view* name) {
  const std::wstring_view content = text.substr(0, parent.contentEnd);
  for (size_t at = content.find(L'<', std::max(*pos, parent.contentStart)); at != std::wstring_view::npos;
       at = content.find(L'<', at)) {
    const size_t end = XmlMarkupEnd(content, at);
    if (end == std::wstring_view::npos) break;
    if (!IsStartTag(content, at)) {
      at = end;
      continue;
    }
    *name = TagName(content, at + 1);
    CompleteElement(content, *name, at, end, child);
    *pos = child->end;
    return true;
  }
  *pos = parent.contentEnd;
  return false;
}

size_t LineEndAt(std::wstring_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == L'\r') return pos + 1 < text.size() && text[pos + 1] == L'\n' ? 2 : 1;
  return text[pos] == L'\n' ? 1 : 0;
}
