/*
 * Loads resource pictures once per type, id and colour key and keeps them for the life of the
 * process behind one mutex. Decoded pictures, and null for resources that failed, stay in the map,
 * so the pointers handed out remain valid.
 */
#include "platform/gfx/ResourceImage.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/resources.h"

namespace pellora::gfx {
namespace {

// (type, id, key) -> picture; a key of 0 means none. Failed decodes are
// remembered as null so that they are not tried on every frame.
using CacheKey = std::tuple<std::string, int, std::uint32_t>;

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::map<CacheKey, std::unique_ptr<Image>>& Cache() {
  static std::map<CacheKey, std::unique_ptr<Image>> cache;
  return cache;
}

const Image* Load(const char* type, int id, bool keyed, Color key) {
  // The extra bit keeps any keyed entry, even one keyed on transparent black, apart from the
  // unkeyed key of 0.
  CacheKey k{type ? type : "", id, keyed ? (key.argb | 0x01000000u) : 0u};
  // The lock is held through decoding, so two threads asking for the same picture at once decode
  // it once.
  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  auto it = cache.find(k);
  if (it != cache.end()) return it->second.get();
  std::unique_ptr<Image> picture;
  auto bytes = FindResourceData(type, id);
  if (!bytes.empty()) picture = Image::FromMemory(bytes);
  if (picture && keyed) picture = picture->WithColorKey(key);
  // A null picture is stored too, so a missing or undecodable resource is not read again on later
  // calls.
  return cache.emplace(k, std::move(picture)).first->second.get();
}

}  // namespace

const Image* GetResourceImage(const char* type, int id) { return Load(type, id, false, Color()); }

const Image* GetColorKeyedResourceImage(const char* type, int id, Color key) { return Load(type, id, true, key); }

void DrawPngStretched(Graphics* graphics, const char* type, int id, const Rect& rect) {
  if (!graphics) return;
  const Image* picture = GetResourceImage(type, id);
  if (picture) graphics->DrawImage(*picture, rect);
}

}  // namespace pellora::gfx
