// F12 fits the whole screen into the canvas window; F11 goes back to the
// zoom and scroll position from before the fit.
#include <algorithm>

#include "canvas/view/VerraneView.h"

namespace {

// The largest zoom from 100 % down at which length shows shorter than
// room; 1 % when none does.
int FittingZoom(int length, int room) {
  for (int p = 100; p >= 1; --p)
    if (ZoomLength(p, length) < room) return p;
  return 1;
}

}  // namespace

void CVerraneView::FitZoom() {
  CanvasFrame* frame = GetCanvasFrame();
  int width = 0, height = 0;
  if (!frame || !m_pWindow || !m_pWindow->GetClientSize(&width, &height)) return;
  const int slider = frame->GetZoomSlider();
  if (slider < 0) return;
  // The status bar counts off even in full screen, as the fit always did.
  const int zoom = std::min(FittingZoom(m_nDeviceWidth, width), FittingZoom(m_nDeviceHeight - m_nStatusBarHeight, height));
  m_nRememberedZoom = slider;
  const pellora::gfx::Point scroll = m_pWindow->GetScrollPosition();
  m_nRememberedScrollY = scroll.y;
  m_nRememberedScrollX = scroll.x;
  frame->SetZoomSlider(zoom);
  frame->OnZoom();
}

void CVerraneView::RestoreZoom() {
  CanvasFrame* frame = GetCanvasFrame();
  if (m_nRememberedZoom == -1 || !frame || frame->GetZoomSlider() < 0) return;
  frame->SetZoomSlider(m_nRememberedZoom);
  frame->OnZoom();
  if (m_pWindow) m_pWindow->ScrollTo(m_nRememberedScrollX, m_nRememberedScrollY);
  m_nRememberedZoom = -1;
}
