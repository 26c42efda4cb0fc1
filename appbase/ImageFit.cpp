/*
 * Computes sizes that keep a picture's aspect ratio, multiplying in 64 bits so that a side times
 * the target side cannot overflow int.
 */
#include "appbase/ImageFit.h"

#include <algorithm>

namespace pellora::dialogs {

FitSize ListThumbnailSize(int width, int height) {
  if (width < 1 || height < 1) return {};
  FitSize size;
  // Example: 200 x 100 is landscape and gives 100 x 50. 50 x 200 gives 16 x 65, because 50*65/200
  // truncates to 16.
  if (height < width) {
    size = {kThumbnailWidth, static_cast<int>(static_cast<long long>(height) * kThumbnailWidth / width)};
  } else {
    size = {static_cast<int>(static_cast<long long>(width) * kThumbnailHeight / height), kThumbnailHeight};
  }
  size.width = std::max(size.width, 1);
  size.height = std::max(size.height, 1);
  return size;
}

bool PlacePreview(int width, int height, int clientWidth, int clientHeight, PreviewPlacement* placement) {
  if (width < 1 || height < 1 || clientWidth < 1 || clientHeight < 1) return false;
  PreviewPlacement out;
  // Both ratios are integer quotients. Example: 200 x 100 in a 300 x 300 client gives 1 < 2, so
  // scaled is 300 x 150, y = 150 - 75 = 75, and the whole 300 x 150 is copied.
  if (clientWidth / clientHeight < width / height) {
    // Fits the width; centred vertically when lower than the client.
    out.scaled = {clientWidth, static_cast<int>(static_cast<long long>(height) * clientWidth / width)};
    out.x = 0;
    if (out.scaled.height < clientHeight) {
      out.y = clientHeight / 2 - out.scaled.height / 2;
      out.copy = {clientWidth, out.scaled.height};
    } else {
      out.y = 0;
      out.copy = {clientWidth, clientHeight};
    }
  } else {
    // Fits the height; centred horizontally.
    out.scaled = {static_cast<int>(static_cast<long long>(width) * clientHeight / height), clientHeight};
    out.x = clientWidth / 2 - out.scaled.width / 2;
    out.y = 0;
    out.copy = out.scaled;
  }
  if (out.scaled.width < 1 || out.scaled.height < 1) return false;
  *placement = out;
  return true;
}

}  // namespace pellora::dialogs
