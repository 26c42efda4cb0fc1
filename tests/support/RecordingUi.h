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
  };

  RecordingUi();
  ~RecordingUi() override;

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void FlushMouseMessages() override { ++flushes; }
  // The next queued handler answers (it may drive the dialog first); -1, as
  // without a window, when none is queued.
  int RunModalDialog(pellora::ui::ModalDialog& dialog) override;
  bool OpenInBrowser(const std::string& address) override;

  std::vector<Box> boxes;
  std::deque<int> answers;
  int flushes = 0;
  std::deque<std::function<int(pellora::ui::ModalDialog&)>> dialogAnswers;
  std::vector<UINT> dialogTemplates;  // of every dialog run, in order
  std::vector<std::string> browserAddresses;

 private:
  pellora::ui::UserInterface* m_previous;
};
