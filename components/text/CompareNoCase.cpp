/*
 * Equal when the lengths match and each character pair matches after towupper, as the current C
 * locale defines it.
 */
#include "components/text/CompareNoCase.h"

#include <algorithm>
#include <cwctype>

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t p, wchar_t q) {
           return std::towupper(static_cast<wint_t>(p)) == std::towupper(static_cast<wint_t>(q));
         });
}
