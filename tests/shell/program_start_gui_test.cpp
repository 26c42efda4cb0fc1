// Starts the real program on the display, lets it show its window, and asks
// it to close as a desktop session would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {

const std::string kProgram = std::string(PELLORA_BUILD_DIR) + "/bin/Pellora";

// The program with its own config and runtime folders: a designer running
// elsewhere is neither raised nor in the way.
// errors: a file that takes the program's console errors (none: they go
// where the test's go).
pid_t StartProgram(const TempFolder& home, const TempFolder& runtime, const char* argument = nullptr,
                   const std::string& errors = std::string()) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(126);
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    execl(kProgram.c_str(), kProgram.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to the time for the process to end; -1 when it still runs.
int WaitExit(pid_t pid, std::chrono::milliseconds limit, int* status) {
  for (auto waited = std::chrono::milliseconds(0); waited < limit; waited += std::chrono::milliseconds(100)) {
    if (waitpid(pid, status, WNOHANG) == pid) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -1;
}

void CloseProgram(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  if (WaitExit(pid, std::chrono::seconds(10), &status) != 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the program did not close";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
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
  pid_t pid = StartProgram(home, runtime);
  ASSERT_GT(pid, 0);
  // Still running after a while: it started and did not fall over.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
  CloseProgram(pid);
}

TEST(ProgramStart, ASecondStartRaisesTheFirstAndEnds) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime;
  const int before = RaiseLines();
  pid_t first = StartProgram(home, runtime);
  ASSERT_GT(first, 0);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  pid_t second = StartProgram(home, runtime);
  ASSERT_GT(second, 0);
  int status = 0;
  ASSERT_EQ(WaitExit(second, std::chrono::seconds(10), &status), 0) << "the second start kept running";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int i = 0; i < 50 && RaiseLines() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(RaiseLines(), before + 1);
  CloseProgram(first);
}

// The development servers' notice is a message box shown while the main
// window is still being made; a session ending then must not wait for it.
TEST(ProgramStart, ClosesWhileTheStartNoticeWaits) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime;
  pid_t pid = StartProgram(home, runtime, "#SKOGV#");
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
  CloseProgram(pid);
}

// The start and the first seconds of the main window leave nothing of GTK's
// or pixman's complaints on the console.
TEST(ProgramStart, StartsWithoutAGtkOrPixmanComplaint) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
  TempFolder home, runtime, console;
  const std::string errors = console.path() + "/stderr";
  pid_t pid = StartProgram(home, runtime, nullptr, errors);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(4));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
  CloseProgram(pid);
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
