// The move of a screen or folder as a state machine fed by the window's
// events while the mouse is captured: the drop highlight follows the
// pointer, hovering a second expands, the tree scrolls while the pointer
// is held above or below it, and a button, Escape, a lost capture or empty
// space ends it.
#pragma once

#include "platform/tree.h"

// What the window does after an event.
struct DragActions {
  bool ended = false;
  HTREEITEM target = nullptr;  // the drop target once ended (null: none)
  bool startHoverTimer = false;
  bool killHoverTimer = false;
  bool startScrollTimer = false;
  bool killScrollTimer = false;
  bool hideImage = false;  // around a change of highlight or expansion
};

class ProjectDragMachine {
 public:
  enum : int { HOVER_TIMER = 1000, SCROLL_TIMER = 50, HOVER_MS = 1000, SCROLL_MS = 50, VK_ESCAPE = 27 };

  // Starts dragging item over tree; false when a drag is on already.
  bool Begin(CTreeCtrl& tree, HTREEITEM item);
  bool IsDragging() const { return m_tree != nullptr; }
  HTREEITEM Dragged() const { return m_dragged; }

  DragActions OnKeyDown(int virtualKey);
  DragActions OnButton();
  DragActions OnMouseMove(int x, int y);
  DragActions OnHoverTimer();
  DragActions OnScrollTimer(int x, int y);
  // Lost capture is an Escape.
  DragActions OnCaptureLost();

 private:
  DragActions Finish(bool drop);
  CTreeCtrl* m_tree = nullptr;
  HTREEITEM m_dragged = nullptr;
};
