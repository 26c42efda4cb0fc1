// Comparing IDs and element names without regard to case.
#pragma once

#include <string_view>

bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
