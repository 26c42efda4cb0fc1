#include "panes/core/TypedValues.h"

#include <algorithm>
#include <climits>
#include <cwctype>

int ParseTypedNumber(const std::wstring& text) {
  size_t pos = 0;
  while (pos < text.size() && std::iswspace(static_cast<wint_t>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-')) negative = text[pos++] == L'-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos) {
    value = value * 10 + (text[pos] - L'0');
    // Past the limits every further digit changes nothing.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int SpinStep(int value, int maximum, int minimum, bool up) {
  const int low = std::min(maximum, minimum);
  const int high = std::max(maximum, minimum);
  const int towardsMaximum = maximum > minimum ? 1 : (maximum < minimum ? -1 : 0);
  const long long next = static_cast<long long>(value) + (up ? towardsMaximum : -towardsMaximum);
  return static_cast<int>(std::clamp<long long>(next, low, high));
}
