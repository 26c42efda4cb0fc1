// Setting attributes and adding elements: each edit replaces one span of the
// text and moves the records behind it, so the index stays true unparsed.
#include <cwchar>
#include <string>

#include "platform/text/TextFunctions.h"
#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeScanner.h"

// The first record (after the root) starting at or after offset, records
// being in text order.
int CXmlDocument::FirstRecordFrom(int offset) const {
  int low = 1, high = m_nFreePos;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (Rec(middle).start < offset) low = middle + 1;
    else high = middle;
  }
  return low;
}

void CXmlDocument::ShiftAfterEdit(int holder, int offset, int oldLength, int delta, int exclude) {
  if (delta == 0) return;
  const int moved = offset + oldLength;
  // A writer adds behind the last record: in text order nothing lies behind
  // the edit then, and no record is searched.
  const bool nothingBehind = m_bOrdered && (m_nFreePos <= 1 || Rec(m_nFreePos - 1).start < moved);
  for (int position = nothingBehind ? m_nFreePos : m_bOrdered ? FirstRecordFrom(moved) : 1; position < m_nFreePos;
       ++position) {
    if (position == exclude) continue;
    XmlElementRecord& r = Rec(position);
    if (r.start >= moved) r.start += delta;
  }
  for (int p = holder; p != 0; p = Rec(p).parent) Rec(p).length += delta;
  Rec(0).length += delta;
}

bool CXmlDocument::EditText(int holder, int offset, int oldLength, std::wstring_view newText, int exclude) {
  ForgetTagAttributes();
  // Only the holder's start tag can change: it is read from now on.
  if (static_cast<size_t>(holder) < m_recordedTags.size()) m_recordedTags[static_cast<size_t>(holder)].state = kReadByTag;
  m_nRecordedOf = 0;
  if (!ReplaceSpan(m_strDocument, offset, oldLength, newText)) return false;
  ShiftAfterEdit(holder, offset, oldLength, static_cast<int>(newText.size()) - oldLength, exclude);
  return true;
}

bool CXmlDocument::SetAttributeRaw(int position, const wchar_t* name, const std::wstring& value) {
  if (position <= 0 || !IsValidPosition(position) || !name || !*name) return false;
  const XmlElementRecord& r = Rec(position);
  const bool empty = IsEmptyElement(position);
  const XmlTagAttributes::Entry* kept = FindAttribute(position, name);
  const XmlAttributeSpan span = kept ? kept->span : XmlAttributeSpan{};
  const size_t nameLength = std::wcslen(name);
  int offset, oldLength;
  // The value in quotes, behind "=" and the name where they are new; built
  // in a buffer kept from edit to edit, as a save sets thousands.
  std::wstring& insert = m_strEdit;
  insert.clear();
  insert.reserve(nameLength + value.size() + 4);
  if (span.found && span.hasValue) {
    offset = span.tokenStart;
    oldLength = span.tokenLength;
  } else if (span.found) {
    offset = span.nameEnd;
    oldLength = 0;
    insert += L'=';
  } else {
    // Before the "/>" of an empty element, else before the ">".
    offset = r.start + r.startTagLength - (empty ? 2 : 1);
    oldLength = 0;
    insert += L' ';
    insert.append(name, nameLength);
    insert += L'=';
  }
  insert += L'"';
  insert += value;
  insert += L'"';
  // The tag must still read as the same kind of tag, ending where it ends
  // now; an edit that a damaged tag would turn into something else is
  // refused, so the index stays true. A new attribute without quotes or ">"
  // in its name or value, put before the tag's end, always keeps it.
  if (span.found || HoldsAnyOf(value, L"\"'>") || HoldsAnyOf(std::wstring_view(name, nameLength), L" \t\r\n\"'>/=")) {
    std::wstring tag = m_strDocument.substr(static_cast<size_t>(r.start), static_cast<size_t>(r.startTagLength));
    tag.replace(static_cast<size_t>(offset - r.start), static_cast<size_t>(oldLength), insert);
    XmlNodeScanner scanner(tag, 0, static_cast<int>(tag.size()));
    XmlNode node;
    scanner.Next(node);
    if (node.type != XML_NODE_ELEMENT || node.end != static_cast<int>(tag.size()) || node.empty != empty ||
        std::wstring_view(tag).substr(static_cast<size_t>(node.nameStart), static_cast<size_t>(node.nameLength)) !=
            ParsedNameOf(position))
      return false;
  }
  // A new attribute put where the reading of the kept attributes stopped
  // reads after them as itself, and the reading stops again behind it.
  const bool extendKept = !span.found && TagAttributesKept(position) && m_tagAttributes.complete &&
                          m_tagAttributes.stop == offset && m_tagAttributes.allQuoted &&
                          ReadsAsOneAttributeName(std::wstring_view(name, nameLength)) &&
                          value.find(L'"') == std::wstring::npos;
  const int delta = static_cast<int>(insert.size()) - oldLength;
  if (!EditText(position, offset, oldLength, insert, 0)) return false;
  Rec(position).startTagLength += delta;
  if (extendKept) {
    XmlTagAttributes::Entry added;
    added.nameStart = offset + 1;
    added.nameLength = static_cast<int>(nameLength);
    added.plain = !HoldsAnyOf(value, L"&@");
    added.span.found = added.span.hasValue = true;
    added.span.nameEnd = added.nameStart + added.nameLength;
    added.span.tokenStart = added.span.nameEnd + 1;
    added.span.tokenLength = static_cast<int>(value.size()) + 2;
    added.span.valueStart = added.span.tokenStart + 1;
    added.span.valueLength = static_cast<int>(value.size());
    m_tagAttributes.entries.push_back(added);
    m_tagAttributes.stop = offset + static_cast<int>(insert.size());
    m_nAttributesOf = position;
    m_nAttributesStart = Rec(position).start;
    m_nAttributesLength = Rec(position).startTagLength;
  }
  return true;
}

bool CXmlDocument::SetAttribute(const wchar_t* name, const std::wstring& value) {
  // Only a value that needs escaping is copied.
  if (!HoldsAnyOf(value, L"\"'<>&")) return SetAttributeRaw(m_nCurrentPos, name, value);
  std::wstring escaped = value;
  XmlEscape(escaped);
  return SetAttributeRaw(m_nCurrentPos, name, escaped);
}

bool CXmlDocument::SetAttributeInt(const wchar_t* name, int value) {
  // "%d", without the cost of a formatted print per attribute.
  wchar_t digits[16];
  wchar_t* end = digits + 16;
  wchar_t* p = end;
  long long v = value;
  const bool negative = v < 0;
  if (negative) v = -v;
  do {
    *--p = static_cast<wchar_t>(L'0' + v % 10);
    v /= 10;
  } while (v > 0);
  if (negative) *--p = L'-';
  return SetAttributeRaw(m_nCurrentPos, name, std::wstring(p, end));
}

bool CXmlDocument::AddElement(const wchar_t* name, const wchar_t* text, int flags) {
  if (!name || !*name) return false;
  const bool asChild = (flags & XML_ADD_CHILD) != 0;
  const std::wstring lineBreak = (flags & XML_ADD_NO_BREAKS) ? L"" : L"\r\n";
  int parent, sibling;
  if (asChild) {
    if (!m_nCurrentPos) return false;
    parent = m_nCurrentPos;
    sibling = m_nChildPos;
  } else {
    parent = m_nParentPos;
    sibling = m_nCurrentPos;
  }
  const std::wstring tagName(name);
  std::wstring element;
  int startTagLength, endTagLength = 0;
  if (!text || !*text) {
    element = L"<" + tagName + L"/>";
    startTagLength = static_cast<int>(element.size());
  } else {
    element = L"<" + tagName + L">";
    startTagLength = static_cast<int>(element.size());
    element += text;
    element += L"</" + tagName + L">";
    endTagLength = static_cast<int>(tagName.size()) + 3;
  }
  const int elementLength = static_cast<int>(element.size());
  const int textLength = static_cast<int>(m_strDocument.size());

  int after = sibling ? sibling : LastChild(parent);
  int offset, oldLength = 0, elementOffset;  // elementOffset: where in the insert the element begins
  std::wstring insert;
  // Parent changes when it gets its first child: a new end tag.
  int parentStartTagDelta = 0, parentEndTagLength = -1;
  if (!asChild && parent == 0 && sibling == 0) {
    offset = textLength;
    insert = element + lineBreak;
    elementOffset = 0;
  } else if (after) {
    const XmlElementRecord& s = Rec(after);
    offset = s.start + s.length;
    // Behind white space that runs up to a "<" or to the end of the text.
    int p = offset;
    while (p < textLength && IsXmlSpace(m_strDocument[static_cast<size_t>(p)])) ++p;
    if (p >= textLength || m_strDocument[static_cast<size_t>(p)] == L'<') offset = p;
    insert = element + lineBreak;
    elementOffset = 0;
  } else {
    const XmlElementRecord& p = Rec(parent);
    const std::wstring parentName(ParsedNameOf(parent));
    const int tagEnd = p.start + p.startTagLength;
    if (p.length == p.startTagLength) {
      if (IsEmptyElement(parent)) {
        // "<P/>" becomes "<P>", the new element, "</P>".
        offset = tagEnd - 2;
        oldLength = 2;
        insert = L">" + lineBreak;
        parentStartTagDelta = -1;
      } else {
        // An unended parent gets its end tag behind the new child.
        offset = tagEnd;
        insert = lineBreak;
      }
      elementOffset = static_cast<int>(insert.size());
      insert += element + lineBreak + L"</" + parentName + L">";
      parentEndTagLength = static_cast<int>(parentName.size()) + 3;
    } else if (p.startTagLength + p.endTagLength == p.length) {
      offset = tagEnd;
      insert = lineBreak;
      elementOffset = static_cast<int>(insert.size());
      insert += element + lineBreak;
    } else {
      offset = p.start + p.length - p.endTagLength;
      insert = element + lineBreak;
      elementOffset = 0;
    }
  }

  // Text order holds while nothing lies behind the new element.
  if (m_bOrdered && m_nFreePos > 1 && Rec(m_nFreePos - 1).start >= offset) m_bOrdered = false;
  const int position = NewRecord();
  {
    XmlElementRecord& r = Rec(position);
    r.start = offset + elementOffset;
    r.startTagLength = startTagLength;
    r.endTagLength = endTagLength;
    r.length = elementLength;
    r.level = parent == 0 ? 0 : Rec(parent).level + 1;
  }
  if (!EditText(parent, offset, oldLength, insert, position)) {
    --m_nFreePos;
    return false;
  }
  if (after) LinkAfter(after, position);
  else LinkLastChild(parent, position);
  if (parentEndTagLength >= 0) {
    XmlElementRecord& p = Rec(parent);
    p.startTagLength += parentStartTagDelta;
    p.endTagLength = parentEndTagLength;
    p.flags &= ~XML_UNENDED;
  }
  if (asChild) {
    m_nChildPos = position;
  } else {
    m_nCurrentPos = position;
    m_nChildPos = 0;
    m_nNodeType = 1;
  }
  return true;
}
