#include "xml/XmlAttributeScan.h"

#include <cstdint>

#include "xml/XmlNodeScanner.h"

namespace {

// The units that end an attribute's name, looked up rather than compared
// one by one: a reading passes every unit of every name.
struct NameEnds {
  bool ends[128] = {};
  constexpr NameEnds() {
    for (const wchar_t c : {L' ', L'\t', L'\r', L'\n', L'=', L'/', L'>', L'?', L'"', L'\''}) ends[c] = true;
  }
};
constexpr NameEnds kNameEnds;

bool EndsAttributeName(wchar_t c) { return static_cast<std::uint32_t>(c) < 128 && kNameEnds.ends[c]; }

// The first unit equal to quote in [p, end), else end (p when p is past
// end): most values are a few units, a caption or a script now and then
// runs long.
int FindQuote(const wchar_t* text, int p, int end, wchar_t quote) {
  for (const int near = p + 8 < end ? p + 8 : end; p < near; ++p)
    if (text[p] == quote) return p;
  return p < end ? static_cast<int>(FindXmlUnit(text + p, text + end, quote) - text) : p;
}

// The marks of a whole tag, read in blocks of 64 units before its
// attributes are: names and values are then passed over a block at a time
// rather than unit by unit.
class TagMarks {
 public:
  TagMarks(std::wstring_view text, int tagStart, int end, std::vector<XmlAttributeMarks>& room)
      : m_start(tagStart), m_end(end), m_blocks(room) {
    m_blocks.clear();
    for (int block = tagStart; block < end; block += 64) {
      // A block runs on over what follows the tag while the text lasts.
      const size_t left = text.size() - static_cast<size_t>(block);
      if (left >= 64) {
        m_blocks.push_back(MarkXmlAttributeUnits(text.data() + block, 64));
      } else {
        m_blocks.push_back(MarkXmlAttributeUnits(text.data() + block, static_cast<int>(left)));
      }
    }
  }
  // The first unit in [from, limit) that may end a name, else limit (from
  // when from is past limit).
  int NextEnd(int from, int limit) const { return Next<&XmlAttributeMarks::ends>(from, limit); }
  int NextQuote(int from, int limit) const { return Next<&XmlAttributeMarks::quotes>(from, limit); }
  bool HoldsEscape(int from, int limit) const { return Next<&XmlAttributeMarks::escapes>(from, limit) < limit; }

 private:
  template <std::uint64_t XmlAttributeMarks::*kind>
  int Next(int from, int limit) const {
    if (limit > m_end) limit = m_end;
    if (from >= limit) return from;
    const int offset = from - m_start;
    size_t block = static_cast<size_t>(offset >> 6);
    std::uint64_t bits = m_blocks[block].*kind >> (offset & 63);
    int at = from;
    while (!bits) {
      if (++block >= m_blocks.size()) return limit;
      at = m_start + static_cast<int>(block << 6);
      if (at >= limit) return limit;
      bits = m_blocks[block].*kind;
    }
    at += __builtin_ctzll(bits);
    return at < limit ? at : limit;
  }

  int m_start, m_end;
  std::vector<XmlAttributeMarks>& m_blocks;
};

// Reads the tag's tokens, handing each attribute (its name and span) to
// visit until visit answers true; returns where "/", ">" or "?" ended the
// reading, -1 when it ran to the tag's end or visit stopped it.
template <typename Visit>
int WalkXmlAttributes(std::wstring_view view, int tagStart, int tagLength, bool empty, const TagMarks* marks,
                      Visit&& visit) {
  const int end = tagStart + tagLength;  // the tag's ">" lies at end - 1
  if (tagStart < 0 || tagLength < 2 || static_cast<size_t>(end) > view.size()) return -1;
  const wchar_t* const text = view.data();
  // Values end before the "/>" of an empty element, else before the ">".
  const int valueLimit = empty && tagLength >= 3 ? end - 2 : end - 1;
  int p = tagStart + 1;
  while (p < end && !EndsXmlTagName(text[p])) ++p;
  auto skipSpace = [&] {
    while (p < end && IsXmlSpace(text[p])) ++p;
  };
  auto quoteAt = [&](int from, int limit, wchar_t quote) {
    return marks && quote == L'"' ? marks->NextQuote(from, limit) : FindQuote(text, from, limit, quote);
  };
  for (;;) {
    skipSpace();
    if (p >= end) return -1;
    const wchar_t c = text[p];
    if (c == L'/' || c == L'>' || c == L'?') return p;
    if (c == L'"' || c == L'\'') {
      p = quoteAt(p + 1, end, c) + 1;
      continue;
    }
    if (c == L'=') {
      ++p;
      continue;
    }
    const int nameStart = p;
    if (marks) {
      for (;;) {
        p = marks->NextEnd(p, end);
        if (p >= end || EndsAttributeName(text[p])) break;
        ++p;
      }
    } else {
      while (p < end && !EndsAttributeName(text[p])) ++p;
    }
    const std::wstring_view tokenName = view.substr(static_cast<size_t>(nameStart), static_cast<size_t>(p - nameStart));
    XmlAttributeSpan here;
    here.nameEnd = p;
    skipSpace();
    if (p < end && text[p] == L'=') {
      ++p;
      skipSpace();
      if (p < end && (text[p] == L'"' || text[p] == L'\'')) {
        const int q = quoteAt(p + 1, end - 1, text[p]);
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

// A tag as this program writes it, every attribute a name, "=" and a
// double-quoted value, read from the marks alone: the walk reads such a tag
// the same way, unit by unit. False, with the entries half made, for any
// other tag, which the walk reads.
bool ReadWrittenTag(std::wstring_view view, int tagStart, int end, const TagMarks& marks, XmlTagAttributes& out) {
  const wchar_t* const text = view.data();
  int p = tagStart + 1;
  while (p < end && !EndsXmlTagName(text[p])) ++p;
  for (;;) {
    while (p < end && IsXmlSpace(text[p])) ++p;
    if (p >= end) return false;
    const wchar_t c = text[p];
    if (c == L'/' || c == L'>' || c == L'?') {
      out.stop = p;
      return true;
    }
    // No unit that could end the name lies before its "=".
    const int equals = marks.NextEnd(p, end);
    if (equals == p || equals + 1 >= end - 1 || text[equals] != L'=' || text[equals + 1] != L'"') return false;
    const int close = marks.NextQuote(equals + 2, end - 1);
    if (close >= end - 1) return false;
    XmlTagAttributes::Entry& e = out.entries.emplace_back();
    e.nameStart = p;
    e.nameLength = equals - p;
    e.plain = !marks.HoldsEscape(equals + 2, close);
    e.span.found = e.span.hasValue = true;
    e.span.nameEnd = equals;
    e.span.tokenStart = equals + 1;
    e.span.tokenLength = close - equals;
    e.span.valueStart = equals + 2;
    e.span.valueLength = close - equals - 2;
    p = close + 1;
  }
}

// The stored name is the zero-terminated name, which stops the comparison.
bool NameIs(const wchar_t* stored, int length, const wchar_t* name) {
  for (int i = 0; i < length; ++i)
    if (name[i] == 0 || name[i] != stored[i]) return false;
  return name[length] == 0;
}

// Most tags name each attribute once: a mask of short keys of the names
// tells so without comparing every pair.
bool NamesAreUnique(const wchar_t* text, const std::vector<XmlTagAttributes::Entry>& entries) {
  std::uint64_t seen = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const XmlTagAttributes::Entry& e = entries[i];
    const wchar_t* name = text + e.nameStart;
    const std::uint32_t length = static_cast<std::uint32_t>(e.nameLength);
    const std::uint32_t key =
        length == 0 ? 0 : length * 7u + static_cast<std::uint32_t>(name[0]) * 3u + static_cast<std::uint32_t>(name[length - 1]);
    const std::uint64_t bit = std::uint64_t{1} << (key & 63u);
    if (seen & bit)
      for (size_t j = 0; j < i; ++j)
        if (entries[j].nameLength == e.nameLength &&
            std::wstring_view(text + entries[j].nameStart, length) == std::wstring_view(name, length))
          return false;
    seen |= bit;
  }
  return true;
}

}  // namespace

XmlAttributeSpan FindXmlAttribute(std::wstring_view text, int tagStart, int tagLength, std::wstring_view name,
                                  bool empty) {
  XmlAttributeSpan span;
  WalkXmlAttributes(text, tagStart, tagLength, empty, nullptr,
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
  out.uniqueNames = true;
  out.next = 0;
  out.stop = -1;
  const int end = tagStart + tagLength;
  if (tagStart < 0 || tagLength < 2 || static_cast<size_t>(end) > text.size()) return;
  const TagMarks marks(text, tagStart, end, out.marks);
  if (!ReadWrittenTag(text, tagStart, end, marks, out)) {
    out.entries.clear();
    out.stop = WalkXmlAttributes(text, tagStart, tagLength, empty, &marks,
                                 [&](int nameStart, std::wstring_view tokenName, const XmlAttributeSpan& here) {
                                   const bool plain =
                                       !marks.HoldsEscape(here.valueStart, here.valueStart + here.valueLength);
                                   out.entries.push_back({nameStart, static_cast<int>(tokenName.size()), plain, here});
                                   const bool closedQuotes =
                                       here.hasValue && here.tokenLength == here.valueLength + 2 &&
                                       (text[here.tokenStart] == L'"' || text[here.tokenStart] == L'\'');
                                   if (!closedQuotes) out.allQuoted = false;
                                   return false;
                                 });
  }
  out.uniqueNames = NamesAreUnique(text.data(), out.entries);
}

const XmlTagAttributes::Entry* XmlTagAttributes::Find(std::wstring_view text, const wchar_t* name) const {
  const size_t count = entries.size();
  const size_t from = uniqueNames && next < count ? next : 0;
  for (size_t k = 0; k < count; ++k) {
    const size_t i = from + k < count ? from + k : from + k - count;
    const Entry& e = entries[i];
    if (NameIs(text.data() + e.nameStart, e.nameLength, name)) {
      next = i + 1;
      return &e;
    }
  }
  return nullptr;
}

bool ReadsAsOneAttributeName(std::wstring_view name) {
  if (name.empty()) return false;
  for (const wchar_t c : name)
    if (EndsAttributeName(c)) return false;
  return true;
}
