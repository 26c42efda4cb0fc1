#include "works/WorkText.h"

#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "xml/XmlStructure.h"

namespace works {

CStringArray Fields(const std::wstring& text, const wchar_t* delimiters) {
  CStringArray fields;
  SplitByDelimiters(text, delimiters, &fields);
  return fields;
}

std::wstring_view FieldAt(std::wstring_view text, wchar_t delimiter, size_t k) {
  size_t pos = 0;
  for (size_t n = 1; pos < text.size(); ++n) {
    const size_t start = text.find_first_not_of(delimiter, pos);
    if (start == std::wstring_view::npos) break;
    size_t end = text.find(delimiter, start);
    if (end == std::wstring_view::npos) end = text.size();
    if (n == k) return text.substr(start, end - start);
    pos = end;
  }
  return {};
}

bool FindSectionPlace(const std::wstring& xml, std::wstring_view name, size_t* from, size_t* to) {
  XmlElementSpan section;
  if (!FindXmlElement(xml, name, &section)) return FindPlaceAfterHead(xml, from, to);
  // The section's line end, of whatever kind, goes with it: the section
  // written in its place brings its own.
  if (!section.ended) return false;
  *from = section.start;
  *to = section.end + LineEndAt(xml, section.end);
  return true;
}

bool FindHeadEnd(const std::wstring& xml, size_t* end) {
  XmlElementSpan head;
  if (!FindXmlElement(xml, L"HEAD", &head) || !head.ended) return false;
  *end = head.end;
  return true;
}

bool FindPlaceAfterHead(const std::wstring& xml, size_t* from, size_t* to) {
  size_t head = 0;
  if (!FindHeadEnd(xml, &head)) return false;
  // After the tag's line end, of whatever kind, or right after the tag.
  *from = *to = head + LineEndAt(xml, head);
  return true;
}

}  // namespace works
