// The first frame of a screen draws every component afresh: thousands of
// captions shaped and drawn one after another. Each is drawn alone on a
// scratch and kept, which needs nothing of the others, so the worker
// threads share that work; the frame then lays the copies down as any
// other. They share the canvas's one scratch too: it is cut into bands
// of rows, and bands two apart, which no component reaches across, are
// drawn at the same time, each at its own place on the scratch as the
// frame itself would draw it.
#include <cairo.h>

#include <algorithm>
#include <thread>

#include "canvas/view/ComponentLooks.h"
#include "canvas/view/KeptComponents.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponent.h"
#include "platform/WorkerPool.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/HandDrawing.h"
#include "platform/gfx/LayoutCache.h"

using pellora::gfx::Rect;

namespace {

// Fewer new components than this are drawn where the frame meets them:
// handing them over would cost more than it saves.
constexpr size_t kFewestOnWorkers = 32;

// Bands are as tall as all but the tallest twentieth of the components,
// and never thinner than this; the taller ones are left to the frame.
constexpr int kThinnestBand = 16;
constexpr size_t kTallOnesOf = 20;

}  // namespace

void KeptComponents::KeepNewOnWorkers(Part& part, const DrawContext& context) {
  if (pellora::workers::ThreadCount() < 2) {
    part.onWorkers = false;
    return;
  }
  const CUIComponentList& list = *part.list;
  const Rect& area = part.area;
  const std::vector<Rect>& drawnBounds = *part.drawnBounds;
  struct New {
    CUIComponent* component = nullptr;
    Rect drawn, covers;
    Kept kept;
  };
  std::vector<New> fresh;
  const Rect buffer{0, 0, m_width, m_height};
  // From the one the frame looks at down, as the frame goes; what it has
  // found wholly hidden so far is not laid down, so not drawn. Each wave is
  // twice the one before: the threads are started a few times only (each
  // start may wait for a busy core), and what a wave draws that it hides
  // itself is at most what the waves before drew.
  if (part.wave == 0) part.wave = std::max(kFewestOnWorkers, 32 * pellora::workers::ThreadCount());
  size_t next = part.at + 1;
  while (next > 0 && fresh.size() < part.wave) {
    const size_t i = --next;
    CUIComponent* c = list.components[i];
    if (!c) continue;
    const Rect covers = pellora::gfx::Intersect(drawnBounds[i], buffer);
    if (covers.width <= 0 || covers.height <= 0 || !RectsMeet(covers, area)) continue;
    if (!ShowsThrough(m_hidden, area, pellora::gfx::Intersect(covers, area))) continue;
    New n;
    n.component = c;
    n.drawn = drawnBounds[i];
    n.covers = covers;
    fresh.push_back(std::move(n));
  }
  part.triedFrom = next;
  part.wave *= 2;
  if (fresh.size() < kFewestOnWorkers) return;
  if (!m_scratch.surface) return;
  std::vector<int> heights;
  heights.reserve(fresh.size());
  for (const New& n : fresh) heights.push_back(n.covers.height);
  const auto tall = heights.end() - static_cast<std::ptrdiff_t>(heights.size() / kTallOnesOf) - 1;
  std::nth_element(heights.begin(), tall, heights.end());
  const int band = std::max(kThinnestBand, *tall);
  // Room is made here, on this thread, for every copy before any is drawn;
  // one that finds none is left to the frame, as it would have been.
  size_t kept = 0;
  for (New& n : fresh) {
    if (n.covers.height > band || !MakeRoom(Pixels(n.covers))) continue;
    m_pixels += Pixels(n.covers);
    fresh[kept++] = std::move(n);
  }
  fresh.resize(kept);
  // A component lies within the band its top row is in and the next one.
  std::vector<std::vector<New*>> bands(static_cast<size_t>(m_height / band + 1));
  for (New& n : fresh) bands[static_cast<size_t>(n.covers.y / band)].push_back(&n);

  cairo_surface_flush(m_scratch.surface);
  const std::thread::id caller = std::this_thread::get_id();
  for (size_t parity = 0; parity < 2; ++parity) {
    std::vector<const std::vector<New*>*> now;
    for (size_t b = parity; b < bands.size(); b += 2)
      if (!bands[b].empty()) now.push_back(&bands[b]);
    pellora::workers::RunEach(now.size(), [&](size_t index) {
      // What a helper draws is kept as pixels here; more layouts kept would
      // only pile up, one set of captions per screen ever opened.
      if (std::this_thread::get_id() != caller) pellora::gfx::KeepFewLayoutsOnThisThread();
      Scratch shared;
      if (!shared.Share(m_scratch)) return;
      for (New* n : *now[index]) {
        const pellora::gfx::Point place{n->component->x, n->component->y};
        try {
          // A kind its looks do not describe is drawn by the frame itself.
          if (!AppendComponentLooks(n->kept.looks, *n->component, false, &place)) continue;
          // Cut to its own pixels, which no other band draws on now.
          struct Clipped {
            cairo_t* cr;
            ~Clipped() { cairo_restore(cr); }
          } clipped{shared.cr};
          cairo_save(shared.cr);
          cairo_rectangle(shared.cr, n->covers.x, n->covers.y, n->covers.width, n->covers.height);
          cairo_clip(shared.cr);
          shared.Draw(*n->component, context, n->covers);
          TakePixels(n->kept, shared.surface, n->covers, nullptr);
        } catch (...) {
          // What fails here (memory ran out) is left to the frame to draw.
          if (n->kept.pixels) cairo_surface_destroy(n->kept.pixels);
          n->kept.pixels = nullptr;
        }
      }
    });
  }
  cairo_surface_mark_dirty(m_scratch.surface);

  for (New& n : fresh) {
    if (!n.kept.pixels) {
      m_pixels -= Pixels(n.covers);
      continue;
    }
    ++m_madeOnWorkers;
    Kept& k = m_kept[n.component];
    k = std::move(n.kept);
    k.context = context;
    k.drawn = n.drawn;
    k.covers = n.covers;
    k.place = {n.component->x, n.component->y};
    k.movesAlike = PlacesMoveAlike(*n.component);
    k.lastFrame = m_frame;
  }
}
