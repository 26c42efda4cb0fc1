// Value types of the drawing layer: colours, rectangles, statuses and the
// small enumerations that pens, fonts and string formats take.
#pragma once

#include <cstdint>

#include "platform/wintypes.h"

namespace pellora::gfx {

// The result of a drawing call, kept by the object that produced it.
enum class Status { Ok, InvalidParameter, OutOfMemory, GenericError, UnknownImageFormat, ImageTooLarge };

// 0xAARRGGBB, as the component code writes colours.
struct Color {
  std::uint32_t argb = 0xFF000000;

  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t value) : argb(value) {}
  constexpr Color(int a, int r, int g, int b)
      : argb((static_cast<std::uint32_t>(a & 0xFF) << 24) | (static_cast<std::uint32_t>(r & 0xFF) << 16) |
             (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(b & 0xFF)) {}
  // A COLORREF (0x00BBGGRR) with the given alpha.
  static constexpr Color FromColorRef(COLORREF c, int alpha = 255) {
    return Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
  }

  constexpr int A() const { return static_cast<int>(argb >> 24); }
  constexpr int R() const { return static_cast<int>((argb >> 16) & 0xFF); }
  constexpr int G() const { return static_cast<int>((argb >> 8) & 0xFF); }
  constexpr int B() const { return static_cast<int>(argb & 0xFF); }
  constexpr bool operator==(const Color&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Point&) const = default;
};

// Left, top, width, height in device pixels of the surface drawn on.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const Rect&) const = default;
};

enum class DashStyle { Solid, Dash, Dot, DashDot, DashDotDot };
enum class LineJoin { Miter, Bevel, Round, MiterClipped };
enum class FontStyle { Regular, Bold, Italic, BoldItalic };
// Near is left (or top), Far is right (or bottom).
enum class StringAlignment { Near = 0, Center = 1, Far = 2 };
enum class StringTrimming { None, Character, Word, EllipsisCharacter, EllipsisWord };

}  // namespace pellora::gfx
