// Finds an attribute in a start tag: after the tag name the tag is read as
// tokens (a quoted value, a name, "=", or one of "/", ">" and "?", which end
// the search); the first attribute whose whole name matches, with case.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xml/XmlNodeScanner.h"

struct XmlAttributeSpan {
  bool found = false;
  int nameEnd = 0;       // just behind the attribute's name
  bool hasValue = false;  // a value token follows "="
  int tokenStart = 0;    // the value token, quotes included
  int tokenLength = 0;
  int valueStart = 0;    // the value without quotes
  int valueLength = 0;
};

// The tag is text[tagStart, tagStart + tagLength), ending with ">"; empty:
// it closes its element with "/>".
XmlAttributeSpan FindXmlAttribute(std::wstring_view text, int tagStart, int tagLength, std::wstring_view name,
                                  bool empty);

// Every attribute of a tag as the search reads them, in that order, for
// answering many searches in one tag by one reading.
struct XmlTagAttributes {
  struct Entry {
    int nameStart = 0;
    int nameLength = 0;
    bool plain = true;      // the value holds nothing to decode
    XmlAttributeSpan span;  // found set
  };
  std::vector<Entry> entries;
  int stop = -1;  // where the reading met "/", ">" or "?"; -1: it ran to the tag's end
  // Every attribute has a value in closed quotes: nothing read runs on past
  // the stop once text is put there.
  bool allQuoted = true;
  // No two attributes share a name, so any match is the first one and a
  // search may begin behind the last match: readers ask for the names
  // mostly in the order they are stored.
  bool uniqueNames = true;
  mutable size_t next = 0;

  // Room for the marks of the tag being read, kept from tag to tag.
  std::vector<XmlAttributeMarks> marks;

  // The first attribute of that name (zero-terminated), as FindXmlAttribute
  // finds it; null when the tag has none.
  const Entry* Find(std::wstring_view text, const wchar_t* name) const;
};

void ReadXmlTagAttributes(std::wstring_view text, int tagStart, int tagLength, bool empty, XmlTagAttributes& out);

// Whether text holds any of chars, all below 128: one pass over text with
// a mask of them, where find_first_of searches chars for every character.
inline bool HoldsAnyOf(std::wstring_view text, std::wstring_view chars) {
  std::uint64_t mask[2] = {0, 0};
  for (const wchar_t d : chars) mask[(d >> 6) & 1] |= std::uint64_t{1} << (d & 63);
  for (const wchar_t c : text)
    if (static_cast<std::uint32_t>(c) < 128 && (mask[c >> 6] >> (c & 63) & 1)) return true;
  return false;
}

// Whether a name added to a tag reads back as one whole name token.
bool ReadsAsOneAttributeName(std::wstring_view name);
