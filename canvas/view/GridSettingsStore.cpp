// The grid settings as the canvas loads and saves them.
#include <cwchar>
#include <string>

#include "appbase/Settings.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"

namespace {
// A wide-text integer as the settings were always read: leading blanks, a
// sign, the digits up to the first other character; 0 without digits.
int WideToInt(const std::wstring& text) {
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int>(value));
}
}  // namespace

void CVerraneView::LoadGridSettings() {
  g_GridSettings = GridSettings{};
  if (ReadSettingText(kSettingGridUse) == L"1") g_GridSettings.bGridUse = 1;
  const std::wstring gap = ReadSettingText(kSettingGridGap);
  g_GridSettings.nGridGap = !gap.empty() && WideToInt(gap) > 0 ? WideToInt(gap) : 20;
  const std::wstring color = ReadSettingText(kSettingGridColor);
  // The record holds at most 259 characters; a longer entry is cut.
  g_GridSettings.szGridColor = color.empty() ? L"C0C0C0" : color.substr(0, kGridColorMaxLength);
  const std::wstring pos = ReadSettingText(kSettingGridPos);
  g_GridSettings.nGridPos = pos.empty() ? 0 : static_cast<BYTE>(WideToInt(pos));
}

void CVerraneView::SaveGridSettings() {
  WriteSettingText(kSettingGridUse, std::to_wstring(static_cast<int>(g_GridSettings.bGridUse)));
  WriteSettingText(kSettingGridGap, std::to_wstring(g_GridSettings.nGridGap));
  WriteSettingText(kSettingGridColor, g_GridSettings.szGridColor);
  WriteSettingText(kSettingGridPos, std::to_wstring(static_cast<int>(g_GridSettings.nGridPos)));
}
