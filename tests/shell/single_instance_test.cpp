#include "shell/core/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {
bool WaitFor(const std::atomic<int>& value, int expected) {
  for (int i = 0; i < 200 && value.load() != expected; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return value.load() == expected;
}
}  // namespace

TEST(SingleInstance, SecondStartRaisesTheFirstOnceItListens) {
  TempFolder runtime;
  SingleInstance first(runtime.path());
  ASSERT_EQ(first.Check(), SingleInstance::Outcome::First);
  // Locked but not listening yet (still starting): both run.
  {
    SingleInstance early(runtime.path());
    EXPECT_EQ(early.Check(), SingleInstance::Outcome::OtherNotReady);
    EXPECT_FALSE(early.HoldsLock());
    EXPECT_FALSE(early.Listen([] {}));
  }
  std::atomic<int> raised{0};
  ASSERT_TRUE(first.Listen([&] { ++raised; }));
  struct stat st{};
  ASSERT_EQ(stat((runtime.path() + "/QX_CLASS1108").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  SingleInstance second(runtime.path());
  EXPECT_EQ(second.Check(), SingleInstance::Outcome::RaisedOther);
  EXPECT_TRUE(WaitFor(raised, 1));
  EXPECT_EQ(SingleInstance(runtime.path()).Check(), SingleInstance::Outcome::RaisedOther);
  EXPECT_TRUE(WaitFor(raised, 2));

  // Once the first ends, the next start is the first again, even over the
  // socket file a crashed one would leave.
  first.Release();
  EXPECT_EQ(stat((runtime.path() + "/QX_CLASS1108").c_str(), &st), -1);
  SingleInstance next(runtime.path());
  EXPECT_EQ(next.Check(), SingleInstance::Outcome::First);
  EXPECT_TRUE(next.Listen([] {}));
}

TEST(SingleInstance, NoUsableFolderMeansRunAnyway) {
  SingleInstance nowhere("/nonexistent/pellora-runtime");
  EXPECT_EQ(nowhere.Check(), SingleInstance::Outcome::Failed);
  EXPECT_FALSE(nowhere.Error().empty());
}

TEST(SingleInstance, DefaultFolderIsPrivate) {
  TempFolder runtime;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string keep = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  EXPECT_EQ(DefaultInstanceFolder(), runtime.path());
  // A runtime folder others can enter is not used.
  chmod(runtime.path().c_str(), 0755);
  const std::string fallback = DefaultInstanceFolder();
  EXPECT_NE(fallback, runtime.path());
  struct stat st{};
  ASSERT_EQ(stat(fallback.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u);
  if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
}
