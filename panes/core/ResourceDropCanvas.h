// The active canvas as a resource drop sees it.
#pragma once

#include "panes/core/ResourceTreeCtrl.h"

class CVerraneView;

// The main window's active canvas, or null when the active view is no
// canvas. Valid until the next call.
ResourceDropCanvas* GetActiveDropCanvas();

// A canvas view as a drop target. Its image and media changes go through
// the canvas's own rows: one change record each, only when the number
// differs.
class VerraneViewDropCanvas : public ResourceDropCanvas {
 public:
  explicit VerraneViewDropCanvas(CVerraneView& view) : m_view(view) {}
  void ScreenToBuffer(int screenX, int screenY, int* bufferX, int* bufferY) const override;
  BOOL BufferToDesign(int bufferX, int bufferY, int* designX, int* designY) const override;
  CUIComponentList* GetComponentList() override;
  int GetProjectSeq() const override;
  void ChangeImage(CUIComponent& component, const std::wstring& imageName) override;
  void ChangeMedia(CUIComponent& component, const std::wstring& mediaName) override;
  void SetModifiedFlag(BOOL modified) override;
  void Invalidate() override;

 private:
  CVerraneView& m_view;
};
