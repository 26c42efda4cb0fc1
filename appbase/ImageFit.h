// How a picture is fitted into the picker's thumbnails and into a preview.
#pragma once

namespace pellora::dialogs {

struct FitSize {
  int width = 0;
  int height = 0;
};

// The picker's thumbnail cell.
constexpr int kThumbnailWidth = 100;
constexpr int kThumbnailHeight = 65;

// A W x H picture in a thumbnail cell: 100 wide when landscape, else 65
// high; 0 x 0 for an empty picture, and never a side below 1 otherwise.
FitSize ListThumbnailSize(int width, int height);

// A W x H picture in a client area of clientWidth x clientHeight: the
// picture is scaled to `scaled` and the part `copy` of it (from its top
// left) is drawn at (x, y) of the client area.
struct PreviewPlacement {
  FitSize scaled;
  FitSize copy;
  int x = 0;
  int y = 0;
};
// False when nothing is drawn (an empty picture or client area).
bool PlacePreview(int width, int height, int clientWidth, int clientHeight, PreviewPlacement* placement);

}  // namespace pellora::dialogs
