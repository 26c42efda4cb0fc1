#include "works/WorkText.h"

#include <algorithm>

#include "platform/text/TextFunctions.h"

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

bool FindSectionPlace(const std::wstring& xml, const std::wstring& startTag, const std::wstring& endLine, size_t* from,
                      size_t* to) {
  const size_t start = xml.find(startTag);
  if (start != std::wstring::npos) {
    const size_t end = xml.find(endLine, start);
    if (end == std::wstring::npos) return false;
    *from = start;
    *to = end + endLine.size();
    return true;
  }
  return FindPlaceAfterHead(xml, from, to);
}

bool FindPlaceAfterHead(const std::wstring& xml, size_t* from, size_t* to) {
  const size_t head = xml.find(L"</HEAD>");
  if (head == std::wstring::npos) return false;
  // The line end after the tag may be missing at the end of the text.
  *from = *to = std::min(head + 9, xml.size());
  return true;
}

}  // namespace works
