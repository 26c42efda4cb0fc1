#include "xml/XmlAttributeScan.h"

#include "xml/XmlNodeScanner.h"

namespace {

bool EndsAttributeName(wchar_t c) {
  return IsXmlSpace(c) || c == L'=' || c == L'/' || c == L'>' || c == L'?' || c == L'"' || c == L'\'';
}

// Reads the tag's tokens, handing each attribute (its name and span) to
// visit until visit answers true; returns where "/", ">" or "?" ended the
// reading, -1 when it ran to the tag's end or visit stopped it.
template <typename Visit>
int WalkXmlAttributes(std::wstring_view text, int tagStart, int tagLength, bool empty, Visit&& visit) {
  const int end = tagStart + tagLength;  // the tag's ">" lies at end - 1
  if (tagStart < 0 || tagLength < 2 || static_cast<size_t>(end) > text.size()) return -1;
  // Values end before the "/>" of an empty element, else before the ">".
  const int valueLimit = empty && tagLength >= 3 ? end - 2 : end - 1;
  int p = tagStart + 1;
  while (p < end && !EndsXmlTagName(text[p])) ++p;
  auto skipSpace = [&] {
    while (p < end && IsXmlSpace(text[p])) ++p;
  };
  for (;;) {
    skipSpace();
    if (p >= end) return -1;
    const wchar_t c = text[p];
    if (c == L'/' || c == L'>' || c == L'?') return p;
    if (c == L'"' || c == L'\'') {
      int q = p + 1;
      while (q < end && text[q] != c) ++q;
      p = q + 1;
      continue;
    }
    if (c == L'=') {
      ++p;
      continue;
    }
    const int nameStart = p;
    while (p < end && !EndsAttributeName(text[p])) ++p;
    const std::wstring_view tokenName = text.substr(static_cast<size_t>(nameStart), static_cast<size_t>(p - nameStart));
    XmlAttributeSpan here;
    here.nameEnd = p;
    skipSpace();
    if (p < end && text[p] == L'=') {
      ++p;
      skipSpace();
      if (p < end && (text[p] == L'"' || text[p] == L'\'')) {
        const wchar_t quote = text[p];
        int q = p + 1;
        while (q < end - 1 && text[q] != quote) ++q;
        here.hasValue = true;
        here.tokenStart = p;
        here.valueStart = p + 1;
        here.valueLength = q - (p + 1);
        p = (q < end - 1) ? q + 1 : q;
        here.tokenLength = p - here.tokenStart;
      } else if (p < valueLimit) {
        const int valueStart = p;
        while (p < valueLimit && !IsXmlSpace(text[p])) ++p;
        here.hasValue = true;
        here.tokenStart = here.valueStart = valueStart;
        here.tokenLength = here.valueLength = p - valueStart;
      }
    } else {
      // No "=": the attribute has no value; the next token is read anew.
    }
    here.found = true;
    if (visit(nameStart, tokenName, here)) return -1;
  }
}

}  // namespace

XmlAttributeSpan FindXmlAttribute(std::wstring_view text, int tagStart, int tagLength, std::wstring_view name,
                                  bool empty) {
  XmlAttributeSpan span;
  WalkXmlAttributes(text, tagStart, tagLength, empty,
                    [&](int, std::wstring_view tokenName, const XmlAttributeSpan& here) {
                      if (tokenName != name) return false;
                      span = here;
                      return true;
                    });
  return span;
}

void ReadXmlTagAttributes(std::wstring_view text, int tagStart, int tagLength, bool empty, XmlTagAttributes& out) {
  out.entries.clear();
  out.allQuoted = true;
  out.stop = WalkXmlAttributes(text, tagStart, tagLength, empty,
                               [&](int nameStart, std::wstring_view tokenName, const XmlAttributeSpan& here) {
                                 out.entries.push_back({nameStart, static_cast<int>(tokenName.size()), here});
                                 const bool closedQuotes = here.hasValue && here.tokenLength == here.valueLength + 2 &&
                                                           (text[here.tokenStart] == L'"' || text[here.tokenStart] == L'\'');
                                 if (!closedQuotes) out.allQuoted = false;
                                 return false;
                               });
}

XmlAttributeSpan XmlTagAttributes::Find(std::wstring_view text, std::wstring_view name) const {
  for (const Entry& e : entries)
    if (static_cast<size_t>(e.nameLength) == name.size() &&
        text.substr(static_cast<size_t>(e.nameStart), name.size()) == name)
      return e.span;
  return {};
}

bool ReadsAsOneAttributeName(std::wstring_view name) {
  if (name.empty()) return false;
  for (const wchar_t c : name)
    if (EndsAttributeName(c)) return false;
  return true;
}
