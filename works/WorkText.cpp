#include "works/WorkText.h"

#include "components/text/TextFunctions.h"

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

}  // namespace works
