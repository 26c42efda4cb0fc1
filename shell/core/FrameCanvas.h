// What the main window asks of the active canvas: its document's state and
// save, the zoom steps, the grid switch and a template to apply. The shell
// adapts the canvas view to it; tests fake it.
#pragma once

#include <string>

namespace pellora::shell {

enum class ScrollBar { Horizontal, Vertical };

struct ScrollInfo {
  int minimum = 0;
  int maximum = 0;
  int page = 0;
  int position = 0;
};

class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;

  virtual bool HasDocument() const = 0;
  virtual bool IsDocumentModified() const = 0;
  // Saves the screen to the service without asking.
  virtual void SaveNotMessageBoxModified() = 0;

  // Zoom: the document's zoom percent and title, the layout, the scroll
  // bars and the repaint.
  virtual void SetDocumentZoom(int percent) = 0;
  virtual void UpdateDocumentTitle() = 0;
  virtual void RecalcLayout() = 0;
  virtual bool HasScrollBar(ScrollBar bar) const = 0;
  virtual bool GetScrollInfo(ScrollBar bar, ScrollInfo* info) const = 0;
  virtual bool SetScrollPos(ScrollBar bar, int position) = 0;
  // Invalidates without erasing and repaints at once.
  virtual void RepaintNow() = 0;

  // The grid switch (Ctrl+G).
  virtual void FlipGridVisible() = 0;
  virtual void SaveGridSettings() = 0;
  virtual void InitProperty() = 0;

  // Asks before a template replaces a screen that holds something; false
  // when the screen is to stay as it is.
  virtual bool ConfirmTemplateReplace(int templateSeq) = 0;
  // Applies a template package to the screen; false when it failed.
  virtual bool ApplyTemplate(int templateSeq, const std::wstring& package) = 0;
};

// The history dialog as the undo command uses it.
class FrameHistory {
 public:
  virtual ~FrameHistory() = default;
  // The last group number (0 when nothing can be undone) and its setter.
  virtual int GetGroup() const = 0;
  virtual void SetGroup(int group) = 0;
  virtual void UndoGroup(int group) = 0;
  virtual void DiscardGroup(int group) = 0;
};

}  // namespace pellora::shell
