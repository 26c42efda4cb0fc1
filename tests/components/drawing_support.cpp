/*
 * Drawing helpers for tests: solid-colour PNG bytes, a white canvas that reports where something
 * was drawn, and a gtest printer showing colours as hex ARGB.
 */
#include "tests/components/drawing_support.h"

#include <cstdio>

std::vector<unsigned char> SolidPng(int width, int height, pellora::gfx::Color color) {
  pellora::gfx::Surface s(width, height);
  s.Clear(color);
  return s.EncodePng();
}

TestCanvas::TestCanvas(int width, int height) : surface(width, height), graphics(surface.Context()) {
  surface.Clear(kWhite);
}

TestCanvas::Box TestCanvas::Drawn(pellora::gfx::Rect area) const {
  pellora::gfx::Rect r = surface.FindDrawnArea(kWhite, area);
  // Right and bottom are inclusive, so a 10-wide area at x 5 ends at 14; a zero width marks that
  // nothing was drawn.
  return Box{r.x, r.y, r.x + r.width - 1, r.y + r.height - 1, r.width == 0};
}

void pellora::gfx::PrintTo(const Color& color, std::ostream* os) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color.argb));
  *os << text;
}
