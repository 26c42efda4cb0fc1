// Moving among the indexed elements and reading names, texts and attributes.
#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"
#include "xml/XmlEntities.h"
#include "xml/XmlNodeScanner.h"

// The name runs from the unit behind "<" to where XmlTagNameEnd stops inside the start tag; the
// view lasts only while m_strDocument is unchanged.
std::wstring_view CXmlDocument::NameOf(int position) const {
  const XmlElementRecord& r = Rec(position);
  const std::wstring_view text(m_strDocument);
  const int begin = r.start + 1;
  const int end = XmlTagNameEnd(text, begin, r.start + r.startTagLength);
  return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

// For "<a/>" the tag length of 4 puts index start + 2 on "/"; a length of at least 3 keeps that
// index inside the tag.
bool CXmlDocument::IsEmptyElement(int position) const {
  const XmlElementRecord& r = Rec(position);
  return r.length == r.startTagLength && !(r.flags & XML_UNENDED) && r.startTagLength >= 3 &&
         m_strDocument[static_cast<size_t>(r.start + r.startTagLength - 2)] == L'/';
}

bool CXmlDocument::NameMatches(int position, const wchar_t* name) const {
  // A null or empty name matches any element.
  if (!name || !*name) return true;
  return NameOf(position) == std::wstring_view(name);
}

int CXmlDocument::FindSibling(int from, const wchar_t* name) const {
  // Walks the nextSibling links starting at from itself; 0 ends the chain and is what no match
  // returns.
  for (int p = from; p != 0; p = Rec(p).nextSibling)
    if (NameMatches(p, name)) return p;
  return 0;
}

bool CXmlDocument::FindElement(const wchar_t* name) {
  if (m_nFreePos <= 1) return false;
  // The search goes on behind the current element, or starts at the parent's first child when
  // there is none; the child cursor is then reset.
  const int from = m_nCurrentPos ? Rec(m_nCurrentPos).nextSibling : Rec(m_nParentPos).firstChild;
  const int found = FindSibling(from, name);
  if (!found) return false;
  m_nCurrentPos = found;
  m_nChildPos = 0;
  m_nNodeType = 1;
  return true;
}

bool CXmlDocument::FindChildElement(const wchar_t* name) {
  // Without a current element, the first element under the parent is taken first, whatever its
  // name.
  if (!m_nCurrentPos && !FindElement(nullptr)) return false;
  const int from = m_nChildPos ? Rec(m_nChildPos).nextSibling : Rec(m_nCurrentPos).firstChild;
  const int found = FindSibling(from, name);
  if (!found) return false;
  m_nChildPos = found;
  // The parent is set again from the current element's record, so the two stay one level apart.
  m_nParentPos = Rec(m_nCurrentPos).parent;
  return true;
}

bool CXmlDocument::EnterElement() {
  if (!m_nCurrentPos) return false;
  // Descends: the child last found, possibly 0, becomes current, so FindElement goes on behind it
  // or, from 0, at the first child.
  m_nParentPos = m_nCurrentPos;
  m_nCurrentPos = m_nChildPos;
  m_nChildPos = 0;
  m_nNodeType = m_nCurrentPos ? 1 : 0;
  return true;
}

bool CXmlDocument::LeaveElement() {
  if (!m_nParentPos) return false;
  // The element left becomes the child cursor, so FindChildElement goes on behind it.
  m_nChildPos = m_nCurrentPos;
  m_nCurrentPos = m_nParentPos;
  m_nParentPos = Rec(m_nCurrentPos).parent;
  m_nNodeType = 1;
  return true;
}

std::wstring CXmlDocument::GetElementName() const {
  if (!m_nCurrentPos) return {};
  return std::wstring(NameOf(m_nCurrentPos));
}

std::wstring CXmlDocument::GetElementText() const { return m_nCurrentPos ? GetTextAt(m_nCurrentPos) : std::wstring(); }

std::wstring CXmlDocument::GetTextAt(int position) const {
  if (position <= 0 || !IsValidPosition(position)) return {};
  const XmlElementRecord& r = Rec(position);
  // Only an element with content and no child element has text; any child element gives an empty
  // string.
  if (r.length <= r.startTagLength || r.firstChild != 0) return {};
  const int begin = r.start + r.startTagLength;
  const int end = r.start + r.length - r.endTagLength;
  if (end <= begin) return {};
  const std::wstring_view text(m_strDocument);
  const std::wstring_view content = text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
  // Content without "<" is decoded in one call; otherwise only text and CDATA nodes add to the
  // result, while white space, comments and other nodes add nothing.
  if (content.find(L'<') == std::wstring_view::npos) return DecodeXmlEntities(content);
  std::wstring out;
  XmlNodeScanner scanner(text, begin, end);
  XmlNode node;
  for (scanner.Next(node); node.type != XML_NODE_DOCUMENT_END; scanner.Next(node)) {
    if (node.type == XML_NODE_TEXT) {
      out += DecodeXmlEntities(text.substr(static_cast<size_t>(node.start), static_cast<size_t>(node.end - node.start)));
    } else if (node.type == XML_NODE_CDATA) {
      // Without "<![CDATA[" and "]]>"; a short marker is taken as it is.
      int from = node.start + 9, to = node.end - 3;
      if (from > to) from = to = node.start + 2;
      // For "<![CDATA[x]]>" from 100 to 113, from is 109 and to is 110, which appends "x".
      out.append(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
    }
  }
  return out;
}

bool CXmlDocument::TagAttributesKept(int position) const {
  // The parse kept in m_tagAttributes serves position only while its tag still starts and ends
  // where it did; a moved or resized tag is parsed again.
  if (m_nAttributesOf != position) return false;
  const XmlElementRecord& r = Rec(position);
  return m_nAttributesStart == r.start && m_nAttributesLength == r.startTagLength;
}

const XmlTagAttributes::Entry* CXmlDocument::FindAttribute(int position, const wchar_t* name) const {
  // The start tag is parsed once per element, and lookups of further names on the same tag reuse
  // that parse.
  if (!TagAttributesKept(position)) {
    const XmlElementRecord& r = Rec(position);
    m_tagAttributes.Begin(m_strDocument, r.start, r.startTagLength, IsEmptyElement(position));
    m_nAttributesOf = position;
    m_nAttributesStart = r.start;
    m_nAttributesLength = r.startTagLength;
  }
  return m_tagAttributes.Find(m_strDocument, name);
}

void CXmlDocument::RecordAttributes(int position) const {
  RecordedTag& tag = m_recordedTags[static_cast<size_t>(position)];
  const XmlElementRecord& r = Rec(position);
  // kReadByTag is set first, so a tag that RecordXmlAttributes refuses stays marked and is read
  // through FindAttribute; tagLength is kept so a later change can be noticed.
  tag.state = kReadByTag;
  tag.first = static_cast<std::uint32_t>(m_recordedAttributes.size());
  tag.tagLength = static_cast<std::uint32_t>(r.startTagLength);
  ++m_nTagRecordings;
  if (!RecordXmlAttributes(m_strDocument, r.start, r.startTagLength, m_recordedAttributes, &tag.mayRepeat)) return;
  tag.count = static_cast<std::uint16_t>(m_recordedAttributes.size() - tag.first);
  tag.state = kRecorded;
}

int CXmlDocument::FindRecordedAttribute(int position, const wchar_t* name, std::wstring_view* stored,
                                        bool* plain) const {
  // Returns 1 with stored and plain set when the attribute is found, 0 when the tag has no such
  // attribute, and -1 when its records cannot serve and FindAttribute must.
  if (m_nRecordedOf != position) {
    // Grown to m_nFreePos, one entry per position indexed so far.
    if (static_cast<size_t>(position) >= m_recordedTags.size()) m_recordedTags.resize(static_cast<size_t>(m_nFreePos));
    const RecordedTag& tag = m_recordedTags[static_cast<size_t>(position)];
    if (tag.state == kNotYet) RecordAttributes(position);
    const XmlElementRecord& r = Rec(position);
    // A start tag whose length has changed since recording makes its records stale.
    if (tag.state != kRecorded || tag.tagLength != static_cast<std::uint32_t>(r.startTagLength)) return -1;
    m_nRecordedOf = position;
    m_nRecordedNext = 0;
    m_nRecordedFirst = tag.first;
    m_nRecordedCount = tag.count;
    m_bRecordedMayRepeat = tag.mayRepeat;
    m_nRecordedBase = r.start;
    // A new element starts the sequential cursor and the wide-tag name table afresh.
    m_recordedNames.Clear();
  }
  const wchar_t* const base = m_strDocument.data() + m_nRecordedBase;
  const XmlRecordedAttribute* const attributes = m_recordedAttributes.data() + m_nRecordedFirst;
  const std::uint32_t count = m_nRecordedCount;
  // Names hold no zero unit: the wanted name's zero ends a comparison.
  auto matches = [&](const XmlRecordedAttribute& a) {
    const wchar_t* at = base + a.nameOffset;
    const int length = a.nameLength & ~XML_RECORDED_ESCAPES;
    if (at[0] != name[0]) return false;
    for (int i = 1; i < length; ++i)
      if (at[i] != name[i]) return false;
    return name[length] == 0;
  };
  auto found = [&](std::uint32_t i) {
    const XmlRecordedAttribute& a = attributes[i];
    const int length = a.nameLength & ~XML_RECORDED_ESCAPES;
    *stored = std::wstring_view(base + a.nameOffset + length + 2, a.valueLength);
    *plain = !(a.nameLength & XML_RECORDED_ESCAPES);
    // Remembering the next index lets a reader going through the attributes in written order match
    // each one at its first try.
    m_nRecordedNext = i + 1;
    return 1;
  };
  // The one behind the last found is the first of its name unless two
  // names are alike.
  if (!m_bRecordedMayRepeat && m_nRecordedNext < count && matches(attributes[m_nRecordedNext]))
    return found(m_nRecordedNext);
  // Wide tags are looked up through XmlFirstNames, whose state lasts while the same element is
  // asked.
  if (count > XML_NAMES_COMPARED_IN_TURN) {
    auto nameOf = [&](std::uint32_t i) {
      return std::wstring_view(base + attributes[i].nameOffset, attributes[i].nameLength & ~XML_RECORDED_ESCAPES);
    };
    const int i = m_recordedNames.Find(name, count, nameOf);
    return i >= 0 ? found(static_cast<std::uint32_t>(i)) : 0;
  }
  // Narrower tags are compared in order; the first match wins.
  for (std::uint32_t i = 0; i < count; ++i)
    if (matches(attributes[i])) return found(i);
  return 0;
}

namespace {

// Whether text holds what at pos: a few units, compared where they lie.
template <size_t kSize>
bool HoldsAt(std::wstring_view text, size_t pos, const wchar_t (&what)[kSize]) {
  constexpr size_t length = kSize - 1;
  if (text.size() - pos < length) return false;
  for (size_t k = 0; k < length; ++k)
    if (text[pos + k] != what[k]) return false;
  return true;
}

// The stored pairing undone after the entities, as one pass over value in
// place: every "&amp;" becomes "&", then every "@quot;" '"', then every
// "&apos;", "&lt;" and "&gt;" their character, each in turn over the whole
// text. None of these replacements makes or breaks another's match but an
// "&" from "&amp;", which begins one of the last three where the text
// behind it does; the last three never overlap, nor do they overlap the
// first two.
void UndoStoredPairing(std::wstring& value) {
  const std::wstring_view text(value);
  // Rewrites value in place: every replacement is shorter than what it replaces, so write never
  // passes read.
  size_t read = 0, write = 0;
  wchar_t* const units = value.data();
  while (read < text.size()) {
    const wchar_t c = text[read];
    if (c == L'&') {
      // "&amp;lt;" becomes "<"; "&amp;amp;" becomes "&amp;", since "amp;" is none of the three.
      const size_t after = read + (HoldsAt(text, read, L"&amp;") ? 5 : 1);
      if (HoldsAt(text, after, L"apos;")) {
        units[write++] = L'\'';
        read = after + 5;
      } else if (HoldsAt(text, after, L"lt;")) {
        units[write++] = L'<';
        read = after + 3;
      } else if (HoldsAt(text, after, L"gt;")) {
        units[write++] = L'>';
        read = after + 3;
      } else {
        units[write++] = L'&';
        read = after;
      }
    } else if (c == L'@' && HoldsAt(text, read, L"@quot;")) {
      units[write++] = L'"';
      read += 6;
    } else {
      units[write++] = c;
      ++read;
    }
  }
  value.resize(write);
}

// The value GetAttribute gives of a stored text that holds something to
// decode, written into value.
void DecodeStoredAttribute(std::wstring_view stored, std::wstring& value) {
  value.clear();
  // Entities are decoded first, and the pairing is undone on their result.
  AppendDecodedXmlEntities(stored, value);
  UndoStoredPairing(value);
}

}  // namespace

bool CXmlDocument::GetStoredAttribute(const wchar_t* name, std::wstring_view* stored) const {
  *stored = {};
  // True means stored can be used as it is; this is also the answer for no current element, a null
  // name or a missing attribute, where stored stays empty.
  if (!m_nCurrentPos || !name) return true;
  bool plain = true;
  const int recorded = FindRecordedAttribute(m_nCurrentPos, name, stored, &plain);
  // A result of -1 from the records falls back to parsing the tag.
  if (recorded >= 0) return plain;
  const XmlTagAttributes::Entry* entry = FindAttribute(m_nCurrentPos, name);
  if (!entry) return true;
  *stored = std::wstring_view(m_strDocument)
                .substr(static_cast<size_t>(entry->span.valueStart), static_cast<size_t>(entry->span.valueLength));
  // Most values hold nothing to decode.
  return entry->plain;
}

std::wstring CXmlDocument::GetAttribute(const wchar_t* name) const {
  std::wstring_view stored;
  // A missing attribute reads as an empty string, the same as an empty value.
  if (GetStoredAttribute(name, &stored)) return std::wstring(stored);
  std::wstring value;
  DecodeStoredAttribute(stored, value);
  return value;
}

std::wstring_view CXmlDocument::GetAttributeView(const wchar_t* name, std::wstring& room) const {
  std::wstring_view stored;
  // The view points into the document when nothing needed decoding, and into room otherwise; it
  // lasts until either of them changes.
  if (GetStoredAttribute(name, &stored)) return stored;
  DecodeStoredAttribute(stored, room);
  return room;
}
