/*
 * Fills a status-bar target with four elements in order. Only after all four are added does it
 * keep the bar for later zoom calls.
 */
#include "shell/core/RibbonStatusBar.h"

namespace pellora::shell {

BOOL CRibbonStatusBar::Create(StatusBarTarget* bar) {
  // Cleared first, so a failed or repeated Create leaves no bar; elements added before a failure
  // remain.
  m_bar = nullptr;
  if (!bar) return FALSE;
  if (!bar->AddMessagePane(ID_STATUSBAR_PANE_MESSAGE, L"Pellora")) return FALSE;
  if (!bar->AddProgressBar(ID_STATUSBAR_PROGRESS, 200, 25, 0, 1000, true)) return FALSE;
  if (!bar->AddZoomLabel(ID_STATUSBAR_ZOOM, L"100%", L"1000%")) return FALSE;
  if (!bar->AddZoomSlider(ID_ZOOM_SLIDER, 100, 0, 200, 100)) return FALSE;
  m_bar = bar;
  return TRUE;
}

void CRibbonStatusBar::SetZoomText(const std::wstring& text) {
  if (m_bar) m_bar->SetZoomLabel(text);
}

// Without a bar, 100 is returned, the slider's starting position.
int CRibbonStatusBar::GetSliderPos() const { return m_bar ? m_bar->GetSliderPos() : 100; }

void CRibbonStatusBar::SetSliderPos(int position) {
  if (m_bar) m_bar->SetSliderPos(position);
}

}  // namespace pellora::shell
