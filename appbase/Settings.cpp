/*
 * Defines each stored setting as a constant row, and reads or writes values through the profile
 * functions using that row's section, name and form. Number rows use the profile's integer calls.
 * The other forms go through strings, with numbers as decimal text. A number read back below the
 * row's minimum gives the row's default. Splitter rows are built on demand, because their section
 * carries the control id.
 */
#include "appbase/Settings.h"

#include <climits>
#include <cwchar>

#include "platform/registry.h"

namespace {
constexpr wchar_t kSettings[] = L"Settings";
constexpr wchar_t kWorkspace[] = L"Workspace";
}  // namespace

const SettingDef kSettingLanguage{kSettings, L"language", SettingForm::Text, L"", 0, INT_MIN};
const SettingDef kSettingDeviceSkin{kSettings, L"Device Skin", SettingForm::NumberText, L"", 0, INT_MIN};
const SettingDef kSettingCreate{kSettings, L"create", SettingForm::Text, L"", 0, INT_MIN};
const SettingDef kSettingId{kSettings, L"Id", SettingForm::Text, L"", 0, INT_MIN};
const SettingDef kSettingPassword{kSettings, L"Password", SettingForm::Text, L"", 0, INT_MIN};
const SettingDef kSettingGridUse{kSettings, L"grid use", SettingForm::NumberText, L"", 0, INT_MIN};
// The minimum of 1 turns a stored 0 or negative gap into 20; rows whose minimum is INT_MIN accept
// any stored number.
const SettingDef kSettingGridGap{kSettings, L"grid gab", SettingForm::NumberText, L"", 20, 1};
const SettingDef kSettingGridColor{kSettings, L"grid color", SettingForm::Text, L"C0C0C0", 0, INT_MIN};
const SettingDef kSettingGridPos{kSettings, L"grid pos", SettingForm::NumberText, L"", 0, INT_MIN};
const SettingDef kSettingApplicationLook{kWorkspace, L"ApplicationLook", SettingForm::Number, L"", 215, INT_MIN};
const SettingDef kSettingConnectTimeout{kSettings, L"Connect Timeout", SettingForm::NumberText, L"", 10, 1};
const SettingDef kSettingReceiveTimeout{kSettings, L"Receive Timeout", SettingForm::NumberText, L"", 30, 1};
const SettingDef kSettingRequestTimeout{kSettings, L"Request Timeout", SettingForm::NumberText, L"", 60, 1};
const SettingDef kSettingMinimumRate{kSettings, L"Minimum Rate", SettingForm::NumberText, L"", 1024, 1};
const SettingDef kSettingRateWindow{kSettings, L"Rate Window", SettingForm::NumberText, L"", 30, 1};

const SettingDef* const kAllSettings[] = {
    &kSettingLanguage, &kSettingDeviceSkin, &kSettingCreate,  &kSettingId,      &kSettingPassword,
    &kSettingGridUse,  &kSettingGridGap,    &kSettingGridColor, &kSettingGridPos, &kSettingApplicationLook,
    &kSettingConnectTimeout, &kSettingReceiveTimeout, &kSettingRequestTimeout, &kSettingMinimumRate,
    &kSettingRateWindow,
};
// Counted from the array itself: 15 rows now, and a row added to the list changes the count with
// it.
const int kAllSettingsCount = static_cast<int>(sizeof kAllSettings / sizeof kAllSettings[0]);

SplitterSetting SplitterPositionSetting(bool vertical, int controlId) {
  // For a horizontal splitter with id 40001 this gives section "splt\init_h40001" and name
  // "HorizSplitPos".
  return {(vertical ? L"splt\\init_v" : L"splt\\init_h") + std::to_wstring(controlId),
          vertical ? L"VertSplitPos" : L"HorizSplitPos"};
}

// The row's section points into this object's string, so the row must not outlive the object.
SettingDef SplitterSetting::Def() const { return {section.c_str(), name, SettingForm::Number, L"", 60, INT_MIN}; }

std::wstring ReadSettingText(const SettingDef& def) {
  return pellora::registry::GetProfileString(def.section, def.name, def.defaultText);
}

bool WriteSettingText(const SettingDef& def, const std::wstring& value) {
  return pellora::registry::WriteProfileString(def.section, def.name, value);
}

int ReadSettingNumber(const SettingDef& def) {
  int value = def.defaultNumber;
  if (def.form == SettingForm::Number) {
    value = pellora::registry::GetProfileInt(def.section, def.name, def.defaultNumber);
  } else {
    const std::wstring text = pellora::registry::GetProfileString(def.section, def.name, L"");
    // A missing or empty text gives the default before any parse, even for a row with no minimum.
    if (text.empty()) return def.defaultNumber;
    // As "%d" reads it: leading blanks and sign, digits up to the first other
    // character; no digits at all is 0.
    wchar_t* end = nullptr;
    // "  42px" reads 42 and "abc" reads 0. A text past the long long range comes back at that
    // range's limit, which the two clamps then bring into int range.
    long long n = std::wcstoll(text.c_str(), &end, 10);
    if (n > INT_MAX) n = INT_MAX;
    if (n < INT_MIN) n = INT_MIN;
    value = static_cast<int>(n);
  }
  // Both branches pass through here. A grid gab text of "0" reads 0, which is below 1, so 20 is
  // returned.
  return value < def.minimum ? def.defaultNumber : value;
}

bool WriteSettingNumber(const SettingDef& def, int value) {
  if (def.form == SettingForm::Number) return pellora::registry::WriteProfileInt(def.section, def.name, value);
  // Decimal text, which the wcstoll parse in ReadSettingNumber reads back unchanged.
  return pellora::registry::WriteProfileString(def.section, def.name, std::to_wstring(value));
}
