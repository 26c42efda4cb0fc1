#include "platform/ui.h"

#include <atomic>

#include "platform/codepage.h"
#include "platform/log.h"

namespace pellora::ui {
namespace {
std::atomic<UserInterface*> g_ui{nullptr};
}

void SetUserInterface(UserInterface* ui) { g_ui.store(ui); }
UserInterface* GetUserInterface() { return g_ui.load(); }

int AfxMessageBox(const std::wstring& text, UINT style) {
  if (UserInterface* ui = g_ui.load()) return ui->MessageBox(text, L"Pellora Studio", style);
  PLOG(2, "[%s:%d] %s\n", codepage::WideToUtf8(text).c_str());
  UINT buttons = style & 0xF;
  return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

}  // namespace pellora::ui
