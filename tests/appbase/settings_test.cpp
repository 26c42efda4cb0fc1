/*
 * Checks typed settings over the profile store. Every setting reads its default when nothing is
 * stored. Numbers go in as texts under Settings, or as numbers under Workspace and the splitter
 * sections, and stored texts are parsed leniently.
 */
#include "appbase/Settings.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "tests/support/TempSettings.h"

using namespace pellora::registry;

namespace {
using SettingsTest = TempSettingsTest;
}  // namespace

TEST_F(SettingsTest, DefaultsWhenNothingIsStored) {
  EXPECT_EQ(ReadSettingText(kSettingLanguage), L"");
  EXPECT_EQ(ReadSettingNumber(kSettingDeviceSkin), 0);
  EXPECT_EQ(ReadSettingNumber(kSettingGridGap), 20);
  EXPECT_EQ(ReadSettingText(kSettingGridColor), L"C0C0C0");
  EXPECT_EQ(ReadSettingNumber(kSettingGridPos), 0);
  EXPECT_EQ(ReadSettingNumber(kSettingApplicationLook), 215);
  EXPECT_EQ(ReadSettingNumber(SplitterPositionSetting(true, 3001).Def()), 60);
}

TEST_F(SettingsTest, NumbersOfSettingsAreStoredAsTexts) {
  ASSERT_TRUE(WriteSettingNumber(kSettingDeviceSkin, 1));
  EXPECT_EQ(GetProfileString(L"Settings", L"Device Skin"), L"1");
  EXPECT_EQ(ReadSettingNumber(kSettingDeviceSkin), 1);
  struct Case {
    const wchar_t* stored;
    int read;
  };
  // grid gab: empty or below 1 is the default 20.
  const Case cases[] = {{L"", 20}, {L"0", 20}, {L"-5", 20}, {L"1", 1}, {L" 35px", 35}, {L"x", 20},
                        {L"99999999999", 2147483647}};
  for (const Case& c : cases) {
    WriteProfileString(L"Settings", L"grid gab", c.stored);
    EXPECT_EQ(ReadSettingNumber(kSettingGridGap), c.read) << c.stored;
  }
  // A number written elsewhere as a text that is no number reads as 0.
  WriteProfileString(L"Settings", L"grid pos", L"yes");
  EXPECT_EQ(ReadSettingNumber(kSettingGridPos), 0);
}

TEST_F(SettingsTest, WorkspaceAndSplitterValuesAreNumbers) {
  ASSERT_TRUE(WriteSettingNumber(kSettingApplicationLook, 207));
  EXPECT_EQ(GetProfileInt(L"Workspace", L"ApplicationLook", 0), 207);
  const SplitterSetting split = SplitterPositionSetting(false, 42);
  // The horizontal setting (false) builds its section from init_h followed by the id 42.
  EXPECT_EQ(split.section, L"splt\\init_h42");
  ASSERT_TRUE(WriteSettingNumber(split.Def(), 75));
  EXPECT_EQ(GetProfileInt(L"splt\\init_h42", L"HorizSplitPos", 0), 75);
  // The setting with true for the same id is separate and still reads its default of 60.
  EXPECT_EQ(ReadSettingNumber(SplitterPositionSetting(true, 42).Def()), 60);
}
