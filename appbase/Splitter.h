// The bar between a top and a bottom pane: the layout arithmetic, the drag
// of the bar and its Esc, and the bottom pane's height kept in the settings
// between runs (it stays the same when the host is resized).
#pragma once

#include "platform/wintypes.h"

struct SplitterRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Height() const { return bottom - top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Empty() const { return right <= left || bottom <= top; }
};

class CSSplitter {
 public:
  static constexpr int kControlId = 40001;
  static constexpr int kBar = 3;
  static constexpr int kMinimum = 30;

  // Reads the bottom height and lays out in a client area of that size.
  void SetHorizontal(int width, int height);
  void OnSize(int width, int height);
  // True when the press lies on the bar: the drag begins.
  bool OnLButtonDown(int x, int y);
  // While dragging: the band's bar position follows (limited).
  void OnMouseMove(int x, int y);
  // Ends a drag: the panes are laid out at the bar and the height is kept.
  void OnLButtonUp(int x, int y);
  // Ends a drag and leaves the layout as it was; false when none ran.
  bool OnEscape();
  // The bottom height goes to the settings.
  void OnDestroy();

  bool IsOverBar(int x, int y) const { return m_rcHit.Contains(x, y); }
  bool IsDragging() const { return m_bDragging; }
  // The bar position the band shows during a drag.
  int GetBandY() const { return m_nBandY; }
  const SplitterRect& TopPane() const { return m_rcTop; }
  const SplitterRect& BottomPane() const { return m_rcBottom; }
  int GetBottomHeight() const { return m_nBottomHeight; }

 private:
  int Limit(int y) const;
  void LayoutAt(int y);

  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nBottomHeight = 60;
  SplitterRect m_rcTop, m_rcBottom, m_rcHit;
  bool m_bDragging = false;
  int m_nBandY = 0;
};
