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
