/*
 * Draws resource pictures through Graphics: whole, cut from a horizontal strip of equal frames,
 * colour-keyed, or stretched, plus the menu line and gradient. Pictures come from the resource
 * image cache, and each function returns without drawing on a null graphics, a missing picture or
 * an out-of-range frame.
 */
#include "platform/gfx/ResourceDrawing.h"

#include <cairo.h>

#include "platform/gfx/ResourceImage.h"

namespace pellora::gfx {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kMagenta{255, 255, 0, 255};

void AddStop(cairo_pattern_t* pattern, double offset, Color c) {
  // Cairo takes each channel as a fraction from 0 to 1, so the 0–255 values are divided by 255.
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.R() / 255.0, c.G() / 255.0, c.B() / 255.0, c.A() / 255.0);
}

}  // namespace

void DrawPngFrame(Graphics* graphics, const char* type, int id, int frame, int frameCount, const Rect& rect) {
  // The frame must lie in [0, frameCount); a zero or negative count draws nothing.
  if (!graphics || frameCount <= 0 || frame < 0 || frame >= frameCount) return;
  const Image* picture = GetResourceImage(type, id);
  if (!picture) return;
  // Integer division: a 100-pixel strip of 3 frames gives frames 33 wide, and the last column is
  // never drawn.
  const int width = picture->GetWidth() / frameCount;
  if (width <= 0) return;
  graphics->DrawImage(*picture, rect, Rect{width * frame, 0, width, picture->GetHeight()});
}

void DrawPng(Graphics* graphics, const char* type, int id, int x, int y) {
  if (!graphics) return;
  const Image* picture = GetResourceImage(type, id);
  if (picture) graphics->DrawImage(*picture, Rect{x, y, picture->GetWidth(), picture->GetHeight()});
}

void DrawBitmapStripFrame(Graphics* graphics, int frameCount, int frame, int x, int y) {
  if (!graphics || frameCount <= 0 || frame < 0 || frame >= frameCount) return;
  // White pixels of this strip become transparent through the colour-keyed cache entry.
  const Image* picture = GetColorKeyedResourceImage("BITMAP", kHistoryStripBitmap, kWhite);
  if (!picture) return;
  const int width = picture->GetWidth() / frameCount;
  if (width <= 0) return;
  const int height = picture->GetHeight();
  graphics->DrawImage(*picture, Rect{x, y, width, height}, Rect{width * frame, 0, width, height});
}

void DrawTransparentBitmap(Graphics* graphics, int bitmapId, int x, int y) {
  if (!graphics) return;
  const Image* picture = GetColorKeyedResourceImage("BITMAP", bitmapId, kMagenta);
  if (picture) graphics->DrawImage(*picture, Rect{x, y, picture->GetWidth(), picture->GetHeight()});
}

void DrawStretchedBitmap(Graphics* graphics, int bitmapId, int x1, int y1, int x2, int y2, int srcWidth,
                         int srcHeight) {
  if (!graphics || srcWidth <= 0 || srcHeight <= 0) return;
  const Image* picture = GetResourceImage("BITMAP", bitmapId);
  if (!picture) return;
  // The source rectangle is taken as given and is not checked against the picture's size.
  graphics->DrawImage(*picture, Rect{x1, y1, x2 - x1, y2 - y1}, Rect{0, 0, srcWidth, srcHeight});
}

void DrawMenuLine(Graphics* graphics, int x1, int y1, int x2, int y2) {
  if (!graphics) return;
  graphics->DrawLine(Pen(kMenuBandLineColor, 1), Point{x1, y1}, Point{x2, y2});
}

void DrawVerticalGradient(Graphics* graphics, int left, int top, int right, int bottom) {
  if (!graphics || right <= left || bottom <= top) return;
  cairo_t* cr = graphics->Context();
  // Saved and restored so the gradient source and the filled path do not stay on the context for
  // later drawing.
  cairo_save(cr);
  // The gradient runs from top to bottom in user space, so the colour changes only with y.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(pattern, 0, kMenuGradientTop);
  AddStop(pattern, 1, kMenuGradientBottom);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

}  // namespace pellora::gfx
