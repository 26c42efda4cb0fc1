// The left mouse button on the canvas: select, drag, resize by a handle,
// rubber band, click through a stack, snap to the grid, and the editor of a
// component on a double click. A drag or resize is one group of records.
#include <algorithm>

#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/ui.h"
#include "xml/Parser.h"

namespace {

pellora::ui::ObjectChooser* Chooser() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->GetObjectChooser() : nullptr;
}

bool LeftShiftDown() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui && ui->IsLeftShiftDown();
}

bool MayLeaveScreen(const CUIComponent* component) {
  return component->type == UI_POPUP || component->type == UI_AUDIO;
}

// The component's zoomed edges relative to the canvas origin.
EdgeRect ZoomedEdges(int zoom, const CUIComponent* c) {
  return EdgeRect{ZoomLength(zoom, c->x), ZoomLength(zoom, c->y), ZoomLength(zoom, c->x + c->width),
                  ZoomLength(zoom, c->y + c->height)};
}

bool Holds(const EdgeRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void Include(EdgeRect& box, bool& any, int x, int y, int width, int height) {
  if (!any) {
    box = EdgeRect{x, y, x + width, y + height};
    any = true;
    return;
  }
  box.left = std::min(box.left, x);
  box.top = std::min(box.top, y);
  box.right = std::max(box.right, x + width);
  box.bottom = std::max(box.bottom, y + height);
}

// Shifts box into area: left, top, right, bottom, in that order.
void ShiftInto(EdgeRect& box, const EdgeRect& area) {
  auto shift = [&box](int dx, int dy) {
    box.left += dx;
    box.right += dx;
    box.top += dy;
    box.bottom += dy;
  };
  if (box.left < area.left) shift(area.left - box.left, 0);
  if (box.top < area.top) shift(0, area.top - box.top);
  if (box.right > area.right) shift(area.right - box.right, 0);
  if (box.bottom > area.bottom) shift(0, area.bottom - box.bottom);
}

// Moves the selected ones of items as far as the pointer takes them
// (designX, designY minus each grab offset), the box of their targets
// shifted into area; old is the box they hold now. Children go along.
void DragTogether(const std::vector<CUIComponent*>& items, const EdgeRect& old, int designX, int designY,
                  const EdgeRect& area) {
  EdgeRect box;
  bool any = false;
  for (CUIComponent* c : items)
    if (c && c->selected) Include(box, any, designX - c->dragOffsetX, designY - c->dragOffsetY, c->width, c->height);
  if (!any) return;
  ShiftInto(box, area);
  const int mx = box.left - old.left, my = box.top - old.top;
  for (CUIComponent* c : items) {
    if (!c || !c->selected) continue;
    c->x += mx;
    c->y += my;
    c->OffsetChildren(mx, my);
  }
}

// The single selection that a click or release looks at: the one selected
// top-level component, or with none the one selected cell; else null.
CUIComponent* SingleSelection(CUIComponentList& list) {
  const int top = list.CountSelected();
  if (top == 1 || (top == 0 && list.CountSelectedChildren() == 1)) return list.GetFirstSelected();
  return nullptr;
}

// What a gesture of the press may change: the selected top-level
// components, those with a selected cell, and the one whose handle sizes
// several (hitIndex).
std::vector<CUIComponent*> GestureTargets(const CUIComponentList& list, int hitIndex) {
  std::vector<CUIComponent*> targets;
  for (size_t i = 0; i < list.components.size(); ++i) {
    CUIComponent* c = list.components[i];
    if (!c) continue;
    bool target = c->selected || static_cast<int>(i) == hitIndex;
    for (const CUIComponent* cell : c->children) target = target || (cell && cell->selected);
    if (target) targets.push_back(c);
  }
  return targets;
}

using Box = CVerraneView::GesturePlaces::Box;

// The component's box, then each cell's (a missing cell's empty).
std::vector<Box> BoxesOf(const CUIComponent& c) {
  std::vector<Box> boxes;
  boxes.reserve(c.children.size() + 1);
  boxes.push_back(Box{c.x, c.y, c.width, c.height});
  for (const CUIComponent* cell : c.children)
    boxes.push_back(cell ? Box{cell->x, cell->y, cell->width, cell->height} : Box{0, 0, 0, 0});
  return boxes;
}

// Puts back boxes as BoxesOf took them, for a component with as many cells.
void PutBoxes(CUIComponent& c, const std::vector<Box>& boxes) {
  auto put = [](CUIComponent& to, const Box& box) {
    to.x = box.x;
    to.y = box.y;
    to.width = box.width;
    to.height = box.height;
  };
  put(c, boxes[0]);
  for (size_t k = 0; k < c.children.size(); ++k)
    if (CUIComponent* cell = c.children[k]) put(*cell, boxes[k + 1]);
}

}  // namespace

void CVerraneView::OnLButtonDown(int clientX, int clientY) {
  // A press changes the selection and the band only.
  const std::optional<std::vector<pellora::gfx::Rect>> before = SelectionFootprint();
  const SelectionShown shownBefore = ShownSelection();
  m_gesturePlaces.reset();
  m_nDownX = clientX;
  m_nDownY = clientY;
  const pellora::gfx::Point scroll = m_pWindow ? m_pWindow->GetScrollPosition() : pellora::gfx::Point{m_nScrollX, m_nScrollY};
  m_nScrollX = scroll.x;
  m_nScrollY = scroll.y;
  const int bx = clientX + m_nScrollX, by = clientY + m_nScrollY;
  int dx = 0, dy = 0;
  ClientToDesign(bx, by, &dx, &dy);
  PLOG(2, "[%s:%d] ptNew x=%d, y=%d\n", dx, dy);
  m_bButtonDown = TRUE;
  m_bHeldMotion = FALSE;
  m_assistant.m_bRubberBand = 1;
  m_assistant.SetRubberBandStart(dx, dy);
  m_assistant.SetRubberBandEnd(dx, dy);
  m_nMouseMode = MOUSE_IDLE;
  CUIComponentList* list = GetAssistantList();
  if (!list) return;
  // The canvas gets only presses outside the editor (a child window).
  if (IsTextEditing()) CancelTextEdit();

  TestClickOnSelection(bx, by);
  // A zoomed edge pixel also shows design pixels just beside the component:
  // on a handle, or on a selected component (one too small for handles has
  // nothing else), the press is taken onto the component, as the cursor told.
  m_assistant.m_nHitCode = HIT_NONE;
  const CUIComponent* held = HitTestAt(bx, by) ? m_assistant.m_pHitComponent : nullptr;
  if (!held) held = m_assistant.SelectedShownAt(bx - m_rcCanvas.left, by - m_rcCanvas.top);
  if (held) {
    dx = static_cast<int>(std::clamp<long long>(dx, held->x, held->x + std::max(held->width, 1) - 1LL));
    dy = static_cast<int>(std::clamp<long long>(dy, held->y, held->y + std::max(held->height, 1) - 1LL));
  }
  pellora::ui::ObjectChooser* chooser = Chooser();
  if (list->SelectAtPoint(dx, dy)) {
    PLOG(2, "[%s:%d] 선택된 컴포넌트가 있음.\n");
    // The combo shows the last one grabbed; told once, as each telling
    // looks through all its entries.
    const CUIComponent* shown = nullptr;
    for (CUIComponent* c : list->components) {
      if (!c) continue;
      if (c->selected) {
        m_nMouseMode = MOUSE_PRESSED;
        c->dragOffsetX = dx - c->x;
        c->dragOffsetY = dy - c->y;
        shown = c;
      }
      if (const CUIComponent* cell = GrabSelectedChildren(c, dx, dy)) shown = cell;
    }
    if (chooser && shown) chooser->SelectByText(shown->ID);
  } else {
    m_assistant.m_bMultipleSelection = 0;
    list->ClearSelection();
    m_nMouseMode = MOUSE_IDLE;
    if (chooser) chooser->ClearChoice();
  }
  // A press away from every handle finds none.
  m_assistant.m_nHitCode = HIT_NONE;
  HitTestAt(bx, by);
  InvalidatePressChange(before, shownBefore);
  if (m_nMouseMode == MOUSE_IDLE) return;
  m_nResizeHandle = m_assistant.m_nHitCode;
  if (m_nResizeHandle != HIT_NONE) {
    m_nMouseMode = MOUSE_RESIZE;
    PLOG(2, "[%s:%d] 리사이즈.\n");
  } else {
    m_nMouseMode = MOUSE_DRAG;
    PLOG(2, "[%s:%d] 드래그.\n");
  }
  m_snapshots.ResetSnapshots();
  m_snapshots.m_nSnapshotCode = m_nMouseMode == MOUSE_RESIZE ? HISTORY_SIZE : HISTORY_POSITION;
  m_snapshots.TakeSnapshots(*list);
  // Only a document not marked yet needs to know whether the gesture changes
  // the screen: then what it may change is taken now, to compare at the
  // release.
  if (const CVerraneDoc* doc = GetDocument(); doc && !doc->IsModified()) {
    GesturePlaces taken;
    taken.components = GestureTargets(*list, m_assistant.m_nHitIndex);
    taken.boxes.reserve(taken.components.size());
    for (const CUIComponent* c : taken.components) taken.boxes.push_back(BoxesOf(*c));
    taken.removals = CUIComponentList::Removals();
    m_gesturePlaces = std::move(taken);
  }
}

CVerraneDoc::ScreenEdit CVerraneView::GestureEdit() {
  std::optional<GesturePlaces> taken = std::move(m_gesturePlaces);
  m_gesturePlaces.reset();
  // Without a component grabbed by the press nothing was moved or sized.
  if (m_nMouseMode != MOUSE_DRAG && m_nMouseMode != MOUSE_RESIZE) return CVerraneDoc::ScreenEdit::Unchanged;
  const CVerraneDoc* doc = GetDocument();
  // Taken components that may have been deleted since are not looked at.
  if (!taken || !doc || doc->IsModified() || taken->removals != CUIComponentList::Removals())
    return CVerraneDoc::ScreenEdit::Unknown;
  for (size_t i = 0; i < taken->components.size(); ++i) {
    CUIComponent* c = taken->components[i];
    const std::vector<GesturePlaces::Box> now = BoxesOf(*c);
    if (now.size() != taken->boxes[i].size()) return CVerraneDoc::ScreenEdit::Unknown;
    if (now == taken->boxes[i]) continue;
    // Moved or sized: whether its saved text differs, told by saving it
    // where it is and, put back for a moment, where it was.
    const std::wstring moved = CParser().SaveComponentsXml({c});
    PutBoxes(*c, taken->boxes[i]);
    const std::wstring before = CParser().SaveComponentsXml({c});
    PutBoxes(*c, now);
    if (moved != before) return CVerraneDoc::ScreenEdit::Changed;
  }
  return CVerraneDoc::ScreenEdit::Unchanged;
}

void CVerraneView::TestClickOnSelection(int bufferX, int bufferY) {
  m_bClickOnSelection = FALSE;
  CUIComponentList* list = GetAssistantList();
  CUIComponent* only = list ? SingleSelection(*list) : nullptr;
  if (!only) return;
  if (Holds(ZoomedEdges(Zoom(), only), bufferX - m_rcCanvas.left, bufferY - m_rcCanvas.top))
    m_bClickOnSelection = TRUE;
}

BOOL CVerraneView::HitTestAt(int bufferX, int bufferY) {
  // The pressed pixel itself: through the design point and back, a zoom
  // such as 30 % would test the pixel beside it.
  return m_assistant.HitTest(m_nMouseMode, bufferX - m_rcCanvas.left, bufferY - m_rcCanvas.top);
}

const CUIComponent* CVerraneView::GrabSelectedChildren(CUIComponent* component, int designX, int designY) {
  if (!component) return nullptr;
  const CUIComponent* last = nullptr;
  int count = 0;
  for (CUIComponent* cell : component->children) {
    if (!cell || !cell->selected) continue;
    ++count;
    m_nMouseMode = MOUSE_PRESSED;
    cell->dragOffsetX = designX - cell->x;
    cell->dragOffsetY = designY - cell->y;
    last = cell;
  }
  if (count > 1) m_assistant.m_bMultipleSelection = 1;
  return last;
}

void CVerraneView::OnMouseMove(int clientX, int clientY) {
  const bool held = m_bButtonDown == TRUE;
  if (m_pWindow) {
    const pellora::gfx::Point scroll = m_pWindow->GetScrollPosition();
    m_nScrollX = scroll.x;
    m_nScrollY = scroll.y;
  }
  // A move changes only the selection and the band: what needs painting
  // again lies where they were drawn and where they are.
  const std::optional<std::vector<pellora::gfx::Rect>> before = SelectionFootprint();
  const int multipleBefore = m_assistant.m_bMultipleSelection, bandBefore = m_assistant.m_bRubberBand;
  const EdgeRect bandRectBefore = m_assistant.m_rcRubberBand;
  auto repaint = [&] {
    // Without the button no component moves: unless the band or the
    // guides of a multiple selection changed, nothing is painted.
    if (!held && m_assistant.m_bMultipleSelection == multipleBefore &&
        m_assistant.m_bRubberBand == bandBefore && (!bandBefore || m_assistant.m_rcRubberBand == bandRectBefore))
      return;
    InvalidateSelectionChange(before);
  };
  int dx = 0, dy = 0;
  ClientToDesign(clientX + m_nScrollX, clientY + m_nScrollY, &dx, &dy);
  m_assistant.SetRubberBandEnd(dx, dy);
  m_bClickOnSelection = FALSE;
  if (m_nMouseMode == MOUSE_DRAG || m_nMouseMode == MOUSE_RESIZE) m_assistant.m_bRubberBand = 0;
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  CUIComponent* first = list->GetFirstSelected();
  if (!first) {
    repaint();
    return;
  }
  const int n = list->CountSelected();
  if (held) {
    m_bHeldMotion = TRUE;
    FollowPointer(dx, dy);
    if (n == 0 || IsIncludeFixedComponent()) return repaint();
  }
  if (n > 1) m_assistant.m_bMultipleSelection = 1;
  repaint();
}

void CVerraneView::FollowPointer(int designX, int designY) {
  CUIComponentList* list = GetAssistantList();
  CUIComponent* first = list ? list->GetFirstSelected() : nullptr;
  if (!first) return;
  if (list->CountSelected() == 0) {
    if (!IsIncludeFixedChildComponent()) DragChildren(first, designX, designY);
    return;
  }
  if (!IsIncludeFixedComponent()) DragSelection(designX, designY);
}

void CVerraneView::DragSelection(int designX, int designY) {
  CUIComponentList* list = GetAssistantList();
  if (!list || !list->GetAt(list->currentIndex)) return;
  const int n = list->CountSelected();
  const int W = m_nDeviceWidth;
  const int content = m_nDeviceHeight - (m_bFullScreen ? 0 : m_nStatusBarHeight);
  if (m_nMouseMode == MOUSE_DRAG) {
    if (n == 1) {
      for (CUIComponent* c : list->components)
        if (c && c->selected) DragSingle(c, designX, designY);
      return;
    }
    DragTogether(list->components, GetSelectionBounds(nullptr), designX, designY, EdgeRect{0, 0, W, content});
    return;
  }
  if (m_nMouseMode != MOUSE_RESIZE) return;
  // Each step gives the selection sizes it never had.
  m_keptComponents.SizedAnew(static_cast<size_t>(n));
  SizeDelta delta;
  if (n == 1) {
    const auto one = std::find_if(list->components.begin(), list->components.end(),
                                  [](const CUIComponent* top) { return top && top->selected; });
    if (one == list->components.end()) return;
    CUIComponent* c = *one;
    int px = designX, py = designY;
    if (!MayLeaveScreen(c)) {
      px = std::clamp(px, 0, std::max(0, W));
      py = std::clamp(py, 0, std::max(0, content));
    }
    if (c->type == UI_LIST) {
      // The List never shrinks past its cells.
      const int h = m_nResizeHandle;
      for (CUIComponent* cell : c->children) {
        if (!cell) continue;
        if (h == HIT_TOPLEFT || h == HIT_MIDDLELEFT || h == HIT_BOTTOMLEFT) px = std::min(px, cell->x);
        if (h == HIT_TOPLEFT || h == HIT_TOPRIGHT || h == HIT_TOPMIDDLE) py = std::min(py, cell->y);
        if (h == HIT_TOPRIGHT || h == HIT_MIDDLERIGHT || h == HIT_BOTTOMRIGHT) px = std::max(px, cell->x + cell->width);
        if (h == HIT_BOTTOMLEFT || h == HIT_BOTTOMRIGHT || h == HIT_BOTTOMMIDDLE)
          py = std::max(py, cell->y + cell->height);
      }
      c->ResizeByHandle(m_nResizeHandle, delta, TRUE, px, py);
    } else if (LeftShiftDown()) {
      // A square whose side follows the pointer's distance from the left edge.
      if (px - c->x > 0) c->width = c->height = px - c->x;
    } else {
      c->ResizeByHandle(m_nResizeHandle, delta, TRUE, px, py);
    }
    return;
  }
  CUIComponent* anchor = list->GetAt(m_assistant.m_nHitIndex);
  if (!anchor) return;
  anchor->ResizeByHandle(m_nResizeHandle, delta, TRUE, designX, designY);
  for (CUIComponent* c : list->components) {
    if (!c || !c->selected || c == anchor) continue;
    SizeDelta unused;
    c->ResizeByHandle(m_nResizeHandle, unused, FALSE, delta.cx, delta.cy);
  }
}

void CVerraneView::DragSingle(CUIComponent* c, int designX, int designY) {
  int nx = designX - c->dragOffsetX, ny = designY - c->dragOffsetY;
  if (!MayLeaveScreen(c)) {
    const int content = m_nDeviceHeight - (m_bFullScreen ? 0 : m_nStatusBarHeight);
    nx = std::max(nx, 0);
    ny = std::max(ny, 0);
    nx = std::min(nx, m_nDeviceWidth - c->width);
    ny = std::min(ny, content - c->height);
  }
  const int mx = nx - c->x, my = ny - c->y;
  c->x = nx;
  c->y = ny;
  c->OffsetChildren(mx, my);
}

void CVerraneView::DragChildren(CUIComponent* child, int designX, int designY) {
  CUIComponentList* list = GetAssistantList();
  CUIComponent* owner = child ? child->parent : nullptr;
  if (!list || !owner) return;
  const int index = list->currentIndex;
  if (index < 0 || index >= static_cast<int>(owner->children.size()) || !owner->children[index]) return;
  CUIComponent* anchor = owner->children[index];
  const EdgeRect area{owner->x, owner->y, owner->x + owner->width, owner->y + owner->height};
  if (m_nMouseMode == MOUSE_DRAG) {
    DragTogether(owner->children, GetSelectionBounds(owner), designX, designY, area);
  } else if (m_nMouseMode == MOUSE_RESIZE) {
    const int px = std::clamp(designX, area.left, std::max(area.left, area.right));
    const int py = std::clamp(designY, area.top, std::max(area.top, area.bottom));
    SizeDelta delta;
    anchor->ResizeByHandle(m_nResizeHandle, delta, TRUE, px, py);
  }
}

EdgeRect CVerraneView::GetSelectionBounds(CUIComponent* owner) const {
  EdgeRect box{-1, -1, -1, -1};
  bool any = false;
  CUIComponentList* list = const_cast<CVerraneView*>(this)->GetAssistantList();
  const std::vector<CUIComponent*>* items = owner ? &owner->children : (list ? &list->components : nullptr);
  if (!items) return box;
  for (CUIComponent* c : *items)
    if (c && c->selected) Include(box, any, c->x, c->y, c->width, c->height);
  return box;
}

BOOL CVerraneView::IsIncludeFixedComponent() const {
  CUIComponentList* list = const_cast<CVerraneView*>(this)->GetAssistantList();
  if (!list) return FALSE;
  for (CUIComponent* c : list->components)
    if (c && c->selected && c->positionLock == 1) return TRUE;
  return FALSE;
}

BOOL CVerraneView::IsIncludeFixedChildComponent() const {
  CUIComponentList* list = const_cast<CVerraneView*>(this)->GetAssistantList();
  if (!list) return FALSE;
  for (CUIComponent* c : list->components) {
    if (!c) continue;
    for (CUIComponent* cell : c->children)
      if (cell && cell->selected && cell->positionLock == 1) return TRUE;
  }
  return FALSE;
}

void CVerraneView::OnLButtonUp(int clientX, int clientY) {
  // A release changes the selection (and snaps it) and ends the band; one
  // that changes neither (a drag let go where its last step ended) leaves
  // every pixel as it is.
  const std::optional<std::vector<pellora::gfx::Rect>> before = SelectionFootprint();
  const SelectionShown shownBefore = ShownSelection();
  if (m_pWindow) {
    const pellora::gfx::Point scroll = m_pWindow->GetScrollPosition();
    m_nScrollX = scroll.x;
    m_nScrollY = scroll.y;
  }
  const int bx = clientX + m_nScrollX, by = clientY + m_nScrollY;
  int dx = 0, dy = 0;
  ClientToDesign(bx, by, &dx, &dy);
  m_assistant.SetRubberBandEnd(dx, dy);
  CUIComponentList* list = GetAssistantList();
  // However few moves arrived, the gesture ends where the button was let
  // go. A press and release on one spot without a move leaves it alone, so
  // a click on a handle sizes nothing.
  const bool gesture = m_nMouseMode == MOUSE_DRAG || m_nMouseMode == MOUSE_RESIZE;
  if (list && gesture && m_bButtonDown && (m_bHeldMotion || clientX != m_nDownX || clientY != m_nDownY)) {
    m_bClickOnSelection = FALSE;
    FollowPointer(dx, dy);
  }
  m_bButtonDown = FALSE;
  m_bHeldMotion = FALSE;
  m_assistant.m_bRubberBand = 0;
  if (list) {
    if (CUIComponent* only = SingleSelection(*list)) {
      const int zx = bx - m_rcCanvas.left, zy = by - m_rcCanvas.top;
      if (Holds(ZoomedEdges(Zoom(), only), zx, zy) && m_bClickOnSelection) SelectUnderPoint(only, zx, zy);
      if (g_GridSettings.bGridUse && m_nMouseMode == MOUSE_DRAG && (clientX != m_nDownX || clientY != m_nDownY))
        SnapToGrid();
    }
    SetMouseDragComponentSelected();
    InitProperty();
    if (m_bRepaintAll || ShownSelection() != shownBefore) InvalidateSelectionChange(before);
    // After the snap, so that a snapped drag is one record where it ended.
    if ((m_nMouseMode == MOUSE_DRAG || m_nMouseMode == MOUSE_RESIZE) && m_snapshots.m_nSnapshotCount > 0) {
      m_snapshots.m_nSnapshotCode = m_nMouseMode == MOUSE_DRAG ? HISTORY_POSITION : HISTORY_SIZE;
      m_snapshots.CommitDragHistory(*list, GetHistoryDlg(), GetHistoryScreen());
    }
  }
  const CVerraneDoc::ScreenEdit edit = GestureEdit();
  m_nMouseMode = MOUSE_IDLE;
  if (list) OnScreenEdited(edit);
}

void CVerraneView::SelectUnderPoint(CUIComponent* selected, int zoomedX, int zoomedY) {
  CUIComponentList* list = GetAssistantList();
  if (!list || !selected) return;
  const int zoom = Zoom();
  auto take = [&](CUIComponent* c, int index) {
    list->ClearSelection();
    c->selected = 1;
    list->currentIndex = index;
  };
  if (selected->type == UI_LIST) {
    for (size_t j = 0; j < selected->children.size(); ++j) {
      CUIComponent* cell = selected->children[j];
      if (cell && Holds(ZoomedEdges(zoom, cell), zoomedX, zoomedY)) {
        take(cell, static_cast<int>(j));
        return;
      }
    }
    return;
  }
  const auto& items = list->components;
  const int i = static_cast<int>(std::find(items.begin(), items.end(), selected) - items.begin());
  if (i >= static_cast<int>(items.size())) return;
  // Above it from the top down, then below it downwards: clicks cycle a stack.
  for (int k = static_cast<int>(items.size()) - 1; k > i; --k)
    if (items[k] && Holds(ZoomedEdges(zoom, items[k]), zoomedX, zoomedY)) return take(items[k], k);
  for (int k = i - 1; k >= 0; --k)
    if (items[k] && Holds(ZoomedEdges(zoom, items[k]), zoomedX, zoomedY)) return take(items[k], k);
}

void CVerraneView::SnapToGrid() {
  CUIComponentList* list = GetAssistantList();
  CUIComponent* c = list ? list->GetFirstSelected() : nullptr;
  if (!c) return;
  const int zoom = Zoom();
  const int gap = g_GridSettings.nGridGap;
  const int g = ZoomLength(zoom, gap);
  if (g < 2) return;
  const int zW = ZoomLength(zoom, m_nDeviceWidth);
  const int zC = ZoomLength(zoom, m_nDeviceHeight - m_nStatusBarHeight);
  const int cols = zW / g - (zW % g == 0 ? 1 : 0);
  const int rows = zC / g - (zC % g == 0 ? 1 : 0);
  if (rows <= 0 || cols <= 0) return;
  // The cell of the zoomed corner; none left of or above the screen, or in
  // the last partial row or column.
  const int offX = ZoomLength(zoom, m_rcCanvas.left + c->x) - ZoomLength(zoom, m_rcCanvas.left);
  const int offY = ZoomLength(zoom, m_rcCanvas.top + c->y) - ZoomLength(zoom, m_rcCanvas.top);
  if (offX < 0 || offY < 0) return;
  const int j = offX / g, i = offY / g;
  if (j >= cols || i >= rows) return;
  const int nx = gap * j, ny = gap * i;
  const int mx = nx - c->x, my = ny - c->y;
  c->x = nx;
  c->y = ny;
  c->OffsetChildren(mx, my);
}

void CVerraneView::SetMouseDragComponentSelected() {
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  if (list->GetFirstSelected()) return;
  // A band of no width or no height (a line) selects nothing; one of
  // neither (a point) selects what holds the point.
  const int sx = m_assistant.m_nBandStartX, sy = m_assistant.m_nBandStartY;
  const int ex = m_assistant.m_nBandCurrentX, ey = m_assistant.m_nBandCurrentY;
  const bool point = sx == ex && sy == ey;
  if (!point && (sx == ex || sy == ey)) return;
  const EdgeRect band{std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)};
  const int zoom = Zoom();
  for (int i = 0; i < list->GetCount(); ++i) {
    CUIComponent* c = list->components[i];
    if (!c) continue;
    const EdgeRect r = ZoomedEdges(zoom, c);
    const bool hit = point ? Holds(r, band.left, band.top)
                           : (band.left < r.right && r.left < band.right && band.top < r.bottom && r.top < band.bottom);
    if (!hit) continue;
    c->selected = 1;
    if (list->currentIndex == -1) list->currentIndex = i;
  }
}

void CVerraneView::OnLButtonDblClk(int, int) {
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  CUIComponent* first = list->GetFirstSelected();
  CVerraneDoc* doc = GetDocument();
  if (!first || !doc) return;
  const int t = first->type;
  if ((t >= 0 && t <= 9) || t == 17 || t == 19 || t == 27 || t == 33 || (t >= 40 && t <= 45)) {
    doc->OnCmdMsg(32810);
  } else if (t == 10 || (t >= 14 && t <= 16)) {
    BeginTextEdit();
  } else if (t == 31 || t == 32 || t == 35) {
    doc->OnItemSettings();
  }
}
