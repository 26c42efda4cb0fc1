// What the history and the screen document's commands need of the main
// window's active canvas and of its document. The canvas view implements
// it; the shell says which canvas is active; tests use a fake.
#pragma once

#include <functional>
#include <string>

#include "platform/wintypes.h"

class CScreenData;
class CUIComponent;
struct ComponentWorksRename;

class ActiveCanvas {
 public:
  virtual ~ActiveCanvas() = default;

  // The document's screen: its component list (may be null), its
  // full-screen flag and background colour.
  virtual CScreenData* GetScreenData() = 0;
  // The identity of the document's screen.
  virtual int GetVersionSeq() const = 0;
  virtual int GetUiSeq() const = 0;
  // The document's resolution (one screen may be open at several); -1 when
  // the canvas does not tell.
  virtual int GetResolution() const { return -1; }
  // The canvas's own copy of the full-screen flag (the document's is in the
  // screen data); RecalcLayout reads it.
  virtual void SetFullScreen(BOOL fullScreen) = 0;
  // Lays the device out again after a change of zoom, device or full screen.
  virtual void RecalcLayout() = 0;
  // Repaints the whole canvas, background erased.
  virtual void Invalidate() = 0;
  // Around a change of the selection alone: SelectionChanged repaints where
  // the selection was drawn when SelectionChanging was called and where it
  // is drawn now.
  virtual void SelectionChanging() {}
  virtual void SelectionChanged() { Invalidate(); }
  // Around the changes of one undo, however many components it changes:
  // each component is noted before a record changes or removes it, and
  // EndComponentChanges repaints once where the noted components were
  // drawn and where those still on the screen are drawn now.
  virtual void BeginComponentChanges() {}
  virtual void NoteComponentChanging(const CUIComponent* component) {}
  virtual void EndComponentChanges() { Invalidate(); }
  // Posts WM_REFRESH_PROPERTY (0, 0) to the canvas: the property rows are
  // rebuilt once the current notification has returned.
  virtual void PostRefreshProperty() = 0;
  // The property rows of the selection (or of the screen) now.
  virtual void InitProperty() = 0;
  virtual void RefreshProperties() = 0;
  // The document's modified flag (CVerraneDoc::SetModifiedFlag).
  virtual void SetModifiedFlag(BOOL modified) = 0;
  // Records and sets one image slot of the component (its change code,
  // 9010-9017) to the image of that name, as an image row of the grid
  // does; nothing without a canvas that applies property changes.
  virtual void ChangeComponentImage(CUIComponent* component, int changeCode, const std::wstring& name) {}
  // The undo of an ID change: what it did to the screen's works is put
  // back.
  virtual void UndoComponentWorks(const ComponentWorksRename& rename) {}
};

// The active canvas of the main window, or null when the active view is no
// canvas (or there is no main window).
ActiveCanvas* GetActiveCanvas();
// Repaints the active canvas, when there is one.
void InvalidateActiveView();
// Installs what answers GetActiveCanvas (empty: nothing is active).
void SetActiveCanvasSource(std::function<ActiveCanvas*()> source);
