// A program a test starts, owned for the test's whole run: when the guard
// goes, whichever way the test ends (a failed assertion included), the
// program is asked to end, killed if it does not, and reaped. It also dies
// with the test program, so a test killed by its timeout leaves nothing
// running. Declare the folders it uses before the guard, so they outlive it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// The file PATH finds for a program's name (a name with a slash is itself);
// "" when no folder of PATH holds it.
std::string ProgramPath(const std::string& name);

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (looked up in PATH when it has no slash) with the test's
  // environment, each "NAME=value" of env set over it; its standard output
  // goes to stdoutFile and its errors to stderrFile when they are given
  // (both to one file when they name the same).
  // False when it could not start.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
             const std::string& stdoutFile = "", const std::string& stderrFile = "");

  pid_t pid() const { return m_pid; }
  // True while it runs (started, not yet ended).
  bool Running();
  // Waits up to limit for it to end by itself; true when it did. The wait
  // status is then kept in status().
  bool WaitExit(std::chrono::milliseconds limit);
  // Asks it to end (SIGTERM), kills it when it has not within grace, and
  // reaps it. False when it had to be killed (or never started).
  bool Stop(std::chrono::milliseconds grace = std::chrono::seconds(30));
  int status() const { return m_status; }
  // Ended by exit with code 0.
  bool ExitedCleanly() const;
  // What the wait status says, for a failure message.
  std::string Describe() const;

 private:
  pid_t m_pid = -1;
  bool m_reaped = false;
  int m_status = 0;
};
