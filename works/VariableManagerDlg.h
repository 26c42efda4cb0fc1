// The choice between global and local variables (Variable Manager).
#pragma once

#include "works/CoreDialog.h"

class VariableManagerDlg : public CoreDialog {
 public:
  enum : int { IDD = 341, IDC_GLOBAL = 1082, IDC_LOCAL = 1083 };

  VariableManagerDlg();
  BOOL OnInitDialog();
  void OnCommand(int id, int code) override;
};
