// Every stored setting of the designer, in one table: its section, name,
// form and default. Readers and writers go through these rows, so a value is
// spelled and defaulted the same everywhere.
//
// Values of section "Settings" are stored as texts (numbers as "%d"); a
// number read back from an empty or missing text is the default.
#pragma once

#include <string>

enum class SettingForm {
  Text,        // a text
  NumberText,  // a number stored as its "%d" text
  Number,      // a number stored as a number
};

struct SettingDef {
  const wchar_t* section;
  const wchar_t* name;
  SettingForm form;
  const wchar_t* defaultText;  // Text
  int defaultNumber;           // NumberText, Number
  int minimum;                 // a stored number below it reads as the default
};

extern const SettingDef kSettingLanguage;        // "한국어" or "english"; English when missing
extern const SettingDef kSettingDeviceSkin;      // 0 white, 1 black
extern const SettingDef kSettingCreate;          // "1" once the user has created an app
extern const SettingDef kSettingId;              // last account id entered
extern const SettingDef kSettingPassword;        // never read or written: no password is kept
extern const SettingDef kSettingGridUse;         // "1" grid shown
extern const SettingDef kSettingGridGap;         // grid spacing in pixels, 20 (also below 1)
extern const SettingDef kSettingGridColor;       // RRGGBB text, "C0C0C0"
extern const SettingDef kSettingGridPos;         // snap-to-grid flag, 0
extern const SettingDef kSettingApplicationLook; // 205 to 219, 215
// The service connection's limits (seconds, and bytes a second).
extern const SettingDef kSettingConnectTimeout;  // longest wait for a connection, 10
extern const SettingDef kSettingReceiveTimeout;  // longest wait for the next bytes, 30
extern const SettingDef kSettingRequestTimeout;  // the reply's head after the request's last byte, 60
extern const SettingDef kSettingMinimumRate;     // what a request or a reply after its head moves, 1024
extern const SettingDef kSettingRateWindow;      // ... over the last this many seconds, 30

// The rows above, in this order, for whoever lists them all.
extern const SettingDef* const kAllSettings[];
extern const int kAllSettingsCount;

// The splitter positions: section "splt\init_v<id>"/"VertSplitPos" or
// "splt\init_h<id>"/"HorizSplitPos", default 60.
struct SplitterSetting {
  std::wstring section;
  const wchar_t* name;
  // The row; valid while this object lives.
  SettingDef Def() const;
};
SplitterSetting SplitterPositionSetting(bool vertical, int controlId);

std::wstring ReadSettingText(const SettingDef& def);
bool WriteSettingText(const SettingDef& def, const std::wstring& value);
int ReadSettingNumber(const SettingDef& def);
bool WriteSettingNumber(const SettingDef& def, int value);
