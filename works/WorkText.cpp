#include "works/WorkText.h"

#include "components/text/TextFunctions.h"

namespace works {

CStringArray Fields(const std::wstring& text, const wchar_t* delimiters) {
  CStringArray fields;
  SplitByDelimiters(text, delimiters, &fields);
  return fields;
}

std::wstring Field(const CStringArray& fields, size_t k) {
  return k >= 1 && k <= fields.size() ? fields[k - 1] : std::wstring();
}

}  // namespace works
