// Fakes for the project pane's tests: a pane window that answers the
// creation dialogs from scripted callbacks, a user interface that records
// menus and the left Shift key, and a small tree built straight into the
// in-memory tree control.
#pragma once

#include <functional>
#include <vector>

#include "platform/MemoryTreeCtrl.h"
#include "panes/core/ProjectDialogs.h"
#include "panes/core/ProjectWnd.h"
#include "tests/support/RecordingUi.h"

class FakePaneWindow : public ProjectPaneWindow {
 public:
  void PostDeleteSelectedNode() override { ++deletesPosted; }
  void PostRefreshProperty() override { ++refreshesPosted; }
  void ShowLoadedState(bool loaded) override { shownLoaded = loaded; }
  void InvalidateSubPanel() override { ++panelRedraws; }
  // Each dialog: the callback fills the fields, then OK runs until it
  // closes or the callback gives up (false: Cancel).
  int RunServiceNewDialog(CServiceNewDlg& dialog) override { return Run(dialog, onServiceNew); }
  int RunVersionNewDialog(CVersionNewDlg& dialog) override { return Run(dialog, onVersionNew); }
  int RunScreenNewDialog(CScreenNewDlg& dialog) override { return Run(dialog, onScreenNew); }

  std::function<bool(CServiceNewDlg&)> onServiceNew;
  std::function<bool(CVersionNewDlg&)> onVersionNew;
  std::function<bool(CScreenNewDlg&)> onScreenNew;
  int deletesPosted = 0;
  int refreshesPosted = 0;
  int panelRedraws = 0;
  bool shownLoaded = false;
  int dialogsRun = 0;

 private:
  template <typename Dialog>
  int Run(Dialog& dialog, const std::function<bool(Dialog&)>& fill) {
    ++dialogsRun;
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!fill || !fill(dialog)) return pellora::ui::IDCANCEL;
      if (dialog.OnOK()) return pellora::ui::IDOK;
    }
    return pellora::ui::IDCANCEL;
  }
};

class PaneUi : public RecordingUi {
 public:
  bool IsLeftShiftDown() override { return leftShift; }
  void TrackPopupMenu(const pellora::ui::Menu& menu, int, int) override {
    std::vector<UINT> ids;
    for (const auto& item : menu.Items()) ids.push_back(item.IsSeparator() ? 0 : item.id);
    menus.push_back(ids);
  }
  void ActivateDocumentWindow(CDocument&) override { ++activations; }
  // The properties pane's grid, when a test gives one.
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return propertyGrid; }
  pellora::ui::PropertyGrid* propertyGrid = nullptr;
  bool leftShift = false;
  int activations = 0;
  std::vector<std::vector<UINT>> menus;
};
