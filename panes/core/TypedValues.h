// How typed and stepped values of the property grid are read.
#pragma once

#include <string>

// A typed number read as wcstol reads it: white space, a sign, the digits
// up to the first other character; no digits give 0. Out-of-range numbers
// stop at the int limits.
int ParseTypedNumber(const std::wstring& text);

// The value after one click of a spin arrow whose range runs from minimum
// to maximum: up moves towards maximum (downwards when minimum is the
// greater), down towards minimum, and neither leaves the range.
int SpinStep(int value, int maximum, int minimum, bool up);
