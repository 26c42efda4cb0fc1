/*
 * Checks the process launcher: arguments reach the program as literal text with no shell, exit
 * codes come back, programs that cannot be found report not started, and the executable's folder
 * exists as a directory.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

using namespace pellora::process;

TEST(Process, ArgumentsAreNeverReadByAShell) {
  TempFolder dir;
  const std::string marker = dir.path() + "/made";
  // The text would create the marker if a shell read it.
  auto r = Start("/bin/echo", {"; touch " + marker, "$(touch " + marker + ")"}, true);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 0);
  // echo exits 0 yet no marker exists, so neither ';' nor '$(...)' ran.
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Process, ExitCodesAndMissingPrograms) {
  EXPECT_EQ(Start("/bin/sh", {"-c", "exit 3"}, true).exitCode, 3);
  EXPECT_FALSE(Start("/no/such/program", {}, true).started);
  EXPECT_FALSE(Start("no-such-program-pellora", {}, false).started);
  EXPECT_TRUE(Start("true", {}, false).started);
  EXPECT_FALSE(OpenAddress("-x"));
}

TEST(Process, ExecutableFolder) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}
