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

// The small tree the pane's tests share, its seqs and rows those of the
// tests' records:
//   account
//     app A (seq 10): 0.1 (seq 100) with Main (uiSeq 1) and the folder Pages
//       (2) holding Detail (3) holding Deep (4); 0.2 (seq 200) with Other (5)
//     app B (seq 20)
struct SampleProjectTree {
  void InsertSampleTree(CProjectWnd& pane) {
    account = pane.InsertItem(nullptr, L"demo(CP Manager)", 0, NODE_ACCOUNT, 0, 0, 0);
    appA = pane.InsertItem(account, L"A", 1, NODE_APP, 0, 10, 1);
    appB = pane.InsertItem(account, L"B", 1, NODE_APP, 1, 20, 1);
    v1 = pane.InsertItem(appA, L"0.1", 7, NODE_VERSION, 0, 100, 1);
    v2 = pane.InsertItem(appA, L"0.2", 2, NODE_VERSION, 1, 200, 1);
    mainScreen = pane.InsertItem(v1, L"Main", 4, NODE_SCREEN, 0, 1, 0);
    pages = pane.InsertItem(v1, L"Pages", 3, NODE_SCREEN, 1, 2, 1);
    detail = pane.InsertItem(pages, L"Detail", 4, NODE_SCREEN, 2, 3, 0);
    deep = pane.InsertItem(detail, L"Deep", 4, NODE_SCREEN, 3, 4, 0);
    other = pane.InsertItem(v2, L"Other", 4, NODE_SCREEN, 4, 5, 0);
  }
  HTREEITEM account, appA, appB, v1, v2, mainScreen, pages, detail, deep, other;
};
