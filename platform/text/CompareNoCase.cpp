/*
 * Compares wide text without case by folding each character to upper case with towupper, so
 * results follow the current C locale.
 */
#include "platform/text/CompareNoCase.h"

#include <algorithm>
#include <cwctype>

namespace {
wint_t Folded(wchar_t c) { return std::towupper(static_cast<wint_t>(c)); }
}  // namespace

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t p, wchar_t q) {
           return Folded(p) == Folded(q);
         });
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const wint_t p = Folded(a[i]), q = Folded(b[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  // When the common part matches, the shorter text sorts first: "ab" against "ABC" gives -1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::wstring FoldedNoCase(std::wstring_view text) {
  std::wstring folded(text.size(), L'\0');
  std::transform(text.begin(), text.end(), folded.begin(), [](wchar_t c) { return static_cast<wchar_t>(Folded(c)); });
  return folded;
}
