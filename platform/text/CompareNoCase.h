// Comparing IDs and element names without regard to case.
#pragma once

#include <string>
#include <string_view>

bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
// Negative, 0 or positive as a sorts before, with or after b when case is
// ignored (the same folding as EqualsNoCase).
int CompareNoCase(std::wstring_view a, std::wstring_view b);
// The text with every character folded as CompareNoCase folds it: two
// texts compare without case as their folded texts compare.
std::wstring FoldedNoCase(std::wstring_view text);
