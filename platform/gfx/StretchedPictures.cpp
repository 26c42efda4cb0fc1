#include "platform/gfx/StretchedPictures.h"

#include <cairo.h>

#include <functional>

namespace pellora::gfx {

namespace {

long long PixelsOf(const StretchedPictures::Key& key) { return static_cast<long long>(key.width) * key.height; }

}  // namespace

size_t StretchedPictures::KeyHash::operator()(const Key& key) const {
  size_t h = std::hash<std::uint64_t>()(key.picture);
  for (int v : {key.src.x, key.src.y, key.src.width, key.src.height, key.width, key.height})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

StretchedPictures& StretchedPictures::Shared() {
  // Never destroyed: drawing threads may still ask while the process ends.
  static StretchedPictures* shared = new StretchedPictures;
  return *shared;
}

StretchedPictures::~StretchedPictures() {
  for (auto& [key, entry] : m_entries)
    if (entry.copy) cairo_surface_destroy(entry.copy);
}

bool StretchedPictures::Claim(const Key& key, cairo_surface_t** copy) {
  std::unique_lock lock(m_mutex);
  for (;;) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
      // Ours to make; the others asking meanwhile wait for it.
      m_entries.emplace(key, Entry{});
      return true;
    }
    if (it->second.copy) {
      m_byUse.splice(m_byUse.begin(), m_byUse, it->second.use);
      *copy = cairo_surface_reference(it->second.copy);
      return false;
    }
    // Being made elsewhere: when it could not be, the next to look makes it.
    m_made.wait(lock);
  }
}

cairo_surface_t* StretchedPictures::Keep(const Key& key, cairo_surface_t* made) {
  std::unique_lock lock(m_mutex);
  const auto it = m_entries.find(key);
  if (!made || cairo_surface_status(made) != CAIRO_STATUS_SUCCESS) {
    if (made) cairo_surface_destroy(made);
    m_entries.erase(it);
    m_made.notify_all();
    return nullptr;
  }
  ++m_madeCount;
  MakeRoom(PixelsOf(key));
  m_byUse.push_front(key);
  it->second.copy = made;
  it->second.use = m_byUse.begin();
  m_pixels += PixelsOf(key);
  m_made.notify_all();
  return cairo_surface_reference(made);
}

void StretchedPictures::MakeRoom(long long pixels) {
  while (!m_byUse.empty() && m_pixels + pixels > kMostPixels) {
    const auto it = m_entries.find(m_byUse.back());
    m_pixels -= PixelsOf(it->first);
    // Whoever lays it down now holds a reference of its own.
    cairo_surface_destroy(it->second.copy);
    m_entries.erase(it);
    m_byUse.pop_back();
  }
}

long long StretchedPictures::KeptPixels() const {
  std::lock_guard lock(m_mutex);
  return m_pixels;
}

size_t StretchedPictures::KeptCount() const {
  std::lock_guard lock(m_mutex);
  return m_byUse.size();
}

std::uint64_t StretchedPictures::MadeCount() const {
  std::lock_guard lock(m_mutex);
  return m_madeCount;
}

}  // namespace pellora::gfx
