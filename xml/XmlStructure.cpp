#include "xml/XmlStructure.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "xml/XmlNodeScanner.h"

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
  // Told by the unit after "<" first: most markup is a tag.
  if (pos + 1 >= text.size() || (text[pos + 1] != L'!' && text[pos + 1] != L'?')) return {};
  if (StartsWith(text, pos, L"<!--")) return {4, L"-->"};
  if (StartsWith(text, pos, L"<![CDATA[")) return {9, L"]]>"};
  if (StartsWith(text, pos, L"<?")) return {2, L"?>"};
  return {};
}

bool IsXmlNameStartUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  if (u < 0x80) return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ':' || u == '_';
  return (u >= 0xC0 && u <= 0xD6) || (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0x2FF) ||
         (u >= 0x370 && u <= 0x37D) || (u >= 0x37F && u <= 0x1FFF) || u == 0x200C || u == 0x200D ||
         (u >= 0x2070 && u <= 0x218F) || (u >= 0x2C00 && u <= 0x2FEF) || (u >= 0x3001 && u <= 0xD7FF) ||
         (u >= 0xF900 && u <= 0xFDCF) || (u >= 0xFDF0 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0xEFFFF);
}

bool IsXmlNameUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  return IsXmlNameStartUnit(c) || (u >= '0' && u <= '9') || u == '-' || u == '.' || u == 0xB7 ||
         (u >= 0x300 && u <= 0x36F) || u == 0x203F || u == 0x2040;
}

namespace {

// Whether the tag goes on as a tag does after the quote at at: blanks, then
// ">", "/>", "?>", or a name and "="; or, after a blank, names without
// values up to one of those. A raw quote an older writer left in a value is
// followed by the value's own text ("a"b", "5" screen"), which none of these
// is.
bool TagGoesOnAfter(std::wstring_view text, size_t at) {
  const size_t size = text.size();
  size_t k = at + 1;
  while (k < size && IsXmlSpace(text[k])) ++k;
  const bool spaced = k > at + 1;
  for (;;) {
    if (k >= size) return true;
    const wchar_t c = text[k];
    if (c == L'>') return true;
    if (c == L'/' || c == L'?') return k + 1 < size && text[k + 1] == L'>';
    const size_t name = k;
    while (k < size && !EndsXmlAttributeName(text[k])) ++k;
    if (k == name) return false;
    const size_t nameEnd = k;
    while (k < size && IsXmlSpace(text[k])) ++k;
    if (k < size && text[k] == L'=') return true;
    // A name without a value: the tag goes on only after a blank.
    if (!spaced) return false;
    if (k < size && text[k] != L'>' && text[k] != L'/' && k == nameEnd) return false;
  }
}

}  // namespace

bool XmlOpensMarkup(std::wstring_view text, size_t pos) {
  if (pos + 1 >= text.size()) return false;
  const wchar_t c = text[pos + 1];
  if (c == L'!') {
    if (StartsWith(text, pos, L"<!--") || StartsWith(text, pos, L"<![CDATA[")) return true;
    return pos + 2 < text.size() && text[pos + 2] >= L'A' && text[pos + 2] <= L'Z';  // DOCTYPE and the like
  }
  if (c == L'/' || c == L'?') return pos + 2 < text.size() && IsXmlNameStartUnit(text[pos + 2]);
  return IsXmlNameStartUnit(c);
}

size_t XmlValueClose(std::wstring_view text, size_t open) {
  const wchar_t quote = text[open];
  for (size_t at = text.find(quote, open + 1); at != std::wstring_view::npos; at = text.find(quote, at + 1))
    if (TagGoesOnAfter(text, at)) return at;
  return std::wstring_view::npos;
}

namespace {

// The ASCII part of the name characters, looked up for a tag's every name:
// 1 a name may begin with it, 2 it may stand in one.
constexpr auto kAsciiName = [] {
  std::array<unsigned char, 0x80> table{};
  for (int c = 0; c < 0x80; ++c) {
    const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    const bool inner = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
    table[c] = static_cast<unsigned char>((start ? 1 : 0) | (inner ? 2 : 0));
  }
  return table;
}();

}  // namespace

size_t XmlNameEnd(std::wstring_view text, size_t pos) {
  const size_t size = text.size();
  if (pos >= size) return pos;
  const auto first = static_cast<std::uint32_t>(text[pos]);
  if (first < 0x80 ? !(kAsciiName[first] & 1) : !IsXmlNameStartUnit(text[pos])) return pos;
  for (++pos; pos < size; ++pos) {
    const auto c = static_cast<std::uint32_t>(text[pos]);
    if (c < 0x80 ? !(kAsciiName[c] & 2) : !IsXmlNameUnit(text[pos])) break;
  }
  return pos;
}

size_t XmlWrittenTagEnd(std::wstring_view text, size_t pos) {
  const size_t size = text.size();
  size_t k = pos + 1;
  if (k < size && text[k] == L'/') ++k;
  const size_t nameEnd = XmlNameEnd(text, k);
  if (nameEnd == k) return std::wstring_view::npos;
  k = nameEnd;
  for (;;) {
    const size_t blanks = k;
    while (k < size && IsXmlSpace(text[k])) ++k;
    if (k >= size) return std::wstring_view::npos;
    const wchar_t c = text[k];
    if (c == L'>') return k + 1;
    if (c == L'/') return k + 1 < size && text[k + 1] == L'>' ? k + 2 : std::wstring_view::npos;
    // An attribute stands after a blank and is named.
    const size_t attributeEnd = XmlNameEnd(text, k);
    if (k == blanks || attributeEnd == k) return std::wstring_view::npos;
    k = attributeEnd;
    while (k < size && IsXmlSpace(text[k])) ++k;
    if (k >= size || text[k] != L'=') return std::wstring_view::npos;
    for (++k; k < size && IsXmlSpace(text[k]);) ++k;
    if (k >= size || (text[k] != L'"' && text[k] != L'\'')) return std::wstring_view::npos;
    const wchar_t quote = text[k];
    for (++k; k < size && text[k] != quote;) ++k;
    if (k >= size) return std::wstring_view::npos;
    ++k;
  }
}

size_t XmlMarkupEnd(std::wstring_view text, size_t pos) {
  if (const XmlSectionMarks section = XmlSectionAt(text, pos); section.openLength)
    return After(text, pos + section.openLength, section.close);
  // A tag written as XML writes one ends without the raw-quote search: each
  // value's first quote of its kind closes it, as XmlValueClose has it.
  if (const size_t end = XmlWrittenTagEnd(text, pos); end != std::wstring_view::npos) return end;
  for (size_t k = pos + 1; k < text.size(); ++k) {
    const wchar_t c = text[k];
    if (c == L'"' || c == L'\'') {
      k = XmlValueClose(text, k);
      if (k == std::wstring_view::npos) break;
    } else if (c == L'>') {
      return k + 1;
    }
  }
  return std::wstring_view::npos;
}

std::wstring_view XmlTagNameAt(std::wstring_view text, size_t pos) {
  return TagName(text, pos + (pos + 1 < text.size() && text[pos + 1] == L'/' ? 2 : 1));
}

namespace {

// The next markup at or after from: its "<" and its end. False when the
// text holds none, or the markup found breaks off at the text's end.
bool NextMarkup(std::wstring_view text, size_t from, size_t* at, size_t* end) {
  for (size_t pos = text.find(L'<', from); pos != std::wstring_view::npos; pos = text.find(L'<', pos + 1)) {
    if (!XmlOpensMarkup(text, pos)) continue;
    *at = pos;
    *end = XmlMarkupEnd(text, pos);
    return *end != std::wstring_view::npos;
  }
  return false;
}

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
  for (size_t at = 0, end = tagEnd; NextMarkup(text, end, &at, &end);) {
    const bool closing = text[at + 1] == L'/';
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
  }
  span->contentEnd = span->end = text.size();
  span->ended = false;
}

bool IsStartTag(std::wstring_view text, size_t pos) {
  return pos + 1 < text.size() && text[pos + 1] != L'/' && text[pos + 1] != L'!' && text[pos + 1] != L'?';
}

}  // namespace

bool FindXmlElement(std::wstring_view text, std::wstring_view name, XmlElementSpan* span, size_t from) {
  for (size_t pos = 0, end = from; NextMarkup(text, end, &pos, &end);) {
    if (IsStartTag(text, pos) && TagName(text, pos + 1) == name) {
      CompleteElement(text, name, pos, end, span);
      return true;
    }
  }
  return false;
}

bool NextXmlChild(std::wstring_view text, const XmlElementSpan& parent, size_t* pos, XmlElementSpan* child,
                  std::wstring_view* name) {
  const std::wstring_view content = text.substr(0, parent.contentEnd);
  for (size_t at = 0, end = std::max(*pos, parent.contentStart); NextMarkup(content, end, &at, &end);) {
    if (!IsStartTag(content, at)) continue;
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
