/*
 * Starts a helper program for a test with fork and execve, sends its output to files, and follows
 * it by pid until it is reaped. Start builds the program path, arguments and environment before
 * forking. Running polls waitpid without blocking and keeps the wait status once the child has
 * ended. WaitExit repeats Running every 50 ms until a deadline, and Stop escalates from SIGTERM to
 * SIGKILL. m_pid, m_reaped and m_status are the state all of them share, and Describe and
 * ExitedCleanly read it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

// The test's environment with the given entries set over it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // The name keeps its '=', so an override "PATH=..." replaces "PATH=..." but not "PATHX=...".
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& o : overrides) replaced = replaced || o.compare(0, name.size(), name) == 0;
    if (!replaced) merged.push_back(entry);
  }
  // Overrides go after the kept entries, so each overriding entry appears exactly once, at the
  // end.
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

// The pointers point into texts, so texts must outlive them and must not be resized; the final
// null ends the list as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string ProgramPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The test is "<=" so the folder after the last ':' is also tried: "/a:/b" tries "/a/name", then
  // "/b/name", then stops at start 6.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& stdoutFile, const std::string& stderrFile) {
  // m_pid stays set after the child is reaped, so each object starts at most one program.
  if (m_pid > 0 || argv.empty()) return false;
  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a copy of a threaded program.
  const std::string found = ProgramPath(argv[0]);
  // A name not found is passed as given; execve then fails and the child exits with 127.
  const std::string program = found.empty() ? argv[0] : found;
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = MergedEnvironment(env);
  std::vector<char*> argp = Pointers(args);
  std::vector<char*> envp = Pointers(environment);
  // The parent's pid is taken before fork, so the child can tell whether the parent died before
  // prctl took effect.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // A child of a test that dies (its timeout) dies with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent already died, so no death signal will come; exit with 126 instead of running
    // orphaned.
    if (getppid() != parent) _exit(126);
    for (const auto& [file, stream] : {std::pair{&stdoutFile, STDOUT_FILENO}, std::pair{&stderrFile, STDERR_FILENO}}) {
      if (file->empty()) continue;
      // One file for both keeps them in the order they were written.
      if (stream == STDERR_FILENO && *file == stdoutFile) {
        if (dup2(STDOUT_FILENO, STDERR_FILENO) < 0) _exit(127);
        continue;
      }
      // O_CLOEXEC closes only the spare descriptor at exec; the copy made by dup2 has no
      // close-on-exec flag and survives exec.
      const int fd = open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0 || dup2(fd, stream) < 0) _exit(127);
    }
    execve(program.c_str(), argp.data(), envp.data());
    // This line is reached only when execve failed.
    _exit(127);
  }
  m_pid = pid;
  m_reaped = false;
  m_status = 0;
  return true;
}

bool ChildProcess::Running() {
  if (m_pid <= 0 || m_reaped) return false;
  if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_reaped = true;
  return !m_reaped;
}

bool ChildProcess::WaitExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Running()) {
    // The check follows Running, so a zero limit still polls once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // False when nothing was ever started.
  return m_pid > 0;
}

bool ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (m_pid <= 0) return false;
  if (!Running()) return true;
  kill(m_pid, SIGTERM);
  if (WaitExit(grace)) return true;
  kill(m_pid, SIGKILL);
  // Blocks until the killed child is reaped, retrying when a signal interrupts the wait.
  while (waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
  }
  m_reaped = true;
  return false;
}

bool ChildProcess::ExitedCleanly() const { return m_reaped && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }

std::string ChildProcess::Describe() const {
  if (m_pid <= 0) return "not started";
  if (!m_reaped) return "still running";
  if (WIFEXITED(m_status)) return "exit code " + std::to_string(WEXITSTATUS(m_status));
  if (WIFSIGNALED(m_status)) return "ended by signal " + std::to_string(WTERMSIG(m_status));
  return "ended";
}
