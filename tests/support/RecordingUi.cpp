#include "tests/support/RecordingUi.h"

RecordingUi::RecordingUi() : m_previous(pellora::ui::GetUserInterface()) { pellora::ui::SetUserInterface(this); }

RecordingUi::~RecordingUi() { pellora::ui::SetUserInterface(m_previous); }

int RecordingUi::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  boxes.push_back({text, caption, style});
  if (answers.empty()) return pellora::ui::IDOK;
  int a = answers.front();
  answers.pop_front();
  return a;
}
