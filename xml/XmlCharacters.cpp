#include "xml/XmlCharacters.h"

#include <string_view>

#include "platform/text/ShownCharacter.h"
#include "xml/XmlDocument.h"
#include "xml/XmlEntities.h"
#include "xml/XmlStructure.h"

namespace {

bool StartsWith(std::wstring_view text, size_t pos, std::wstring_view what) {
  return text.compare(pos, what.size(), what) == 0;
}

// A character reference at pos ("&#" digits ";" or "&#x" hex digits ";"):
// its length and value; 0 when there is none there.
size_t ReferenceAt(std::wstring_view text, size_t pos, char32_t* value) {
  if (!StartsWith(text, pos, L"&#")) return 0;
  // "x" and ten digits at most: the ";" is sought no further.
  const size_t digits = text.substr(pos + 2, 12).find(L';');
  if (digits == std::wstring_view::npos) return 0;
  const size_t semi = pos + 2 + digits;
  const long long v = NumericReferenceValue(text.substr(pos + 2, digits));
  if (v < 0) return 0;
  *value = v > 0x10FFFF ? 0x110000 : static_cast<char32_t>(v);
  return semi + 1 - pos;
}

struct Dropped {
  size_t offset;
  size_t length;
  char32_t character;
};

}  // namespace

std::vector<XmlOwnedCharacters> DropNonXmlCharacters(const std::wstring& xml, std::wstring* cleaned) {
  std::vector<Dropped> dropped;
  const std::wstring_view text(xml);
  // Where no reference is read: inside a CDATA section, a comment or a
  // processing instruction, until its close.
  std::wstring_view close;
  for (size_t pos = 0; pos < text.size();) {
    const wchar_t c = text[pos];
    // Only controls and the top of the range can be what XML lacks.
    if ((c < 0x20 || c >= 0xD800) && !IsXmlChar(static_cast<char32_t>(c))) {
      dropped.push_back({pos, 1, static_cast<char32_t>(c)});
      ++pos;
      continue;
    }
    if (!close.empty()) {
      if (c == close[0] && StartsWith(text, pos, close)) {
        pos += close.size();
        close = {};
      } else {
        ++pos;
      }
      continue;
    }
    if (c == L'<') {
      const XmlSectionMarks section = XmlSectionAt(text, pos);
      close = section.close;
      pos += section.openLength ? section.openLength : 1;
      continue;
    }
    if (c != L'&') {
      ++pos;
      continue;
    }
    char32_t value = 0;
    const size_t reference = ReferenceAt(text, pos, &value);
    if (reference && !IsXmlChar(value)) {
      dropped.push_back({pos, reference, value});
      pos += reference;
      continue;
    }
    pos += reference ? reference : 1;
  }
  std::vector<XmlOwnedCharacters> told;
  if (dropped.empty()) return told;
  const CXmlDocument doc(xml.c_str());
  for (const Dropped& d : dropped)
    AddOwnedCharacter(told, XmlOwnerAt(doc, static_cast<int>(d.offset)),
                      ShownCharacter(std::wstring(1, static_cast<wchar_t>(d.character))));
  cleaned->clear();
  cleaned->reserve(xml.size());
  size_t from = 0;
  for (const Dropped& d : dropped) {
    cleaned->append(xml, from, d.offset - from);
    from = d.offset + d.length;
  }
  cleaned->append(xml, from, std::wstring::npos);
  return told;
}
