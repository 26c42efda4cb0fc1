// The core's user-interface seam carried out with wx.
#pragma once

#include "platform/ui.h"

class WxUserInterface : public pellora::ui::UserInterface {
 public:
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void FlushMouseMessages() override;
  // A server job runs behind the progress dialog.
  int RunModalJob(pellora::ui::ModalJob& job) override;
};
