/*
 * Reads property grid input: typed numbers as the XML reader reads them, and spin steps kept
 * inside their range.
 */
#include "panes/core/TypedValues.h"

#include <algorithm>

#include "xml/ScreenXmlValues.h"

// Typed numbers read as stored ones do.
int ParseTypedNumber(const std::wstring& text) { return ReadXmlInt(text); }

int SpinStep(int value, int maximum, int minimum, bool up) {
  const int low = std::min(maximum, minimum);
  const int high = std::max(maximum, minimum);
  // With maximum 10 and minimum 0, up from 10 stays at 10; equal bounds never move.
  const int towardsMaximum = maximum > minimum ? 1 : (maximum < minimum ? -1 : 0);
  const long long next = static_cast<long long>(value) + (up ? towardsMaximum : -towardsMaximum);
  return static_cast<int>(std::clamp<long long>(next, low, high));
}
