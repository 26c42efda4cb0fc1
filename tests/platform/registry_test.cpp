/*
 * Tests the settings store, typed values in an ini-style file under the fixture's temporary home:
 * values survive a reload by SetRegistryKey, damaged lines are skipped while good ones stay, and
 * anything at the path but a plain file of bounded size or a link to one is neither read nor
 * replaced, with RegistryFileRefusal giving why.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "tests/support/PathState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

using namespace pellora::registry;

namespace {
using RegistryTest = TempSettingsTest;
}  // namespace

TEST_F(RegistryTest, MissingFileGivesDefaults) {
  // With no file each getter returns the caller's default; the binary getter, having none, gives
  // an empty optional.
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 7), 7);
  EXPECT_EQ(GetProfileString(L"Settings", L"id", L"none"), L"none");
  EXPECT_FALSE(GetProfileBinary(L"Settings", L"blob").has_value());
}

TEST_F(RegistryTest, TypedValuesSurviveAReload) {
  ASSERT_TRUE(WriteProfileInt(L"Settings", L"grid gab", -12));
  // Newline, '=' and backslash are characters a line-based file could misread, so getting the
  // string back unchanged after a reload shows the file carries them.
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
  // Only 'language' sits under a well-formed header with a valid number; 'bad' with a non-number,
  // 'lost' with 'abc' and 'x' after the unclosed header all read as missing.
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 0), 2);
  EXPECT_EQ(GetProfileInt(L"Settings", L"bad", 5), 5);
  EXPECT_FALSE(GetProfileBinary(L"Settings", L"lost").has_value());
  EXPECT_EQ(GetProfileInt(L"Settings", L"x", 9), 9);
  // Writing again gives a clean file.
  ASSERT_TRUE(WriteProfileInt(L"Settings", L"language", 1));
  // The reload proves the value reached the file, not only memory.
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 0), 1);
}


// A pipe, a folder, a link to a device or a huge file where the settings
// belong: the store neither waits nor reads, runs on the defaults, says why,
// and leaves the thing as it found it, also when a value is written.
TEST_F(RegistryTest, AnythingButASmallPlainFileIsNeitherReadNorWrittenOver) {
  const std::string folder = home.path() + "/Corvell.Pellora.Studio";
  const std::string path = folder + "/registry.ini";
  const std::string values = "[Settings]\nlanguage=sz:한국어\n";
  // Each case puts one kind of object at registry.ini; the loop checks it and removes it again.
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }},
      {"a link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }},
      {"a link to /dev/urandom", [&] { ASSERT_EQ(symlink("/dev/urandom", path.c_str()), 0); }},
      {"a dangling link", [&] { ASSERT_EQ(symlink((folder + "/nowhere").c_str(), path.c_str()), 0); }},
      {"a file of 10 MB", [&] {
         std::ofstream out(path, std::ios::binary);
         // The valid settings are followed by 10,000,000 filler bytes, so the size alone must
         // cause the refusal.
         out << values << std::string(10 * 1000 * 1000, ';');
       }},
  };
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Taken before the reload and compared after the write, this snapshot shows the object was
    // left as found.
    const PathState before = PathState::Of(path);
    SetRegistryKey(L"Corvell.Pellora.Studio");
    EXPECT_EQ(GetProfileString(L"Settings", L"language", L"none"), L"none");
    EXPECT_FALSE(RegistryFileRefusal().empty());
    // The value holds for the run, but is not written over the thing.
    EXPECT_FALSE(WriteProfileString(L"Settings", L"Id", L"someone"));
    EXPECT_EQ(GetProfileString(L"Settings", L"Id"), L"someone");
    EXPECT_TRUE(PathState::Of(path) == before);
    // unlink clears the pipe, links and file and rmdir the folder; whichever call does not apply
    // fails and changes nothing.
    unlink(path.c_str());
    rmdir(path.c_str());
  }
}

TEST_F(RegistryTest, APlainFileUpToTheBoundAndALinkToOneAreRead) {
  const std::string values = "[Settings]\nlanguage=sz:english\n";
  home.WriteFile("elsewhere.ini", values);
  home.WriteFile("Corvell.Pellora.Studio/.keep", "");
  const std::string path = home.path() + "/Corvell.Pellora.Studio/registry.ini";
  ASSERT_EQ(symlink((home.path() + "/elsewhere.ini").c_str(), path.c_str()), 0);
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileString(L"Settings", L"language"), L"english");
  EXPECT_TRUE(RegistryFileRefusal().empty());
  unlink(path.c_str());
  // Filler brings the file to exactly 1024 * 1024 bytes, and it is still read.
  home.WriteFile("Corvell.Pellora.Studio/registry.ini", values + std::string(1024 * 1024 - values.size(), ';'));
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileString(L"Settings", L"language"), L"english");
  EXPECT_TRUE(RegistryFileRefusal().empty());
}

// A link planted where an earlier build put its temporary file: a write of
// the settings leaves its target as it was.
TEST_F(RegistryTest, APlantedLinkBesideTheStoreIsNotWrittenThrough) {
  const std::string target = home.WriteFile("precious", "not the settings\n");
  home.WriteFile("Corvell.Pellora.Studio/.keep", "");
  // The link's name is the store's path, '.tmp.' and this process's id.
  const std::string planted = home.path() + "/Corvell.Pellora.Studio/registry.ini.tmp." + std::to_string(getpid());
  ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0);
  const PathState before = PathState::Of(target);
  // The write still succeeds, and the reload below finds the value in registry.ini.
  ASSERT_TRUE(WriteProfileInt(L"Settings", L"language", 1));
  EXPECT_TRUE(PathState::Of(target) == before);
  EXPECT_EQ(home.ReadFile("precious"), "not the settings\n");
  SetRegistryKey(L"Corvell.Pellora.Studio");
  EXPECT_EQ(GetProfileInt(L"Settings", L"language", 0), 1);
}
