/*
 * Works out where the selection is drawn on the canvas and what a mouse press needs repainted.
 * SelectionFootprint gathers, in buffer pixels, the drawn boxes of selected components and cells
 * and the assistant's drawn areas (trackers, guides, band). ShownSelection flattens every box and
 * selection mark into a SelectionShown snapshot that can be compared as a whole.
 * InvalidatePressChange takes a footprint and a snapshot from before the press, compares that
 * snapshot with one taken now, and either asks only for the tracker and band areas that changed or
 * falls back to InvalidateSelectionChange with the earlier footprint.
 */
#include "canvas/view/CoveringParts.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponentList.h"

using pellora::gfx::Rect;

namespace {

// Beyond this many selected components their boxes, trackers and guides
// are given as a few parts that cover them all.
constexpr int kMostOutlined = 8;

}  // namespace

// Null means no list; InvalidateSelectionChange then repaints the whole window.
std::optional<std::vector<Rect>> CVerraneView::SelectionFootprint() {
  CUIComponentList* list = GetAssistantList();
  if (!list) return std::nullopt;
  const DrawContext context{Zoom(), {m_rcCanvas.left, m_rcCanvas.top}};
  std::vector<Rect> rects;
  for (const CUIComponent* c : list->components) {
    if (!c) continue;
    if (c->selected) rects.push_back(DrawnBounds(*c, context));
    for (const CUIComponent* cell : c->children)
      if (cell && cell->selected) rects.push_back(DrawnBounds(*cell, context));
  }
  // The count covers selected components and cells only, taken before the assistant's areas are
  // added: with 9 selected, all rects including the assistant's go through FewParts; with 8, the
  // list is returned as built.
  const bool many = static_cast<int>(rects.size()) > kMostOutlined;
  for (Rect r : m_assistant.DrawnAreas()) {
    // DrawnAreas are relative to the canvas origin; shifting them puts them in buffer pixels like
    // the DrawnBounds above.
    r.x += m_rcCanvas.left;
    r.y += m_rcCanvas.top;
    rects.push_back(r);
  }
  if (many) return FewParts(rects);
  return rects;
}

// Each top-level entry gives selected, x, y, width, height, then its cell count, then five values
// per cell; a null entry is a single -1. A component with 2 cells adds 5 + 1 + 10 = 16 values. The
// other fields bring in the current index, band, zoom and canvas origin.
CVerraneView::SelectionShown CVerraneView::ShownSelection() {
  SelectionShown shown;
  CUIComponentList* list = GetAssistantList();
  if (!list) return shown;
  std::vector<long long>& boxes = shown.boxes;
  auto add = [&boxes](const CUIComponent& c) { boxes.insert(boxes.end(), {c.selected, c.x, c.y, c.width, c.height}); };
  // Five per top-level component is only a first guess; cells and counts grow the vector past it.
  boxes.reserve(list->components.size() * 5);
  for (const CUIComponent* c : list->components) {
    if (!c) {
      boxes.push_back(-1);
      continue;
    }
    add(*c);
    boxes.push_back(static_cast<long long>(c->children.size()));
    for (const CUIComponent* cell : c->children) {
      if (cell) add(*cell);
      else boxes.push_back(-1);
    }
  }
  shown.current = list->currentIndex;
  shown.multiple = m_assistant.m_bMultipleSelection;
  shown.band = m_assistant.m_bRubberBand;
  shown.bandRect = m_assistant.m_rcRubberBand;
  shown.zoom = Zoom();
  shown.canvasLeft = m_rcCanvas.left;
  shown.canvasTop = m_rcCanvas.top;
  return shown;
}

void CVerraneView::InvalidatePressChange(const std::optional<std::vector<Rect>>& before,
                                         const SelectionShown& shownBefore) {
  // The snapshot now is set against shownBefore, which the caller took before the press.
  const SelectionShown now = ShownSelection();
  CUIComponentList* list = GetAssistantList();
  const int count = list ? list->GetCount() : 0;
  // Guards the current indexes: they come from the snapshots as long long and are handed to GetAt
  // as int.
  auto inList = [count](long long index) { return index >= 0 && index < count; };
  // With top-level ones selected, the current one's handles are solid, or
  // every tracker's when no current one is in the list.
  if (!list || !before || m_bRepaintAll || now.boxes != shownBefore.boxes || now.multiple != shownBefore.multiple ||
      now.zoom != shownBefore.zoom || now.canvasLeft != shownBefore.canvasLeft ||
      now.canvasTop != shownBefore.canvasTop || list->CountSelected() == 0 ||
      (now.current != shownBefore.current && (!inList(now.current) || !inList(shownBefore.current)))) {
    // Any change to a box, a selection mark, the zoom, the canvas origin, multiple selection, or a
    // current index moving in or out of the list repaints both the earlier and the present
    // footprint.
    InvalidateSelectionChange(before);
    return;
  }
  std::vector<Rect> areas;
  if (now.current != shownBefore.current) {
    // Both the old and the new current component get their tracker areas, if still selected; the
    // second argument tells TrackerArea whether that component is the first selected.
    const CUIComponent* first = list->GetFirstSelected();
    for (const long long index : {shownBefore.current, now.current})
      if (const CUIComponent* c = list->GetAt(static_cast<int>(index)); c && c->selected)
        areas.push_back(m_assistant.TrackerArea(c, c == first));
  }
  // The band is repainted where it was and where it is, when it appeared, vanished or moved.
  if (now.band != shownBefore.band || (now.band && now.bandRect != shownBefore.bandRect)) {
    if (shownBefore.band) areas.push_back(CUIAssistant::BandArea(shownBefore.bandRect));
    if (now.band) areas.push_back(CUIAssistant::BandArea(now.bandRect));
  }
  for (Rect& r : areas) {
    // TrackerArea and BandArea give canvas-relative rects; this shifts them into buffer pixels.
    r.x += m_rcCanvas.left;
    r.y += m_rcCanvas.top;
  }
  // A press that changed neither the current component nor the band asks for no repaint.
  if (!areas.empty()) InvalidateRects(areas);
}
