/*
 * Hosts two panes stacked top and bottom, passing size, mouse and key events to a CSSplitter core
 * that keeps the pane geometry and the drag state. Each handler gives the core client coordinates,
 * then either sets the panes to the core's pane rectangles (Place) or redraws the band on an
 * overlay. A drag starts with a left press the core accepts, follows each motion, and on release
 * commits and lays the panes out again. Esc or lost capture ends the drag through OnEscape, and
 * the band is erased. Place does nothing until SetHorizontal has set both panes.
 */
#include "appbase/gui/SplitterWx.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

CSSplitterWx::CSSplitterWx(wxWindow* parent)
    // 40001 names its setting; wx window ids stop below 32767.
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxWANTS_CHARS) {
  Bind(wxEVT_SIZE, &CSSplitterWx::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CSSplitterWx::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CSSplitterWx::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CSSplitterWx::OnMotion, this);
  Bind(wxEVT_KEY_DOWN, &CSSplitterWx::OnKeyDown, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSSplitterWx::OnCaptureLost, this);
}

CSSplitterWx::~CSSplitterWx() { m_core.OnDestroy(); }

void CSSplitterWx::SetHorizontal(wxWindow* top, wxWindow* bottom) {
  m_top = top;
  m_bottom = bottom;
  m_top->Reparent(this);
  m_bottom->Reparent(this);
  const wxSize size = GetClientSize();
  m_core.SetHorizontal(size.x, size.y);
  Place();
}

void CSSplitterWx::Place() {
  if (!m_top || !m_bottom) return;
  const SplitterRect& top = m_core.TopPane();
  const SplitterRect& bottom = m_core.BottomPane();
  // std::max keeps each width and height at zero or more when the client is smaller than the bar.
  m_top->SetSize(top.left, top.top, std::max(0, top.right - top.left), std::max(0, top.Height()));
  m_bottom->SetSize(bottom.left, bottom.top, std::max(0, bottom.right - bottom.left), std::max(0, bottom.Height()));
  m_top->Refresh();
  m_bottom->Refresh();
}

void CSSplitterWx::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  m_core.OnSize(size.x, size.y);
  Place();
  event.Skip();
}

void CSSplitterWx::OnLeftDown(wxMouseEvent& event) {
  if (!m_core.OnLButtonDown(event.GetX(), event.GetY())) return;
  // Kept so that Esc can give focus back; release does not restore it.
  m_previousFocus = wxWindow::FindFocus();
  SetFocus();
  CaptureMouse();
  SetCursor(wxCursor(wxCURSOR_SIZENS));
  DrawBand();
}

void CSSplitterWx::OnMotion(wxMouseEvent& event) {
  if (!m_core.IsDragging()) {
    // When no drag is running, the cursor only shows whether the pointer is over the bar.
    SetCursor(m_core.IsOverBar(event.GetX(), event.GetY()) ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
    return;
  }
  m_core.OnMouseMove(event.GetX(), event.GetY());
  DrawBand();
}

void CSSplitterWx::OnLeftUp(wxMouseEvent& event) {
  if (!m_core.IsDragging()) return;
  // The band is erased before the panes move, so the overlay is not left over their new places.
  EraseBand();
  m_core.OnLButtonUp(event.GetX(), event.GetY());
  EndCapture();
  Place();
}

void CSSplitterWx::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_ESCAPE && m_core.OnEscape()) {
    EraseBand();
    EndCapture();
    if (m_previousFocus) m_previousFocus->SetFocus();
    return;
  }
  event.Skip();
}

void CSSplitterWx::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // Capture is already gone here, so only the band is erased, and only if the core was dragging.
  if (m_core.OnEscape()) EraseBand();
}

void CSSplitterWx::EndCapture() {
  // The check matters because Esc and release can each end a drag that no longer holds the
  // capture.
  if (HasCapture()) ReleaseMouse();
  SetCursor(wxNullCursor);
}

void CSSplitterWx::DrawBand() {
  wxClientDC dc(this);
  wxDCOverlay overlay(m_overlay, &dc);
  // Clearing the overlay restores the area under the previous band, so only one band shows at a
  // time.
  overlay.Clear();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  // The band starts one pixel above the core's band y and spans the full client width, kBar high.
  dc.DrawRectangle(0, m_core.GetBandY() - 1, GetClientSize().x, CSSplitter::kBar);
}

void CSSplitterWx::EraseBand() {
  {
    wxClientDC dc(this);
    wxDCOverlay overlay(m_overlay, &dc);
    overlay.Clear();
  }
  m_overlay.Reset();
}
