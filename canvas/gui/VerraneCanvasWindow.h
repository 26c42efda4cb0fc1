// The window of one screen's canvas: it forwards paint, size, the mouse
// (the left button captured from press to release) and the keys to the
// canvas view and carries out what
// the view asks of its window (CanvasWindow). It fills a page of the main
// window's notebook; the main window tells the view when its page is
// shown and when it goes to the back.
#pragma once

#include <wx/scrolwin.h>

#include "canvas/view/CanvasWindow.h"

class CVerraneView;
class wxAuiNotebook;
class wxMouseCaptureLostEvent;

class VerraneCanvasWindow : public wxScrolledCanvas, public CanvasWindow {
 public:
  // Made inside the page (its parent) for the view (not owned).
  VerraneCanvasWindow(wxWindow* page, CVerraneView* view);
  ~VerraneCanvasWindow() override;

  CVerraneView* GetView() const { return m_view; }
  // The page is going: nothing of the view is drawn or told any more.
  void ForgetView();
  // The tab of the page shows the document's title.
  void UpdateTabTitle();

  // CanvasWindow
  void Invalidate(bool erase) override;
  void InvalidateRects(const std::vector<pellora::gfx::Rect>& rects) override;
  void SetScrollSizes(int width, int height) override;
  pellora::gfx::Point GetScrollPosition() const override;
  bool GetParentClientSize(int* width, int* height) const override;
  void SetCursor(CanvasCursor cursor) override;
  void SetFocus() override;
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point point) const override;
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point point) const override;
  bool TrackPopupMenu(const pellora::ui::Menu& menu, int screenX, int screenY) override;
  void PostMessage(UINT message) override;
  bool GetClientSize(int* width, int* height) const override;
  void ScrollTo(int x, int y) override;

  // A wx key code as the canvas view takes it (its Windows key value);
  // 0 for a key the view does not know.
  static int ViewKeyOf(int wxKeyCode);
  // The in-place editor: a child text control.
  CanvasTextEditor* CreateTextEditor(int controlId) override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  void ScrollByWheel(const wxMouseEvent& event);
  void OnMiddleUp(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnCharHook(wxKeyEvent& event);
  wxAuiNotebook* Notebook() const;

  CVerraneView* m_view;
  // What the wheel turned short of a whole notch.
  int m_nWheelRest = 0;
  wxPoint m_lastMouse;  // client point of the last mouse event, for a lost capture
};
