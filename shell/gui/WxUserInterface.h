// The core's user-interface seam carried out with wx.
#pragma once

#include "platform/ui.h"

class WxUserInterface : public pellora::ui::UserInterface {
 public:
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void FlushMouseMessages() override;
  // Followed by the application's filter of raw key events, as Ctrl.
  bool IsLeftShiftDown() override;
  // Followed by the application's filter of raw key events.
  bool IsLeftControlDown() override;
  // A server job runs behind the progress dialog.
  int RunModalJob(pellora::ui::ModalJob& job) override;
  // The designer's own menu window, owned by the main window.
  void TrackPopupMenu(const pellora::ui::Menu& menu, int screenX, int screenY) override;
  // The window of the dialog's template, over the topmost modal window.
  int RunModalDialog(pellora::ui::ModalDialog& dialog) override;
  // The desktop's default browser, started without a shell.
  bool OpenInBrowser(const std::string& address) override;
  // The image picker of the dialogs.
  bool PickComponentImages(int componentType, int* firstImageNumber, int* secondImageNumber) override;
  // wx's file dialog over the topmost modal window.
  bool ChooseFilesToOpen(const std::wstring& filter, std::vector<std::string>* paths,
                         std::vector<std::wstring>* names) override;
  // The main window's screens: a notebook page per document.
  CVerraneView* GetActiveVerraneView() override;
  bool OpenDocumentWindow(CDocument& document, CView* view) override;
  void CloseDocumentWindow(CDocument& document) override;
  void ActivateDocumentWindow(CDocument& document) override;
  // The properties pane's grid and combo.
  pellora::ui::PropertyGrid* GetPropertyGrid() override;
  pellora::ui::ObjectChooser* GetObjectChooser() override;
  // The property changes of the canvas: the project pane's screen item.
  void RenameProjectTreeScreen(int versionSeq, int uiSeq, const std::wstring& name) override;

  // --- The component clipboard: the X clipboard, one target
  // per block ---
  void EmptyClipboard() override;
  bool PutClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) override;
  std::vector<std::string> ListClipboardFormats() override;
  bool ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) override;

  // --- The resource pane ---
  void AddImageResource() override;
};
