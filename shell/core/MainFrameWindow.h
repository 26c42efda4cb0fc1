// The window side of the main frame: what CMainFrame asks of the wx frame
// that hosts it (and of the tests' fake).
#pragma once

#include <string>

#include "shell/core/AppLook.h"
#include "shell/core/FrameCanvas.h"
#include "shell/core/RibbonBuilder.h"
#include "shell/core/RibbonStatusBar.h"

namespace pellora::shell {

// One docking pane as the frame creates it.
struct PaneSpec {
  int index;        // 0 apps, 1 media, 2 properties, 3 palette
  UINT controlId;
  UINT captionId;   // string id of the caption
  int width;
  int height;
  bool left;        // docked left (else right)
  int tabbedUnder;  // index of the pane it is stacked with, or -1
  const char* failureLine;  // logged at level 1 when it cannot be made, or null
};

class MainFrameWindow {
 public:
  virtual ~MainFrameWindow() = default;

  // Creation steps, in the order the frame runs them; false fails it.
  virtual void RaiseToForeground() = 0;
  virtual void SetFrameIcon(int iconId) = 0;
  virtual bool CreateScreenArea() = 0;
  virtual RibbonTarget* CreateRibbon() = 0;
  virtual bool CreateHistoryDialog() = 0;
  virtual StatusBarTarget* CreateRibbonStatusBar() = 0;
  virtual bool CreatePane(const PaneSpec& pane) = 0;
  virtual void SetPaneIcon(int index, int iconId) = 0;
  virtual void DockPanes() = 0;

  virtual void SetTitle(const std::wstring& title) = 0;
  // Shows or hides a pane at once.
  virtual void ShowPane(int index, bool show, bool activate) = 0;
  // Queues WM_TOGGLE_PANE with the index to the frame.
  virtual void PostTogglePane(int index) = 0;
  // Switches the look and redraws the frame with its children.
  virtual void ApplyLook(LookScheme scheme) = 0;
  // The active page's canvas, or null.
  virtual FrameCanvas* GetActiveCanvas() = 0;
};

}  // namespace pellora::shell
