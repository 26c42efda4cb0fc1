// Stretched pictures too large to be made once at their size (see
// StretchedPictures), kept between frames, each exactly as stretching it
// put it on one surface. Cairo's stretch of a picture depends on where on
// the surface it lands and on the clip it is drawn under, so a copy made in
// a corner would not match: each is stretched onto a scratch surface of the
// target's size, at its own place, with nothing clipped, and the pixels it
// covers are kept. Laying a kept copy down again is a plain copy, the same
// under any clip.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gfx/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

class KeptPictures {
 public:
  // What decides the pixels of one stretch on a surface of a given size.
  struct Key {
    std::uint64_t picture = 0;  // Image::Serial
    Rect dest;                  // where it is stretched to, in user space
    Rect src;                   // the part of the picture
    Point offset;               // the user space's place on the surface
    bool operator==(const Key&) const = default;
  };

  // Copies larger than this are not kept (a picture filling the screen at
  // twice its size is).
  static constexpr long long kMostPixelsOfOne = 1LL << 22;
  // All copies together stay under this; the longest unused go first.
  static constexpr long long kMostPixels = 1LL << 23;

  KeptPictures();
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  // Copies are for a surface of this size; another size drops them all.
  void UseSurfaceSize(int width, int height);
  // The copy kept under key and the surface pixels it covers; null when
  // none is.
  cairo_surface_t* Find(const Key& key, Rect* covers);
  // Keeps copy (takes its reference) as what key puts on covers.
  void Keep(const Key& key, cairo_surface_t* copy, const Rect& covers);
  // A context on a scratch surface of the current size (its pixels what
  // was last drawn there), its transform the identity and no clip; null
  // when it cannot be made. It is this thread's, shared by every set of
  // kept pictures on it, until the next call on the thread.
  cairo_t* Scratch();

  long long KeptPixels() const { return m_pixels; }
  size_t KeptCount() const { return m_kept.size(); }

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Kept {
    cairo_surface_t* copy = nullptr;
    Rect covers;
    std::uint64_t lastUse = 0;
  };
  void Clear();
  void MakeRoom(long long pixels);

  int m_width = 0;
  int m_height = 0;
  std::unordered_map<Key, Kept, KeyHash> m_kept;
  long long m_pixels = 0;
  std::uint64_t m_clock = 0;
};

}  // namespace pellora::gfx
