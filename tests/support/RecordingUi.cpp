/*
 * Installs itself as the user interface until destroyed, then puts the previous one back. Each
 * request is recorded, and answers are taken in order from the queues the test fills. When a queue
 * is empty a default answer is used.
 */
#include "tests/support/RecordingUi.h"

RecordingUi::RecordingUi() : m_previous(pellora::ui::GetUserInterface()) { pellora::ui::SetUserInterface(this); }

RecordingUi::~RecordingUi() { pellora::ui::SetUserInterface(m_previous); }

int RecordingUi::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  boxes.push_back({text, caption, style, front});
  // With no queued answer every box counts as answered OK.
  if (answers.empty()) return pellora::ui::IDOK;
  int a = answers.front();
  answers.pop_front();
  return a;
}

int RecordingUi::RunModalDialog(pellora::ui::ModalDialog& dialog) {
  dialogTemplates.push_back(dialog.GetTemplateId());
  // An empty queue gives -1.
  if (dialogAnswers.empty()) return -1;
  auto answer = std::move(dialogAnswers.front());
  dialogAnswers.pop_front();
  // The answer gets the dialog, so it can fill the dialog in before returning its result.
  return answer(dialog);
}

bool RecordingUi::OpenInBrowser(const std::string& address) {
  browserAddresses.push_back(address);
  return true;
}

bool RecordingUi::ChooseFilesToOpen(const std::wstring& filter, std::vector<std::string>* paths,
                                    std::vector<std::wstring>* names) {
  fileFilters.push_back(filter);
  // No queued choice acts as a cancelled file dialog.
  if (fileChoices.empty()) return false;
  *paths = std::move(fileChoices.front().paths);
  *names = std::move(fileChoices.front().names);
  fileChoices.pop_front();
  return true;
}

bool RecordingUi::PutClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) {
  if (clipboardRefuses) return false;
  clipboard = blocks;
  return true;
}

std::vector<std::string> RecordingUi::ListClipboardFormats() {
  std::vector<std::string> names;
  for (const auto& block : clipboard) names.push_back(block.name);
  return names;
}

// Returns the first block of that name.
bool RecordingUi::ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) {
  for (const auto& block : clipboard) {
    if (block.name != name) continue;
    *bytes = block.bytes;
    return true;
  }
  return false;
}
