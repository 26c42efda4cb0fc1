#include "canvas/view/KeptComponents.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "canvas/view/ComponentLooks.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponent.h"
#include "platform/gfx/Clip.h"
#include "platform/Memory.h"
#include "platform/WorkerPool.h"
#include "platform/gfx/HandDrawing.h"

using pellora::gfx::Rect;

long long KeptComponents::Pixels(const Rect& r) { return static_cast<long long>(r.width) * r.height; }

Rect KeptComponents::HeldAt(const Kept& kept) {
  return Rect{kept.covers.x + kept.held.x, kept.covers.y + kept.held.y, kept.held.width, kept.held.height};
}

bool KeptComponents::Holds(const Kept& kept, const Rect& needed) {
  if (needed.width <= 0 || needed.height <= 0) return true;
  const Rect held = HeldAt(kept);
  return needed.x >= held.x && needed.y >= held.y && needed.x + needed.width <= held.x + held.width &&
         needed.y + needed.height <= held.y + held.height;
}

std::pair<int, int> KeptComponents::RowAt(const Kept& kept, const std::vector<std::pair<int, int>>& runs, int y) {
  const long long row = static_cast<long long>(y) - kept.covers.y - kept.held.y;
  if (row < 0 || row >= static_cast<long long>(runs.size())) return {0, 0};
  const auto [left, right] = runs[static_cast<size_t>(row)];
  return {left + kept.covers.x, right + kept.covers.x};
}

Rect KeptComponents::ToDraw(const Rect& covers, const Rect& needed) const {
  if (!m_sizingFrame || needed.width <= 0 || needed.height <= 0) return covers;
  return pellora::gfx::Intersect(covers, needed);
}

bool KeptComponents::PlacesMoveAlike(const CUIComponent& c) {
  constexpr int kFar = 1 << 20;
  if (c.x < 0 || c.y < 0 || c.x > kFar || c.y > kFar || c.width < 0 || c.height < 0) return false;
  for (const CUIComponent* cell : c.children)
    if (cell && !PlacesMoveAlike(*cell)) return false;
  return true;
}

bool KeptComponents::SameContext(const DrawContext& a, const DrawContext& b) {
  return a.zoom == b.zoom && a.origin == b.origin && a.projectSeq == b.projectSeq;
}

KeptComponents::KeptComponents(KeptPixelBudget& budget) : m_budget(budget) { m_budget.Join(this); }

KeptComponents::~KeptComponents() {
  const long long pixels = m_pixels;
  Clear();
  m_budget.Leave(this);
  // What a large screen kept lies in many small blocks among others: the
  // heap hands the pages they free back only when asked.
  if (pixels >= kMuchToGiveBack) pellora::ReturnFreedMemory();
}

void KeptComponents::GiveUpCopies() {
  Clear();
  m_scratch.Release();
  m_width = m_height = 0;
}

KeptComponents::Scratch::~Scratch() { Release(); }

void KeptComponents::Scratch::Release() {
  graphics.reset();
  if (cr) cairo_destroy(cr);
  if (surface) cairo_surface_destroy(surface);
  cr = nullptr;
  surface = nullptr;
  width = height = 0;
}

bool KeptComponents::Scratch::Use(int w, int h) {
  if (cr && w == width && h == height) return true;
  Release();
  return Take(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), w, h);
}

bool KeptComponents::Scratch::Share(const Scratch& other) {
  if (!other.surface) return false;
  return Take(cairo_image_surface_create_for_data(cairo_image_surface_get_data(other.surface), CAIRO_FORMAT_ARGB32,
                                                  other.width, other.height,
                                                  cairo_image_surface_get_stride(other.surface)),
              other.width, other.height);
}

bool KeptComponents::Scratch::Take(cairo_surface_t* made, int w, int h) {
  surface = made;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    surface = nullptr;
    return false;
  }
  cr = cairo_create(surface);
  graphics = std::make_unique<pellora::gfx::Graphics>(cr);
  // What it draws is kept as each component's pixels.
  graphics->KeepNoStretchedCopies();
  width = w;
  height = h;
  return true;
}

void KeptComponents::Scratch::Draw(CUIComponent& component, const DrawContext& context, const Rect& covers,
                                   const Rect& held) {
  pellora::gfx::ClearPixelsByHand(surface, held);
  if (held == covers) {
    component.Draw(graphics.get(), &context);
  } else {
    // Each pixel of held as drawing it whole makes it.
    struct InPart {
      pellora::gfx::Graphics& graphics;
      ~InPart() { graphics.EndPart(); }
    } inPart{*graphics};
    graphics->BeginPart(held);
    component.Draw(graphics.get(), &context);
  }
  cairo_surface_flush(surface);
}

void KeptComponents::Forget(Kept& kept) {
  if (kept.pixels) cairo_surface_destroy(kept.pixels);
  kept.pixels = nullptr;
  CountPixels(-Pixels(kept.held));
}

void KeptComponents::Clear() {
  for (auto& [component, kept] : m_kept) Forget(kept);
  m_kept.clear();
  ForgetSetAside();
}

void KeptComponents::ForgetSetAside() {
  for (auto& [component, kept] : m_before) Forget(kept);
  m_before.clear();
}

cairo_surface_t* KeptComponents::SetAsideOrTake(KeptMap::iterator found, Kept** inPlace) {
  if (inPlace && !(m_sizingFrame && m_before.count(found->first) == 0)) {
    Kept& kept = found->second;
    CountPixels(-Pixels(kept.held));
    kept.lastFrame = m_frame;
    *inPlace = &kept;
    return std::exchange(kept.pixels, nullptr);
  }
  // Moved between the maps as it is: no copy of its runs or looks.
  auto node = m_kept.extract(found);
  if (m_sizingFrame) {
    auto placed = m_before.insert(std::move(node));
    if (placed.inserted) return nullptr;
    node = std::move(placed.node);
  }
  CountPixels(-Pixels(node.mapped().held));
  return std::exchange(node.mapped().pixels, nullptr);
}

bool KeptComponents::UseSurfaceSize(int width, int height) {
  if (m_scratch.cr && width == m_width && height == m_height) return true;
  Clear();
  m_width = m_height = 0;
  if (!m_scratch.Use(width, height)) return false;
  m_width = width;
  m_height = height;
  return true;
}

bool KeptComponents::Moved(const Kept& kept, const CUIComponent& component, const DrawContext& context,
                           const Rect& drawn, const Rect& covers) {
  if (!kept.movesAlike || kept.covers != kept.drawn || covers != drawn || drawn.width != kept.drawn.width ||
      drawn.height != kept.drawn.height || !PlacesMoveAlike(component))
    return false;
  const long long dx = static_cast<long long>(component.x) - kept.place.x;
  const long long dy = static_cast<long long>(component.y) - kept.place.y;
  const long long zoom = context.zoom;
  return (zoom * dx) % 100 == 0 && (zoom * dy) % 100 == 0 && drawn.x - kept.drawn.x == zoom * dx / 100 &&
         drawn.y - kept.drawn.y == zoom * dy / 100;
}

bool KeptComponents::MakeRoom(long long pixels) {
  if (m_budget.RoomFromOthers(this, pixels)) return true;
  // Within a frame what it used stays used: one look for room a frame, or
  // a screen too big to keep would cost a pass per component.
  if (m_frameLookedForRoom == m_frame) return false;
  m_frameLookedForRoom = m_frame;
  // What was set aside for an undo goes first.
  ForgetSetAside();
  if (m_budget.Pixels() + pixels <= m_budget.Most()) return true;
  // The longest unused go first, until an eighth of the bound is free.
  std::vector<std::pair<std::uint64_t, const CUIComponent*>> unused;
  for (const auto& [component, kept] : m_kept)
    if (kept.lastFrame != m_frame) unused.emplace_back(kept.lastFrame, component);
  std::sort(unused.begin(), unused.end());
  const long long most = m_budget.Most(), goal = most - most / 8;
  for (const auto& [frame, component] : unused) {
    if (m_budget.Pixels() + pixels <= goal) break;
    auto it = m_kept.find(component);
    Forget(it->second);
    m_kept.erase(it);
  }
  return m_budget.Pixels() + pixels <= most;
}

bool KeptComponents::UseTarget(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  return cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32 &&
         UseSurfaceSize(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
}

bool KeptComponents::StillShows(Kept& kept, const CUIComponent& component, const DrawContext& context,
                                const Rect& drawn, const Rect& covers, const std::vector<std::uint8_t>& looks) {
  if (!SameContext(kept.context, context) || kept.looks != looks) return false;
  if (!(kept.drawn == drawn && kept.covers == covers) && !Moved(kept, component, context, drawn, covers)) return false;
  kept.drawn = drawn;
  kept.covers = covers;
  kept.place = {component.x, component.y};
  kept.lastFrame = m_frame;
  return true;
}

KeptComponents::Prepared KeptComponents::Prepare(CUIComponent& component, const DrawContext& context,
                                                 const Rect& drawn, const Rect& shows) {
  Prepared prepared;
  prepared.covers = pellora::gfx::Intersect(drawn, Rect{0, 0, m_width, m_height});
  // Nothing of it lands on the buffer.
  if (prepared.covers.width <= 0 || prepared.covers.height <= 0) return prepared;
  const Rect& covers = prepared.covers;
  const Rect needed = pellora::gfx::Intersect(shows, covers);
  prepared.way = Way::Direct;
  auto found = m_kept.find(&component);
  if (m_part && !m_part->told) {
    m_part->told = true;
    m_part->onWorkers = m_kept.empty();
  }
  if (m_part && m_part->onWorkers && m_part->at < m_part->triedFrom) {
    KeepNewOnWorkers(*m_part, context);
    found = m_kept.find(&component);
  }
  // Nothing changes within a frame: a component met by several of its
  // parts is looked at once.
  if (found != m_kept.end() && found->second.lastFrame == m_frame && found->second.drawn == drawn &&
      found->second.covers == covers && SameContext(found->second.context, context) &&
      Holds(found->second, needed)) {
    prepared.way = Way::Kept;
    prepared.kept = &found->second;
    return prepared;
  }
  // Drawn anew, it is drawn whole (as outside a resize) when an earlier
  // frame kept it at this size: only one sized anew is cut to what shows.
  const bool keptAtThisSize = found != m_kept.end() && found->second.lastFrame != m_frame &&
                              found->second.drawn.width == drawn.width &&
                              found->second.drawn.height == drawn.height && SameContext(found->second.context, context);
  m_looks.clear();
  const pellora::gfx::Point place{component.x, component.y};
  if (!AppendComponentLooks(m_looks, component, false, &place)) return prepared;
  if (found != m_kept.end() && StillShows(found->second, component, context, drawn, covers, m_looks) &&
      Holds(found->second, needed)) {
    prepared.way = Way::Kept;
    prepared.kept = &found->second;
    return prepared;
  }
  // Sized back as it was before a resize (its undo): the copy set aside.
  if (auto before = m_before.find(&component);
      before != m_before.end() && StillShows(before->second, component, context, drawn, covers, m_looks) &&
      Holds(before->second, needed)) {
    if (found != m_kept.end()) {
      Forget(found->second);
      m_kept.erase(found);
    }
    Kept& kept = m_kept[&component];
    kept = std::move(before->second);
    m_before.erase(before);
    prepared.way = Way::Kept;
    prepared.kept = &kept;
    return prepared;
  }
  // Many sized anew by a handle: their captions are laid out again at sizes
  // no thread has laid them out at, which the worker threads share, as for
  // a first frame. (An undo's sizes were laid out here before.)
  if (m_sizingFrame && m_part && m_part->triedFrom == Part::kNotTried && found != m_kept.end() &&
      SameContext(found->second.context, context) &&
      (found->second.drawn.width != drawn.width || found->second.drawn.height != drawn.height) &&
      ++m_part->resized >= (m_sizedCount >= kResizedOnWorkers ? 1 : kResizedOnWorkers)) {
    KeepNewOnWorkers(*m_part, context);
    found = m_kept.find(&component);
    if (found != m_kept.end() && found->second.lastFrame == m_frame && found->second.drawn == drawn &&
        found->second.covers == covers && SameContext(found->second.context, context) &&
        Holds(found->second, needed)) {
      prepared.way = Way::Kept;
      prepared.kept = &found->second;
      return prepared;
    }
    // Those too tall for the threads' bands were prepared meanwhile.
    m_looks.clear();
    AppendComponentLooks(m_looks, component, false, &place);
  }
  const Rect held = keptAtThisSize ? covers : ToDraw(covers, needed);
  // A kept copy of the same size takes the new pixels.
  Kept* inPlace = nullptr;
  cairo_surface_t* reuse = found != m_kept.end() ? SetAsideOrTake(found, &inPlace) : nullptr;
  m_scratch.Draw(component, context, covers, held);
  prepared.way = Way::Scratch;
  if (!MakeRoom(Pixels(held))) {
    if (reuse) cairo_surface_destroy(reuse);
    Drop(&component, inPlace);
    return prepared;
  }
  Kept made;
  if (!TakePixels(inPlace ? *inPlace : made, m_scratch.surface, covers, held, reuse)) {
    Drop(&component, inPlace);
    return prepared;
  }
  Kept& kept = inPlace ? *inPlace : (m_kept[&component] = std::move(made));
  kept.image = pellora::gfx::PixelsOf(kept.pixels);
  kept.looks = m_looks;
  kept.context = context;
  kept.drawn = drawn;
  kept.covers = covers;
  kept.place = place;
  kept.movesAlike = PlacesMoveAlike(component);
  kept.lastFrame = m_frame;
  CountPixels(Pixels(held));
  prepared.way = Way::Kept;
  prepared.kept = &kept;
  return prepared;
}

void KeptComponents::Paint(CUIComponent& component, pellora::gfx::Graphics* graphics, const DrawContext& context,
                           const Rect& drawn) {
  cairo_t* cr = graphics->Context();
  if (!UseTarget(cr)) {
    component.Draw(graphics, &context);
    return;
  }
  // What the clip leaves of it: all it lays down.
  Rect shows = drawn;
  if (m_clip && !m_clip->rects.empty()) {
    Rect box = m_clip->rects[0];
    for (const Rect& r : m_clip->rects) box = pellora::gfx::Joined(box, r);
    shows = pellora::gfx::Intersect(drawn, box);
  }
  const Prepared prepared = Prepare(component, context, drawn, shows);
  switch (prepared.way) {
    case Way::Skip: return;
    case Way::Direct: component.Draw(graphics, &context); return;
    case Way::Kept:
      pellora::gfx::LayDownPixels(cr, m_clip, prepared.kept->pixels, PixelsAt(*prepared.kept), prepared.covers);
      return;
    case Way::Scratch:
      pellora::gfx::LayDownPixels(cr, m_clip, m_scratch.surface, Rect{0, 0, m_width, m_height},
                                  pellora::gfx::Intersect(prepared.covers, shows));
      return;
  }
}

void KeptComponents::PaintAll(CUIComponentList& list, pellora::gfx::Graphics* graphics, const DrawContext& context,
                              const std::vector<Rect>& clip, const std::vector<Rect>& drawnBounds) {
  cairo_t* cr = graphics->Context();
  // By hand only under one rectangle of clip (a part, or the whole buffer).
  if (!UseTarget(cr) || !m_clip || m_clip->rects.size() != 1 || clip.size() > 1 ||
      drawnBounds.size() != list.components.size()) {
    list.DrawAll(graphics, &context, clip, nullptr, this);
    return;
  }
  Rect area = pellora::gfx::Intersect(m_clip->rects[0], Rect{0, 0, m_width, m_height});
  if (!clip.empty()) area = pellora::gfx::Intersect(area, clip[0]);
  if (area.width <= 0 || area.height <= 0) return;
  // In the canvas's first frame the components looked at have those below
  // them drawn on the worker threads (Prepare).
  Part part{&list, area, &drawnBounds};
  m_part = &part;
  struct PartEnds {
    Part*& part;
    ~PartEnds() { part = nullptr; }
  } partEnds{m_part};
  // Top first: what an opaque row of a component hides of those below it
  // is not laid down. Each row of the area keeps the spans hidden so far.
  std::vector<Item>& items = m_items;
  items.clear();
  m_spans.clear();
  if (m_hidden.size() < static_cast<size_t>(area.height)) m_hidden.resize(static_cast<size_t>(area.height));
  for (int row = 0; row < area.height; ++row) m_hidden[static_cast<size_t>(row)].clear();
  for (size_t i = list.components.size(); i-- > 0;) {
    CUIComponent* c = list.components[i];
    if (!c || !RectsMeet(drawnBounds[i], area)) continue;
    const Rect shown = pellora::gfx::Intersect(pellora::gfx::Intersect(drawnBounds[i], Rect{0, 0, m_width, m_height}), area);
    if (shown.width <= 0 || shown.height <= 0) continue;
    Item item{c, Prepared{}, m_spans.size(), 0};
    for (int y = shown.y; y < shown.y + shown.height; ++y)
      AddShownSpans(m_hidden[static_cast<size_t>(y - area.y)], y, shown.x, shown.x + shown.width);
    // Wholly hidden: whatever it looks like, nothing of it shows.
    if (m_spans.size() == item.firstSpan) continue;
    part.at = i;
    // The box round what shows of it.
    Rect needed{};
    for (size_t k = item.firstSpan; k < m_spans.size(); ++k) {
      const Rect span{m_spans[k].left, m_spans[k].y, m_spans[k].right - m_spans[k].left, 1};
      needed = k == item.firstSpan ? span : pellora::gfx::Joined(needed, span);
    }
    item.prepared = Prepare(*c, context, drawnBounds[i], needed);
    if (item.prepared.way == Way::Skip) {
      m_spans.resize(item.firstSpan);
      continue;
    }
    if (item.prepared.way == Way::Kept) {
      const Kept& kept = *item.prepared.kept;
      HideUnder(m_hidden, area, shown, kept);
      // Only what holds ink is laid down.
      size_t keptAt = item.firstSpan;
      for (size_t k = item.firstSpan; k < m_spans.size(); ++k) {
        Span span = m_spans[k];
        const auto [inkLeft, inkRight] = RowAt(kept, kept.ink, span.y);
        span.left = std::max(span.left, inkLeft);
        span.right = std::min(span.right, inkRight);
        if (span.left < span.right) m_spans[keptAt++] = span;
      }
      m_spans.resize(keptAt);
    }
    item.spanCount = m_spans.size() - item.firstSpan;
    items.push_back(item);
  }
  // Then from the bottom up, as the list draws them.
  cairo_surface_t* target = cairo_get_group_target(cr);
  cairo_surface_flush(target);
  const pellora::gfx::ImagePixels targetPixels = pellora::gfx::PixelsOf(target);
  // A part whose copies the worker threads just made has them laid down
  // there too, each thread on bands of rows of its own: every pixel takes
  // the same copies in the same order. One drawn here (by the frame, or
  // again on the scratch) keeps the whole part on this thread.
  if (part.handedOver && pellora::workers::ThreadCount() >= 2 &&
      std::all_of(items.begin(), items.end(), [](const Item& item) { return item.prepared.way == Way::Kept; })) {
    const size_t bands = pellora::workers::ThreadCount() * kBandsForEachThread;
    pellora::workers::RunEach(bands, [&](size_t band) {
      const int top = area.y + static_cast<int>(static_cast<long long>(area.height) * band / bands);
      const int bottom = area.y + static_cast<int>(static_cast<long long>(area.height) * (band + 1) / bands);
      for (size_t k = items.size(); k-- > 0;) {
        const Item& item = items[k];
        const Kept& kept = *item.prepared.kept;
        // An item's spans run top down.
        const auto last = m_spans.begin() + static_cast<std::ptrdiff_t>(item.firstSpan + item.spanCount);
        auto span = std::lower_bound(m_spans.begin() + static_cast<std::ptrdiff_t>(item.firstSpan), last, top,
                                     [](const Span& s, int y) { return s.y < y; });
        for (; span != last && span->y < bottom; ++span)
          pellora::gfx::BlendByHand(targetPixels, kept.image, PixelsAt(kept),
                                    Rect{span->left, span->y, span->right - span->left, 1});
      }
    });
    cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.width, area.height);
    return;
  }
  for (size_t k = items.size(); k-- > 0;) {
    const Item& item = items[k];
    if (item.prepared.way == Way::Direct) {
      cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.width, area.height);
      item.component->Draw(graphics, &context);
      cairo_surface_flush(target);
      continue;
    }
    pellora::gfx::ImagePixels source;
    Rect from{0, 0, m_width, m_height};
    if (item.prepared.way == Way::Kept) {
      source = item.prepared.kept->image;
      from = PixelsAt(*item.prepared.kept);
    } else {
      // Kept nowhere: drawn again, now that the scratch is free for it.
      m_scratch.Draw(*item.component, context, item.prepared.covers, item.prepared.covers);
      source = pellora::gfx::PixelsOf(m_scratch.surface);
    }
    for (size_t s = item.firstSpan; s < item.firstSpan + item.spanCount; ++s) {
      const Span& span = m_spans[s];
      pellora::gfx::BlendByHand(targetPixels, source, from, Rect{span.left, span.y, span.right - span.left, 1});
    }
  }
  cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.width, area.height);
}

namespace {

// Calls take(from, to) for each span of [left, right) that hidden (sorted,
// its spans apart) leaves, until take returns false.
template <class Take>
void ForEachShownSpan(const std::vector<std::pair<int, int>>& hidden, int left, int right, Take&& take) {
  int at = left;
  for (const auto& [hiddenLeft, hiddenRight] : hidden) {
    if (hiddenRight <= at) continue;
    if (hiddenLeft >= right) break;
    if (hiddenLeft > at && !take(at, hiddenLeft)) return;
    at = std::max(at, hiddenRight);
    if (at >= right) return;
  }
  if (at < right) take(at, right);
}

}  // namespace

void KeptComponents::AddShownSpans(const std::vector<std::pair<int, int>>& hidden, int y, int left, int right) {
  ForEachShownSpan(hidden, left, right, [&](int from, int to) {
    m_spans.push_back(Span{y, from, to});
    return true;
  });
}

bool KeptComponents::ShowsThrough(const HiddenRows& hidden, const Rect& area, const Rect& shown) {
  bool shows = false;
  for (int y = shown.y; y < shown.y + shown.height && !shows; ++y)
    ForEachShownSpan(hidden[static_cast<size_t>(y - area.y)], shown.x, shown.x + shown.width, [&](int, int) {
      shows = true;
      return false;
    });
  return shows;
}

Rect KeptComponents::ShownBox(const HiddenRows& hidden, const Rect& area, const Rect& shown) {
  int top = -1, bottom = 0, left = shown.x + shown.width, right = shown.x;
  for (int y = shown.y; y < shown.y + shown.height; ++y) {
    bool any = false;
    ForEachShownSpan(hidden[static_cast<size_t>(y - area.y)], shown.x, shown.x + shown.width, [&](int from, int to) {
      left = std::min(left, from);
      right = std::max(right, to);
      any = true;
      return true;
    });
    if (!any) continue;
    if (top < 0) top = y;
    bottom = y + 1;
  }
  if (top < 0) return Rect{};
  return Rect{left, top, right - left, bottom - top};
}

void KeptComponents::HideUnder(HiddenRows& hidden, const Rect& area, const Rect& shown, const Kept& kept) {
  for (int y = shown.y; y < shown.y + shown.height; ++y) {
    const auto [left, right] = RowAt(kept, kept.opaque, y);
    Hide(hidden[static_cast<size_t>(y - area.y)], std::max(left, shown.x), std::min(right, shown.x + shown.width));
  }
}

bool KeptComponents::HoldsRow(const Kept& kept, int row) {
  return row >= kept.held.y && row < kept.held.y + kept.held.height;
}

const KeptComponents::Kept* KeptComponents::WholeSetAside(const CUIComponent* component) const {
  const auto found = m_before.find(component);
  if (found == m_before.end()) return nullptr;
  const Kept& kept = found->second;
  const bool whole = kept.covers == kept.drawn && kept.held == Rect{0, 0, kept.covers.width, kept.covers.height};
  return whole ? &kept : nullptr;
}

void KeptComponents::HideAsBefore(HiddenRows& hidden, const Rect& area, const Rect& shown, const Kept& kept,
                                  const Rect& covers, const Kept* whole) {
  // Sized smaller, its last rows and columns (where its corners round off)
  // move up and left: a row is taken to hide only what the copy's rows as
  // far from its top and as far from its bottom both hid, short of the
  // right edge by as much as it narrowed (empty runs are (0, 0)).
  const int narrower = std::max(0, kept.covers.width - covers.width);
  const int shorter = std::max(0, kept.covers.height - covers.height);
  const int dx = covers.x - kept.covers.x;
  // Of the copy set aside, only rows opaque from its left edge to its right
  // (its widest run) tell anything, and a row now is taken to be so only
  // when the rows as far from its top and as far from its bottom both are,
  // grown or shrunk: its edges keep their distance from those of covers.
  std::pair<int, int> across{0, 0};
  if (whole)
    for (const auto& run : whole->opaque)
      if (run.second - run.first > across.second - across.first) across = run;
  const int fromWholeBottom = whole ? whole->covers.height - covers.height : 0;
  // A run much narrower than the copy (a stroke of a caption, say) is not
  // a body whose edges follow the component's.
  const bool bodyAcross = whole && (across.second - across.first) * 4 >= whole->covers.width * 3;
  auto acrossInWhole = [&](int row) {
    if (!bodyAcross) return false;
    for (const int r : {row, row + fromWholeBottom})
      if (r < 0 || r >= whole->covers.height || whole->opaque[static_cast<size_t>(r)] != across) return false;
    return true;
  };
  for (int y = shown.y; y < shown.y + shown.height; ++y) {
    const int row = y - covers.y;
    std::vector<std::pair<int, int>>& rowHidden = hidden[static_cast<size_t>(y - area.y)];
    if (!HoldsRow(kept, row) || (shorter > 0 && !HoldsRow(kept, row + shorter))) {
      if (acrossInWhole(row))
        Hide(rowHidden, std::max(covers.x + across.first, shown.x),
             std::min(covers.x + covers.width - (whole->covers.width - across.second), shown.x + shown.width));
      continue;
    }
    auto [left, right] = RowAt(kept, kept.opaque, kept.covers.y + row);
    if (shorter > 0) {
      const auto [fromBottomLeft, fromBottomRight] = RowAt(kept, kept.opaque, kept.covers.y + row + shorter);
      left = std::max(left, fromBottomLeft);
      right = std::min(right, fromBottomRight);
    }
    Hide(rowHidden, std::max(left + dx, shown.x),
         std::min({right - narrower + dx, covers.x + covers.width, shown.x + shown.width}));
  }
}

void KeptComponents::Hide(std::vector<std::pair<int, int>>& hidden, int left, int right) {
  if (left >= right) return;
  auto it = std::lower_bound(hidden.begin(), hidden.end(), std::make_pair(left, left));
  // Joined with a span before it that reaches it.
  if (it != hidden.begin() && std::prev(it)->second >= left) --it;
  auto last = it;
  while (last != hidden.end() && last->first <= right) {
    left = std::min(left, last->first);
    right = std::max(right, last->second);
    ++last;
  }
  // Most often it joins one span: that one grows in place.
  if (it == last) {
    hidden.insert(it, std::make_pair(left, right));
    return;
  }
  *it = std::make_pair(left, right);
  hidden.erase(std::next(it), last);
}

void KeptComponents::FindRuns(Kept& kept, cairo_surface_t* image, const Rect& covers, const Rect& held) {
  cairo_surface_flush(image);
  kept.held = Rect{held.x - covers.x, held.y - covers.y, held.width, held.height};
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  kept.ink.resize(static_cast<size_t>(held.height));
  const int dx = kept.held.x;
  for (int y = 0; y < held.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(held.y + y) * stride) + held.x;
    const auto [first, last] = pellora::gfx::InkOfRow(row, held.width);
    kept.ink[static_cast<size_t>(y)] = std::make_pair(first + dx, last + dx);
  }
}

bool KeptComponents::TakePixels(Kept& kept, cairo_surface_t* image, const Rect& covers, const Rect& held,
                                cairo_surface_t* into) {
  FindRuns(kept, image, covers, held);
  // The box round every row's ink (from the top left of covers); one clear
  // pixel of what it holds for a component with none.
  int top = -1, bottom = 0, left = covers.width, right = 0;
  for (int y = 0; y < held.height; ++y) {
    const auto [first, last] = kept.ink[static_cast<size_t>(y)];
    if (first >= last) continue;
    if (top < 0) top = kept.held.y + y;
    bottom = kept.held.y + y + 1;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  const Rect box = top < 0 ? Rect{kept.held.x, kept.held.y, 1, 1} : Rect{left, top, right - left, bottom - top};
  kept.inkAt = {box.x, box.y};
  // Every opaque pixel of a row lies within its ink, so within the box: its
  // runs are found while the box is copied. Rows outside it have none.
  const int dx = kept.held.x;
  kept.opaque.assign(static_cast<size_t>(held.height), std::make_pair(dx, dx));
  const auto boxRuns = kept.opaque.begin() + (box.y - kept.held.y);
  kept.pixels = pellora::gfx::CopyPixelsFindingOpaque(
      image, Rect{covers.x + box.x, covers.y + box.y, box.width, box.height}, into, &*boxRuns);
  for (auto run = boxRuns; run != boxRuns + box.height; ++run)
    *run = run->first < run->second ? std::make_pair(run->first + box.x, run->second + box.x) : std::make_pair(dx, dx);
  return kept.pixels != nullptr;
}

Rect KeptComponents::PixelsAt(const Kept& kept) {
  return Rect{kept.covers.x + kept.inkAt.x, kept.covers.y + kept.inkAt.y, kept.image.width, kept.image.height};
}
