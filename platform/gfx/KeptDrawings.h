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
#include "platform/gfx/HandDrawing.h"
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
  // Fewer pieces than this are laid down on the calling thread alone; more
  // are shared out in this many bands of rows for each thread.
  static constexpr size_t kFewestShared = 64;
  static constexpr size_t kBandsForEachThread = 2;

  KeptDrawings() = default;
  ~KeptDrawings();
  KeptDrawings(const KeptDrawings&) = delete;
  KeptDrawings& operator=(const KeptDrawings&) = delete;

  // What draw puts on graphics inside bounds (graphics' user space), from
  // the copy kept under key, drawn there first when there is none. Where
  // graphics cannot be drawn on by hand, draw draws on it directly.
  void Draw(Graphics& graphics, const Key& key, const Rect& bounds, const std::function<void(Graphics&)>& draw);

  // One of many drawings laid down together.
  struct Piece {
    Key key;
    Rect bounds;
  };
  // What Draw gives for each piece in turn, draw(graphics, i) drawing the
  // i-th; the worker threads lay them down, each over rows of its own, so
  // that every pixel is laid over as often, and in the same order.
  void DrawMany(Graphics& graphics, const std::vector<Piece>& pieces,
                const std::function<void(Graphics&, size_t)>& draw);

 private:
  struct Kept {
    cairo_surface_t* pixels = nullptr;
    int width = 0, height = 0;
    std::vector<Rect> inked;  // what holds ink, in the drawing's pixels
    ImagePixels image;        // pixels' own, looked up once
  };
  // The copy under key for bounds, drawn first when there is none; null
  // when none can be kept, and the caller draws on its target directly.
  const Kept* KeptFor(const Key& key, const Rect& bounds, const std::function<void(Graphics&)>& draw);
  // Laid down at (target pixels), within each of rects cut to within.
  static void LayDown(const Kept& kept, const ImagePixels& target, const Rect& at, const std::vector<Rect>& rects,
                      const Rect& within);
  static std::vector<Rect> InkedParts(cairo_surface_t* pixels);
  std::map<Key, Kept> m_kept;
  void Clear();
};

}  // namespace pellora::gfx
