/*
 * Reads start tags written by an older writer whose values may hold their own quote.
 * MayHoldRawQuote is a cheap screen that flags any quote not paired the XML way.
 * ReadStoredAttributes splits a tag into name and value views. XmlValueClose decides where each
 * quoted value really closes, but the stored value is cut at its first matching quote.
 */
#include "xml/XmlStoredAttributes.h"

#include "xml/XmlNodeScanner.h"
#include "xml/XmlStructure.h"

bool MayHoldRawQuote(std::wstring_view tag) {
  const size_t size = tag.size();
  // One pass over the tag: the library's search for either of two units
  // calls a search of the pair at every unit of the tag.
  for (size_t open = 0; open < size; ++open) {
    const wchar_t quote = tag[open];
    if (quote != L'"' && quote != L'\'') continue;
    size_t before = open;
    while (before > 0 && IsXmlSpace(tag[before - 1])) --before;
    // A quote not preceded by "=" (blanks allowed between) cannot open a value. In x="a"b", the
    // quote after a fails this test.
    if (before == 0 || tag[before - 1] != L'=') return true;
    for (++open; open < size && tag[open] != quote;) ++open;
    // The closing quote is missing or is the tag's last unit.
    if (open + 1 >= size) return true;
    const wchar_t after = tag[open + 1];
    if (!IsXmlSpace(after) && after != L'/' && after != L'>') return true;
  }
  return false;
}

bool ReadStoredAttributes(std::wstring_view tag, std::vector<XmlStoredAttribute>* attributes) {
  attributes->clear();
  bool cut = false;
  // Starts past "<" and the tag name.
  size_t k = 1 + XmlTagNameAt(tag, 0).size();
  const size_t size = tag.size();
  while (k < size) {
    if (IsXmlSpace(tag[k]) || tag[k] == L'/') {
      ++k;
      continue;
    }
    if (tag[k] == L'>') break;
    if (tag[k] == L'"' || tag[k] == L'\'') {  // a quoted run without a name: passed over
      const size_t close = XmlValueClose(tag, k);
      if (close == std::wstring_view::npos) break;
      k = close + 1;
      continue;
    }
    const size_t nameStart = k;
    while (k < size && !EndsXmlAttributeName(tag[k])) ++k;
    if (k == nameStart) {  // a "<": no attribute begins there
      ++k;
      continue;
    }
    XmlStoredAttribute attribute{tag.substr(nameStart, k - nameStart), {}};
    size_t at = k;
    while (at < size && IsXmlSpace(tag[at])) ++at;
    if (at < size && tag[at] == L'=') {
      for (++at; at < size && IsXmlSpace(tag[at]);) ++at;
      k = at;
      if (at < size && (tag[at] == L'"' || tag[at] == L'\'')) {
        const size_t close = XmlValueClose(tag, at);
        // For v="a"b" c="1", the value is cut to "a" and reported as cut, while k resumes after
        // the quote that XmlValueClose chose.
        const size_t first = tag.find(tag[at], at + 1);
        const size_t valueEnd = first == std::wstring_view::npos ? size : first;
        attribute.value = tag.substr(at + 1, valueEnd - at - 1);
        if (close != first) cut = true;
        // An unclosed value takes the rest of the tag.
        k = close == std::wstring_view::npos ? size : close + 1;
      } else {
        // An unquoted value ends at a blank, ">" or "/>", so "a/b" keeps its slash.
        while (k < size && !IsXmlSpace(tag[k]) && tag[k] != L'>' && !(tag[k] == L'/' && k + 1 < size && tag[k + 1] == L'>'))
          ++k;
        attribute.value = tag.substr(at, k - at);
      }
    }
    // A name without "=" is stored with an empty value.
    attributes->push_back(attribute);
  }
  return cut;
}
