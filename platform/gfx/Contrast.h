// The contrast of a text's colour against its background, as the web's
// accessibility guidelines measure it, and readable choices from it.
#pragma once

#include <vector>

#include "platform/gfx/Types.h"

namespace pellora::gfx {

// From 1 (the same colour) to 21 (black on white).
double ContrastRatio(Color a, Color b);
// The least contrast of a readable text against its background.
inline constexpr double kReadableContrast = 4.5;
// A text colour readable on every one of the backgrounds: the given one when
// it is, else black or white, whichever stands out more.
Color ReadableOn(Color text, const std::vector<Color>& backgrounds);
// The background as it is when the text is readable on it, else moved
// toward white (behind a dark text) or black (behind a light one) until it is.
Color ReadableBehind(Color background, Color text);

}  // namespace pellora::gfx
