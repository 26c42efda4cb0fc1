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
#include <utility>
#include <vector>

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
// and never thinner than this; the taller ones are drawn on this thread.
constexpr int kThinnestBand = 16;
constexpr size_t kTallOnesOf = 20;

// Components are handed over in waves of at least this many for each
// thread: the threads are started a few times only.
constexpr size_t kWaveForEachThread = 16;

// The cells of the grid that finds which components meet: never finer
// than kFinestCell pixels, and about kMostCells of them at most.
constexpr int kFinestCell = 4;
constexpr long long kMostCells = 4096;
constexpr int kDeepest = 254;

// A component hides those below it wholly, alone, only when it is larger
// than they are: one this many times the middle one's size is taken to.
constexpr long long kHidesFrom = 4;

// Of each component, top first, its depth: 0 under none that hides,
// otherwise the deepest of those above that meet it, one more when that
// one is large enough to hide. So those that could hide a component are
// less deep than it or as deep, and none below it that meets it is less
// deep. What lies in one cell is taken to meet; the deepest are taken as
// one.
std::vector<int> DepthsOf(const std::vector<Rect>& shown, const Rect& area) {
  int cell = kFinestCell;
  while (static_cast<long long>(area.width / cell + 1) * (area.height / cell + 1) > kMostCells) cell *= 2;
  const int columns = area.width / cell + 1;
  const int rows = area.height / cell + 1;
  std::vector<long long> sizes;
  sizes.reserve(shown.size());
  for (const Rect& r : shown) sizes.push_back(static_cast<long long>(r.width) * r.height);
  const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
  std::nth_element(sizes.begin(), middle, sizes.end());
  const long long hides = *middle * kHidesFrom;
  // The depth what was put in each cell so far leaves under it.
  std::vector<unsigned char> under(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
  std::vector<int> depths;
  depths.reserve(shown.size());
  for (const Rect& r : shown) {
    const int left = (r.x - area.x) / cell, right = (r.x + r.width - 1 - area.x) / cell;
    const int top = (r.y - area.y) / cell, bottom = (r.y + r.height - 1 - area.y) / cell;
    int depth = 0;
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column)
        depth = std::max(depth, static_cast<int>(under[static_cast<size_t>(row * columns + column)]));
    const auto leaves = static_cast<unsigned char>(
        static_cast<long long>(r.width) * r.height >= hides ? std::min(depth + 1, kDeepest) : depth);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column) {
        unsigned char& u = under[static_cast<size_t>(row * columns + column)];
        u = std::max(u, leaves);
      }
    depths.push_back(depth);
  }
  return depths;
}

}  // namespace

void KeptComponents::KeepNewOnWorkers(Part& part, const DrawContext& context) {
  // Everything is handed over here, once a part.
  part.triedFrom = 0;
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
    Rect held;  // what of covers is drawn and kept
    Kept kept;
    // Its old copy in m_kept, when it was not set aside: the new copy is
    // made there.
    Kept* inPlace = nullptr;
    bool looksTaken = false;             // Out().looks already holds them
    bool made = false;                   // Out() is its new copy
    cairo_surface_t* reuse = nullptr;    // its old copy's pixels, for the new ones
    Kept& Out() { return inPlace ? *inPlace : kept; }
  };
  const Rect buffer{0, 0, m_width, m_height};
  // From the one the frame looks at down.
  std::vector<size_t> meeting;
  std::vector<Rect> shown;
  for (size_t i = part.at + 1; i-- > 0;) {
    if (!list.components[i]) continue;
    const Rect covers = pellora::gfx::Intersect(drawnBounds[i], buffer);
    if (covers.width <= 0 || covers.height <= 0 || !RectsMeet(covers, area)) continue;
    meeting.push_back(i);
    shown.push_back(pellora::gfx::Intersect(covers, area));
  }
  if (meeting.size() < kFewestOnWorkers || !m_scratch.surface) return;
  HiddenRows hidden(static_cast<size_t>(area.height));

  // Draws fresh on the worker threads, in bands of rows, and keeps them.
  // What the copies hide is needed after only by the waves still to come.
  auto drawAndKeep = [&](std::vector<New>& fresh, bool hideAfter) {
    // Told by what they cover: what is drawn of it, cut to what shows,
    // varies far more, and many more would be left to this thread as too
    // tall.
    std::vector<int> heights;
    heights.reserve(fresh.size());
    for (const New& n : fresh) heights.push_back(n.covers.height);
    const auto tall = heights.end() - static_cast<std::ptrdiff_t>(heights.size() / kTallOnesOf) - 1;
    std::nth_element(heights.begin(), tall, heights.end());
    const int band = std::max(kThinnestBand, *tall);
    // Room is made here, on this thread, for every copy before any is drawn;
    // one that finds none is left to the frame, as it would have been.
    // Those too tall for a band are drawn here, after the others: what they
    // hide of the waves after is known so.
    struct Tall {
      CUIComponent* component;
      Rect drawn, held;
    };
    std::vector<Tall> tallOnes;
    size_t kept = 0;
    for (New& n : fresh) {
      if (n.held.height > band) tallOnes.push_back(Tall{n.component, n.drawn, n.held});
      if (n.held.height > band || !MakeRoom(Pixels(n.held))) {
        if (n.reuse) cairo_surface_destroy(std::exchange(n.reuse, nullptr));
        Drop(n.component, n.inPlace);
        continue;
      }
      CountPixels(Pixels(n.held));
      fresh[kept++] = std::move(n);
    }
    fresh.resize(kept);
    // What a component draws lies within the band its top row is in and
    // the next one.
    std::vector<std::vector<New*>> bands(static_cast<size_t>(m_height / band + 1));
    for (New& n : fresh) bands[static_cast<size_t>(n.held.y / band)].push_back(&n);

    cairo_surface_flush(m_scratch.surface);
    part.handedOver = true;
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
          Kept& out = n->Out();
          try {
            // A kind its looks do not describe is drawn by the frame itself.
            if (!n->looksTaken) {
              out.looks.clear();
              if (!AppendComponentLooks(out.looks, *n->component, false, &place)) continue;
            }
            // Cut to its own pixels, which no other band draws on now (what
            // it holds of them, when less, the scratch cuts it to).
            struct Clipped {
              cairo_t* cr;
              ~Clipped() { cairo_restore(cr); }
            } clipped{shared.cr};
            cairo_save(shared.cr);
            if (n->held == n->covers) {
              cairo_rectangle(shared.cr, n->covers.x, n->covers.y, n->covers.width, n->covers.height);
              cairo_clip(shared.cr);
            }
            shared.Draw(*n->component, context, n->covers, n->held);
            TakePixels(out, shared.surface, n->covers, n->held, std::exchange(n->reuse, nullptr));
            if (!out.pixels) continue;
            // All of it written here, where it is at hand.
            out.image = pellora::gfx::PixelsOf(out.pixels);
            out.context = context;
            out.drawn = n->drawn;
            out.covers = n->covers;
            out.place = place;
            out.movesAlike = PlacesMoveAlike(*n->component);
            out.lastFrame = m_frame;
            n->made = true;
          } catch (...) {
            // What fails here (memory ran out) is left to the frame to draw.
            if (out.pixels) cairo_surface_destroy(out.pixels);
            out.pixels = nullptr;
          }
        }
      });
    }
    cairo_surface_mark_dirty(m_scratch.surface);

    for (New& n : fresh) {
      if (n.reuse) cairo_surface_destroy(std::exchange(n.reuse, nullptr));
      if (!n.made) {
        CountPixels(-Pixels(n.held));
        Drop(n.component, n.inPlace);
        continue;
      }
      ++m_madeOnWorkers;
      Kept& k = n.inPlace ? *n.inPlace : (m_kept[n.component] = std::move(n.kept));
      if (hideAfter) HideUnder(hidden, area, pellora::gfx::Intersect(n.covers, area), k);
    }
    for (const Tall& t : tallOnes) {
      const Prepared prepared = Prepare(*t.component, context, t.drawn, t.held);
      if (hideAfter && prepared.way == Way::Kept)
        HideUnder(hidden, area, pellora::gfx::Intersect(prepared.covers, area), *prepared.kept);
    }
  };

  if (!part.onWorkers) {
    // Many drawn at a new size: which of them show is known only once those
    // above are drawn anew. Their old copies' opaque rows, from the top left
    // of where they lie now, tell it near enough; each is drawn only within
    // the box round what the guess leaves of it, and the frame draws in
    // turn what the guess left out.
    std::vector<New> fresh;
    fresh.reserve(meeting.size());
    std::vector<std::uint8_t> looks;
    for (size_t m = 0; m < meeting.size(); ++m) {
      const Rect box = ShownBox(hidden, area, shown[m]);
      if (box.width <= 0) continue;
      New n;
      n.component = list.components[meeting[m]];
      n.drawn = drawnBounds[meeting[m]];
      n.covers = pellora::gfx::Intersect(n.drawn, buffer);
      n.held = ToDraw(n.covers, box);
      if (auto found = m_kept.find(n.component); found != m_kept.end()) {
        Kept& k = found->second;
        const bool current = k.lastFrame == m_frame && k.drawn == n.drawn && k.covers == n.covers &&
                             SameContext(k.context, context);
        // Drawn at another size, no copy shows it, whatever it looks like:
        // its looks are taken on the worker thread that draws it.
        const bool resized = k.drawn.width != n.drawn.width || k.drawn.height != n.drawn.height;
        if (current) {
          looks = k.looks;
        } else if (!resized) {
          looks.clear();
          const pellora::gfx::Point place{n.component->x, n.component->y};
          // Left to the frame, which draws it itself.
          if (!AppendComponentLooks(looks, *n.component, false, &place)) continue;
        }
        const bool shows = current || (!resized && StillShows(k, *n.component, context, n.drawn, n.covers, looks));
        if (shows) HideUnder(hidden, area, shown[m], k);
        // Its copy holds what shows of it.
        if (shows && Holds(k, box)) continue;
        if (!shows)
          HideAsBefore(hidden, area, shown[m], k, n.covers,
                       n.covers == n.drawn ? WholeSetAside(n.component) : nullptr);
        // Kept at this size in an earlier frame: drawn whole, as any other frame would.
        if (!resized && !current) n.held = n.covers;
        n.reuse = SetAsideOrTake(found, &n.inPlace);
        if (!resized) {
          n.Out().looks = looks;
          n.looksTaken = true;
        }
      }
      fresh.push_back(std::move(n));
    }
    if (fresh.size() >= kFewestOnWorkers) {
      drawAndKeep(fresh, false);
      return;
    }
    for (New& n : fresh) {
      if (n.reuse) cairo_surface_destroy(n.reuse);
      Drop(n.component, n.inPlace);
    }
    return;
  }

  // A component is drawn only when those less deep are kept: what their
  // opaque rows hide of it is not drawn (any of them that meets it lies
  // above it). A wave takes whole depths, so components apart from each
  // other, and small ones over each other, go together, spread over the
  // bands.
  const std::vector<int> depths = DepthsOf(shown, area);
  const size_t wave = std::max(kFewestOnWorkers, kWaveForEachThread * pellora::workers::ThreadCount());
  std::vector<std::vector<size_t>> atDepth(static_cast<size_t>(kDeepest + 1));
  for (size_t m = 0; m < meeting.size(); ++m) atDepth[static_cast<size_t>(depths[m])].push_back(m);
  std::vector<New> fresh;
  for (size_t depth = 0; depth < atDepth.size(); ++depth) {
    for (size_t m : atDepth[depth]) {
      if (!ShowsThrough(hidden, area, shown[m])) continue;
      New n;
      n.component = list.components[meeting[m]];
      n.drawn = drawnBounds[meeting[m]];
      n.covers = pellora::gfx::Intersect(n.drawn, buffer);
      n.held = n.covers;
      fresh.push_back(std::move(n));
    }
    if (fresh.size() < wave) continue;
    drawAndKeep(fresh, true);
    fresh.clear();
  }
  // Too few left for the threads: the frame draws them.
  if (fresh.size() >= kFewestOnWorkers) drawAndKeep(fresh, false);
}
