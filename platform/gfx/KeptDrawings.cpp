/*
 * Keeps each keyed drawing as an ARGB32 image and lays its pixels onto the target by hand, so the
 * drawing calls are not replayed. KeptFor draws a copy the first time a key is met at a given size
 * and finds its inked rectangles once. Draw and DrawMany turn user-space bounds into device pixels
 * through the device clip, then LayDown blends each inked part cut to every clip rectangle.
 * DrawMany makes all copies first, splits the target into row bands for worker threads, and marks
 * the touched areas dirty afterwards. Whatever cannot be kept is drawn directly.
 */
#include "platform/gfx/KeptDrawings.h"

#include <cairo.h>

#include <cstdint>
#include <utility>

#include "platform/gfx/Clip.h"
#include "platform/gfx/HandDrawing.h"
#include "platform/WorkerPool.h"

namespace pellora::gfx {

KeptDrawings::~KeptDrawings() { Clear(); }

void KeptDrawings::Clear() {
  // The map holds the only reference to each surface, so it is destroyed here before the entries
  // go.
  for (auto& [key, kept] : m_kept) cairo_surface_destroy(kept.pixels);
  m_kept.clear();
}

const KeptDrawings::Kept* KeptDrawings::KeptFor(const Key& key, const Rect& bounds,
                                               const std::function<void(Graphics&)>& draw) {
  // Empty bounds, or more than kMostPixelsOfOne (262,144) pixels, are never kept: 512x512 is kept,
  // 513x512 is not, and null makes the caller draw directly.
  if (bounds.width <= 0 || bounds.height <= 0 || static_cast<long long>(bounds.width) * bounds.height > kMostPixelsOfOne)
    return nullptr;
  auto found = m_kept.find(key);
  // Only the size must match; bounds' x and y are not compared, so a copy drawn at one place is
  // reused at any other.
  if (found != m_kept.end() && found->second.width == bounds.width && found->second.height == bounds.height)
    return &found->second;
  if (found != m_kept.end()) {
    cairo_surface_destroy(found->second.pixels);
    m_kept.erase(found);
  }
  // Reaching kMostKept drops every copy, not just one, so a Kept pointer from an earlier call may
  // no longer be valid; DrawMany looks each piece up again for this reason.
  if (m_kept.size() >= kMostKept) Clear();
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bounds.width, bounds.height);
  cairo_t* cr = cairo_create(pixels);
  // Shifts the drawing so the top-left of bounds lands on the image's pixel (0, 0).
  cairo_translate(cr, -bounds.x, -bounds.y);
  {
    // Scoped so this Graphics is gone before cairo_destroy releases the context it wraps.
    Graphics own(cr);
    draw(own);
  }
  cairo_destroy(cr);
  // Finishes pending drawing before InkedParts and PixelsOf read the pixel data.
  cairo_surface_flush(pixels);
  // A surface that failed to be made (out of memory, say) is not kept; null sends the caller back
  // to drawing directly.
  if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(pixels);
    return nullptr;
  }
  return &m_kept.emplace(key, Kept{pixels, bounds.width, bounds.height, InkedParts(pixels), PixelsOf(pixels)}).first->second;
}

void KeptDrawings::LayDown(const Kept& kept, const ImagePixels& target, const Rect& at, const std::vector<Rect>& rects,
                           const Rect& within) {
  const ImagePixels& from = kept.image;
  // Only the parts that hold ink are laid down: a tracker is mostly clear.
  for (const Rect& inked : kept.inked) {
    // Moves the inked part from the copy's pixels to the target's by adding at, then cuts it to
    // within (the whole target, or one band).
    const Rect part = Intersect(Rect{at.x + inked.x, at.y + inked.y, inked.width, inked.height}, within);
    if (part.width <= 0 || part.height <= 0) continue;
    // Each clip rectangle is blended on its own, so a part crossing two rectangles is laid down
    // only where each allows.
    for (const Rect& r : rects) BlendByHand(target, from, at, Intersect(part, r));
  }
}

void KeptDrawings::Draw(Graphics& graphics, const Key& key, const Rect& bounds,
                        const std::function<void(Graphics&)>& draw) {
  // Without a device clip the target cannot be written by hand, and nothing is kept or looked up.
  const std::optional<DeviceClip> clip = DeviceClipOf(graphics.Context());
  const Kept* kept = clip ? KeptFor(key, bounds, draw) : nullptr;
  if (!kept) {
    draw(graphics);
    return;
  }
  const Rect at{bounds.x + clip->offset.x, bounds.y + clip->offset.y, bounds.width, bounds.height};
  cairo_surface_t* target = cairo_get_group_target(graphics.Context());
  // Pending drawing must reach the pixels before they are written directly, and the dirty mark
  // afterwards tells cairo they changed.
  cairo_surface_flush(target);
  const ImagePixels to = PixelsOf(target);
  LayDown(*kept, to, at, clip->rects, Rect{0, 0, to.width, to.height});
  // Only the part of the piece inside the surface is marked dirty.
  const Rect marked = Intersect(at, Rect{0, 0, to.width, to.height});
  if (marked.width > 0 && marked.height > 0)
    cairo_surface_mark_dirty_rectangle(target, marked.x, marked.y, marked.width, marked.height);
}

void KeptDrawings::DrawMany(Graphics& graphics, const std::vector<Piece>& pieces,
                            const std::function<void(Graphics&, size_t)>& draw) {
  auto oneByOne = [&] {
    for (size_t i = 0; i < pieces.size(); ++i)
      Draw(graphics, pieces[i].key, pieces[i].bounds, [&](Graphics& g) { draw(g, i); });
  };
  const std::optional<DeviceClip> clip = DeviceClipOf(graphics.Context());
  // Parallel laying needs a device clip, at least kFewestShared pieces and two or more worker
  // threads.
  if (!clip || pieces.size() < kFewestShared || workers::ThreadCount() < 2) return oneByOne();
  // Every copy made here first; a second look finds them all still kept
  // (none dropped for another, none drawn directly), else one by one.
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!KeptFor(pieces[i].key, pieces[i].bounds, [&](Graphics& g) { draw(g, i); })) return oneByOne();
  // KeptFor may have cleared the map while making later pieces, so each piece is looked up again
  // and checked for size.
  std::vector<const Kept*> kept;
  kept.reserve(pieces.size());
  for (const Piece& piece : pieces) {
    const auto found = m_kept.find(piece.key);
    if (found == m_kept.end() || found->second.width != piece.bounds.width ||
        found->second.height != piece.bounds.height)
      return oneByOne();
    kept.push_back(&found->second);
  }
  cairo_surface_t* target = cairo_get_group_target(graphics.Context());
  cairo_surface_flush(target);
  const ImagePixels to = PixelsOf(target);
  const size_t bands = workers::ThreadCount() * kBandsForEachThread;
  // Ceiling division: 1000 rows over 16 bands (8 threads times 2) gives bands of 63 rows.
  const int bandHeight = static_cast<int>((static_cast<size_t>(to.height) + bands - 1) / bands);
  // A target with no rows gives a band height of 0, and there is nothing to lay down.
  if (bandHeight <= 0) return;
  workers::RunEach(bands, [&](size_t b) {
    const Rect band{0, static_cast<int>(b) * bandHeight, to.width, bandHeight};
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Rect& bounds = pieces[i].bounds;
      const Rect at{bounds.x + clip->offset.x, bounds.y + clip->offset.y, bounds.width, bounds.height};
      // Pieces lying wholly above or below this band are skipped.
      if (at.y >= band.y + band.height || at.y + at.height <= band.y) continue;
      // Each band writes only its own rows, so threads never touch the same pixel, and within a
      // band pieces go down in index order.
      LayDown(*kept[i], to, at, clip->rects, band);
    }
  });
  // Marked on the calling thread only after RunEach has returned, when every band is laid down.
  for (const Piece& piece : pieces) {
    const Rect marked = Intersect(Rect{piece.bounds.x + clip->offset.x, piece.bounds.y + clip->offset.y,
                                       piece.bounds.width, piece.bounds.height},
                                  Rect{0, 0, to.width, to.height});
    if (marked.width > 0 && marked.height > 0)
      cairo_surface_mark_dirty_rectangle(target, marked.x, marked.y, marked.width, marked.height);
  }
}

// Splits the image into rectangles covering its non-zero pixels, built row by row from merged
// runs.
std::vector<Rect> KeptDrawings::InkedParts(cairo_surface_t* pixels) {
  const int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
  const int stride = cairo_image_surface_get_stride(pixels);
  const unsigned char* data = cairo_image_surface_get_data(pixels);
  // The runs of pixels that are not clear, row by row; rows with the same
  // runs one under another make one rectangle each. Runs a short gap apart
  // are one run: the dashes of a frame would otherwise be a part each, and
  // laying down a part costs more than passing over a few clear pixels.
  constexpr int kJoinedGap = 16;
  std::vector<Rect> parts;
  std::vector<std::pair<int, int>> above, runs;
  size_t firstOfAbove = 0;
  // The loop goes one past the last row with no runs, which ends the last group of rectangles.
  for (int y = 0; y <= height; ++y) {
    runs.clear();
    if (y < height) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width;) {
        // A pixel of 0 is fully clear in premultiplied ARGB32; every other value counts as ink.
        if (row[x] == 0) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < width && row[x] != 0) ++x;
        // Runs [0,5) and [12,20) are 7 apart, under kJoinedGap, so they become one run [0,20).
        if (!runs.empty() && start - runs.back().second < kJoinedGap) {
          runs.back().second = x;
        } else {
          runs.emplace_back(start, x);
        }
      }
    }
    // A row whose runs equal the row above grows the rectangles that row started by one pixel of
    // height instead of adding new ones.
    if (y > 0 && runs == above) {
      for (size_t i = firstOfAbove; i < parts.size(); ++i) ++parts[i].height;
      continue;
    }
    // A different row starts a new group of one-row rectangles, and later matching rows grow only
    // these.
    firstOfAbove = parts.size();
    for (const auto& [left, right] : runs) parts.push_back(Rect{left, y, right - left, 1});
    above = runs;
  }
  return parts;
}

}  // namespace pellora::gfx
