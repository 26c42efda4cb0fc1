// A user interface for tests: records every message box and answers from a
// queue (IDOK when the queue is empty); modal dialogs are answered by queued
// handlers, and addresses meant for the browser are recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

class RecordingUi : public pellora::ui::UserInterface {
 public:
  struct Box {
    std::wstring text;
    std::wstring caption;
    UINT style;
    CDocument* front = nullptr;  // the document window brought to the front last
  };

  RecordingUi();
  ~RecordingUi() override;

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void FlushMouseMessages() override { ++flushes; }
  // The next queued handler answers (it may drive the dialog first); -1, as
  // without a window, when none is queued.
  int RunModalDialog(pellora::ui::ModalDialog& dialog) override;
  bool OpenInBrowser(const std::string& address) override;
  // The next queued choice answers; nothing queued is a cancel.
  bool ChooseFilesToOpen(const std::wstring& filter, std::vector<std::string>* paths,
                         std::vector<std::wstring>* names) override;

  // A clipboard of its own, in the order the blocks were put.
  void EmptyClipboard() override { clipboard.clear(); }
  bool PutClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) override;
  std::vector<std::string> ListClipboardFormats() override;
  bool ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) override;

  std::vector<pellora::ui::ClipboardBlock> clipboard;
  bool clipboardRefuses = false;  // PutClipboardBlocks fails, leaving the clipboard as it was

  std::vector<Box> boxes;
  std::deque<int> answers;
  int flushes = 0;
  std::deque<std::function<int(pellora::ui::ModalDialog&)>> dialogAnswers;
  std::vector<UINT> dialogTemplates;  // of every dialog run, in order
  std::vector<std::string> browserAddresses;
  struct FileChoice {
    std::vector<std::string> paths;
    std::vector<std::wstring> names;
  };
  std::deque<FileChoice> fileChoices;
  std::vector<std::wstring> fileFilters;  // of every chooser shown, in order
  void ActivateDocumentWindow(CDocument& document) override { front = &document; }
  CDocument* front = nullptr;
  void AddImageResource() override { ++imageResourceAdds; }
  int imageResourceAdds = 0;

 private:
  pellora::ui::UserInterface* m_previous;
};
