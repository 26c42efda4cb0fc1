// A user interface for tests: records every message box and answers from a
// queue (IDOK when the queue is empty).
#pragma once

#include <deque>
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

  std::vector<Box> boxes;
  std::deque<int> answers;
  int flushes = 0;

 private:
  pellora::ui::UserInterface* m_previous;
};
