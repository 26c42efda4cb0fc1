/*
 * Integer layout arithmetic for the canvas view: ComputeCanvasLayout sizes the scroll area and
 * back buffer and places the canvas rectangle, and the other functions derive skin, frame, status
 * bar, grid dots and design points from that rectangle and the same device, each length through
 * ZoomLength.
 */
#include "canvas/view/CanvasGeometry.h"

#include <algorithm>

#include "components/DrawContext.h"

using pellora::gfx::Point;
using pellora::gfx::Rect;

int CanvasZoom(int zoom) { return zoom < 1 ? 1 : zoom; }

int ZoomLength(int zoom, int value) { return DrawContext{CanvasZoom(zoom), {}}.Zoomed(value); }

int ZoomedStatusBar(const CanvasDevice& device) {
  return device.fullScreen ? 0 : ZoomLength(device.zoom, device.statusBar);
}

CanvasLayout ComputeCanvasLayout(const CanvasDevice& device, const int* clientWidth, const int* clientHeight) {
  CanvasLayout layout;
  const int b = ZoomedStatusBar(device);
  const int zW = ZoomLength(device.zoom, device.width);
  const int zH = ZoomLength(device.zoom, device.height);
  // Width 360 at zoom 150 gives a scroll width of 540 + 50 = 590.
  layout.scrollWidth = zW + 50;
  layout.scrollHeight = zH + 50;
  if (!clientWidth || !clientHeight) return layout;
  layout.hasParent = true;
  const int cw = *clientWidth, ch = *clientHeight;
  layout.bufferWidth = std::max(zW + 50, cw);
  layout.bufferHeight = std::max(zH + 50, ch);
  // Overflow is set only when the device plus margin is larger than the client area.
  layout.horzOverflow = layout.bufferWidth != cw;
  layout.vertOverflow = layout.bufferHeight != ch;
  // The device as a whole (status bar above the screen) is centred.
  layout.canvas.left = layout.bufferWidth / 2 - zW / 2;
  // Buffer height 800, zH 640 and b 40 give top 400 - 280 = 120 and bottom 720, so bar and screen
  // span 80 to 720, centred on 400.
  layout.canvas.top = layout.bufferHeight / 2 - (zH - 2 * b) / 2;
  layout.canvas.right = layout.canvas.left + zW;
  layout.canvas.bottom = layout.canvas.top + zH - b;
  return layout;
}

Rect ComputeDeviceSkinRect(const EdgeRect& canvas, const CanvasDevice& device, int skin) {
  const long long zoom = CanvasZoom(device.zoom);
  const int deviceTop =
      device.fullScreen ? canvas.top : static_cast<int>((100LL * canvas.top - zoom * device.statusBar) / 100);
  const int deviceHeight = canvas.bottom - deviceTop;
  const int zW = canvas.right - canvas.left;
  // zW 360 gives m 21 and a skin 402 wide.
  const int m = zW * 6 / 100;
  Rect rect{canvas.left - m, 0, zW + 2 * m, 0};
  if (skin == 0 || skin == 1) {
    // Device height 600 with skin 0 gives t 84 and a skin height of 600 + 102 + 84 = 786.
    const int t = deviceHeight * (skin == 0 ? 14 : 16) / 100;
    rect.y = deviceTop - t;
    rect.height = deviceHeight + deviceHeight * 17 / 100 + t;
  }
  return rect;
}

Rect ComputeScreenFrameRect(const EdgeRect& canvas, const CanvasDevice& device) {
  const int b = ZoomedStatusBar(device);
  return Rect{canvas.left - 1, canvas.top - b - 1, canvas.Width() + 2, canvas.Height() + b + 2};
}

Rect ComputeStatusBarRect(const EdgeRect& canvas, const CanvasDevice& device) {
  const int h = ZoomedStatusBar(device);
  return Rect{canvas.left, canvas.top - h, canvas.Width(), h};
}

std::vector<Point> ComputeGridDots(const EdgeRect& canvas, const CanvasDevice& device, int gap) {
  std::vector<Point> dots;
  const int g = ZoomLength(device.zoom, gap);
  if (g < 2) return dots;
  const int zW = ZoomLength(device.zoom, device.width);
  const int zh = ZoomLength(device.zoom, device.height - device.statusBar);
  // A length the gap divides exactly loses its last dot, which would lie on the edge: zW 300 with
  // g 30 gives 9 columns, at 30 to 270.
  const int columns = zW / g - (zW % g == 0 ? 1 : 0);
  const int rows = zh / g - (zh % g == 0 ? 1 : 0);
  if (columns <= 0 || rows <= 0) return dots;
  dots.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int r = 1; r <= rows; ++r)
    for (int k = 1; k <= columns; ++k) dots.push_back(Point{canvas.left + k * g, canvas.top + r * g});
  return dots;
}

Rect ZoomDesignRect(int zoom, int x, int y, int width, int height) {
  return Rect{ZoomLength(zoom, x), ZoomLength(zoom, y), ZoomLength(zoom, width), ZoomLength(zoom, height)};
}

bool BufferToDesign(const EdgeRect& canvas, int zoom, int px, int py, int* designX, int* designY) {
  const long long z = CanvasZoom(zoom);
  // Outputs are written even outside the canvas: left 100 and zoom 200 turn px 151 into 5100 / 200
  // = 25, and px 50 into -25.
  if (designX) *designX = static_cast<int>((static_cast<long long>(px) - canvas.left) * 100 / z);
  if (designY) *designY = static_cast<int>((static_cast<long long>(py) - canvas.top) * 100 / z);
  return px >= canvas.left && px < canvas.right && py >= canvas.top && py < canvas.bottom;
}
