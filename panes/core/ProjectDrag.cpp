/*
 * Implements the tree drag state machine, in which a non-null m_tree means a drag is in progress.
 * Each event returns a DragActions value telling the window which timers to start or kill and when
 * to hide the drag image. Finish is the single exit: it clears the drop highlight, repaints,
 * clears m_tree, and reports the highlighted item as the target only for a drop.
 */
#include "panes/core/ProjectDrag.h"

// Any stale drop highlight is cleared at the start; m_dragged outlives the drag, so Dragged()
// still answers while the window handles the end.
bool ProjectDragMachine::Begin(CTreeCtrl& tree, HTREEITEM item) {
  if (m_tree || !item) return false;
  m_tree = &tree;
  m_dragged = item;
  tree.SelectDropTarget(nullptr);
  return true;
}

DragActions ProjectDragMachine::Finish(bool drop) {
  DragActions actions;
  actions.ended = true;
  actions.killHoverTimer = actions.killScrollTimer = true;
  if (m_tree) {
    actions.target = drop ? m_tree->GetDropHilightItem() : nullptr;
    m_tree->SelectDropTarget(nullptr);
    m_tree->Invalidate();
  }
  m_tree = nullptr;
  return actions;
}

DragActions ProjectDragMachine::OnKeyDown(int virtualKey) {
  if (!m_tree || virtualKey != VK_ESCAPE) return {};
  return Finish(false);
}

DragActions ProjectDragMachine::OnButton() { return m_tree ? Finish(true) : DragActions{}; }

DragActions ProjectDragMachine::OnCaptureLost() { return m_tree ? Finish(false) : DragActions{}; }

// Over no item and away from the edges, the drag ends as a drop on whatever is highlighted. Near
// the edge means within the width and either in the top 10 px or at or below the bottom. With the
// top at 0 and y = 5 over a new item, the highlight moves, the hover timer starts and the scroll
// timer starts.
DragActions ProjectDragMachine::OnMouseMove(int x, int y) {
  DragActions actions;
  if (!m_tree) return actions;
  const TreeRect client = m_tree->GetClientRect();
  HTREEITEM item = m_tree->HitTest(x, y);
  const bool inWidth = x >= client.left && x < client.right;
  const bool nearEdge = inWidth && (y < client.top + 10 || y >= client.bottom);
  if (!item && !nearEdge) return Finish(true);
  if (item && item != m_tree->GetDropHilightItem()) {
    actions.hideImage = true;
    m_tree->SelectDropTarget(item);
    actions.startHoverTimer = true;
  }
  if (nearEdge) actions.startScrollTimer = true;
  return actions;
}

DragActions ProjectDragMachine::OnHoverTimer() {
  DragActions actions;
  if (!m_tree) return actions;
  actions.killHoverTimer = true;
  if (HTREEITEM item = m_tree->GetDropHilightItem()) {
    actions.hideImage = true;
    m_tree->Expand(item);
  }
  return actions;
}

// Each tick scrolls one line, but only while the pointer is above the top or below the bottom. A
// pointer in the top 10 px inside the client starts the timer, and the first tick there kills it.
DragActions ProjectDragMachine::OnScrollTimer(int x, int y) {
  DragActions actions;
  if (!m_tree) return actions;
  const TreeRect client = m_tree->GetClientRect();
  const bool inWidth = x >= client.left && x < client.right;
  if (inWidth && y < client.top)
    m_tree->ScrollLines(-1);
  else if (inWidth && y >= client.bottom)
    m_tree->ScrollLines(1);
  else
    actions.killScrollTimer = true;
  return actions;
}
