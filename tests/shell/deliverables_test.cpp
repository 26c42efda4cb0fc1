// The built deliverables: their version notes and the Korean pack's form.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "platform/fileversion.h"
#include "tests/support/ToolOutput.h"

namespace {
const std::string kBin = std::string(PELLORA_BUILD_DIR) + "/bin";

std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Lists the names of the symbols that the file at path defines in its dynamic table, using the
// output of nm -D --defined-only.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::set<std::string> names;
  const ToolOutput nm = RunTool({"nm", "-D", "--defined-only", path});
  // EXPECT rather than ASSERT, so the function still returns a set; if nm fails, the set is empty
  // and the caller's comparison fails.
  EXPECT_EQ(nm.status, 0) << nm.output;
  std::istringstream lines(nm.output);
  for (std::string text; std::getline(lines, text);) {
    const size_t blank = text.rfind(' ');
    // The name is what follows the last space, with any trailing \r left out: for "00001040 D
    // tab\r", blank is 10 and the last non-\r index is 13, so the length is 3 and the name is
    // "tab".
    if (blank != std::string::npos) names.insert(text.substr(blank + 1, text.find_last_not_of("\r") - blank));
  }
  return names;
}
}  // namespace

TEST(Deliverables, EachCarriesItsProductVersion) {
  for (const char* name : {"Pellora", "Hanpack.so", "Uninstall"})
    EXPECT_EQ(GetFileProductVersion(Wide(kBin + "/" + name)), L"1.0.1.7") << name;
}

TEST(Deliverables, HanpackExportsOnlyItsTable) {
  // Set equality means any extra export fails the test, as does a missing one.
  EXPECT_EQ(DefinedDynamicSymbols(kBin + "/Hanpack.so"),
            (std::set<std::string>{"pellora_lang_strings", "pellora_lang_strings_size"}));
}

TEST(Deliverables, KoreanChosenShowsThePackTexts) {
  pellora::SetLanguagePackFolder(kBin);
  g_nLanguageIndex = kLanguageKorean;
  EXPECT_EQ(LoadLangString(3000), L"홈(&H)");
  EXPECT_EQ(LoadLangString(2000), L"   프로젝트 탐색기");
  EXPECT_EQ(LoadLangString(128), L"Pellora™ Studio");
  // Ids the pack does not carry are blank, not English.
  EXPECT_EQ(LoadLangString(7079), L"");
  EXPECT_EQ(LoadLangString(7200), L"");
  // Switching back to English shows that the same id then gives the English text. Clearing the
  // folder afterwards restores the defaults for later tests.
  g_nLanguageIndex = kLanguageEnglish;
  EXPECT_EQ(LoadLangString(3000), L"Home(&H)");
  pellora::SetLanguagePackFolder("");
}
