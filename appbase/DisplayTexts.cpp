/*
 * Maps the program's numeric and flag settings to texts of the current language and back. Each
 * mapping pairs values with string ids. The Get functions load the text for a value and use a
 * fixed fallback id for a value not listed. The Parse functions compare a typed text with each
 * loaded text, mostly without case, and return a default when none matches. Action types also
 * match their fixed code names, so a name typed in code form parses whatever language is loaded.
 */
#include "appbase/DisplayTexts.h"

#include "appbase/LangString.h"
#include "platform/text/CompareNoCase.h"

namespace {

struct ActionTypeEntry {
  UINT textId;
  const wchar_t* codeName;  // empty: never produced by parsing
};

// Indexed by WorkActionType.
constexpr ActionTypeEntry kActionTypes[kWorkActionTypeCount] = {
    {7088, L"NONE"},          {7147, L"PAGEMOVE"},        {7148, L"CALL"},
    {7149, L"EXITAPP"},       {7153, L"REFRESH"},         {7154, L"ALBUM"},
    {7155, L"CAMERA"},        {7156, L"SETGV"},           {7157, L"SETLV"},
    {7158, L"URL"},           {7277, L"CALLBYWORK"},      {7315, L"SETPROPERTY"},
    {7431, L""},              {7316, L"URL_MOVE"},        {7317, L"AUDIO_CONTROL"},
    {7318, L"VIDEO_CONTROL"}, {7403, L"RADIO_GET_DATA"},  {7404, L"RADIO_GET_VALUE"},
    {7370, L"DB_INSERT"},     {7375, L"DB_SELECT"},       {7376, L"DB_UPDATE"},
    {7377, L"DB_DELETE"},     {7413, L"DB_GET_DATA"},     {7562, L"DB_SELECT_DATA"},
};

struct ValueText {
  int value;
  UINT textId;
};

// The value whose loaded text equals text without case; fallback otherwise.
template <size_t N>
int ParseNoCase(const std::wstring& text, const ValueText (&table)[N], int fallback) {
  // The texts are loaded again on every call, so parsing follows the language chosen at the time;
  // entries are tried in table order.
  for (const ValueText& entry : table)
    if (EqualsNoCase(text, LoadLangString(entry.textId))) return entry.value;
  return fallback;
}

// The text of value, or the text of id fallbackId.
template <size_t N>
std::wstring TextOf(int value, const ValueText (&table)[N], UINT fallbackId) {
  // Lookup is by value, not by position: kUpdatePeriods has no 2, so GetUpdatePeriodText(2) gives
  // the text of 7259, the same as 0.
  for (const ValueText& entry : table)
    if (entry.value == value) return LoadLangString(entry.textId);
  return LoadLangString(fallbackId);
}

constexpr UINT kNoneId = 7088;
constexpr UINT kSettingsId = 7031;
constexpr UINT kNoSettingsId = 7033;

constexpr ValueText kHorizontal[] = {{0, 7140}, {1, 7142}, {2, 7141}};
constexpr ValueText kVertical[] = {{0, 7172}, {1, 7173}, {2, 7174}};
constexpr ValueText kInputModes[] = {{1, 7436}, {2, 7437}};
constexpr ValueText kUpdatePeriods[] = {{0, 7259}, {1, 7260}, {3, 7261}, {5, 7262}, {7, 7263}, {14, 7264}};
constexpr ValueText kResolutions[] = {
    {RESOLUTION_ANDROID_320X480, 7268},  {RESOLUTION_ANDROID_480X800, 7269},
    {RESOLUTION_ANDROID_540X960, 7270},  {RESOLUTION_ANDROID_600X1024, 7271},
    {RESOLUTION_ANDROID_720X1280, 7272}, {RESOLUTION_ANDROID_800X1280, 7273},
    {RESOLUTION_ANDROID_1280X800, 7274}, {RESOLUTION_ANDROID_1080X1920, 7560},
    {RESOLUTION_IPHONE_320X480, 7275},   {RESOLUTION_IPHONE_768X1024, 7610},
    {RESOLUTION_IPHONE_320X568, 7611},
};
constexpr ValueText kPopupKinds[] = {{0, 7417}, {1, 7418}, {2, 7419}};

}  // namespace

const wchar_t* GetActionTypeCodeName(int type) {
  // An out-of-range type gives an empty name, like the entry that parsing skips.
  if (type < 0 || type >= kWorkActionTypeCount) return L"";
  return kActionTypes[type].codeName;
}

std::wstring GetActionTypeText(int type) {
  // The fallback is fixed, not the loaded text of 7088.
  if (type < 0 || type >= kWorkActionTypeCount) return L"None";
  return LoadLangString(kActionTypes[type].textId);
}

int ParseActionType(const std::wstring& text) {
  // A text matches either the loaded name or the code name, so "pagemove" gives type 1 in any
  // language; no match gives WORK_ACTION_NONE.
  for (int type = 0; type < kWorkActionTypeCount; ++type) {
    const ActionTypeEntry& entry = kActionTypes[type];
    if (entry.codeName[0] == L'\0') continue;  // the popup action is chosen, never typed
    if (EqualsNoCase(text, LoadLangString(entry.textId)) || EqualsNoCase(text, entry.codeName)) return type;
  }
  return WORK_ACTION_NONE;
}

std::wstring GetHorizontalAlignText(int align) { return TextOf(align, kHorizontal, 7142); }
// Unmatched text parses to 1, the value whose text 7142 is also the Get side's fallback; vertical
// alignment does the same with 7173.
int ParseHorizontalAlign(const std::wstring& text) { return ParseNoCase(text, kHorizontal, 1); }
std::wstring GetVerticalAlignText(int align) { return TextOf(align, kVertical, 7173); }
int ParseVerticalAlign(const std::wstring& text) { return ParseNoCase(text, kVertical, 1); }

std::wstring GetInputModeText(int mode) { return TextOf(mode, kInputModes, kNoneId); }

std::wstring GetUpdatePeriodText(int days) { return TextOf(days, kUpdatePeriods, 7259); }
// Unlisted day counts show as the text for 0, and unmatched text parses back to 0.
int ParseUpdatePeriodText(const std::wstring& text) { return ParseNoCase(text, kUpdatePeriods, 0); }

// Only "Y", in any case, reads as used, and ParseUseText returns upper-case flags, so "y" comes
// back as "Y".
std::wstring GetUseText(const std::wstring& flag) {
  return LoadLangString(EqualsNoCase(flag, L"Y") ? 7265 : kNoneId);
}
std::wstring ParseUseText(const std::wstring& text) { return EqualsNoCase(text, LoadLangString(7265)) ? L"Y" : L"N"; }

// Compares with "F" case-sensitively, unlike GetUseText, so "f" gets the other text.
std::wstring GetScreenKindText(const std::wstring& kind) { return LoadLangString(kind == L"F" ? 7266 : 7267); }

std::wstring GetResolutionText(int code) { return TextOf(code, kResolutions, 7276); }

// Only 1 counts as transparent; 2 or -1 show the same text as 0.
std::wstring GetTransparencyText(int transparent) { return LoadLangString(transparent == 1 ? 7391 : 7392); }
int ParseTransparencyText(const std::wstring& text) { return EqualsNoCase(text, LoadLangString(7391)) ? 1 : 0; }

std::wstring GetVisibilityText(BOOL visible) { return LoadLangString(visible ? 7393 : 7394); }
// Parsing works from the FALSE side: only a match with the text of 7394 gives FALSE, and anything
// else, empty text included, gives TRUE.
BOOL ParseVisibilityText(const std::wstring& text) { return EqualsNoCase(text, LoadLangString(7394)) ? FALSE : TRUE; }

// Three readings of one setting: here only 1 counts, FromBool takes any nonzero, and
// FromFlagString takes the string "1"; for 2 the first gives the text of kNoSettingsId and the
// second that of kSettingsId.
std::wstring GetSettingsText(int value) { return LoadLangString(value == 1 ? kSettingsId : kNoSettingsId); }
std::wstring GetSettingsTextFromBool(int value) { return LoadLangString(value ? kSettingsId : kNoSettingsId); }
std::wstring GetSettingsTextFromFlagString(const std::wstring& flag) {
  return LoadLangString(flag == L"1" ? kSettingsId : kNoSettingsId);
}
int ParseSettingsText(const std::wstring& text) { return EqualsNoCase(text, LoadLangString(kSettingsId)) ? 1 : 0; }
// Exact and case-sensitive, unlike ParseSettingsText.
bool ParseSettingsTextExact(const std::wstring& text) { return text == LoadLangString(kSettingsId); }

// Any kind other than 1 or 2, such as -1 or 5, is shown as kind 0.
std::wstring GetPopupKindText(int kind) { return TextOf(kind == 1 || kind == 2 ? kind : 0, kPopupKinds, 7417); }
// Matches case-sensitively, unlike ParseNoCase, so the right text in another case gives 0.
int ParsePopupKind(const std::wstring& text) {
  for (const ValueText& entry : kPopupKinds)
    if (text == LoadLangString(entry.textId)) return entry.value;
  return 0;
}
