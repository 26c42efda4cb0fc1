/*
 * Measures the contrast of two colours from their sRGB relative luminance and picks readable
 * colours from it. ReadableOn keeps a text colour, or swaps it for black or white, judged by its
 * worst background. ReadableBehind steps a background toward white or black until ContrastRatio
 * reaches kReadableContrast.
 */
#include "platform/gfx/Contrast.h"

#include <algorithm>
#include <cmath>

namespace pellora::gfx {

namespace {

double Luminance(Color color) {
  auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.R()) + 0.7152 * linear(color.G()) + 0.0722 * linear(color.B());
}

double LeastContrast(Color text, const std::vector<Color>& backgrounds) {
  // Starts at the highest ratio, so with no backgrounds the text counts as readable and ReadableOn
  // returns it unchanged.
  double least = 21.0;
  for (Color background : backgrounds) least = std::min(least, ContrastRatio(text, background));
  return least;
}

}  // namespace

double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableOn(Color text, const std::vector<Color>& backgrounds) {
  if (LeastContrast(text, backgrounds) >= kReadableContrast) return text;
  const Color black{0xFF000000}, white{0xFFFFFFFF};
  return LeastContrast(black, backgrounds) >= LeastContrast(white, backgrounds) ? black : white;
}

Color ReadableBehind(Color background, Color text) {
  const int target = Luminance(text) < 0.5 ? 255 : 0;
  Color moved = background;
  // In twentieths of the way to white or black; the end is readable behind
  // any text that is readable on black or on white.
  for (int step = 1; step <= 20 && ContrastRatio(text, moved) < kReadableContrast; ++step) {
    // Each step is counted from the original channel in integer arithmetic: 100 toward 255 gives
    // 107 at step 1 and exactly 255 at step 20. Alpha is kept.
    auto toward = [&](int channel) { return channel + (target - channel) * step / 20; };
    moved = Color(background.A(), toward(background.R()), toward(background.G()), toward(background.B()));
  }
  return moved;
}

}  // namespace pellora::gfx
