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

int RecordingUi::RunModalDialog(pellora::ui::ModalDialog& dialog) {
  dialogTemplates.push_back(dialog.GetTemplateId());
  if (dialogAnswers.empty()) return -1;
  auto answer = std::move(dialogAnswers.front());
  dialogAnswers.pop_front();
  return answer(dialog);
}

bool RecordingUi::OpenInBrowser(const std::string& address) {
  browserAddresses.push_back(address);
  return true;
}
