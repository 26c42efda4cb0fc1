/*
 * Hosts a CVerraneView in a scrolled wx canvas. It turns paint, size, mouse, wheel and key events
 * into the view's calls, translating key codes and scroll offsets on the way. It also implements
 * the window interface the view calls back: invalidation, scroll range, cursor, popup menus,
 * posted messages and the in-place editor. The scroll rate is one pixel, so GetViewStart is the
 * offset between client pixels and the view's buffer pixels in both directions. The view learns of
 * this window in the constructor and forgets it in ForgetView, but only while it still points
 * here.
 */
#include "canvas/gui/VerraneCanvasWindow.h"

#include <algorithm>
#include <cmath>

#include <wx/aui/auibook.h>
#include <wx/dcclient.h>

#include "appbase/Document.h"
#include "canvas/gui/CanvasTextEditorWx.h"
#include "canvas/view/VerraneView.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/ui.h"

VerraneCanvasWindow::VerraneCanvasWindow(wxWindow* page, CVerraneView* view)
    : wxScrolledCanvas(page, wxID_ANY, wxDefaultPosition, page->GetClientSize(),
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_view(view) {
  // The view paints every pixel from its buffer: nothing is erased.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // A rate of 1 makes the view start a pixel offset, which OnPaint, InvalidateRects and
  // ScrollByWheel all rely on.
  SetScrollRate(1, 1);
  Bind(wxEVT_PAINT, &VerraneCanvasWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &VerraneCanvasWindow::OnSize, this);
  Bind(wxEVT_MOTION, &VerraneCanvasWindow::OnMotion, this);
  Bind(wxEVT_MOUSEWHEEL, &VerraneCanvasWindow::OnWheel, this);
  Bind(wxEVT_MIDDLE_UP, &VerraneCanvasWindow::OnMiddleUp, this);
  Bind(wxEVT_RIGHT_UP, &VerraneCanvasWindow::OnRightUp, this);
  Bind(wxEVT_LEFT_DOWN, &VerraneCanvasWindow::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &VerraneCanvasWindow::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &VerraneCanvasWindow::OnLeftDoubleClick, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &VerraneCanvasWindow::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &VerraneCanvasWindow::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &VerraneCanvasWindow::OnKeyUp, this);
  // Also the keys of the in-place editor, a child of this window.
  Bind(wxEVT_CHAR_HOOK, &VerraneCanvasWindow::OnCharHook, this);
  // Without a view the window still scrolls and paints nothing.
  if (m_view) m_view->SetWindow(this);
}

VerraneCanvasWindow::~VerraneCanvasWindow() { ForgetView(); }

void VerraneCanvasWindow::ForgetView() {
  // The view is detached only if it still points here, so a view moved to another window keeps it.
  if (m_view && m_view->GetWindow() == this) m_view->SetWindow(nullptr);
  m_view = nullptr;
}

// The canvas sits in a page, and the page may sit in a notebook; any other grandparent gives null.
wxAuiNotebook* VerraneCanvasWindow::Notebook() const {
  wxWindow* page = GetParent();
  return page ? dynamic_cast<wxAuiNotebook*>(page->GetParent()) : nullptr;
}

void VerraneCanvasWindow::UpdateTabTitle() {
  wxAuiNotebook* notebook = Notebook();
  CDocument* doc = m_view ? m_view->CView::GetDocument() : nullptr;
  if (!notebook || !doc) return;
  const int index = notebook->GetPageIndex(GetParent());
  if (index == wxNOT_FOUND) return;
  const wxString title(doc->GetTitle());
  // The text is set only when it differs, since this runs on every paint.
  if (notebook->GetPageText(static_cast<size_t>(index)) != title)
    notebook->SetPageText(static_cast<size_t>(index), title);
}

void VerraneCanvasWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  UpdateTabTitle();
  if (!m_view) return;
  // Only what the window lost is drawn again: its update region, in buffer
  // pixels.
  std::vector<pellora::gfx::Rect> clip;
  // Client update rectangles are shifted by the view start. For example, at a scroll of (0, 300),
  // a client rectangle at y 10 becomes buffer y 310.
  const wxPoint start = GetViewStart();
  for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
    const wxRect r = it.GetRect();
    clip.push_back({r.x + start.x, r.y + start.y, r.width, r.height});
  }
  m_view->OnPaint(static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext()), clip);
}

void VerraneCanvasWindow::OnSize(wxSizeEvent& event) {
  // Refresh(false) repaints without erasing, matching the paint-only background style.
  if (m_view) m_view->OnSize(event.GetSize().GetWidth(), event.GetSize().GetHeight());
  Refresh(false);
  event.Skip();
}

void VerraneCanvasWindow::OnMotion(wxMouseEvent& event) {
  // The position is kept so that a lost capture can end the gesture at this spot.
  m_lastMouse = event.GetPosition();
  // When the view sets no cursor of its own, the arrow is restored so a resize cursor does not
  // linger.
  if (!m_view || !m_view->OnSetCursor(event.GetX(), event.GetY())) SetCursor(CanvasCursor::Arrow);
  if (m_view) m_view->OnMouseMove(event.GetX(), event.GetY());
  event.Skip();
}

void VerraneCanvasWindow::OnLeftDown(wxMouseEvent& event) {
  m_lastMouse = event.GetPosition();
  // Focus is taken so keys reach this window, and the mouse is captured so a drag keeps reporting
  // outside it.
  SetFocus();
  if (!HasCapture()) CaptureMouse();
  if (m_view) m_view->OnLButtonDown(event.GetX(), event.GetY());
}

void VerraneCanvasWindow::OnLeftUp(wxMouseEvent& event) {
  m_lastMouse = event.GetPosition();
  if (HasCapture()) ReleaseMouse();
  if (m_view) m_view->OnLButtonUp(event.GetX(), event.GetY());
}

void VerraneCanvasWindow::OnLeftDoubleClick(wxMouseEvent& event) {
  m_lastMouse = event.GetPosition();
  // A dialog the double click opens must not find the mouse held here.
  if (HasCapture()) ReleaseMouse();
  if (m_view) m_view->OnLButtonDblClk(event.GetX(), event.GetY());
}

void VerraneCanvasWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The gesture ends where the pointer was last seen, as a release would.
  if (m_view) m_view->OnLButtonUp(m_lastMouse.x, m_lastMouse.y);
}

// Maps wx key codes to the view's keys. Letters fold to upper case, so 'q' gives 'Q', and digits
// pass through unchanged. Any other key gives 0, which the callers treat as not the view's.
int VerraneCanvasWindow::ViewKeyOf(int key) {
  switch (key) {
    case WXK_TAB: return CVerraneView::KEY_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return CVerraneView::KEY_RETURN;
    case WXK_ESCAPE: return CVerraneView::KEY_ESCAPE;
    case WXK_LEFT: return CVerraneView::KEY_LEFT;
    case WXK_UP: return CVerraneView::KEY_UP;
    case WXK_RIGHT: return CVerraneView::KEY_RIGHT;
    case WXK_DOWN: return CVerraneView::KEY_DOWN;
    case WXK_DELETE: return CVerraneView::KEY_DELETE;
    case WXK_F2: return CVerraneView::KEY_F2;
    case WXK_F11: return CVerraneView::KEY_F11;
    case WXK_F12: return CVerraneView::KEY_F12;
    default: break;
  }
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  return 0;
}

void VerraneCanvasWindow::OnKeyDown(wxKeyEvent& event) {
  const int key = ViewKeyOf(event.GetKeyCode());
  // The keys the canvas handles go no further: the scrolled window would
  // scroll by the arrows.
  if (m_view && key && m_view->OnKeyDown(key)) return;
  event.Skip();
}

void VerraneCanvasWindow::OnKeyUp(wxKeyEvent& event) {
  const int key = ViewKeyOf(event.GetKeyCode());
  if (m_view && key) m_view->OnKeyUp(key);
  event.Skip();
}

void VerraneCanvasWindow::OnCharHook(wxKeyEvent& event) {
  const int key = ViewKeyOf(event.GetKeyCode());
  // The key goes on to the focused window unless the view has used it up.
  if (m_view && key && m_view->PreTranslateMessage(key, event.GetEventObject() != this)) return;
  event.Skip();
}

void VerraneCanvasWindow::OnWheel(wxMouseEvent& event) {
  // The view decides; if it returns false it has handled the wheel and nothing scrolls. Without a
  // view the window always scrolls.
  const bool modified = event.ControlDown() || event.ShiftDown() || event.RawControlDown();
  if (m_view && !m_view->OnMouseWheel(event.GetWheelRotation(), modified)) return;
  ScrollByWheel(event);
}

// A notch moves the view as GTK's scrolled windows do: by the page's size
// to the power of two thirds, so a tall screen is a few notches long at
// every zoom.
void VerraneCanvasWindow::ScrollByWheel(const wxMouseEvent& event) {
  // A non-positive wheel delta falls back to 120.
  const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
  // Part-notch rotations add up until they reach a whole notch. With a delta of 120, two rotations
  // of 60 give no scroll and then one notch with a remainder of 0.
  m_nWheelRest += event.GetWheelRotation();
  const int notches = m_nWheelRest / delta;
  m_nWheelRest -= notches * delta;
  if (notches == 0) return;
  const bool horizontal = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
  const wxSize page = wxScrolledCanvas::GetClientSize();
  const wxSize all = GetVirtualSize();
  const int pageLength = horizontal ? page.GetWidth() : page.GetHeight();
  // For a 600-pixel page, 600^(2/3) is about 71.1, so one notch moves 71 pixels. The step is at
  // least 1.
  const int step = std::max(1, static_cast<int>(std::pow(std::max(pageLength, 1), 2.0 / 3.0)));
  const wxPoint start = GetViewStart();
  // Away from the user (a positive rotation) goes up, or left.
  if (horizontal) {
    // The last reachable start is the virtual size minus the page size, never below 0.
    const int last = std::max(0, all.GetWidth() - page.GetWidth());
    Scroll(std::clamp(start.x + notches * step, 0, last), start.y);
  } else {
    const int last = std::max(0, all.GetHeight() - page.GetHeight());
    // Vertical subtracts, so a positive rotation moves the view start up. Horizontal adds.
    Scroll(start.x, std::clamp(start.y - notches * step, 0, last));
  }
}

void VerraneCanvasWindow::OnMiddleUp(wxMouseEvent& event) {
  if (m_view) m_view->OnMButtonUp();
  event.Skip();
}

void VerraneCanvasWindow::OnRightUp(wxMouseEvent& event) {
  if (m_view) m_view->OnRButtonUp(event.GetX(), event.GetY());
}

// The argument is ignored; the window is repainted without erasing.
void VerraneCanvasWindow::Invalidate(bool) { Refresh(false); }

void VerraneCanvasWindow::InvalidateRects(const std::vector<pellora::gfx::Rect>& rects) {
  const wxPoint start = GetViewStart();
  // Buffer rectangles are shifted back into client pixels by subtracting the view start.
  for (const pellora::gfx::Rect& r : rects) RefreshRect(wxRect(r.x - start.x, r.y - start.y, r.width, r.height), false);
}

// The virtual size sets the scroll range, in pixels at the rate of 1.
void VerraneCanvasWindow::SetScrollSizes(int width, int height) { SetVirtualSize(width, height); }

pellora::gfx::Point VerraneCanvasWindow::GetScrollPosition() const {
  const wxPoint start = GetViewStart();
  return {start.x, start.y};
}

bool VerraneCanvasWindow::GetParentClientSize(int* width, int* height) const {
  wxWindow* page = GetParent();
  if (!page) return false;
  page->GetClientSize(width, height);
  return true;
}

void VerraneCanvasWindow::SetCursor(CanvasCursor cursor) {
  wxStockCursor stock = wxCURSOR_ARROW;
  switch (cursor) {
    case CanvasCursor::Arrow: stock = wxCURSOR_ARROW; break;
    case CanvasCursor::SizeNWSE: stock = wxCURSOR_SIZENWSE; break;
    case CanvasCursor::SizeNESW: stock = wxCURSOR_SIZENESW; break;
    case CanvasCursor::SizeWE: stock = wxCURSOR_SIZEWE; break;
    case CanvasCursor::SizeNS: stock = wxCURSOR_SIZENS; break;
  }
  wxScrolledCanvas::SetCursor(wxCursor(stock));
}

void VerraneCanvasWindow::SetFocus() { wxScrolledCanvas::SetFocus(); }

pellora::gfx::Point VerraneCanvasWindow::ScreenToClient(pellora::gfx::Point point) const {
  const wxPoint p = wxScrolledCanvas::ScreenToClient(wxPoint(point.x, point.y));
  return {p.x, p.y};
}

pellora::gfx::Point VerraneCanvasWindow::ClientToScreen(pellora::gfx::Point point) const {
  const wxPoint p = wxScrolledCanvas::ClientToScreen(wxPoint(point.x, point.y));
  return {p.x, p.y};
}

bool VerraneCanvasWindow::TrackPopupMenu(const pellora::ui::Menu& menu, int screenX, int screenY) {
  return TrackOwnerDrawMenu(menu, screenX, screenY);
}

// This always reports success.
bool VerraneCanvasWindow::GetClientSize(int* width, int* height) const {
  wxScrolledCanvas::GetClientSize(width, height);
  return true;
}

void VerraneCanvasWindow::ScrollTo(int x, int y) { Scroll(x, y); }

void VerraneCanvasWindow::PostMessage(UINT message) {
  // m_view is checked when the call runs, so a message posted before ForgetView is dropped.
  CallAfter([this, message] {
    if (m_view) m_view->OnMessage(message);
  });
}

// --- The in-place editor ---
CanvasTextEditor* VerraneCanvasWindow::CreateTextEditor(int controlId) {
  // The editor is a child of this canvas, and losing focus reaches the view only while the view is
  // still attached.
  return new CanvasTextEditorWx(this, controlId, [this] {
    if (m_view) m_view->OnEditKillFocus();
  });
}
