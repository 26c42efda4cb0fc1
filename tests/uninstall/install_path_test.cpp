/*
 * Tests reading the install path that the designer keeps in its settings store. SettingsFilePath
 * finds the store file for a console user. ReadInstallPath reads that file, and ParseInstallPath
 * gives the string value "InstallPath" of the "Settings" section, or empty for anything else. Most
 * tests write the store through the registry library, with XDG_CONFIG_HOME pointed into an
 * InstallTree. The tree's destructor puts the variable back.
 */
#include "uninstall/InstallPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codepage.h"
#include "platform/registry.h"
#include "tests/uninstall/InstallTree.h"

using namespace pellora::uninstall;
namespace registry = pellora::registry;

TEST(InstallPath, ReadsBackWhatTheDesignersStoreWrites) {
  InstallTree tree;
  setenv("XDG_CONFIG_HOME", tree.config().c_str(), 1);
  registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  // The path has spaces, non-ASCII characters, a backslash, an '=' and a tab, so both the store's
  // escaping and the wide-to-UTF-8 conversion are exercised.
  const std::wstring path = L"/opt/Pellora Studio/설치 폴더\\a=b\tc";
  ASSERT_TRUE(registry::WriteProfileString(L"Settings", L"language", L"한국어"));
  ASSERT_TRUE(registry::WriteProfileInt(L"Settings", L"Device Skin", 1));
  ASSERT_TRUE(registry::WriteProfileString(L"Settings", L"InstallPath", path));
  // The same value name as a number in another section must not be read.
  ASSERT_TRUE(registry::WriteProfileInt(L"Workspace", L"InstallPath", 7));
  // The uninstaller finds the very file the registry library wrote.
  EXPECT_EQ(SettingsFilePath(tree.user()), registry::RegistryFilePath());
  EXPECT_EQ(ReadInstallPath(tree.user()), pellora::codepage::WideToUtf8(path));
}

TEST(InstallPath, MissingSectionOrValueGivesEmpty) {
  InstallTree tree;
  setenv("XDG_CONFIG_HOME", tree.config().c_str(), 1);
  // The store is not named yet, so no file exists.
  EXPECT_EQ(ReadInstallPath(tree.user()), "");  // no file
  registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  ASSERT_TRUE(registry::WriteProfileString(L"Workspace", L"InstallPath", L"/opt/x"));
  EXPECT_EQ(ReadInstallPath(tree.user()), "");  // another section only
  ASSERT_TRUE(registry::WriteProfileString(L"Settings", L"Id", L"demo"));
  EXPECT_EQ(ReadInstallPath(tree.user()), "");  // the section, not the value
  ASSERT_TRUE(registry::WriteProfileInt(L"Settings", L"InstallPath", 3));
  EXPECT_EQ(ReadInstallPath(tree.user()), "");  // a number
}

// Lines are read as name=type:value. Only "sz" values count, and the last good line for the name
// wins. In the value, backslash escapes stand for backslash, tab, newline, carriage return and
// '='; a lone trailing backslash stays as it is.
TEST(InstallPath, FileTextTable) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"[Settings]\nInstallPath=sz:/opt/Pellora\n", "/opt/Pellora"},
      {"; comment\r\n[Settings]\r\nInstallPath=sz:/opt/Pellora\r\n", "/opt/Pellora"},
      {"[Settings]\nInstallPath=sz:/opt/Pellora", "/opt/Pellora"},  // no last line end
      {"[Settings]\nInstallPath=sz:/a\\\\b\\tc\\nd\\re\\=\\", "/a\\b\tc\nd\re=\\"},
      {"[Settings]\nInstallPath=sz:", ""},
      {"[Workspace]\nInstallPath=sz:/opt/Pellora\n", ""},
      {"InstallPath=sz:/opt/Pellora\n[Settings]\n", ""},
      {"[Settings\nInstallPath=sz:/opt/Pellora\n", ""},  // a broken section line
      {"[Settings]\nInstallPath=dword:5\n", ""},
      {"[Settings]\nInstallPath=hex:2f6f\n", ""},
      {"[Settings]\nInstallPath=sz:/old\nInstallPath=sz:/new\n", "/new"},
      {"[Settings]\nInstallPath=sz:/x\nInstallPath=dword:1\n", ""},
      // Lines the store cannot read are skipped and change nothing.
      {"[Settings]\nInstallPath=sz:/x\nInstallPath=dword:z\nInstallPath=hex:abc\nInstallPath=odd:/y\nInstallPath\n",
       "/x"},
      {"[Settings]\nInstallPath=sz:/x\n[Workspace]\nInstallPath=sz:/y\n", "/x"},
      {"[Settings]\nId=sz:a\n[Workspace]\nx=dword:1\n[Settings]\nInstallPath=sz:/z\n", "/z"},
      {"[Settings]\nInstall\\Path=sz:/x\n", "/x"},  // names are unescaped as the store does
      {"[Settings]\ninstallpath=sz:/x\n", ""},
      {"[Settings]\nInstallPath=sz:/bad\xFF\n", ""},    // not UTF-8
      {"[Settings]\nInstallPath=sz:/bad\xC0\xAF\n", ""},  // overlong
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInstallPath(c.text), c.expected) << c.text;
  // The string_view keeps the NUL inside the value, and "sizeof - 1" drops only the terminator. A
  // value holding a NUL gives empty.
  static const char kWithNul[] = "[Settings]\nInstallPath=sz:/a\0b\n";
  EXPECT_EQ(ParseInstallPath(std::string_view(kWithNul, sizeof kWithNul - 1)), "");
}

TEST(InstallPath, ConfigHomeOfAnotherUserIsBelowTheirHome) {
  InstallTree tree;
  setenv("XDG_CONFIG_HOME", tree.config().c_str(), 1);
  tree.WriteFileAt("home/.config/Corvell.Pellora.Studio/registry.ini", "[Settings]\nInstallPath=sz:/home/x\n");
  // For a uid other than ours, the store is under that user's $HOME/.config and XDG_CONFIG_HOME
  // plays no part.
  ConsoleUser other{geteuid() + 1, tree.home()};
  EXPECT_EQ(SettingsFilePath(other), tree.home() + "/.config/Corvell.Pellora.Studio/registry.ini");
  EXPECT_EQ(ReadInstallPath(other), "/home/x");
  // The program's own user: a relative XDG_CONFIG_HOME does not count.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  // With the relative value ignored, our own store falls back to home/.config, which holds
  // "/home/x".
  EXPECT_EQ(ReadInstallPath(tree.user()), "/home/x");
}

TEST(InstallPath, ASettingsPathThatIsNoFileGivesEmpty) {
  InstallTree tree;
  setenv("XDG_CONFIG_HOME", tree.config().c_str(), 1);
  const std::string file = SettingsFilePath(tree.user());
  // Writing a placeholder creates the store's folder, so the FIFO can be made at the settings
  // path.
  tree.WriteFileAt("config/Corvell.Pellora.Studio/placeholder", "");
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(ReadInstallPath(tree.user()), "");  // and does not wait for a writer
}
