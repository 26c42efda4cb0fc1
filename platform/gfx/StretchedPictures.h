// Pictures stretched to a size, each made once for the whole process. A
// picture stretched into a rectangle of w x h is stretched onto a clear
// surface of w x h at its origin, and that copy is laid down at the
// rectangle's place: Cairo's stretch depends on where it lands and on the
// clip, a laid-down copy does not, so every place, clip, part of a frame
// and drawing thread shows the same pixels for it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <unordered_map>

#include "platform/gfx/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

class StretchedPictures {
 public:
  // What decides a copy's pixels.
  struct Key {
    std::uint64_t picture = 0;  // Image::Serial
    Rect src;                   // the part of the picture
    int width = 0, height = 0;  // the size it is stretched to
    bool operator==(const Key&) const = default;
  };

  // Larger sizes are stretched where they land instead: a picture filling
  // a zoomed screen would take many MB, mostly for what does not show.
  static constexpr long long kMostPixelsOfOne = 1LL << 21;
  // All copies together stay under this; the longest unused go first.
  static constexpr long long kMostPixels = 1LL << 23;

  // The one store of the process.
  static StretchedPictures& Shared();

  StretchedPictures() = default;
  ~StretchedPictures();
  StretchedPictures(const StretchedPictures&) = delete;
  StretchedPictures& operator=(const StretchedPictures&) = delete;

  // The copy kept under key, a reference the caller destroys; when none is,
  // make() is called for it (a new surface, or null when it cannot be made)
  // and what it gives is kept. Threads that ask for the same key while it
  // is made wait for that one copy. Null when none can be made.
  template <class Make>
  cairo_surface_t* Get(const Key& key, Make&& make) {
    cairo_surface_t* copy = nullptr;
    if (!Claim(key, &copy)) return copy;
    cairo_surface_t* made = nullptr;
    try {
      made = make();
    } catch (...) {
      // The others waiting for it make it themselves.
      Keep(key, nullptr);
      throw;
    }
    return Keep(key, made);
  }

  long long KeptPixels() const;
  size_t KeptCount() const;
  // How many copies have been made (each Get that called make).
  std::uint64_t MadeCount() const;

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    cairo_surface_t* copy = nullptr;  // null while it is being made
    std::list<Key>::iterator use;     // its place in m_byUse once made
  };
  // True when the caller is to make the copy for key; else *copy is the
  // kept one (a new reference).
  bool Claim(const Key& key, cairo_surface_t** copy);
  // Keeps made (taking its reference) and gives the caller one of its own.
  cairo_surface_t* Keep(const Key& key, cairo_surface_t* made);
  void MakeRoom(long long pixels);

  mutable std::mutex m_mutex;
  std::condition_variable m_made;
  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::list<Key> m_byUse;  // most recently used first
  long long m_pixels = 0;
  std::uint64_t m_madeCount = 0;
};

}  // namespace pellora::gfx
