#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

using namespace pellora::registry;

namespace {
using RegistryTest = TempSettingsTest;
}  // namespace

TEST_F(RegistryTest, MissingFileGivesDefaults) {
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 7), 7);
  EXPECT_EQ(GetProfileString(L"Settings", L"id", L"none"), L"none");
  EXPECT_FALSE(GetProfileBinary(L"Settings", L"blob").has_value());
}

TEST_F(RegistryTest, TypedValuesSurviveAReload) {
  ASSERT_TRUE(WriteProfileInt(L"Settings", L"grid gab", -12));
  ASSERT_TRUE(WriteProfileString(L"Settings", L"id", L"사용자\n=x\\y"));
  ASSERT_TRUE(WriteProfileBinary(L"Workspace", L"state", {0, 1, 0xFE, 0xFF}));
  SetRegistryKey(L"Corvell.Pellora.Studio");  // reload from the file
  EXPECT_EQ(GetProfileInt(L"Settings", L"grid gab", 0), -12);
  EXPECT_EQ(GetProfileString(L"Settings", L"id"), L"사용자\n=x\\y");
  EXPECT_EQ(GetProfileBinary(L"Workspace", L"state"), (std::vector<unsigned char>{0, 1, 0xFE, 0xFF}));
  // A value read with the wrong type gives the default.
  EXPECT_EQ(GetProfileInt(L"Settings", L"id", 3), 3);
  EXPECT_EQ(RegistryFilePath(), home.path() + "/Corvell.Pellora.Studio/registry.ini");
}

TEST_F(RegistryTest, DamagedFileKeepsWhatCanBeRead) {
  home.WriteFile("Corvell.Pellora.Studio/registry.ini",
                 "garbage line\n[Settings\nx=dword:1\n[Settings]\nlanguage=dword:2\nbad=dword:zz\nlost=hex:abc\n"
                 "nocolon=\n\xFF\xFE=sz:odd\n");
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 0), 2);
  EXPECT_EQ(GetProfileInt(L"Settings", L"bad", 5), 5);
  EXPECT_FALSE(GetProfileBinary(L"Settings", L"lost").has_value());
  EXPECT_EQ(GetProfileInt(L"Settings", L"x", 9), 9);
  // Writing again gives a clean file.
  ASSERT_TRUE(WriteProfileInt(L"Settings", L"language", 1));
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 0), 1);
}
