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

KeptPictures::~KeptPictures() {
  Clear();
  if (m_scratch) cairo_destroy(m_scratch);
  if (m_scratchSurface) cairo_surface_destroy(m_scratchSurface);
}

void KeptPictures::Clear() {
  for (auto& [key, kept] : m_kept) cairo_surface_destroy(kept.copy);
  m_kept.clear();
  m_pixels = 0;
}

void KeptPictures::UseSurfaceSize(int width, int height) {
  if (width == m_width && height == m_height) return;
  Clear();
  if (m_scratch) cairo_destroy(m_scratch);
  if (m_scratchSurface) cairo_surface_destroy(m_scratchSurface);
  m_scratch = nullptr;
  m_scratchSurface = nullptr;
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

cairo_t* KeptPictures::Scratch() {
  if (!m_scratch) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, m_width),
                                                          std::max(1, m_height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return nullptr;
    }
    m_scratchSurface = surface;
    m_scratch = cairo_create(surface);
  }
  return m_scratch;
}

}  // namespace pellora::gfx
