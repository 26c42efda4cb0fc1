#pragma once

#include <wx/app.h>

#include "shell/core/VerraneApp.h"
#include "shell/gui/WxUserInterface.h"

class wxFrame;

// The wx application: hosts theApp. The main window is made, shown and
// destroyed here on theApp's request (CAppHost).
class PelloraApp : public wxApp, public CAppHost {
 public:
  bool OnInit() override;
  int OnExit() override;

  // CAppHost
  bool CreateMainWindow() override;
  void ShowMainWindow() override;
  void DestroyMainWindow() override;
  void RestoreOrRaiseMainWindow() override;
  void CallOnUiThread(std::function<void()> fn) override;
  void ShowAboutBox() override;
  void RemoveEarlierWebPageData() override;

 private:
  WxUserInterface m_ui;
  wxFrame* m_pMainWindow = nullptr;
};
