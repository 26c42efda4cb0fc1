// Finds an attribute in a start tag: after the tag name the tag is read as
// tokens (a quoted value, a name, "=", or one of "/", ">" and "?", which end
// the search); the first attribute whose whole name matches, with case.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xml/XmlNameTable.h"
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

// The attributes of one tag as the search reads them, in that order, read
// as far as the searches asked of it need: readers ask one tag for many
// names, mostly in the order they are stored, so each search mostly reads
// just the next attribute.
class XmlTagAttributes {
 public:
  struct Entry {
    int nameStart = 0;
    int nameLength = 0;
    bool plain = true;  // the value holds nothing to decode
    // No attribute before it has its name; not told beyond the first
    // XML_NAMES_COMPARED_IN_TURN of a tag (false there).
    bool first = true;
    bool withoutZero = false;  // the name holds no zero unit
    XmlAttributeSpan span;  // found set
  };
  std::vector<Entry> entries;  // those read so far
  // Every attribute is read; stop is where the reading met "/", ">" or
  // "?", -1 when it ran to the tag's end.
  bool complete = false;
  int stop = -1;
  // Every attribute has a value in closed quotes: nothing read runs on past
  // the stop once text is put there.
  bool allQuoted = true;

  // Begins reading a new tag, as FindXmlAttribute reads it.
  void Begin(std::wstring_view text, int tagStart, int tagLength, bool empty);
  // The first attribute of that name (zero-terminated); null when the tag
  // has none. The text is the one Begin was given.
  const Entry* Find(std::wstring_view text, const wchar_t* name);
  // Reads the next attribute into entries; false at the end of the reading.
  bool ReadNext(std::wstring_view text);
  // Names compared since Begin by the lookups of a tag of more than
  // XML_NAMES_COMPARED_IN_TURN names.
  std::size_t WideTagComparisons() const { return m_names.Comparisons(); }

 private:
  // The first unit in [from, limit) marked in kind, else limit (from when
  // from is past limit).
  template <std::uint64_t XmlAttributeMarks::*kind>
  int NextMarked(int from, int limit) const;
  // Whether the last entry read is the first of its name.
  void NoteName(std::wstring_view text);
  std::wstring_view EntryName(std::wstring_view text, std::uint32_t i) const;

  int m_tagStart = 0, m_end = 0, m_valueLimit = 0;
  int m_pos = 0;  // where the reading goes on
  size_t m_next = 0;  // the entry behind the last one found
  std::uint64_t m_seenNames = 0;  // short keys of the names read
  XmlFirstNames m_names;  // of a tag of many names, its entries
  std::vector<XmlAttributeMarks> m_marks;  // of the whole tag, 64 units each
};

// One attribute of a start tag written as this program writes them: a name,
// "=" and a double-quoted value. Offsets from the tag's "<", so that edits
// elsewhere, which move the tag, leave it true; the value begins two units
// behind the name.
struct XmlRecordedAttribute {
  // Room for records is made ahead of the reading, which writes each field.
  XmlRecordedAttribute() {}
  std::uint32_t nameOffset;
  std::uint16_t nameLength;  // XML_RECORDED_ESCAPES: the value holds & or @
  std::uint16_t valueLength;
};
constexpr std::uint16_t XML_RECORDED_ESCAPES = 0x8000;

// Appends the attributes of the tag text[tagStart, tagStart + tagLength)
// (ending with ">") to out, in order, when XmlTagAttributes reads every one
// of them as a name, "=" and a double-quoted value; else appends nothing and
// returns false, and the tag is left to that reading. mayRepeat: two of the
// names are alike, or the tag has too many to tell.
bool RecordXmlAttributes(std::wstring_view text, int tagStart, int tagLength, std::vector<XmlRecordedAttribute>& out,
                         bool* mayRepeat);
// The same from marks already made: marks[b] marks the 64 units from
// marksFrom + 64 * b, which cover the tag from behind its name on. False as
// well when the name read ends before marksFrom.
bool RecordMarkedXmlAttributes(std::wstring_view text, int tagStart, int tagLength, const XmlAttributeMarks* marks,
                               int marksFrom, std::vector<XmlRecordedAttribute>& out, bool* mayRepeat);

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
