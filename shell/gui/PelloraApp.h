#pragma once

#include <wx/app.h>

#include "shell/gui/WxUserInterface.h"

class PelloraApp : public wxApp {
 public:
  bool OnInit() override;
  int OnExit() override;

 private:
  WxUserInterface m_ui;
};
