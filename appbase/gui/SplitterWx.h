// The splitter's window: its two panes as children, the bar dragged with a
// band drawn over the panes (an overlay: GTK3 has no inverting brush), Esc
// ends the drag with nothing changed.
#pragma once

#include <wx/overlay.h>
#include <wx/window.h>

#include "appbase/Splitter.h"

class CSSplitterWx : public wxWindow {
 public:
  explicit CSSplitterWx(wxWindow* parent);
  ~CSSplitterWx() override;

  // Re-parents the panes to the splitter and lays them out.
  void SetHorizontal(wxWindow* top, wxWindow* bottom);
  CSSplitter& Core() { return m_core; }

 private:
  void Place();
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void DrawBand();
  void EraseBand();
  void EndCapture();

  CSSplitter m_core;
  wxWindow* m_top = nullptr;
  wxWindow* m_bottom = nullptr;
  wxWindow* m_previousFocus = nullptr;
  wxOverlay m_overlay;
};
