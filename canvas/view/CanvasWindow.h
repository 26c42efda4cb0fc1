// What the canvas view asks of the window that hosts it and of the main
// frame around it. The wx window and the shell carry these out; tests
// record them.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Types.h"
#include "platform/menu.h"
#include "platform/wintypes.h"

class CDocument;

// The canvas's in-place text editor: a multi-line edit control, a child of
// the canvas window, hidden while not in use. Rectangles are client pixels.
class CanvasTextEditor {
 public:
  virtual ~CanvasTextEditor() = default;
  virtual void SetText(const std::wstring& text) = 0;
  virtual std::wstring GetText() const = 0;
  virtual void Show(const pellora::gfx::Rect& rect) = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  // Takes the focus, selects the whole text and scrolls the caret into view.
  virtual void FocusAndSelectAll() = 0;
};

enum class CanvasCursor { Arrow, SizeNWSE, SizeNESW, SizeWE, SizeNS };

class CanvasWindow {
 public:
  virtual ~CanvasWindow() = default;
  virtual void Invalidate(bool erase) = 0;
  // Repaints only these rectangles (buffer pixels) at the next paint; a
  // window that cannot repaints all.
  virtual void InvalidateRects(const std::vector<pellora::gfx::Rect>& rects) { Invalidate(false); }
  // The scrollable area (the mapping is plain pixels).
  virtual void SetScrollSizes(int width, int height) = 0;
  virtual pellora::gfx::Point GetScrollPosition() const = 0;
  // The client size of the frame around the canvas; false without one.
  virtual bool GetParentClientSize(int* width, int* height) const = 0;
  virtual void SetCursor(CanvasCursor cursor) = 0;
  virtual void SetFocus() = 0;
  virtual pellora::gfx::Point ScreenToClient(pellora::gfx::Point point) const = 0;
  virtual pellora::gfx::Point ClientToScreen(pellora::gfx::Point point) const = 0;
  // Shows the menu at a screen point, owned by the main window; false when
  // it could not be shown.
  virtual bool TrackPopupMenu(const pellora::ui::Menu& menu, int screenX, int screenY) = 0;
  // Queues a message to the canvas itself (handled by CVerraneView::OnMessage).
  virtual void PostMessage(UINT message) = 0;

  // ---- Mouse and keyboard editing ----
  // The canvas window's own client size; false when unknown.
  virtual bool GetClientSize(int* width, int* height) const { return GetParentClientSize(width, height); }
  // Scrolls so that the buffer point (x, y) is at the top left.
  virtual void ScrollTo(int x, int y) {}
  // ---- end of mouse and keyboard editing ----
  // Makes the in-place editor with that control id (owned by the window);
  // null when none can be made.
  virtual CanvasTextEditor* CreateTextEditor(int controlId) { return nullptr; }
};

// The main frame's zoom as the canvas drives it.
class CanvasFrame {
 public:
  virtual ~CanvasFrame() = default;
  // Ctrl + wheel: 1 in, 0 out; FALSE without an active canvas.
  virtual BOOL ZoomByWheel(int direction) = 0;
  virtual void SetZoomSlider(int position) = 0;
  // Applies the slider's position to the active canvas.
  virtual void OnZoom() = 0;
  virtual void SetZoomText(const std::wstring& text) = 0;
  // The document of the main window's active page, or null.
  virtual CDocument* GetActiveDocument() = 0;

  // ---- Mouse and keyboard editing ----
  // The zoom slider's position; -1 without a slider.
  virtual int GetZoomSlider() const { return -1; }
  // Shows the history dialog when hidden, hides it when shown.
  virtual void ToggleHistoryDialog() {}
  // ---- end of mouse and keyboard editing ----
  // The Save App command of the ribbon.
  virtual void OnRibbonSave() {}
};

// Installed by the shell (null: no frame; the canvas's frame calls do nothing).
void SetCanvasFrame(CanvasFrame* frame);
CanvasFrame* GetCanvasFrame();
