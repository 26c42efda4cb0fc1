// The palette pane (10041, caption 2003): the list of component kinds over
// its whole client area, its close box, and the right-click menu of the
// List kind that offers the app's data tables.
#pragma once

#include <functional>

#include "panes/core/ComponentListCtrl.h"
#include "platform/menu.h"
#include "platform/wintypes.h"

class CComponentWnd {
 public:
  enum : UINT { IDD_PANE = 10041, IDS_CAPTION = 2003 };
  // The palette's index among the frame's panes (WM_TOGGLE_PANE).
  static constexpr int kPaneIndex = 3;

  CComponentListCtrl& GetList() { return m_wndList; }

  // The close box: the frame is asked to toggle the palette.
  void OnPressCloseButton();
  // A right click at the screen point: with the List kind selected and a
  // canvas active, the live tables of that canvas's app as commands
  // 25050 + position (read from the service when none is cached).
  void OnContextMenu(int screenX, int screenY);
  // The table menu for the active canvas's app into menu; false when
  // none is to be shown.
  bool BuildTableMenu(pellora::ui::Menu& menu);

  // Queues WM_TOGGLE_PANE with the index to the main frame.
  std::function<void(int pane)> postTogglePane;

 private:
  CComponentListCtrl m_wndList;
};
