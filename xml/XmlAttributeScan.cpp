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

// Marks a tag's units, 64 a block from tagStart; a block runs on over what
// follows the tag while the text lasts.
void MarkTagBlocks(std::wstring_view text, int tagStart, int blocks, XmlAttributeMarks* out) {
  for (int b = 0; b < blocks; ++b) {
    const size_t left = text.size() - static_cast<size_t>(tagStart + b * 64);
    out[b] = MarkXmlAttributeUnits(text.data() + tagStart + b * 64, left >= 64 ? 64 : static_cast<int>(left));
  }
}

// The first unit in [at, limit) marked in kind, else limit; marks[b] marks
// the 64 units from marksFrom + 64 * b.
template <std::uint64_t XmlAttributeMarks::*kind>
inline int NextMarkedUnit(const XmlAttributeMarks* marks, int marksFrom, int at, int limit) {
  if (at >= limit) return limit;
  int block = (at - marksFrom) >> 6;
  std::uint64_t bits = marks[block].*kind >> ((at - marksFrom) & 63);
  // Mostly what is looked for lies in the same block.
  while (!bits) {
    at = marksFrom + (++block << 6);
    if (at >= limit) return limit;
    bits = marks[block].*kind;
  }
  const int found = at + __builtin_ctzll(bits);
  return found < limit ? found : limit;
}

// The first unit equal to quote in [p, end), else end (p when p is past
// end): most values are a few units, a caption or a script now and then
// runs long.
int FindQuote(const wchar_t* text, int p, int end, wchar_t quote) {
  for (const int near = p + 8 < end ? p + 8 : end; p < near; ++p)
    if (text[p] == quote) return p;
  return p < end ? static_cast<int>(FindXmlUnit(text + p, text + end, quote) - text) : p;
}

// The stored name is the zero-terminated name, which stops the comparison;
// a stored name without a zero unit stops it by itself.
bool NameIs(const wchar_t* stored, int length, bool withoutZero, const wchar_t* name) {
  if (withoutZero) {
    for (int i = 0; i < length; ++i)
      if (name[i] != stored[i]) return false;
  } else {
    for (int i = 0; i < length; ++i)
      if (name[i] == 0 || name[i] != stored[i]) return false;
  }
  return name[length] == 0;
}

// One bit of 64 for a name, from its length and its first and last units:
// names with different bits differ.
std::uint32_t NameKey(const wchar_t* name, std::uint32_t length) {
  return length == 0 ? 0
                     : length * 0x9E3779B1u ^ static_cast<std::uint32_t>(name[0]) * 0x85EBCA77u ^
                           static_cast<std::uint32_t>(name[length - 1]) * 0xC2B2AE3Du;
}

std::uint64_t NameKeyBit(const wchar_t* name, std::uint32_t length) {
  return std::uint64_t{1} << (NameKey(name, length) >> 26);
}

}  // namespace

XmlAttributeSpan FindXmlAttribute(std::wstring_view text, int tagStart, int tagLength, std::wstring_view name,
                                  bool empty) {
  XmlTagAttributes tag;
  tag.Begin(text, tagStart, tagLength, empty);
  while (tag.ReadNext(text)) {
    const XmlTagAttributes::Entry& e = tag.entries.back();
    if (text.substr(static_cast<size_t>(e.nameStart), static_cast<size_t>(e.nameLength)) == name) return e.span;
  }
  return {};
}

void XmlTagAttributes::Begin(std::wstring_view text, int tagStart, int tagLength, bool empty) {
  entries.clear();
  m_marks.clear();
  complete = false;
  stop = -1;
  allQuoted = true;
  m_next = 0;
  m_seenNames = 0;
  m_names.Clear();
  m_tagStart = tagStart;
  m_end = tagStart + tagLength;  // the tag's ">" lies at end - 1
  if (tagStart < 0 || tagLength < 2 || static_cast<size_t>(m_end) > text.size()) {
    complete = true;
    return;
  }
  // Values end before the "/>" of an empty element, else before the ">".
  m_valueLimit = empty && tagLength >= 3 ? m_end - 2 : m_end - 1;
  m_pos = XmlTagNameEnd(text, tagStart + 1, m_end);
  // Readers ask a tag for most of its names: it is marked whole at once.
  m_marks.resize(static_cast<size_t>((tagLength + 63) / 64));
  MarkTagBlocks(text, tagStart, static_cast<int>(m_marks.size()), m_marks.data());
}

template <std::uint64_t XmlAttributeMarks::*kind>
inline int XmlTagAttributes::NextMarked(int from, int limit) const {
  if (limit > m_end) limit = m_end;
  if (from >= limit) return from;
  return NextMarkedUnit<kind>(m_marks.data(), m_tagStart, from, limit);
}

void XmlTagAttributes::NoteName(std::wstring_view text) {
  Entry& e = entries.back();
  if (entries.size() > XML_NAMES_COMPARED_IN_TURN) {
    e.first = false;  // looked up through m_names instead
    return;
  }
  // Most tags name each attribute once: a mask of short keys of the names
  // tells so without comparing every pair.
  const wchar_t* name = text.data() + e.nameStart;
  const std::uint32_t length = static_cast<std::uint32_t>(e.nameLength);
  const std::uint64_t bit = NameKeyBit(name, length);
  if (m_seenNames & bit)
    for (size_t j = 0; j + 1 < entries.size(); ++j) {
      const Entry& earlier = entries[j];
      if (earlier.nameLength == e.nameLength && text[static_cast<size_t>(earlier.nameStart)] == name[0] &&
          text.substr(static_cast<size_t>(earlier.nameStart), length) == std::wstring_view(name, length)) {
        e.first = false;
        break;
      }
    }
  m_seenNames |= bit;
}

std::wstring_view XmlTagAttributes::EntryName(std::wstring_view text, std::uint32_t i) const {
  return text.substr(static_cast<size_t>(entries[i].nameStart), static_cast<size_t>(entries[i].nameLength));
}

// The tag's tokens after its name: a quoted value (double or single quotes),
// a name, "=", or one of "/", ">" and "?", which end the reading. An
// attribute is a name, optionally followed by "=" and a value, quoted or not.
bool XmlTagAttributes::ReadNext(std::wstring_view view) {
  if (complete) return false;
  const wchar_t* const text = view.data();
  const int end = m_end;
  int p = m_pos;
  auto skipSpace = [&] {
    while (p < end && IsXmlSpace(text[p])) ++p;
  };
  auto quoteAt = [&](int from, int limit, wchar_t quote) {
    return quote == L'"' ? NextMarked<&XmlAttributeMarks::quotes>(from, limit) : FindQuote(text, from, limit, quote);
  };
  auto plainValue = [&](const XmlAttributeSpan& span) {
    return NextMarked<&XmlAttributeMarks::escapes>(span.valueStart, span.valueStart + span.valueLength) >=
           span.valueStart + span.valueLength;
  };
  for (;;) {
    skipSpace();
    if (p >= end) {
      complete = true;
      return false;
    }
    const wchar_t c = text[p];
    if (c == L'/' || c == L'>' || c == L'?') {
      complete = true;
      stop = p;
      return false;
    }
    if (c == L'"' || c == L'\'') {
      p = quoteAt(p + 1, end, c) + 1;
      continue;
    }
    if (c == L'=') {
      ++p;
      continue;
    }
    // As this program writes attributes: a name, "=" and a double-quoted
    // value, found from the marks alone; the token reading below reads
    // them the same way, unit by unit.
    const int equals = NextMarked<&XmlAttributeMarks::ends>(p, end);
    if (equals + 1 < end - 1 && text[equals] == L'=' && text[equals + 1] == L'"') {
      const int close = NextMarked<&XmlAttributeMarks::quotes>(equals + 2, end - 1);
      if (close < end - 1) {
        Entry& e = entries.emplace_back();
        e.nameStart = p;
        e.nameLength = equals - p;
        e.withoutZero = true;  // no unit up to U+0020 lies in it
        e.plain = NextMarked<&XmlAttributeMarks::escapes>(equals + 2, close) >= close;
        e.span.found = e.span.hasValue = true;
        e.span.nameEnd = equals;
        e.span.tokenStart = equals + 1;
        e.span.tokenLength = close - equals;
        e.span.valueStart = equals + 2;
        e.span.valueLength = close - equals - 2;
        m_pos = close + 1;
        NoteName(view);
        return true;
      }
    }
    Entry e;
    e.nameStart = p;
    // The name runs to the next unit marked as one that may end it.
    for (;;) {
      p = NextMarked<&XmlAttributeMarks::ends>(p, end);
      if (p >= end || EndsAttributeName(text[p])) break;
      ++p;
    }
    e.nameLength = p - e.nameStart;
    XmlAttributeSpan& here = e.span;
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
      } else if (p < m_valueLimit) {
        const int valueStart = p;
        while (p < m_valueLimit && !IsXmlSpace(text[p])) ++p;
        here.hasValue = true;
        here.tokenStart = here.valueStart = valueStart;
        here.tokenLength = here.valueLength = p - valueStart;
      }
    } else {
      // No "=": the attribute has no value; the next token is read anew.
    }
    here.found = true;
    e.plain = !here.hasValue || plainValue(here);
    m_pos = p;
    entries.push_back(e);
    const bool closedQuotes = here.hasValue && here.tokenLength == here.valueLength + 2 &&
                              (text[here.tokenStart] == L'"' || text[here.tokenStart] == L'\'');
    if (!closedQuotes) allQuoted = false;
    NoteName(view);
    return true;
  }
}

const XmlTagAttributes::Entry* XmlTagAttributes::Find(std::wstring_view text, const wchar_t* name) {
  // Mostly the name asked for is the one behind the last found.
  if (m_next < entries.size() || ReadNext(text)) {
    const Entry& e = entries[m_next];
    if (e.first && NameIs(text.data() + e.nameStart, e.nameLength, e.withoutZero, name)) {
      ++m_next;
      return &e;
    }
  }
  if (entries.size() > XML_NAMES_COMPARED_IN_TURN) {
    const int i = m_names.Find(name, static_cast<std::uint32_t>(entries.size()),
                               [&](std::uint32_t k) { return EntryName(text, k); });
    if (i >= 0) {
      m_next = static_cast<size_t>(i) + 1;
      return &entries[static_cast<size_t>(i)];
    }
  } else {
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (NameIs(text.data() + e.nameStart, e.nameLength, e.withoutZero, name)) {
        m_next = i + 1;
        return &e;
      }
    }
  }
  // Not among those read: the first of that name is further on, if anywhere.
  while (ReadNext(text)) {
    const Entry& e = entries.back();
    if (NameIs(text.data() + e.nameStart, e.nameLength, e.withoutZero, name)) {
      m_next = entries.size();
      return &e;
    }
  }
  return nullptr;
}

namespace {

// The attributes of one tag being recorded into out, behind those there.
class RecordedRun {
 public:
  RecordedRun(std::vector<XmlRecordedAttribute>& out, std::wstring_view text, int tagStart, int tagLength)
      : m_out(out), m_text(text), m_tagStart(tagStart), m_from(out.size()) {
    // Every attribute takes four units at least; a run holds 0xFFFF at most.
    const size_t room = static_cast<size_t>(tagLength) / 4 + 1;
    m_out.resize(m_from + (room < 0x10000 ? room : 0x10000));
    m_next = m_out.data() + m_from;
  }
  // Appends one attribute; false when it does not fit a record.
  bool Append(int nameStart, int nameLength, int valueLength, bool escapes) {
    if (nameLength >= XML_RECORDED_ESCAPES || valueLength > 0xFFFF || Count() >= 0xFFFF) return false;
    const wchar_t* const text = m_text.data();
    XmlRecordedAttribute& a = *m_next++;
    a.nameOffset = static_cast<std::uint32_t>(nameStart - m_tagStart);
    a.nameLength = static_cast<std::uint16_t>(nameLength | (escapes ? XML_RECORDED_ESCAPES : 0));
    a.valueLength = static_cast<std::uint16_t>(valueLength);
    if (m_mayRepeat) return true;
    if (Count() > XML_NAMES_COMPARED_IN_TURN) {
      // Too many to tell here: their lookups tell the first of each.
      m_mayRepeat = true;
      return true;
    }
    // One bit of 128 per name, from its key; a tag of the designer's
    // holds some twenty names.
    const std::uint32_t key = NameKey(text + nameStart, static_cast<std::uint32_t>(nameLength)) >> 25;
    std::uint64_t& seen = m_seenNames[key >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (key & 63);
    if (seen & bit) {
      // Most keys alike belong to different names: compared whole.
      const wchar_t* const name = text + nameStart;
      for (const XmlRecordedAttribute* earlier = m_out.data() + m_from; earlier + 1 < m_next; ++earlier) {
        const wchar_t* const other = text + m_tagStart + earlier->nameOffset;
        if ((earlier->nameLength & ~XML_RECORDED_ESCAPES) == nameLength && other[0] == name[0] &&
            std::wstring_view(other, static_cast<size_t>(nameLength)) ==
                std::wstring_view(name, static_cast<size_t>(nameLength))) {
          m_mayRepeat = true;
          break;
        }
      }
    }
    seen |= bit;
    return true;
  }
  size_t Count() const { return static_cast<size_t>(m_next - (m_out.data() + m_from)); }
  void Restart() {
    m_next = m_out.data() + m_from;
    m_seenNames[0] = m_seenNames[1] = 0;
    m_mayRepeat = false;
  }
  // Ends the run: kept, with whether two names are alike, or dropped.
  bool Finish(bool keep, bool* mayRepeat) {
    m_out.resize(keep ? m_from + Count() : m_from);
    *mayRepeat = keep && m_mayRepeat;
    return keep;
  }

 private:
  std::vector<XmlRecordedAttribute>& m_out;
  std::wstring_view m_text;
  int m_tagStart;
  size_t m_from;
  XmlRecordedAttribute* m_next;
  std::uint64_t m_seenNames[2] = {0, 0};  // short keys of the names recorded
  bool m_mayRepeat = false;
};

}  // namespace

bool RecordXmlAttributes(std::wstring_view view, int tagStart, int tagLength, std::vector<XmlRecordedAttribute>& out,
                         bool* mayRepeat) {
  *mayRepeat = false;
  if (tagStart < 0 || tagLength < 2 || static_cast<size_t>(tagStart) + static_cast<size_t>(tagLength) > view.size())
    return false;
  // The tag is marked whole, 64 units a block; most tags fit the few blocks
  // kept on the stack.
  constexpr int kStackBlocks = 8;
  XmlAttributeMarks stackMarks[kStackBlocks];
  std::vector<XmlAttributeMarks> heapMarks;
  const int blocks = (tagLength + 63) / 64;
  XmlAttributeMarks* marks = stackMarks;
  if (blocks > kStackBlocks) {
    heapMarks.resize(static_cast<size_t>(blocks));
    marks = heapMarks.data();
  }
  MarkTagBlocks(view, tagStart, blocks, marks);
  return RecordMarkedXmlAttributes(view, tagStart, tagLength, marks, tagStart, out, mayRepeat);
}

bool RecordMarkedXmlAttributes(std::wstring_view view, int tagStart, int tagLength, const XmlAttributeMarks* marks,
                               int marksFrom, std::vector<XmlRecordedAttribute>& out, bool* mayRepeat) {
  *mayRepeat = false;
  const wchar_t* const text = view.data();
  const int end = tagStart + tagLength;  // the tag's ">" lies at end - 1
  auto ends = [&](int at, int limit) { return NextMarkedUnit<&XmlAttributeMarks::ends>(marks, marksFrom, at, limit); };
  auto quote = [&](int at, int limit) {
    return NextMarkedUnit<&XmlAttributeMarks::quotes>(marks, marksFrom, at, limit);
  };
  auto escape = [&](int at, int limit) {
    return NextMarkedUnit<&XmlAttributeMarks::escapes>(marks, marksFrom, at, limit);
  };
  int p = XmlTagNameEnd(view, tagStart + 1, end);
  if (p < marksFrom) return false;  // the marks begin behind the name
  RecordedRun run(out, view, tagStart, tagLength);
  // Mostly the tag is written as this program writes it, one space before
  // each name="value" and ">" or "/>" behind the last: then the quotes, in
  // pairs, tell where each attribute lies, and one attribute's reading does
  // not wait for the last one's.
  const int nameFrom = p;
  const int valueLimit = end - 1;
  int block = (p - marksFrom) >> 6;
  std::uint64_t quotes = marks[block].quotes & (~std::uint64_t{0} << ((p - marksFrom) & 63));
  auto nextQuote = [&] {
    while (!quotes) {
      const int at = marksFrom + (++block << 6);
      if (at >= valueLimit) return valueLimit;
      quotes = marks[block].quotes;
    }
    const int found = marksFrom + (block << 6) + __builtin_ctzll(quotes);
    quotes &= quotes - 1;
    return found < valueLimit ? found : valueLimit;
  };
  bool written = true;
  for (;;) {
    const int open = nextQuote();
    if (open >= valueLimit) break;
    const int close = nextQuote();
    const int nameStart = p + 1, equals = open - 1;
    if (close >= valueLimit || text[p] != L' ' || nameStart >= equals || text[equals] != L'=' ||
        ends(nameStart, equals) < equals) {
      written = false;
      break;
    }
    // The reading by tokens below reads the same attributes up to here, so
    // one that does not fit a record would not fit there either.
    if (!run.Append(nameStart, equals - nameStart, close - open - 1, escape(open + 1, close) < close))
      return run.Finish(false, mayRepeat);
    p = close + 1;
  }
  if (written && (p == end - 1 || (p == end - 2 && text[p] == L'/'))) return run.Finish(true, mayRepeat);
  run.Restart();
  // The tokens as XmlTagAttributes::ReadNext reads them, taking only its
  // path for a name, "=" and a double-quoted value.
  for (p = nameFrom;;) {
    while (p < end && IsXmlSpace(text[p])) ++p;
    if (p >= end || text[p] == L'/' || text[p] == L'>' || text[p] == L'?') return run.Finish(true, mayRepeat);
    const int nameStart = p;
    const int equals = ends(p, end);
    if (equals == nameStart || equals + 1 >= end - 1 || text[equals] != L'=' || text[equals + 1] != L'"')
      break;
    const int close = quote(equals + 2, end - 1);
    if (close >= end - 1 || !run.Append(nameStart, equals - nameStart, close - equals - 2,
                                        escape(equals + 2, close) < close))
      break;
    p = close + 1;
  }
  return run.Finish(false, mayRepeat);
}

bool ReadsAsOneAttributeName(std::wstring_view name) {
  if (name.empty()) return false;
  for (const wchar_t c : name)
    if (EndsAttributeName(c)) return false;
  return true;
}
