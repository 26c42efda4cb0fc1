/*
 * Maps a text offset to a user-facing owner. It first finds the deepest element record whose span
 * holds the offset, then walks parent links upward, returning the first ID attribute it meets,
 * else the name of an enclosing WORK element, else the innermost tag name. Attribute values are
 * found in the start tag and entity-decoded. A separate per-owner list gathers characters in order
 * of first appearance, skips repeats, and renders them as lines.
 */
#include "xml/XmlOwner.h"

#include <string_view>

#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"
#include "xml/XmlEntities.h"

namespace {

// The value of an attribute of the element at the record, unescaped; empty
// when it has none.
std::wstring AttributeOf(const CXmlDocument& doc, const XmlElementRecord& record, std::wstring_view name) {
  const std::wstring& text = doc.GetDocumentText();
  // With no end tag and no XML_UNENDED flag, the element is treated as self-closed, and that is
  // what FindXmlAttribute is told.
  const bool empty = record.endTagLength == 0 && (record.flags & XML_UNENDED) == 0;
  const XmlAttributeSpan span = FindXmlAttribute(text, record.start, record.startTagLength, name, empty);
  if (!span.found || !span.hasValue) return {};
  // Decoded as any XML reader decodes it: the name the user gave.
  return DecodeXmlEntities(std::wstring_view(text).substr(static_cast<size_t>(span.valueStart),
                                                          static_cast<size_t>(span.valueLength)));
}

std::wstring_view TagOf(const CXmlDocument& doc, const XmlElementRecord& r) {
  // Skips the "<". The name runs to the first blank, ">" or "/".
  const std::wstring_view tag(doc.GetDocumentText().data() + r.start + 1, static_cast<size_t>(r.startTagLength) - 1);
  size_t end = 0;
  while (end < tag.size() && tag[end] != L' ' && tag[end] != L'>' && tag[end] != L'/' && tag[end] != L'\r' &&
         tag[end] != L'\n' && tag[end] != L'\t')
    ++end;
  return tag.substr(0, end);
}

}  // namespace

std::wstring XmlOwnerAt(const CXmlDocument& doc, int offset) {
  int innermost = 0;
  // Record 0 is never tested, so 0 can serve as "none found". The strict ">" means that among
  // records of equal level the earliest position wins.
  for (int position = 1; position < doc.GetRecordCount(); ++position) {
    const XmlElementRecord* r = doc.GetRecord(position);
    if (!r || offset < r->start || offset >= r->start + r->length) continue;
    if (!innermost || r->level > doc.GetRecord(innermost)->level) innermost = position;
  }
  if (!innermost) return {};
  // Climbing stops once a parent link reaches 0.
  for (int position = innermost; position > 0;) {
    const XmlElementRecord* r = doc.GetRecord(position);
    std::wstring id = AttributeOf(doc, *r, L"ID");
    if (!id.empty()) return id;
    // A WORK element without a name still answers, as WORK "".
    if (TagOf(doc, *r) == L"WORK") return L"WORK \"" + AttributeOf(doc, *r, L"name") + L"\"";
    position = r->parent;
  }
  // Nothing up the chain had an ID or was a WORK, so the innermost tag's name is used.
  return std::wstring(TagOf(doc, *doc.GetRecord(innermost)));
}

void AddOwnedCharacter(std::vector<XmlOwnedCharacters>& list, const std::wstring& owner, const std::wstring& character) {
  XmlOwnedCharacters* entry = nullptr;
  for (XmlOwnedCharacters& e : list)
    if (e.owner == owner) entry = &e;
  if (!entry) entry = &list.emplace_back(XmlOwnedCharacters{owner, {}});
  // Padding both sides with blanks makes the search match whole entries only. For example, with
  // characters "ab c", adding "b" searches " ab c " for " b ", finds nothing, and appends it.
  const std::wstring spaced = L" " + entry->characters + L" ";
  if (spaced.find(L" " + character + L" ") != std::wstring::npos) return;
  if (!entry->characters.empty()) entry->characters += L' ';
  entry->characters += character;
}

std::wstring OwnedCharacterLines(const std::vector<XmlOwnedCharacters>& list) {
  std::wstring lines;
  for (const XmlOwnedCharacters& entry : list) {
    if (!lines.empty()) lines += L'\n';
    lines += entry.owner + L": " + entry.characters;
  }
  return lines;
}
