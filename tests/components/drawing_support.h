// What the component drawing tests share: an image list the test fills, a
// memory canvas, pictures of one colour, and a fixture that holds them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "components/DrawContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "tests/support/FakeImageSource.h"

// PNG bytes of a width x height picture of one colour.
std::vector<unsigned char> SolidPng(int width, int height, pellora::gfx::Color color);

// A white canvas of the given size with a Graphics on it.
struct TestCanvas {
  TestCanvas(int width, int height);
  pellora::gfx::Surface surface;
  pellora::gfx::Graphics graphics;
  // The box of everything drawn (not white) in area, as inclusive edges.
  struct Box {
    int left, top, right, bottom;
    bool empty;
    bool operator==(const Box&) const = default;
  };
  Box Drawn(pellora::gfx::Rect area = {0, 0, 1 << 20, 1 << 20}) const;
};

constexpr pellora::gfx::Color kWhite{0xFFFFFFFF};

// A drawing test's image list, canvas and 100% zoom.
struct DrawingTest : ::testing::Test {
  DrawingTest(int width, int height) : canvas(width, height) {}
  pellora::gfx::Color At(int x, int y) const { return canvas.surface.GetPixel(x, y); }
  FakeImageSource images;
  TestCanvas canvas;
  DrawContext at100{100, {0, 0}, kTestApp};
};

namespace pellora::gfx {
// Colours print as 0xAARRGGBB in failure messages.
void PrintTo(const Color& color, std::ostream* os);
}  // namespace pellora::gfx
inline void PrintTo(const TestCanvas::Box& b, std::ostream* os) {
  *os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")" << (b.empty ? " empty" : "");
}
namespace pellora::gfx {
}  // namespace pellora::gfx
