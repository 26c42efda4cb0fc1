#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "tests/support/PathState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

namespace {

// Chooses a language and a pack folder for one test, and puts both back.
class LanguageTest : public TempSettingsTest {
 protected:
  void TearDown() override {
    g_nLanguageIndex = kLanguageEnglish;
    pellora::SetLanguagePackFolder("");
  }
  void UseTestPack(int language) {
    pellora::SetLanguagePackFolder(TEST_PACK_DIR);
    g_nLanguageIndex = language;
  }
};

}  // namespace

TEST_F(LanguageTest, PackTextsOnlyWhenThePackLoads) {
  const std::wstring english128 = pellora::LoadResourceString(128);
  ASSERT_FALSE(english128.empty());
  UseTestPack(kLanguageKorean);
  EXPECT_EQ(LoadLangString(128), L"Test Pack Title");
  EXPECT_EQ(LoadLangString(8118), L"시험 %s\n두 줄");
  // An empty entry and a missing id are both absent: "", never English.
  EXPECT_EQ(LoadLangString(2000), L"");
  EXPECT_EQ(LoadLangString(3000), L"");
  std::wstring out = L"old";
  EXPECT_FALSE(LoadLangString(out, 3000));
  EXPECT_EQ(out, L"");
  // Only the first two columns count; bad lines are skipped.
  EXPECT_EQ(LoadLangString(3100), L"a");
  // English has no pack here (nor anywhere): the program's own table.
  g_nLanguageIndex = kLanguageEnglish;
  EXPECT_EQ(LoadLangString(128), english128);
  // Korean chosen but no pack where the program is: English everywhere.
  TempFolder empty;
  pellora::SetLanguagePackFolder(empty.path());
  g_nLanguageIndex = kLanguageKorean;
  EXPECT_EQ(LoadLangString(128), english128);
  EXPECT_EQ(LoadLangString(2000), pellora::LoadResourceString(2000));
}

TEST_F(LanguageTest, LookupForAGivenLanguage) {
  UseTestPack(kLanguageEnglish);
  EXPECT_EQ(LoadLangStringFor(kLanguageKorean, 128), L"Test Pack Title");
  EXPECT_EQ(LoadLangStringFor(kLanguageEnglish, 128), pellora::LoadResourceString(128));
  EXPECT_EQ(LoadLangStringFor(7, 128), pellora::LoadResourceString(128));
}

TEST_F(LanguageTest, PackIsSharedSafelyBetweenThreads) {
  UseTestPack(kLanguageKorean);
  auto work = [] {
    int good = 0;
    for (int i = 0; i < 2000; ++i)
      good += LoadLangString(128) == L"Test Pack Title" && LoadLangString(3000).empty();
    return good;
  };
  int a = 0, b = 0;
  std::thread worker([&] { a = work(); });
  b = work();
  worker.join();
  EXPECT_EQ(a, 2000);
  EXPECT_EQ(b, 2000);
}

TEST_F(LanguageTest, ReadLanguageSetting) {
  struct Case {
    const wchar_t* stored;  // null: nothing stored
    int start;
    int index;
    BOOL found;
  };
  const Case cases[] = {
      {L"ENGLISH", 0, 1, TRUE}, {L"english", 0, 1, TRUE}, {L"한국어", 1, 0, TRUE},
      {L"korean", 1, 1, FALSE}, {L"korean", 0, 0, FALSE}, {L"", 1, 1, FALSE},
      {nullptr, 0, 0, FALSE},
  };
  for (const Case& c : cases) {
    FreshStore();
    if (c.stored) pellora::registry::WriteProfileString(L"Settings", L"language", c.stored);
    int index = c.start;
    EXPECT_EQ(ReadLanguageSetting(&index), c.found) << (c.stored ? "value" : "none");
    EXPECT_EQ(index, c.index);
  }
}

TEST_F(LanguageTest, WriteLanguageSettingFollowsAtOnce) {
  int index = kLanguageEnglish;
  WriteLanguageSetting(&index, GetLanguageName(kLanguageKorean));
  EXPECT_EQ(index, kLanguageKorean);
  EXPECT_EQ(pellora::registry::GetProfileString(L"Settings", L"language"), L"한국어");
  WriteLanguageSetting(&index, L"english");
  EXPECT_EQ(index, kLanguageEnglish);
  EXPECT_EQ(GetLanguageName(2), L"");
  EXPECT_EQ(GetLanguagePackFileName(kLanguageKorean), L"Hanpack.so");
}

TEST(CheckedFormat, ConversionsMustMatchTheArguments) {
  const std::wstring name = L"Main";
  struct Case {
    const wchar_t* format;
    std::wstring expected;
  };
  // With the arguments (name, 7).
  const Case cases[] = {
      {L"%s : %d", L"Main : 7"},
      {L"100%% %s=%d", L"100% Main=7"},
      {L"%d %s", L"%d %s"},        // kinds out of order
      {L"%s", L"%s"},              // an argument left over
      {L"%s %d %d", L"%s %d %d"},  // one too many conversions
      {L"%s %5d", L"%s %5d"},      // a conversion we do not understand
      {L"%s %d %n", L"%s %d %n"},
      {L"%s %d%", L"%s %d%"},      // a lone % at the end
  };
  for (const Case& c : cases) EXPECT_EQ(CheckedFormat(c.format, {name, 7}), c.expected) << c.format;
  EXPECT_EQ(CheckedFormat(L"no conversions", {}), L"no conversions");
  EXPECT_EQ(CheckedFormat(L"(ErrorCode=%d)", {-3}), L"(ErrorCode=-3)");
  EXPECT_EQ(CheckedFormat(L"%s", {L"literal"}), L"literal");
}

TEST_F(LanguageTest, FormatLangStringUsesThePackText) {
  UseTestPack(kLanguageKorean);
  EXPECT_EQ(FormatLangString(8118, {L"ID"}), L"시험 ID\n두 줄");
  // A pack text that does not fit the call is shown as it is.
  EXPECT_EQ(FormatLangString(8118, {5}), L"시험 %s\n두 줄");
}

// A pack file that is no plain file is not handed to the loader: the start
// neither waits on a pipe nor reads a device, and the texts are English.
TEST_F(LanguageTest, APackThatIsNoPlainFileIsNotLoaded) {
  const std::wstring english128 = pellora::LoadResourceString(128);
  for (const NotAPlainFile& c : NotPlainFiles()) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string pack = folder.path() + "/Hanpack.so";
    ASSERT_EQ(c.make(pack.c_str()), 0);
    pellora::SetLanguagePackFolder(folder.path());
    g_nLanguageIndex = kLanguageKorean;
    EXPECT_EQ(pellora::LanguagePack::Open(pack), nullptr);
    EXPECT_EQ(LoadLangString(128), english128);
  }
}
