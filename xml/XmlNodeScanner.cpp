#include "xml/XmlNodeScanner.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PELLORA_XML_AVX2 1
#endif

namespace {

// ":" "_" letters and every unit above "z" begin a start tag: anything that
// is no ASCII character below "A" and none of "[" to "`".
bool BeginsStartTag(wchar_t c) {
  if (c == L':' || c == L'_') return true;
  if (c < L'A') return false;
  return !(c >= L'[' && c <= L'`');
}

#if defined(__SSE2__)
static_assert(sizeof(wchar_t) == 4, "wide units of four bytes");

// Sixteen units narrowed to one byte each: a unit of 0 to 255 keeps its
// value, a larger one reads 255 and a negative one 0, so a comparison with
// an ASCII character other than those two matches exactly that character.
inline __m128i NarrowSixteen(const wchar_t* p) {
  const __m128i* v = reinterpret_cast<const __m128i*>(p);
  const __m128i low = _mm_packs_epi32(_mm_loadu_si128(v), _mm_loadu_si128(v + 1));
  const __m128i high = _mm_packs_epi32(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3));
  return _mm_packus_epi16(low, high);
}
#endif

// A mask of the vector operations as the low bits of a block's mask.
inline std::uint64_t Bits(int mask) { return static_cast<std::uint64_t>(static_cast<unsigned>(mask)); }

// Where ">", the quotes and "=" lie among up to 64 units, one bit a unit,
// and the other units the reading of attributes stops at (XmlAttributeMarks).
struct TagStops {
  std::uint64_t gt = 0;
  std::uint64_t dq = 0;
  std::uint64_t sq = 0;
  std::uint64_t eq = 0;
  std::uint64_t otherEnds = 0;  // up to U+0020 (and below zero), "/" and "?"
  std::uint64_t escapes = 0;    // & and @
};

#if defined(PELLORA_XML_AVX2)
// Thirty-two units at a time where the processor has AVX2, for whole blocks.
__attribute__((target("avx2"))) TagStops ReadTagStopsAvx2(const wchar_t* p) {
  TagStops stops;
  const __m256i gt = _mm256_set1_epi8('>');
  const __m256i dq = _mm256_set1_epi8('"');
  const __m256i sq = _mm256_set1_epi8('\'');
  const __m256i eq = _mm256_set1_epi8('=');
  const __m256i space = _mm256_set1_epi8(0x20);
  const __m256i slash = _mm256_set1_epi8('/');
  const __m256i question = _mm256_set1_epi8('?');
  const __m256i amp = _mm256_set1_epi8('&');
  const __m256i at = _mm256_set1_epi8('@');
  // Packing works within each half of a register: this puts the units back
  // in order.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  for (int i = 0; i < 64; i += 32) {
    const __m256i* v = reinterpret_cast<const __m256i*>(p + i);
    const __m256i low = _mm256_packs_epi32(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1));
    const __m256i high = _mm256_packs_epi32(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order);
    stops.gt |= Bits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, gt))) << i;
    stops.dq |= Bits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, dq))) << i;
    stops.sq |= Bits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, sq))) << i;
    stops.eq |= Bits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, eq))) << i;
    const __m256i other = _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(bytes, space), bytes),
                                          _mm256_or_si256(_mm256_cmpeq_epi8(bytes, slash), _mm256_cmpeq_epi8(bytes, question)));
    stops.otherEnds |= Bits(_mm256_movemask_epi8(other)) << i;
    stops.escapes |= Bits(_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, amp), _mm256_cmpeq_epi8(bytes, at))))
                     << i;
  }
  return stops;
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

TagStops ReadTagStops(const wchar_t* p, int count) {
#if defined(PELLORA_XML_AVX2)
  if (count == 64 && HasAvx2()) return ReadTagStopsAvx2(p);
#endif
  TagStops stops;
  int i = 0;
#if defined(__SSE2__)
  const __m128i gt = _mm_set1_epi8('>');
  const __m128i dq = _mm_set1_epi8('"');
  const __m128i sq = _mm_set1_epi8('\'');
  const __m128i eq = _mm_set1_epi8('=');
  const __m128i space = _mm_set1_epi8(0x20);
  for (; i + 16 <= count; i += 16) {
    const __m128i v = NarrowSixteen(p + i);
    stops.gt |= Bits(_mm_movemask_epi8(_mm_cmpeq_epi8(v, gt))) << i;
    stops.dq |= Bits(_mm_movemask_epi8(_mm_cmpeq_epi8(v, dq))) << i;
    stops.sq |= Bits(_mm_movemask_epi8(_mm_cmpeq_epi8(v, sq))) << i;
    stops.eq |= Bits(_mm_movemask_epi8(_mm_cmpeq_epi8(v, eq))) << i;
    const __m128i other = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, space), v),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('/')), _mm_cmpeq_epi8(v, _mm_set1_epi8('?'))));
    stops.otherEnds |= Bits(_mm_movemask_epi8(other)) << i;
    stops.escapes |=
        Bits(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('@')))))
        << i;
  }
#endif
  for (; i < count; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    const wchar_t c = p[i];
    if (c == L'>') stops.gt |= bit;
    else if (c == L'"') stops.dq |= bit;
    else if (c == L'\'') stops.sq |= bit;
    else if (c == L'=') stops.eq |= bit;
    else if (static_cast<std::uint32_t>(c) <= 0x20 || c < 0 || c == L'/' || c == L'?') stops.otherEnds |= bit;
    else if (c == L'&' || c == L'@') stops.escapes |= bit;
  }
  return stops;
}

// The first unit equal to wanted (an ASCII character other than NUL) in
// [p, end), else end.
const wchar_t* FindUnit(const wchar_t* p, const wchar_t* end, wchar_t wanted) {
#if defined(__SSE2__)
  const __m128i unit = _mm_set1_epi8(static_cast<char>(wanted));
  for (; end - p >= 16; p += 16) {
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(NarrowSixteen(p), unit));
    if (mask) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  while (p < end && *p != wanted) ++p;
  return p;
}

#if defined(__SSE2__)
// Where white space lies among sixteen narrowed units, one bit a unit.
inline unsigned SpaceMask(__m128i v) {
  const __m128i space = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
  const __m128i line = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(space, line)));
}

inline unsigned UnitMask(__m128i v, char unit) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(unit))));
}
#endif

// Where a tag's name read from p ends: at white space, "/" or ">", else at end.
int NameEnd(const wchar_t* text, int p, int end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const __m128i v = NarrowSixteen(text + p);
    const unsigned stop = SpaceMask(v) | UnitMask(v, '/') | UnitMask(v, '>');
    if (stop) return p + __builtin_ctz(stop);
  }
#endif
  while (p < end && !IsXmlSpace(text[p]) && text[p] != L'/' && text[p] != L'>') ++p;
  return p;
}

// Bit k set when bits 0 to k hold an odd count of set bits.
inline std::uint64_t OddCountUpTo(std::uint64_t bits) {
  bits ^= bits << 1;
  bits ^= bits << 2;
  bits ^= bits << 4;
  bits ^= bits << 8;
  bits ^= bits << 16;
  return bits ^ (bits << 32);
}

// The lowest set bit and every bit below it.
inline std::uint64_t UpToLowest(std::uint64_t bits) { return bits ^ (bits - 1); }

}  // namespace

const wchar_t* FindXmlUnit(const wchar_t* p, const wchar_t* end, wchar_t wanted) { return FindUnit(p, end, wanted); }

namespace {

bool EndsNameMark(wchar_t c) {
  return static_cast<std::uint32_t>(c) <= 0x20 || c < 0 || c == L'"' || c == L'\'' || c == L'/' || c == L'=' ||
         c == L'>' || c == L'?';
}

#if defined(PELLORA_XML_AVX2)
__attribute__((target("avx2"))) inline __m256i Is(__m256i bytes, char c) {
  return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"))) XmlAttributeMarks MarkXmlAttributeUnitsAvx2(const wchar_t* p) {
  XmlAttributeMarks marks;
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const __m256i space = _mm256_set1_epi8(0x20);
  for (int i = 0; i < 64; i += 32) {
    const __m256i* v = reinterpret_cast<const __m256i*>(p + i);
    const __m256i low = _mm256_packs_epi32(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1));
    const __m256i high = _mm256_packs_epi32(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order);
    const __m256i quote = Is(bytes, '"');
    __m256i ends = _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, space), bytes);
    ends = _mm256_or_si256(_mm256_or_si256(ends, quote), _mm256_or_si256(Is(bytes, '\''), Is(bytes, '/')));
    ends = _mm256_or_si256(_mm256_or_si256(ends, Is(bytes, '=')), _mm256_or_si256(Is(bytes, '>'), Is(bytes, '?')));
    marks.ends |= Bits(_mm256_movemask_epi8(ends)) << i;
    marks.quotes |= Bits(_mm256_movemask_epi8(quote)) << i;
    marks.escapes |= Bits(_mm256_movemask_epi8(_mm256_or_si256(Is(bytes, '&'), Is(bytes, '@')))) << i;
  }
  return marks;
}
#endif

}  // namespace

XmlAttributeMarks MarkXmlAttributeUnits(const wchar_t* p, int count) {
#if defined(PELLORA_XML_AVX2)
  if (count == 64 && HasAvx2()) return MarkXmlAttributeUnitsAvx2(p);
#endif
  XmlAttributeMarks marks;
  int i = 0;
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(0x20);
  for (; i + 16 <= count; i += 16) {
    const __m128i bytes = NarrowSixteen(p + i);
    auto is = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const __m128i quote = is('"');
    __m128i ends = _mm_cmpeq_epi8(_mm_min_epu8(bytes, space), bytes);
    ends = _mm_or_si128(_mm_or_si128(ends, quote), _mm_or_si128(is('\''), is('/')));
    ends = _mm_or_si128(_mm_or_si128(ends, is('=')), _mm_or_si128(is('>'), is('?')));
    marks.ends |= Bits(_mm_movemask_epi8(ends)) << i;
    marks.quotes |= Bits(_mm_movemask_epi8(quote)) << i;
    marks.escapes |= Bits(_mm_movemask_epi8(_mm_or_si128(is('&'), is('@')))) << i;
  }
#endif
  for (; i < count; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (EndsNameMark(p[i])) marks.ends |= bit;
    if (p[i] == L'"') marks.quotes |= bit;
    if (p[i] == L'&' || p[i] == L'@') marks.escapes |= bit;
  }
  return marks;
}

XmlNodeScanner::XmlNodeScanner(std::wstring_view text, int begin, int end)
    : m_text(text), m_pos(begin < 0 ? 0 : begin), m_end(end > static_cast<int>(text.size()) ? static_cast<int>(text.size()) : end) {}

void XmlNodeScanner::Next(XmlNode& node) {
  node = XmlNode{};
  node.start = m_pos;
  if (m_pos >= m_end) {
    node.type = XML_NODE_DOCUMENT_END;
    node.end = m_pos;
    return;
  }
  if (m_text[m_pos] != L'<') return ScanText(node);
  const int p = m_pos + 1;
  if (p >= m_end) return Unterminated(node, L"tag");
  const wchar_t c = m_text[p];
  if (c == L'!') return ScanDeclaration(node);
  if (c == L'/') return ScanTag(node, true);
  if (c == L'?') return ScanUntil(node, p + 1, L"?>", XML_NODE_PROCESSING_INSTRUCTION, L"processing_instruction");
  if (BeginsStartTag(c)) return ScanTag(node, false);
  Malformed(node, L"first_tag_syntax", p);
}

void XmlNodeScanner::NextMarkup(XmlNode& node) {
  const wchar_t* const text = m_text.data();
  if (m_pos < m_end && text[m_pos] != L'<') m_pos = static_cast<int>(FindUnit(text + m_pos, text + m_end, L'<') - text);
  Next(node);
}

// Text up to the next "<", sixteen units at a time: mostly the white space
// between tags, and the texts of elements.
void XmlNodeScanner::ScanText(XmlNode& node) {
  const wchar_t* const text = m_text.data();
  bool white = true;
  int p = m_pos;
#if defined(__SSE2__)
  for (; m_end - p >= 16; p += 16) {
    const __m128i v = NarrowSixteen(text + p);
    const unsigned lt = UnitMask(v, '<');
    const unsigned before = lt ? (lt & (0u - lt)) - 1 : 0xFFFFu;
    if (before & ~SpaceMask(v)) white = false;
    if (lt) {
      p += __builtin_ctz(lt);
      node.type = white ? XML_NODE_WHITESPACE : XML_NODE_TEXT;
      node.end = m_pos = p;
      return;
    }
  }
#endif
  for (; p < m_end && text[p] != L'<'; ++p)
    if (!IsXmlSpace(text[p])) white = false;
  node.type = white ? XML_NODE_WHITESPACE : XML_NODE_TEXT;
  node.end = m_pos = p;
}

void XmlNodeScanner::ScanTag(XmlNode& node, bool endTag) {
  const wchar_t* const text = m_text.data();
  int p = node.start + (endTag ? 2 : 1);
  node.nameStart = p;
  p = NameEnd(text, p, m_end);
  node.nameLength = p - node.nameStart;
  const wchar_t* kind = endTag ? L"end_tag" : L"start_tag";
  // A quote opens a value only when the last unit before it other than white
  // space is "=", counting from behind the name or the last quote; only the
  // same quote closes it. Inside a tag nothing but ">" and the quotes changes
  // what follows, so the tag is read as bit masks of those, 64 units at a time.
  int closingQuote = -1;
  int from = p;  // where the units read for the "=" begin
  // End tags and tags without attributes end right behind their names.
  int tagEnd = p < m_end && text[p] == L'>' ? p : -1;
  // Read in whole blocks, a double-quoted value may run from one block into
  // the next, and the block's first quote may follow the last one's "=".
  bool inValue = false;
  std::uint64_t eqBefore = 0;
  // A start tag read by whole blocks keeps their marks for the reading of
  // its attributes.
  bool keepMarks = m_keepTagMarks && !endTag;
  m_tagMarks.clear();
  m_tagMarksFrom = p;
  m_tagMarksWhole = false;
  for (int block = p; tagEnd < 0;) {
    if (block >= m_end) return Unterminated(node, kind);
    const int count = m_end - block < 64 ? m_end - block : 64;
    const TagStops stops = ReadTagStops(text + block, count);
    // Mostly the quotes up to the tag's end are double quotes, each value's
    // first one right behind its "=": the units inside values are then those
    // behind an odd count of quotes, and the whole block is read at once.
    // Single quotes inside those values are text; what lies behind the tag's
    // end (the next tags, texts) is not looked at.
    const std::uint64_t inside = OddCountUpTo(stops.dq) ^ (inValue ? ~std::uint64_t{0} : 0);
    const std::uint64_t ends = stops.gt & ~inside;
    const std::uint64_t upToEnd = ends ? UpToLowest(ends) : ~std::uint64_t{0};
    const std::uint64_t opening = stops.dq & inside & upToEnd;
    if ((stops.sq & ~inside & upToEnd) == 0 && (opening & ~((stops.eq << 1) | eqBefore)) == 0) {
      if (keepMarks)
        m_tagMarks.push_back({stops.otherEnds | stops.gt | stops.dq | stops.sq | stops.eq, stops.dq, stops.escapes});
      const std::uint64_t closing = stops.dq & ~inside & upToEnd;
      if (closing) {
        closingQuote = block + 63 - __builtin_clzll(closing);
        from = closingQuote + 1;
      }
      if (ends) {
        tagEnd = block + __builtin_ctzll(ends);
        break;
      }
      inValue = (inside >> 63) != 0;
      eqBefore = stops.eq >> 63;
      block += count;
      continue;
    }
    keepMarks = false;
    if (inValue) {
      // The value begun in an earlier block ends first; the units behind
      // it are read again one quote at a time.
      const int q = static_cast<int>(FindUnit(text + block, text + m_end, L'"') - text);
      if (q >= m_end) return Unterminated(node, kind);
      closingQuote = q;
      from = block = q + 1;
      inValue = false;
      eqBefore = 0;
      continue;
    }
    eqBefore = 0;
    std::uint64_t pending = stops.gt | stops.dq | stops.sq;
    int next = block + count;
    while (pending) {
      const std::uint64_t bit = pending & (0 - pending);
      const int at = block + __builtin_ctzll(pending);
      if (stops.gt & bit) {
        tagEnd = at;
        break;
      }
      // Mostly the "=" stands right before the quote.
      if (!(stops.eq & (bit >> 1)) || at - 1 < from) {
        int before = at;
        while (before > from && IsXmlSpace(text[before - 1])) --before;
        if (before <= from || text[before - 1] != L'=') {
          from = at + 1;
          pending &= pending - 1;
          continue;
        }
      }
      const std::uint64_t same = (stops.dq & bit ? stops.dq : stops.sq) & ~UpToLowest(bit);
      if (same == 0) {
        // The value goes on past these units.
        const int q = static_cast<int>(FindUnit(text + next, text + m_end, text[at]) - text);
        if (q >= m_end) return Unterminated(node, kind);
        closingQuote = q;
        from = next = q + 1;
        break;
      }
      closingQuote = block + __builtin_ctzll(same);
      from = closingQuote + 1;
      pending &= ~UpToLowest(same);
    }
    block = next;
  }
  p = tagEnd;
  if (p >= m_end) return Unterminated(node, kind);
  node.type = endTag ? XML_NODE_END_TAG : XML_NODE_ELEMENT;
  node.end = m_pos = p + 1;
  m_tagMarksWhole = keepMarks;
  if (!endTag && text[p - 1] == L'/') {
    // "/>" closes the element only after the name, white space or a closing
    // quote; after an unquoted value the "/" belongs to the value.
    const int slash = p - 1;
    node.empty = slash == node.nameStart + node.nameLength || IsXmlSpace(text[slash - 1]) ||
                 slash - 1 == closingQuote;
  }
}

void XmlNodeScanner::ScanDeclaration(XmlNode& node) {
  const int p = node.start + 2;
  if (p >= m_end) return Unterminated(node, L"tag");
  const wchar_t c = m_text[p];
  if (c == L'-') {
    if (p + 1 >= m_end) return Unterminated(node, L"comment");
    if (m_text[p + 1] != L'-') return Malformed(node, L"comment_tag_syntax", p);
    return ScanUntil(node, p + 2, L"-->", XML_NODE_COMMENT, L"comment");
  }
  if (c == L'[') {
    if (p + 1 >= m_end) return Unterminated(node, L"cdata_section");
    if (m_text[p + 1] != L'C') return Malformed(node, L"cdata_section_syntax", p);
    return ScanUntil(node, p + 2, L"]]>", XML_NODE_CDATA, L"cdata_section");
  }
  if (c == L'D') return ScanDocumentType(node, p + 1);
  Malformed(node, L"exclamation_tag_syntax", p);
}

void XmlNodeScanner::ScanDocumentType(XmlNode& node, int from) {
  int p = from;
  while (p < m_end) {
    const wchar_t c = m_text[p];
    if (c == L'>') {
      node.type = XML_NODE_DOCUMENT_TYPE;
      node.end = m_pos = p + 1;
      return;
    }
    if (c != L'[') {
      ++p;
      continue;
    }
    // The internal subset: its own "<!" declarations are skipped whole.
    ++p;
    while (p < m_end && m_text[p] != L']') {
      if (m_text[p] != L'<') {
        ++p;
        continue;
      }
      if (p + 2 >= m_end) return Unterminated(node, L"document_type");
      const wchar_t first = m_text[p + 2];
      if (m_text[p + 1] != L'!' || (first != L'A' && first != L'E' && first != L'N'))
        return Malformed(node, L"doctype_tag_syntax", p + 1);
      int q = p + 3;
      wchar_t quote = 0;
      while (q < m_end && (quote || m_text[q] != L'>')) {
        if (quote && m_text[q] == quote) quote = 0;
        else if (!quote && (m_text[q] == L'"' || m_text[q] == L'\'')) quote = m_text[q];
        ++q;
      }
      if (q >= m_end) return Unterminated(node, L"document_type");
      p = q + 1;
    }
    if (p >= m_end) break;
    ++p;  // the "]"
  }
  Unterminated(node, L"document_type");
}

// A script in a CDATA section runs for thousands of units: its terminator's
// first unit is searched sixteen units at a time.
void XmlNodeScanner::ScanUntil(XmlNode& node, int from, std::wstring_view terminator, int type,
                               const wchar_t* kind) {
  const wchar_t* const text = m_text.data();
  const int length = static_cast<int>(terminator.size());
  const int lastStart = m_end - length;  // the last place the terminator fits
  for (int p = from; p <= lastStart; ++p) {
    p = static_cast<int>(FindUnit(text + p, text + lastStart + 1, terminator[0]) - text);
    if (p > lastStart) break;
    if (terminator.compare(1, std::wstring_view::npos, std::wstring_view(text + p + 1, static_cast<size_t>(length - 1))) == 0) {
      node.type = type;
      node.end = m_pos = p + length;
      return;
    }
  }
  Unterminated(node, kind);
}

void XmlNodeScanner::Malformed(XmlNode& node, const wchar_t* problem, int from) {
  // Skip to the next ">", stopping before a "<".
  int p = from;
  while (p < m_end && m_text[p] != L'>' && m_text[p] != L'<') ++p;
  if (p < m_end && m_text[p] == L'>') ++p;
  node.type = XML_NODE_MALFORMED;
  node.problem = problem;
  node.end = m_pos = p;
}

void XmlNodeScanner::Unterminated(XmlNode& node, const wchar_t* kind) {
  node.type = XML_NODE_MALFORMED;
  node.problem = L"unterminated_tag_syntax";
  node.kind = kind;
  node.end = m_pos = m_end;
}
