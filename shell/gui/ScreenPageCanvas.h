// What the main window asks of a screen page: the canvas's document, zoom,
// layout, scroll bars and grid (FrameCanvas), and the commands it routes to
// the canvas, then to its document (CommandTarget).
#pragma once

#include "shell/core/FrameCanvas.h"
#include "shell/core/FrameCommands.h"

class CVerraneView;
class VerraneCanvasWindow;

class ScreenPageCanvas : public pellora::shell::FrameCanvas, public pellora::shell::CommandTarget {
 public:
  ScreenPageCanvas(CVerraneView* view, VerraneCanvasWindow* window) : m_view(view), m_window(window) {}

  // FrameCanvas
  bool HasDocument() const override;
  bool IsDocumentModified() const override;
  void SaveNotMessageBoxModified() override;
  void SetDocumentZoom(int percent) override;
  void UpdateDocumentTitle() override;
  void RecalcLayout() override;
  bool HasScrollBar(pellora::shell::ScrollBar bar) const override;
  bool GetScrollInfo(pellora::shell::ScrollBar bar, pellora::shell::ScrollInfo* info) const override;
  bool SetScrollPos(pellora::shell::ScrollBar bar, int position) override;
  void RepaintNow() override;
  void FlipGridVisible() override;
  void SaveGridSettings() override;
  void InitProperty() override;
  bool ConfirmTemplateReplace(int templateSeq) override;
  bool ApplyTemplate(int templateSeq, const std::wstring& package) override;

  // CommandTarget: the canvas's own commands, then its document's.
  bool OnCommand(UINT id) override;
  bool OnUpdateCommand(UINT id, pellora::shell::CommandUi* ui) override;

 private:
  CVerraneView* m_view;
  VerraneCanvasWindow* m_window;
};
