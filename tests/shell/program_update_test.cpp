/*
 * Checks the program-update helpers with no service involved. CompareVersionText orders version
 * strings. PlanProgramUpdate turns a listed set of files into an UpdatePlan, reading each
 * installed file's version through a function it is given. UpdaterArguments and FindUpdater then
 * turn that plan into the updater's command line and locate the updater. VersionOf stands in for
 * reading file versions, answering from g_versions by file name.
 */
#include "shell/core/ProgramUpdate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "tests/support/TempFolder.h"

namespace {
// Keyed by the bare file name. VersionOf cuts the path after its last '/' and answers L"" for any
// name the map lacks.
std::map<std::wstring, std::wstring> g_versions;
std::wstring VersionOf(const std::wstring& path) {
  auto it = g_versions.find(path.substr(path.rfind(L'/') + 1));
  return it == g_versions.end() ? L"" : it->second;
}
}  // namespace

TEST(ProgramUpdate, VersionsCompareAsTextWithoutCase) {
  struct Case {
    const wchar_t* local;
    const wchar_t* listed;
    int sign;
  };
  // Trace of the first case: the strings agree up to "1.0.", then '1' sorts before '9', so
  // "1.0.10" is the lower one. A string that is a prefix of the other, like "1.0" against "1.0.1",
  // sorts lower.
  const Case cases[] = {
      {L"1.0.10", L"1.0.9", -1},  // text, not numbers
      {L"1.0.9", L"1.0.10", 1},
      {L"1.0.1.7", L"1.0.1.7", 0},
      {L"1.0.1a", L"1.0.1A", 0},
      {L"1.0", L"1.0.1", -1},
      {L"", L"0", -1},
      {L"", L"", 0},
  };
  for (const Case& c : cases) {
    const int r = CompareVersionText(c.local, c.listed);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << std::string(c.local, c.local + wcslen(c.local));
  }
}

TEST(ProgramUpdate, OnlyInstalledOlderFilesAreListed) {
  TempFolder program;
  for (const char* name : {"Pellora", "Hanpack.so", "Uninstall", "NoNote"}) program.WriteFile(name, "x");
  g_versions = {{L"Pellora", L"1.0.10"}, {L"Hanpack.so", L"1.0.1.7"}, {L"Uninstall", L"1.0.1.6"}};
  // Files are added in listed order with a comma after each, which gives
  // "Pellora,Uninstall,NoNote,". baseUrl is the URL of the first file taken, here Pellora. Names
  // that are empty or carry a path go to refused.
  const std::vector<DBVersionFileInfo> listed = {
      {"Missing.so", 0, "9.9.9.9", "http://missing/"},  // never installed: skipped
      {"Hanpack.so", 0, "1.0.1.7", "http://same/"},     // equal: no update
      {"Pellora", 0, "1.0.9", "http://first/"},          // 1.0.10 < 1.0.9 as text
      {"Uninstall", 0, "1.0.1.7", "http://second/"},
      {"NoNote", 0, "0", "http://third/"},               // no version: always older
      {"../Pellora", 0, "9", "http://bad/"},             // not a plain name
      {"", 0, "9", "http://bad/"},
  };
  const UpdatePlan plan = PlanProgramUpdate(listed, program.path(), VersionOf);
  EXPECT_TRUE(plan.NeedsUpdate());
  EXPECT_EQ(plan.files, "Pellora,Uninstall,NoNote,");
  EXPECT_EQ(plan.baseUrl, "http://first/");
  EXPECT_EQ(plan.refused, (std::vector<std::string>{"../Pellora", ""}));

  g_versions = {{L"Pellora", L"2.0"}};
  const UpdatePlan none = PlanProgramUpdate({{"Pellora", 0, "1.9", "u"}, {"Missing", 0, "1", "v"}}, program.path(),
                                            VersionOf);
  EXPECT_FALSE(none.NeedsUpdate());
  EXPECT_EQ(none.baseUrl, "");
}

TEST(ProgramUpdate, UpdaterArgumentsAndWhereTheUpdaterIs) {
  UpdatePlan plan;
  plan.files = "a,b,";
  plan.baseUrl = "http://h/u/";
  EXPECT_EQ(UpdaterArguments("10.0.0.1", 8080, plan, "/opt/pellora/Pellora"),
            (std::vector<std::string>{"-IP10.0.0.1", "-PORT8080", "-FILEa,b,", "-BASE_URLhttp://h/u/",
                                      "-RERUN_EXE/opt/pellora/Pellora", "-PROCESS:Pellora"}));
  TempFolder program;
  // While no executable updater is in the folder, the bare name is returned. Once the file is
  // executable, its full path is returned.
  EXPECT_EQ(FindUpdater(program.path()), "OlvUpdater");
  const std::string own = program.WriteFile("OlvUpdater", "#!/bin/sh\n");
  EXPECT_EQ(FindUpdater(program.path()), "OlvUpdater");  // not executable
  chmod(own.c_str(), 0755);
  EXPECT_EQ(FindUpdater(program.path()), own);
}
