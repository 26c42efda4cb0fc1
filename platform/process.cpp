#include "platform/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace pellora::process {
namespace {

std::vector<char*> MakeArgv(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

pid_t WaitFor(pid_t pid, int* status) {
  pid_t r;
  do {
    r = waitpid(pid, status, 0);
  } while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

StartResult Start(const std::string& program, const std::vector<std::string>& args, bool wait) {
  StartResult result;
  if (program.empty()) return result;
  std::vector<char*> argv = MakeArgv(program, args);

  // The exec outcome comes back through a close-on-exec pipe: it closes empty
  // when the program started, or carries errno when it did not.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;

  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (pid == 0) {
    close(fds[0]);
    if (!wait) {
      // A program nobody waits for is started by a short-lived middle child,
      // so it never lingers as a zombie of ours.
      setsid();
      pid_t grandchild = fork();
      if (grandchild != 0) _exit(grandchild < 0 ? 127 : 0);
    }
    execvp(argv[0], argv.data());
    int err = errno;
    ssize_t ignored = write(fds[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(fds[1]);
  int err = 0;
  ssize_t n;
  do {
    n = read(fds[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);

  int status = 0;
  if (!wait) {
    WaitFor(pid, &status);
    result.started = n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
  }
  if (n != 0) {
    WaitFor(pid, &status);
    return result;
  }
  result.started = true;
  if (WaitFor(pid, &status) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

bool OpenAddress(const std::string& address) {
  // An address that begins with "-" would be read as an option.
  if (address.empty() || address[0] == '-') return false;
  return Start("xdg-open", {address}, false).started;
}

std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string ExecutableFolder() {
  const std::string path = ExecutablePath();
  if (path.empty()) return {};
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace pellora::process
