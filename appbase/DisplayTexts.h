// Enumerated values shown as words in the user's language, and the words
// the user picked turned back into values. Every text is loaded at the
// moment of the call, so it follows the current language; a parse compares
// with the texts of the language current at its own call.
#pragma once

#include <string>

#include "platform/wintypes.h"

// What an action of a work does. The stored number is the value.
enum WorkActionType : int {
  WORK_ACTION_NONE = 0,
  WORK_ACTION_PAGEMOVE = 1,
  WORK_ACTION_CALL = 2,
  WORK_ACTION_EXITAPP = 3,
  WORK_ACTION_REFRESH = 4,
  WORK_ACTION_ALBUM = 5,
  WORK_ACTION_CAMERA = 6,
  WORK_ACTION_SETGV = 7,
  WORK_ACTION_SETLV = 8,
  WORK_ACTION_URL = 9,
  WORK_ACTION_CALLBYWORK = 10,
  WORK_ACTION_SETPROPERTY = 11,
  WORK_ACTION_POPUP = 12,  // shows a Popup component; has no code name
  WORK_ACTION_URL_MOVE = 13,
  WORK_ACTION_AUDIO_CONTROL = 14,
  WORK_ACTION_VIDEO_CONTROL = 15,
  WORK_ACTION_RADIO_GET_DATA = 16,
  WORK_ACTION_RADIO_GET_VALUE = 17,
  WORK_ACTION_DB_INSERT = 18,
  WORK_ACTION_DB_SELECT = 19,
  WORK_ACTION_DB_UPDATE = 20,
  WORK_ACTION_DB_DELETE = 21,
  WORK_ACTION_DB_GET_DATA = 22,
  WORK_ACTION_DB_SELECT_DATA = 23,
};
constexpr int kWorkActionTypeCount = 24;

// The code name of an action type ("PAGEMOVE" ...); empty for 12 and for a
// value outside the enumeration.
const wchar_t* GetActionTypeCodeName(int type);

// Device resolutions of apps, screens and devices.
enum ResolutionCode : int {
  RESOLUTION_ANDROID_320X480 = 1001,
  RESOLUTION_ANDROID_480X800 = 1002,
  RESOLUTION_ANDROID_540X960 = 1003,
  RESOLUTION_ANDROID_600X1024 = 1004,
  RESOLUTION_ANDROID_720X1280 = 1005,
  RESOLUTION_ANDROID_800X1280 = 1006,
  RESOLUTION_ANDROID_1280X800 = 1007,
  RESOLUTION_ANDROID_1080X1920 = 1008,
  RESOLUTION_IPHONE_320X480 = 2001,
  RESOLUTION_IPHONE_768X1024 = 2002,
  RESOLUTION_IPHONE_320X568 = 2003,
};

// Action types: the text of 0 to 23, the fixed "None" for any other value.
std::wstring GetActionTypeText(int type);
// Display text or code name, without case; 12 is never given; no match 0.
int ParseActionType(const std::wstring& text);

// Alignments: 0 left/top, 1 centre (the default), 2 right/bottom.
std::wstring GetHorizontalAlignText(int align);
int ParseHorizontalAlign(const std::wstring& text);
std::wstring GetVerticalAlignText(int align);
int ParseVerticalAlign(const std::wstring& text);

// Text box input mode: 0 none, 1 alphanumeric, 2 numeric.
std::wstring GetInputModeText(int mode);

// Update period of an app version in days (0 always, 1, 3, 5, 7, 14).
std::wstring GetUpdatePeriodText(int days);
int ParseUpdatePeriodText(const std::wstring& text);

// The service's yes/no flag "Y" / "N".
std::wstring GetUseText(const std::wstring& flag);
std::wstring ParseUseText(const std::wstring& text);

// Kind text of a screen record: "F" a folder, anything else a screen.
std::wstring GetScreenKindText(const std::wstring& kind);

std::wstring GetResolutionText(int code);

// Background: 1 transparent (the default), 0 opaque.
std::wstring GetTransparencyText(int transparent);
int ParseTransparencyText(const std::wstring& text);

std::wstring GetVisibilityText(BOOL visible);
BOOL ParseVisibilityText(const std::wstring& text);

// On/off properties shown as "Settings" / "No Settings".
std::wstring GetSettingsText(int value);
std::wstring GetSettingsTextFromBool(int value);
std::wstring GetSettingsTextFromFlagString(const std::wstring& flag);
int ParseSettingsText(const std::wstring& text);
bool ParseSettingsTextExact(const std::wstring& text);

// Buttons of a Popup component: 0 one, 1 two, 2 three.
std::wstring GetPopupKindText(int kind);
int ParsePopupKind(const std::wstring& text);
