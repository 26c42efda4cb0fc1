// Where the main window's placement and its panes' layout are kept
// (section "Workspace"), and the text form of the placement.
#pragma once

#include <optional>
#include <string>

#include "appbase/Settings.h"

namespace pellora::shell {

extern const SettingDef kSettingWindowPlacement;  // "x,y,width,height,maximized"
extern const SettingDef kSettingPaneLayout;       // the docking layout

struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool maximized = false;
};

std::wstring FormatWindowPlacement(const WindowPlacement& placement);
// Null for a text that is not a placement or whose size is not positive.
std::optional<WindowPlacement> ParseWindowPlacement(const std::wstring& text);

}  // namespace pellora::shell
