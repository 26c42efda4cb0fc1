// The canvas's arithmetic: where the zoomed device lies in the back buffer,
// how large the buffer and the scrollable area are, where the phone skin
// and the status bar go, where grid dots fall, and design points. Integers
// throughout: zoomed = zoom x v / 100, design = (p - origin) x 100 / zoom,
// truncated; a zoom below 1 counts as 1.
#pragma once

#include <vector>

#include "components/EdgeRect.h"
#include "platform/gfx/Types.h"
#include "platform/wintypes.h"

struct CanvasDevice {
  int width = 0;       // design pixels
  int height = 0;      // whole height, status bar included
  int statusBar = 0;   // height of the phone's status bar
  BOOL fullScreen = FALSE;
  int zoom = 100;      // percent
};

struct CanvasLayout {
  int scrollWidth = 0;
  int scrollHeight = 0;
  bool hasParent = false;  // without a parent frame only the scroll sizes are set
  int bufferWidth = 0;
  int bufferHeight = 0;
  BOOL horzOverflow = FALSE;
  BOOL vertOverflow = FALSE;
  EdgeRect canvas;  // the zoomed screen below the status bar
};

// A zoom fit to divide by.
int CanvasZoom(int zoom);
// trunc(zoom x value / 100).
int ZoomLength(int zoom, int value);
// The zoomed status-bar height, 0 in full screen.
int ZoomedStatusBar(const CanvasDevice& device);

// The layout in a parent client area of (clientWidth, clientHeight); a
// null client size (no parent frame) gives only the scroll sizes.
CanvasLayout ComputeCanvasLayout(const CanvasDevice& device, const int* clientWidth, const int* clientHeight);

// The phone picture around the canvas rectangle; skin 0 white, 1 black,
// any other value gets no height.
pellora::gfx::Rect ComputeDeviceSkinRect(const EdgeRect& canvas, const CanvasDevice& device, int skin);
// The grey frame around screen and status bar.
pellora::gfx::Rect ComputeScreenFrameRect(const EdgeRect& canvas, const CanvasDevice& device);
// Where the status bar is drawn (height 0 in full screen).
pellora::gfx::Rect ComputeStatusBarRect(const EdgeRect& canvas, const CanvasDevice& device);
// The grid dots (1 x 1) for a gap in design pixels; none when the zoomed
// gap is below 2. No dot falls on the right or bottom edge.
std::vector<pellora::gfx::Point> ComputeGridDots(const EdgeRect& canvas, const CanvasDevice& device, int gap);

// (x, y, width, height) zoomed.
pellora::gfx::Rect ZoomDesignRect(int zoom, int x, int y, int width, int height);
// A buffer point (already moved by the scroll position) as a design point;
// true when it lies in the canvas rectangle (right and bottom outside).
bool BufferToDesign(const EdgeRect& canvas, int zoom, int px, int py, int* designX, int* designY);
