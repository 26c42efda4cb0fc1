// The core's user-interface seam carried out with wx.
#pragma once

#include "platform/ui.h"

class WxUserInterface : public pellora::ui::UserInterface {
 public:
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void FlushMouseMessages() override;
  // A server job runs behind the progress dialog.
  int RunModalJob(pellora::ui::ModalJob& job) override;
  // The designer's own menu window, owned by the main window.
  void TrackPopupMenu(const pellora::ui::Menu& menu, int screenX, int screenY) override;
  // The main window's screens: a notebook page per document.
  CVerraneView* GetActiveVerraneView() override;
  bool OpenDocumentWindow(CDocument& document, CView* view) override;
  void CloseDocumentWindow(CDocument& document) override;
  // The properties pane's grid and combo.
  pellora::ui::PropertyGrid* GetPropertyGrid() override;
  pellora::ui::ObjectChooser* GetObjectChooser() override;
};
