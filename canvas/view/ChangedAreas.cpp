// Where a change left the canvas showing something else: only there is the
// window painted again.
#include <algorithm>

#include "appbase/AppGlobals.h"
#include "canvas/view/CoveringParts.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"

using pellora::gfx::Rect;

namespace {

// The rectangles without the empty ones and those another holds: a paint
// that grows each part to whole components pays for every part.
std::vector<Rect> Distinct(const std::vector<Rect>& rects) {
  // Edges count as inside, and the sums are taken in 64 bits so x + width cannot overflow.
  auto holds = [](const Rect& a, const Rect& b) {
    return b.x >= a.x && b.y >= a.y && static_cast<long long>(b.x) + b.width <= static_cast<long long>(a.x) + a.width &&
           static_cast<long long>(b.y) + b.height <= static_cast<long long>(a.y) + a.height;
  };
  std::vector<Rect> kept;
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    if (r.width <= 0 || r.height <= 0) continue;
    bool inside = false;
    for (size_t j = 0; j < rects.size() && !inside; ++j)
      inside = j != i && rects[j].width > 0 && rects[j].height > 0 && holds(rects[j], r) && (rects[j] != r || j < i);
    if (!inside) kept.push_back(r);
  }
  return kept;
}

// More parts than this are given as fewer that cover them: each part
// costs a pass over the screen's components when painted.
constexpr size_t kMostParts = 16;

}  // namespace

std::vector<Rect> CVerraneView::FewParts(const std::vector<Rect>& rects) const {
  // Parts are clipped to the back buffer, and more than kMostParts are merged into fewer covering
  // rectangles.
  return CoveringParts(rects, Rect{0, 0, m_nBufferWidth, m_nBufferHeight}, kMostParts);
}

void CVerraneView::InvalidateSelectionChange(const std::optional<std::vector<Rect>>& before) {
  std::optional<std::vector<Rect>> now = SelectionFootprint();
  // Without a footprint before or now, or with m_bRepaintAll set, the changed area cannot be
  // bounded and the whole window is repainted.
  if (!before || !now || m_bRepaintAll) {
    Invalidate();
    return;
  }
  // Both footprints are repainted: the old to clear what the selection drew there, the new to draw
  // it.
  now->insert(now->end(), before->begin(), before->end());
  InvalidateRects(Distinct(FewParts(*now)));
}

// Pairs with SelectionChanged, and must come before the selection changes.
void CVerraneView::SelectionChanging() { m_selectionBefore = SelectionFootprint(); }

void CVerraneView::SelectionChanged() {
  if (!m_selectionBefore) {
    Invalidate();
    return;
  }
  const std::optional<std::vector<Rect>> before = std::move(*m_selectionBefore);
  // Reset before invalidating, so a later SelectionChanged with no SelectionChanging repaints all
  // instead of reusing this footprint.
  m_selectionBefore.reset();
  InvalidateSelectionChange(before);
}

// Every value that moves or reshapes the whole drawing, compared as one list; a missing document
// or component list shows as -1 or 0.
std::vector<long long> CVerraneView::FrameLooks() const {
  const CVerraneDoc* doc = GetDocument();
  return {Zoom(),
          m_rcCanvas.left,
          m_rcCanvas.top,
          m_rcCanvas.right,
          m_rcCanvas.bottom,
          m_nBufferWidth,
          m_nBufferHeight,
          m_nDeviceWidth,
          m_nDeviceHeight,
          m_nStatusBarHeight,
          m_bFullScreen,
          g_nDeviceSkin,
          doc ? static_cast<long long>(doc->m_crBackground) : -1,
          doc ? doc->m_nResolution : -1,
          doc && doc->m_pComponentList ? 1 : 0};
}

CVerraneView::Looks CVerraneView::TakeLooks() {
  Looks looks;
  ++m_nScreenLooksTaken;
  const CVerraneDoc* doc = GetDocument();
  looks.frame = FrameLooks();
  if (doc && doc->m_pComponentList)
    looks.screen = ScreenLooks(*doc->m_pComponentList, DrawContext{Zoom(), {m_rcCanvas.left, m_rcCanvas.top},
                                                                  doc->m_nProjectSeq});
  looks.selection = SelectionFootprint();
  return looks;
}

void CVerraneView::InvalidateChanges(const Looks& before, const std::vector<Rect>& more) {
  Looks now = TakeLooks();
  std::optional<std::vector<Rect>> changed = now.screen.ChangedSince(before.screen);
  // Any frame difference, screen looks that cannot be compared or a missing footprint repaints
  // all; otherwise the changed areas, both footprints and the caller's extra rectangles are
  // repainted.
  if (now.frame != before.frame || !changed || !now.selection || !before.selection || m_bRepaintAll) {
    Invalidate();
    return;
  }
  changed->insert(changed->end(), before.selection->begin(), before.selection->end());
  changed->insert(changed->end(), now.selection->begin(), now.selection->end());
  changed->insert(changed->end(), more.begin(), more.end());
  InvalidateRects(Distinct(FewParts(*changed)));
}

// Opens a batch: frame and selection are recorded now, and each component noted before it changes
// adds the bounds it was drawn in.
void CVerraneView::BeginComponentChanges() {
  m_componentChanges.emplace();
  m_componentChanges->frame = FrameLooks();
  m_componentChanges->selection = SelectionFootprint();
}

void CVerraneView::NoteComponentChanging(const CUIComponent* component) {
  const CVerraneDoc* doc = GetDocument();
  if (!m_componentChanges || !component || !doc) return;
  // The first note holds where it was before any of the changes.
  if (!m_componentChanges->noted.insert(component).second) return;
  m_componentChanges->areas.push_back(
      DrawnBounds(*component, DrawContext{Zoom(), {m_rcCanvas.left, m_rcCanvas.top}, doc->m_nProjectSeq}));
}

void CVerraneView::NoteComponentAndHolderChanging(const CUIComponent* component) {
  NoteComponentChanging(component);
  // A null parent is skipped, and a parent already noted in this batch is not added again.
  if (component && component->parent) NoteComponentChanging(component->parent);
}

void CVerraneView::EndComponentChanges() {
  // EndComponentChanges without BeginComponentChanges has no record, so all is repainted.
  if (!m_componentChanges) {
    Invalidate();
    return;
  }
  ComponentChanges changes = std::move(*m_componentChanges);
  // The batch is cleared before any return, so every path leaves the view outside a batch.
  m_componentChanges.reset();
  const CVerraneDoc* doc = GetDocument();
  const std::optional<std::vector<Rect>> selection = SelectionFootprint();
  if (!doc || !doc->m_pComponentList || FrameLooks() != changes.frame || !changes.selection || !selection ||
      m_bRepaintAll) {
    Invalidate();
    return;
  }
  std::vector<Rect>& areas = changes.areas;
  if (!changes.noted.empty()) {
    // Only the noted components still on the screen are looked at again:
    // the others were deleted.
    const DrawContext context{Zoom(), {m_rcCanvas.left, m_rcCanvas.top}, doc->m_nProjectSeq};
    // Noted components are looked for among top-level components and their direct cells; each
    // found adds its bounds after the change.
    for (const CUIComponent* c : doc->m_pComponentList->components) {
      if (!c) continue;
      if (changes.noted.count(c)) areas.push_back(DrawnBounds(*c, context));
      for (const CUIComponent* cell : c->children)
        if (cell && changes.noted.count(cell)) areas.push_back(DrawnBounds(*cell, context));
    }
  }
  // Old and new bounds together with both selection footprints cover the change.
  areas.insert(areas.end(), changes.selection->begin(), changes.selection->end());
  areas.insert(areas.end(), selection->begin(), selection->end());
  InvalidateRects(Distinct(FewParts(areas)));
}
