/*
 * Makes stretched copies of the program's decoded resources. GetScaledResourceImage draws the
 * original onto a clear surface of the asked size, turns that into an Image through PNG, and keeps
 * it in one process-wide map, guarded by one mutex and keyed by type, id, width and height.
 * MakeScaledResourceImage draws straight into a new image that the caller owns.
 * DrawResourceStretched uses a kept copy when one can be had and otherwise stretches the original
 * where it lands.
 */
#include "platform/gfx/ScaledResourceImage.h"

#include <cairo.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/Surface.h"

namespace pellora::gfx {
namespace {

// Copies larger than this are not kept: they shrink little, if at all.
constexpr long long kMaxKeptPixels = 512LL * 512;
// Zooming makes new sizes; past this many the kept copies start afresh.
constexpr size_t kMaxKept = 64;

using Key = std::tuple<std::string, int, int, int>;

// Function-local statics are built on first use, and that first use may come from any thread.
std::mutex& KeptMutex() {
  static std::mutex m;
  return m;
}
std::map<Key, std::shared_ptr<const Image>>& Kept() {
  static std::map<Key, std::shared_ptr<const Image>> kept;
  return kept;
}

std::shared_ptr<const Image> MakeScaled(const Image& original, int width, int height) {
  Surface surface(width, height);
  surface.Clear(Color(0x00000000));
  {
    Graphics graphics(surface.Context());
    graphics.DrawImage(original, Rect{0, 0, width, height});
  }
  return Image::FromMemory(surface.EncodePng());
}

}  // namespace

std::shared_ptr<const Image> GetScaledResourceImage(const char* type, int id, int width, int height) {
  // The size is checked before the resource is decoded: 600 x 500 = 300000 is over 512 * 512 =
  // 262144, so the result is null and the caller draws the original.
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxKeptPixels) return nullptr;
  const Image* original = GetResourceImage(type, id);
  if (!original) return nullptr;
  // A null type is keyed as an empty string.
  Key key{type ? type : "", id, width, height};
  std::lock_guard lock(KeptMutex());
  auto& kept = Kept();
  auto it = kept.find(key);
  if (it != kept.end()) return it->second;
  // The whole map starts afresh rather than losing one entry; copies already handed out stay alive
  // through their shared_ptr.
  if (kept.size() >= kMaxKept) kept.clear();
  // Scaling happens under the lock, so other threads asking for any size wait for it.
  std::shared_ptr<const Image> scaled = MakeScaled(*original, width, height);
  kept.emplace(key, scaled);
  return scaled;
}

std::unique_ptr<Image> MakeScaledResourceImage(const char* type, int id, int width, int height) {
  if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide ||
      static_cast<long long>(width) * height > Image::kMaxPixels)
    return nullptr;
  const Image* original = GetResourceImage(type, id);
  if (!original) return nullptr;
  std::unique_ptr<Image> scaled = Image::Filled(width, height, Color(0x00000000));
  if (!scaled) return nullptr;
  cairo_t* cr = cairo_create(scaled->Surface());
  {
    Graphics graphics(cr);
    graphics.DrawImage(*original, Rect{0, 0, width, height});
  }
  cairo_destroy(cr);
  cairo_surface_mark_dirty(scaled->Surface());
  return scaled;
}

void DrawResourceStretched(Graphics* graphics, const char* type, int id, const Rect& rect) {
  if (!graphics) return;
  // A size too large to keep, or an empty one, falls through to stretching the original into rect.
  if (std::shared_ptr<const Image> scaled = GetScaledResourceImage(type, id, rect.width, rect.height)) {
    graphics->DrawImage(*scaled, rect);
  } else if (const Image* original = GetResourceImage(type, id)) {
    graphics->DrawImage(*original, rect);
  }
}

}  // namespace pellora::gfx
