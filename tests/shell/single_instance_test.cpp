#include "shell/core/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/PathState.h"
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
  // Locked, and nobody answers for the whole ask period: a second start
  // ends rather than run beside it.
  {
    SingleInstance early(runtime.path());
    early.SetAskPeriod(std::chrono::milliseconds(300));
    EXPECT_EQ(early.Check(), SingleInstance::Outcome::NoAnswer);
    EXPECT_NE(early.Error().find("did not answer"), std::string::npos) << early.Error();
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

// The holder is slow to get to its socket (a loaded machine): a second
// start keeps asking, and takes the lock when the holder ends instead.
TEST(SingleInstance, SecondStartWaitsForABusyHolder) {
  enum class Late { Listens, Ends };
  const struct {
    Late late;
    SingleInstance::Outcome expected;
    int raises;
  } cases[] = {
      {Late::Listens, SingleInstance::Outcome::RaisedOther, 1},
      {Late::Ends, SingleInstance::Outcome::First, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.late));
    TempFolder runtime;
    SingleInstance first(runtime.path());
    ASSERT_EQ(first.Check(), SingleInstance::Outcome::First);
    std::atomic<int> raised{0};
    std::thread holder([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      if (c.late == Late::Listens)
        first.Listen([&] { ++raised; });
      else
        first.Release();
    });
    SingleInstance second(runtime.path());
    const SingleInstance::Outcome outcome = second.Check();
    holder.join();
    EXPECT_EQ(outcome, c.expected);
    EXPECT_EQ(second.HoldsLock(), c.expected == SingleInstance::Outcome::First);
    EXPECT_TRUE(WaitFor(raised, c.raises));
  }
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

// Whatever is in the lock's place, the check neither waits nor follows it:
// it fails (the designer then runs without the check) and leaves it be.
TEST(SingleInstance, ALockThatIsNoPlainFileIsNotUsed) {
  for (const NotAPlainFile& c : NotPlainFiles()) {
    SCOPED_TRACE(c.what);
    TempFolder runtime;
    const std::string lock = runtime.path() + "/" + SingleInstance::kLockName;
    ASSERT_EQ(c.make(lock.c_str()), 0);
    struct stat before{}, after{};
    ASSERT_EQ(lstat(lock.c_str(), &before), 0);
    SingleInstance instance(runtime.path());
    EXPECT_EQ(instance.Check(), SingleInstance::Outcome::Failed);
    EXPECT_NE(instance.Error().find(lock), std::string::npos) << instance.Error();
    ASSERT_EQ(lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(before.st_mode, after.st_mode);
    EXPECT_EQ(before.st_ino, after.st_ino);
  }
}
