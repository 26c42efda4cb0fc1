// The first frame of a screen draws every component afresh: thousands of
// captions shaped and drawn one after another. Each is drawn alone on a
// scratch and kept, which needs nothing of the others, so the worker
// threads share that work; the frame then lays the copies down as any
// other.
#include <cairo.h>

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

}  // namespace

void KeptComponents::KeepNewOnWorkers(CUIComponentList& list, const DrawContext& context, const Rect& area,
                                      const std::vector<Rect>& drawnBounds) {
  // Only a canvas that keeps nothing yet: no copy is replaced here.
  if (!m_kept.empty() || pellora::workers::ThreadCount() < 2) return;
  struct New {
    CUIComponent* component = nullptr;
    Rect drawn, covers;
    Kept kept;
  };
  std::vector<New> fresh;
  const Rect buffer{0, 0, m_width, m_height};
  for (size_t i = 0; i < list.components.size(); ++i) {
    CUIComponent* c = list.components[i];
    if (!c) continue;
    const Rect covers = pellora::gfx::Intersect(drawnBounds[i], buffer);
    if (covers.width <= 0 || covers.height <= 0 || !RectsMeet(covers, area)) continue;
    New n;
    n.component = c;
    n.drawn = drawnBounds[i];
    n.covers = covers;
    fresh.push_back(std::move(n));
  }
  if (fresh.size() < kFewestOnWorkers) return;
  // Room is made here, on this thread, for every copy before any is drawn;
  // one that finds none is left to the frame, as it would have been.
  size_t kept = 0;
  for (New& n : fresh) {
    if (!MakeRoom(Pixels(n.covers))) continue;
    m_pixels += Pixels(n.covers);
    fresh[kept++] = std::move(n);
  }
  fresh.resize(kept);

  const std::thread::id caller = std::this_thread::get_id();
  const int width = m_width, height = m_height;
  pellora::workers::RunEach(fresh.size(), [&](size_t index) {
    thread_local Scratch own;
    New& n = fresh[index];
    const bool helper = std::this_thread::get_id() != caller;
    Scratch& scratch = helper ? own : m_scratch;
    // What a helper draws is kept as pixels here; more layouts kept would
    // only pile up, one set of captions per screen ever opened.
    if (helper) pellora::gfx::KeepFewLayoutsOnThisThread();
    const pellora::gfx::Point place{n.component->x, n.component->y};
    try {
      // A kind its looks do not describe is drawn by the frame itself.
      if (!AppendComponentLooks(n.kept.looks, *n.component, false, &place) || !scratch.Use(width, height)) return;
      scratch.Draw(*n.component, context, n.covers);
      n.kept.pixels = pellora::gfx::CopyPixelsByHand(scratch.surface, n.covers, nullptr);
      if (n.kept.pixels) FindRuns(n.kept);
    } catch (...) {
      // What fails here (memory ran out) is left to the frame to draw.
      if (n.kept.pixels) cairo_surface_destroy(n.kept.pixels);
      n.kept.pixels = nullptr;
    }
  });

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
