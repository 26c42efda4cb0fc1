#include "platform/gfx/KeptPictures.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace pellora::gfx {

size_t KeptPictures::KeyHash::operator()(const Key& key) const {
  size_t h = std::hash<std::uint64_t>()(key.picture);
  for (int v : {key.dest.x, key.dest.y, key.dest.width, key.dest.height, key.src.x, key.src.y, key.src.width,
                key.src.height, key.offset.x, key.offset.y})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

KeptPictures::KeptPictures() = default;

KeptPictures::~KeptPictures() { Clear(); }

void KeptPictures::Clear() {
  for (auto& [key, kept] : m_kept) cairo_surface_destroy(kept.copy);
  m_kept.clear();
  m_pixels = 0;
}

void KeptPictures::UseSurfaceSize(int width, int height) {
  if (width == m_width && height == m_height) return;
  Clear();
  m_width = width;
  m_height = height;
}

cairo_surface_t* KeptPictures::Find(const Key& key, Rect* covers) {
  const auto it = m_kept.find(key);
  if (it == m_kept.end()) return nullptr;
  it->second.lastUse = ++m_clock;
  *covers = it->second.covers;
  return it->second.copy;
}

void KeptPictures::MakeRoom(long long pixels) {
  if (m_pixels + pixels <= kMostPixels) return;
  // The longest unused go until half the room is free: a frame that
  // needs more than all the room does not sort on every picture.
  std::vector<std::pair<std::uint64_t, Key>> byUse;
  byUse.reserve(m_kept.size());
  for (const auto& [key, kept] : m_kept) byUse.emplace_back(kept.lastUse, key);
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [use, key] : byUse) {
    if (m_pixels + pixels <= kMostPixels / 2) break;
    const auto it = m_kept.find(key);
    m_pixels -= static_cast<long long>(it->second.covers.width) * it->second.covers.height;
    cairo_surface_destroy(it->second.copy);
    m_kept.erase(it);
  }
}

void KeptPictures::Keep(const Key& key, cairo_surface_t* copy, const Rect& covers) {
  const long long pixels = static_cast<long long>(covers.width) * covers.height;
  if (pixels > kMostPixelsOfOne || m_kept.count(key)) {
    cairo_surface_destroy(copy);
    return;
  }
  MakeRoom(pixels);
  m_kept.emplace(key, Kept{copy, covers, ++m_clock});
  m_pixels += pixels;
}

namespace {

// The scratch surfaces a thread stretches pictures on, shared by every set
// of kept pictures the thread has: a drawing thread makes new graphics for
// each batch of components it draws, and a surface of the target's size
// made and cleared for each would cost more than the stretches on it. Two
// sizes are kept, for two canvases drawn in turn.
class ThreadScratches {
 public:
  ~ThreadScratches() {
    for (Entry& e : m_entries) e.Release();
  }
  cairo_t* Of(int width, int height) {
    for (Entry& e : m_entries)
      if (e.cr && e.width == width && e.height == height && cairo_status(e.cr) == CAIRO_STATUS_SUCCESS) {
        e.lastUse = ++m_clock;
        return e.cr;
      }
    Entry& e = m_entries[0].lastUse <= m_entries[1].lastUse ? m_entries[0] : m_entries[1];
    e.Release();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return nullptr;
    }
    e.surface = surface;
    e.cr = cairo_create(surface);
    e.width = width;
    e.height = height;
    e.lastUse = ++m_clock;
    return e.cr;
  }

 private:
  struct Entry {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUse = 0;
    void Release() {
      if (cr) cairo_destroy(cr);
      if (surface) cairo_surface_destroy(surface);
      cr = nullptr;
      surface = nullptr;
    }
  };
  Entry m_entries[2];
  std::uint64_t m_clock = 0;
};

}  // namespace

cairo_t* KeptPictures::Scratch() {
  thread_local ThreadScratches scratches;
  return scratches.Of(std::max(1, m_width), std::max(1, m_height));
}

}  // namespace pellora::gfx
