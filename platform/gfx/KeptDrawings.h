// Drawings that a few numbers decide and that look the same wherever they
// are put by whole pixels (a tracker of a given size, say): each is drawn
// once on an image of its own and laid down from there, so that thousands
// of them a frame cost what they cover.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

class KeptDrawings {
 public:
  using Key = std::array<int, 6>;
  // More kinds than this and they are all dropped; a drawing bigger than
  // kMostPixelsOfOne is never kept.
  static constexpr size_t kMostKept = 64;
  static constexpr long long kMostPixelsOfOne = 1LL << 18;

  KeptDrawings() = default;
  ~KeptDrawings();
  KeptDrawings(const KeptDrawings&) = delete;
  KeptDrawings& operator=(const KeptDrawings&) = delete;

  // What draw puts on graphics inside bounds (graphics' user space), from
  // the copy kept under key, drawn there first when there is none. Where
  // graphics cannot be drawn on by hand, draw draws on it directly.
  void Draw(Graphics& graphics, const Key& key, const Rect& bounds, const std::function<void(Graphics&)>& draw);

 private:
  struct Kept {
    cairo_surface_t* pixels = nullptr;
    int width = 0, height = 0;
    std::vector<Rect> inked;  // what holds ink, in the drawing's pixels
  };
  static std::vector<Rect> InkedParts(cairo_surface_t* pixels);
  std::map<Key, Kept> m_kept;
  void Clear();
};

}  // namespace pellora::gfx
