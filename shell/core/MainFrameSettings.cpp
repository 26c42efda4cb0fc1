/*
 * Stores the main window's placement and pane layout as two text settings in the "Workspace"
 * section. The placement is written as five comma-separated integers and read back strictly.
 */
#include "shell/core/MainFrameSettings.h"

#include <climits>
#include <cstdio>

namespace pellora::shell {

const SettingDef kSettingWindowPlacement{L"Workspace", L"WindowPlacement", SettingForm::Text, L"", 0, INT_MIN};
const SettingDef kSettingPaneLayout{L"Workspace", L"PaneLayout", SettingForm::Text, L"", 0, INT_MIN};

std::wstring FormatWindowPlacement(const WindowPlacement& p) {
  return std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L"," + std::to_wstring(p.width) + L"," +
         std::to_wstring(p.height) + L"," + (p.maximized ? L"1" : L"0");
}

std::optional<WindowPlacement> ParseWindowPlacement(const std::wstring& text) {
  WindowPlacement p;
  int maximized = 0;
  wchar_t rest = 0;
  // The trailing %lc catches any character after the fifth number. "10,20,800,600,1" converts 5
  // fields and is accepted, while "10,20,800,600,1x" converts 6 and is rejected.
  if (std::swscanf(text.c_str(), L"%d,%d,%d,%d,%d%lc", &p.x, &p.y, &p.width, &p.height, &maximized, &rest) != 5)
    return std::nullopt;
  if (p.width <= 0 || p.height <= 0 || (maximized != 0 && maximized != 1)) return std::nullopt;
  p.maximized = maximized == 1;
  return p;
}

}  // namespace pellora::shell
