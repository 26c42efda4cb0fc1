// Starts the real program on the display, lets it show its window, and asks
// it to close as a desktop session would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kProgram = std::string(PELLORA_BUILD_DIR) + "/bin/Pellora";
// Generous: a sanitized build on a loaded machine starts and ends slowly.
constexpr std::chrono::seconds kLongWait{60};

// The program with its own config and runtime folders: a designer running
// elsewhere is neither raised nor in the way. The folders outlive it.
// errors: a file that takes the program's console errors (none: they go
// where the test's go).
// more: further "NAME=value" settings of its environment.
void StartProgram(ChildProcess& program, const TempFolder& home, const TempFolder& runtime,
                  const char* argument = nullptr, const std::string& errors = std::string(),
                  const std::vector<std::string>& more = {}) {
  std::vector<std::string> argv{kProgram};
  if (argument) argv.push_back(argument);
  std::vector<std::string> env{"XDG_CONFIG_HOME=" + home.path(), "XDG_RUNTIME_DIR=" + runtime.path()};
  env.insert(env.end(), more.begin(), more.end());
  ASSERT_TRUE(program.Start(argv, env, "", errors));
}

void CloseProgram(ChildProcess& program) {
  ASSERT_TRUE(program.Stop(kLongWait)) << "the program did not close";
  EXPECT_TRUE(program.ExitedCleanly()) << program.Describe();
}

// Waits until the running program holds the instance lock and listens.
bool WaitUntilListening(ChildProcess& program, const TempFolder& runtime) {
  const std::string socket = runtime.path() + "/QX_CLASS1108";
  struct stat st{};
  for (auto waited = std::chrono::milliseconds(0); waited < kLongWait; waited += std::chrono::milliseconds(50)) {
    if (stat(socket.c_str(), &st) == 0) return true;
    if (!program.Running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// How often the program's logs (beside it) tell of a second start.
int RaiseLines() {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PELLORA_BUILD_DIR) + "/bin/log", ec)) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) count += line.find("a second start asked for the main window") != std::string::npos;
  }
  return count;
}

}  // namespace

TEST(ProgramStart, OpensAndClosesCleanly) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime;
  ChildProcess program;
  StartProgram(program, home, runtime);
  ASSERT_TRUE(WaitUntilListening(program, runtime)) << program.Describe();
  // Still running after a while: it started and did not fall over.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_TRUE(program.Running()) << "the program ended by itself: " << program.Describe();
  CloseProgram(program);
}

// The second start comes as soon as the first holds the lock, while the
// first is still starting: it must raise the first (once its window shows)
// and end, never run beside it.
TEST(ProgramStart, ASecondStartRaisesTheFirstAndEnds) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime;
  const int before = RaiseLines();
  ChildProcess first, second;
  StartProgram(first, home, runtime);
  ASSERT_TRUE(WaitUntilListening(first, runtime)) << "the first start: " << first.Describe();
  StartProgram(second, home, runtime);
  ASSERT_TRUE(second.WaitExit(kLongWait)) << "the second start kept running";
  EXPECT_TRUE(second.ExitedCleanly()) << second.Describe();
  for (int i = 0; i < 600 && RaiseLines() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(RaiseLines(), before + 1);
  ASSERT_TRUE(first.Running()) << first.Describe();
  CloseProgram(first);
}

// The development servers' notice is a message box shown while the main
// window is still being made; a session ending then must not wait for it.
TEST(ProgramStart, ClosesWhileTheStartNoticeWaits) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime;
  ChildProcess program;
  StartProgram(program, home, runtime, "#SKOGV#");
  // Listening comes just before the window (and its notice) is made.
  ASSERT_TRUE(WaitUntilListening(program, runtime)) << program.Describe();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_TRUE(program.Running()) << "the program ended by itself: " << program.Describe();
  CloseProgram(program);
}

// The start and the first seconds of the main window leave nothing of GTK's
// or pixman's complaints on the console.
TEST(ProgramStart, StartsWithoutAGtkOrPixmanComplaint) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime, console;
  const std::string errors = console.path() + "/stderr";
  ChildProcess program;
  StartProgram(program, home, runtime, nullptr, errors);
  ASSERT_TRUE(WaitUntilListening(program, runtime)) << program.Describe();
  // The main window's first seconds, its layout and first paints included.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  ASSERT_TRUE(program.Running()) << "the program ended by itself: " << program.Describe();
  CloseProgram(program);
  std::ifstream in(errors);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    for (const char* complaint : {"Gtk-CRITICAL", "Gtk-WARNING", "pixman", "GLib-GObject-CRITICAL"})
      EXPECT_EQ(line.find(complaint), std::string::npos) << line;
  }
  std::cout << lines << " console lines\n";
}

// A run killed with a web page open leaves the page's site data on disk;
// the next start removes it before any window, though it opens no page.
TEST(ProgramStart, SiteDataOfACrashedRunIsGoneAfterTheStart) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime, user;
  const std::string data = user.path() + "/data", cache = user.path() + "/cache";
  const std::string storage = user.WriteFile("data/Pellora/localstorage/http_127.0.0.1_8080.localstorage", "digest");
  const std::string cached = user.WriteFile("cache/Pellora/WebKitCache/Version 16/Records/page", "digest");
  const std::string elsewhere = user.WriteFile("data/Other/keep", "other program");
  ChildProcess program;
  StartProgram(program, home, runtime, nullptr, std::string(),
               {"HOME=" + user.path(), "XDG_DATA_HOME=" + data, "XDG_CACHE_HOME=" + cache});
  ASSERT_TRUE(WaitUntilListening(program, runtime)) << program.Describe();
  bool gone = false;
  for (auto waited = std::chrono::milliseconds(0); !gone && waited < kLongWait; waited += std::chrono::milliseconds(50)) {
    gone = !std::filesystem::exists(storage) && !std::filesystem::exists(cached);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(gone) << "the site data of the earlier run is still there";
  EXPECT_FALSE(std::filesystem::exists(data + "/Pellora"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere)) << "another program's data is not ours";
  ASSERT_TRUE(program.Running()) << program.Describe();
  CloseProgram(program);
}
