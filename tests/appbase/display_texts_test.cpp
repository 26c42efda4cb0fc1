// Enumerated values as words and back, in the program's own English texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"

namespace {

// One row per action value holds its display text and its code name, and the loop checks the two
// in both directions.
struct ActionRow {
  int value;
  const wchar_t* text;
  const wchar_t* codeName;
};

// Values run from 0 to 23 in order. Only value 12 has an empty code name.
const std::vector<ActionRow> kActions = {
    {0, L"None", L"NONE"},
    {1, L"Move", L"PAGEMOVE"},
    {2, L"Call", L"CALL"},
    {3, L"Exit", L"EXITAPP"},
    {4, L"Move MainPage", L"REFRESH"},
    {5, L"Album", L"ALBUM"},
    {6, L"Camera", L"CAMERA"},
    {7, L"Set Global Variable", L"SETGV"},
    {8, L"Set Local Variable", L"SETLV"},
    {9, L"URL", L"URL"},
    {10, L"Call Work", L"CALLBYWORK"},
    {11, L"Set property", L"SETPROPERTY"},
    {12, L"Popup", L""},
    {13, L"Navigate URL", L"URL_MOVE"},
    {14, L"Audio Control", L"AUDIO_CONTROL"},
    {15, L"Video Control", L"VIDEO_CONTROL"},
    {16, L"Get Radio Data", L"RADIO_GET_DATA"},
    {17, L"Get Radio Value", L"RADIO_GET_VALUE"},
    {18, L"DB Insert Item", L"DB_INSERT"},
    {19, L"DB Select Item", L"DB_SELECT"},
    {20, L"DB Update Item", L"DB_UPDATE"},
    {21, L"DB Delete Item", L"DB_DELETE"},
    {22, L"Get Select List Data", L"DB_GET_DATA"},
    {23, L"Get Select Data", L"DB_SELECT_DATA"},
};

TEST(DisplayTexts, ActionTypesBothWays) {
  for (const ActionRow& row : kActions) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(GetActionTypeText(row.value), row.text);
    EXPECT_STREQ(GetActionTypeCodeName(row.value), row.codeName);
    // Value 12 is left out of the parse checks because its text parses to 0, as checked below.
    if (row.value == 12) continue;
    EXPECT_EQ(ParseActionType(row.text), row.value);
    EXPECT_EQ(ParseActionType(row.codeName), row.value);
  }
  // Parsing ignores case for both code names and texts, but it does not trim spaces, so "PAGEMOVE
  // " fails. Empty or unknown input gives 0, which is also the value of None.
  EXPECT_EQ(ParseActionType(L"pagemove"), 1);
  EXPECT_EQ(ParseActionType(L"db select item"), 19);
  EXPECT_EQ(ParseActionType(L"Popup"), 0);  // 12 is never parsed
  EXPECT_EQ(ParseActionType(L""), 0);
  EXPECT_EQ(ParseActionType(L"PAGEMOVE "), 0);
  // Values outside 0 to 23, on either side, fall back to "None".
  EXPECT_EQ(GetActionTypeText(24), L"None");
  EXPECT_EQ(GetActionTypeText(-1), L"None");
  EXPECT_EQ(WORK_ACTION_DB_SELECT_DATA, 23);
}

// Unknown values fall back to the middle choice: horizontal 7 and vertical -1 both give Center,
// and the unknown "middle" and the empty string parse to 1. Among the input modes, 1 and 2 have
// names, while 0 and 3 both read "None".
TEST(DisplayTexts, AlignmentsAndInputModes) {
  EXPECT_EQ(GetHorizontalAlignText(0), L"Left");
  EXPECT_EQ(GetHorizontalAlignText(2), L"Right");
  EXPECT_EQ(GetHorizontalAlignText(7), L"Center");
  EXPECT_EQ(ParseHorizontalAlign(L"right"), 2);
  EXPECT_EQ(ParseHorizontalAlign(L"LEFT"), 0);
  EXPECT_EQ(ParseHorizontalAlign(L"middle"), 1);
  EXPECT_EQ(GetVerticalAlignText(0), L"Top");
  EXPECT_EQ(GetVerticalAlignText(2), L"Bottom");
  EXPECT_EQ(GetVerticalAlignText(-1), L"Center");
  EXPECT_EQ(ParseVerticalAlign(L"bottom"), 2);
  EXPECT_EQ(ParseVerticalAlign(L""), 1);
  EXPECT_EQ(GetInputModeText(1), L"alphanumeric");
  EXPECT_EQ(GetInputModeText(2), L"numeric");
  EXPECT_EQ(GetInputModeText(0), L"None");
  EXPECT_EQ(GetInputModeText(3), L"None");
}

// Each listed day count maps to its text and back. Day count 2 has no text and gives Always, and
// "weekly" parses to 0, the value for Always; the parse ignores case ("14 day").
TEST(DisplayTexts, PeriodsFlagsKindsAndResolutions) {
  const std::vector<std::pair<int, std::wstring>> periods = {
      {0, L"Always"}, {1, L"Daily"}, {3, L"3 Day"}, {5, L"5 Day"}, {7, L"7 Day"}, {14, L"14 Day"}};
  for (const auto& [days, text] : periods) {
    EXPECT_EQ(GetUpdatePeriodText(days), text);
    EXPECT_EQ(ParseUpdatePeriodText(text), days);
  }
  EXPECT_EQ(GetUpdatePeriodText(2), L"Always");
  EXPECT_EQ(ParseUpdatePeriodText(L"14 day"), 14);
  EXPECT_EQ(ParseUpdatePeriodText(L"weekly"), 0);

  // GetUseText accepts Y in either case, and ParseUseText turns the texts back into the flag
  // letters.
  EXPECT_EQ(GetUseText(L"Y"), L"Use");
  EXPECT_EQ(GetUseText(L"y"), L"Use");
  EXPECT_EQ(GetUseText(L"N"), L"None");
  EXPECT_EQ(ParseUseText(L"use"), L"Y");
  EXPECT_EQ(ParseUseText(L"None"), L"N");

  // The screen kind is case-sensitive: upper-case F gives Folder, while lower-case f and V both
  // give Screen.
  EXPECT_EQ(GetScreenKindText(L"F"), L"Folder");
  EXPECT_EQ(GetScreenKindText(L"f"), L"Screen");
  EXPECT_EQ(GetScreenKindText(L"V"), L"Screen");

  // Codes 1001 to 1008 and 2001 to 2003 have texts, and the neighbouring 1009 and 0 get the
  // unsupported text.
  const std::vector<std::pair<int, std::wstring>> resolutions = {
      {1001, L"320x480 Android"},  {1002, L"480x800 Android"},  {1003, L"540x960 Android"},
      {1004, L"600x1024 Android"}, {1005, L"720x1280 Android"}, {1006, L"800x1280 Android"},
      {1007, L"1280x800 Android"}, {1008, L"1080x1920 Android"}, {2001, L"320x480 iPhone"},
      {2002, L"768x1024 iPhone"},  {2003, L"320x568 iPhone"},   {1009, L"Unsupported resolution"},
      {0, L"Unsupported resolution"}};
  for (const auto& [code, text] : resolutions) EXPECT_EQ(GetResolutionText(code), text) << code;
}

TEST(DisplayTexts, TransparencyVisibilitySettingsAndPopups) {
  EXPECT_EQ(GetTransparencyText(1), L"Transparent");
  EXPECT_EQ(GetTransparencyText(0), L"Opaque");
  // Only 1 is transparent here, and 0 and 2 both read Opaque. For visibility, 5 is Visible, and
  // the unknown "hidden" parses to 1.
  EXPECT_EQ(GetTransparencyText(2), L"Opaque");
  EXPECT_EQ(ParseTransparencyText(L"transparent"), 1);
  EXPECT_EQ(ParseTransparencyText(L"Opaque"), 0);

  EXPECT_EQ(GetVisibilityText(5), L"Visible");
  EXPECT_EQ(GetVisibilityText(0), L"Invisible");
  EXPECT_EQ(ParseVisibilityText(L"INVISIBLE"), 0);
  EXPECT_EQ(ParseVisibilityText(L"hidden"), 1);

  // GetSettingsText(2) gives No Settings, whereas GetSettingsTextFromBool treats 2 as true. The
  // flag string must be exactly "1", so "01" reads No Settings. ParseSettingsText ignores case,
  // but ParseSettingsTextExact does not.
  EXPECT_EQ(GetSettingsText(1), L"Settings");
  EXPECT_EQ(GetSettingsText(2), L"No Settings");
  EXPECT_EQ(GetSettingsTextFromBool(2), L"Settings");
  EXPECT_EQ(GetSettingsTextFromBool(0), L"No Settings");
  EXPECT_EQ(GetSettingsTextFromFlagString(L"1"), L"Settings");
  EXPECT_EQ(GetSettingsTextFromFlagString(L"01"), L"No Settings");
  EXPECT_EQ(ParseSettingsText(L"settings"), 1);
  EXPECT_EQ(ParseSettingsText(L"No Settings"), 0);
  EXPECT_FALSE(ParseSettingsTextExact(L"settings"));
  EXPECT_TRUE(ParseSettingsTextExact(L"Settings"));

  EXPECT_EQ(GetPopupKindText(0), L"OK Popup");
  EXPECT_EQ(GetPopupKindText(1), L"Yes/No Popup");
  EXPECT_EQ(GetPopupKindText(2), L"Yes/No/Cancel Popup");
  // Kind 3 falls back to OK Popup, and because the compare is exact, any text in the wrong case
  // gives 0.
  EXPECT_EQ(GetPopupKindText(3), L"OK Popup");
  EXPECT_EQ(ParsePopupKind(L"Yes/No/Cancel Popup"), 2);
  EXPECT_EQ(ParsePopupKind(L"yes/no popup"), 0);  // exact compare
  EXPECT_EQ(ParsePopupKind(L"ok popup"), 0);
}

// Under a Korean pack the texts are the pack's (absent ones empty); the
// code names and the fixed fallback stay.
class KoreanDisplayTexts : public ::testing::Test {
 protected:
  // Selects Korean with DISPLAY_PACK_DIR as the pack folder. TearDown restores English and clears
  // the folder, so later tests get the English texts.
  void SetUp() override {
    pellora::SetLanguagePackFolder(DISPLAY_PACK_DIR);
    g_nLanguageIndex = kLanguageKorean;
  }
  void TearDown() override {
    g_nLanguageIndex = kLanguageEnglish;
    pellora::SetLanguagePackFolder("");
  }
};

TEST_F(KoreanDisplayTexts, PackTextsCodeNamesAndFallbacks) {
  EXPECT_EQ(GetActionTypeText(1), L"\uC774\uB3D9");
  EXPECT_EQ(GetActionTypeText(0), L"");  // not in the pack
  // Values outside the range still give the English "None", since the fallback does not come from
  // the pack.
  EXPECT_EQ(GetActionTypeText(24), L"None");
  EXPECT_EQ(GetActionTypeText(-1), L"None");
  EXPECT_EQ(ParseActionType(L"\uC885\uB8CC"), 3);
  // Pack texts and code names parse, code names still without regard to case, while "Right" now
  // misses and gets the fallback 1.
  EXPECT_EQ(ParseActionType(L"pagemove"), 1);
  EXPECT_EQ(ParseActionType(L"Popup"), 0);
  EXPECT_EQ(ParseActionType(L"Exit"), 0);  // the English text no longer parses
  EXPECT_EQ(ParseHorizontalAlign(L"\uC624\uB978\uCABD"), 2);
  EXPECT_EQ(ParseHorizontalAlign(L"Right"), 1);
  EXPECT_EQ(ParsePopupKind(L"\uC608/\uC544\uB2C8\uC624 \uD31D\uC5C5"), 1);
  EXPECT_EQ(ParsePopupKind(L"yes/no popup"), 0);
  EXPECT_FALSE(ParseSettingsTextExact(L"settings"));
  EXPECT_EQ(GetScreenKindText(L"f"), L"\uD654\uBA74");
  // The resolution texts also come from the pack, and this one is missing there, so it reads
  // empty.
  EXPECT_EQ(GetResolutionText(1001), L"");
}

}  // namespace
