/*
 * Lays out the panes from the bar's y: the bottom pane starts one pixel below the bar, and the
 * kept bottom height sets y from the host's height.
 */
#include "appbase/Splitter.h"

#include <algorithm>

#include "appbase/Settings.h"

void CSSplitter::SetHorizontal(int width, int height) {
  m_nBottomHeight = ReadSettingNumber(SplitterPositionSetting(false, kControlId).Def());
  m_nWidth = width;
  m_nHeight = height;
  LayoutAt(height - 1 - m_nBottomHeight);
}

int CSSplitter::Limit(int y) const {
  // A host too small for both minimums keeps the top one.
  return std::max(kMinimum, std::min(y, m_nHeight - kMinimum));
}

void CSSplitter::LayoutAt(int y) {
  m_rcHit = SplitterRect{0, y - kBar, m_nWidth, y + kBar};
  m_rcBottom = SplitterRect{0, y + 1, m_nWidth, m_nHeight};
  m_rcTop = SplitterRect{0, 0, m_nWidth, m_rcBottom.top - kBar};
}

void CSSplitter::OnSize(int width, int height) {
  m_nWidth = width;
  m_nHeight = height;
  // With height 400 and bottom 60, y is 339, which lies within 30..370; the bottom pane then spans
  // 340..400, a height of 60 again.
  LayoutAt(Limit(height - 1 - m_nBottomHeight));
}

bool CSSplitter::OnLButtonDown(int x, int y) {
  if (!m_rcHit.Contains(x, y)) return false;
  m_bDragging = true;
  // The band starts at the laid-out bar, because the bottom pane's top is y + 1.
  m_nBandY = m_rcBottom.top - 1;
  return true;
}

void CSSplitter::OnMouseMove(int x, int y) {
  if (m_bDragging) m_nBandY = Limit(y);
}

void CSSplitter::OnLButtonUp(int x, int y) {
  if (!m_bDragging) return;
  m_bDragging = false;
  LayoutAt(Limit(y));
  m_nBottomHeight = m_rcBottom.Height();
}

bool CSSplitter::OnEscape() {
  if (!m_bDragging) return false;
  m_bDragging = false;
  return true;
}

void CSSplitter::OnDestroy() {
  // An empty bottom pane, as before any layout, writes nothing and keeps the stored height.
  if (!m_rcBottom.Empty()) WriteSettingNumber(SplitterPositionSetting(false, kControlId).Def(), m_rcBottom.Height());
}
