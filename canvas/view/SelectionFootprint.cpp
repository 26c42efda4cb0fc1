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
  const bool many = static_cast<int>(rects.size()) > kMostOutlined;
  for (Rect r : m_assistant.DrawnAreas()) {
    r.x += m_rcCanvas.left;
    r.y += m_rcCanvas.top;
    rects.push_back(r);
  }
  if (many) return FewParts(rects);
  return rects;
}

std::vector<long long> CVerraneView::SelectionLooks() {
  std::vector<long long> looks;
  CUIComponentList* list = GetAssistantList();
  if (!list) return looks;
  auto add = [&looks](const CUIComponent& c) {
    looks.insert(looks.end(), {c.selected, c.x, c.y, c.width, c.height});
  };
  looks.reserve(list->components.size() * 5 + 16);
  for (const CUIComponent* c : list->components) {
    if (!c) {
      looks.push_back(-1);
      continue;
    }
    add(*c);
    looks.push_back(static_cast<long long>(c->children.size()));
    for (const CUIComponent* cell : c->children) {
      if (cell) add(*cell);
      else looks.push_back(-1);
    }
  }
  const EdgeRect& band = m_assistant.m_rcRubberBand;
  looks.insert(looks.end(), {list->currentIndex, m_assistant.m_bRubberBand, m_assistant.m_bMultipleSelection,
                             band.left, band.top, band.right, band.bottom, Zoom(), m_rcCanvas.left, m_rcCanvas.top});
  return looks;
}
