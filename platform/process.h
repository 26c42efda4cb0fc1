// Starting other programs: always with an argument vector, never through a
// shell, so no text of ours can turn into a command.
#pragma once

#include <string>
#include <vector>

namespace pellora::process {

struct StartResult {
  bool started = false;
  int exitCode = -1;  // only when waited for and the program exited normally
};

// program: a path, or a bare name looked up in PATH.
StartResult Start(const std::string& program, const std::vector<std::string>& args, bool wait);

// Opens an address (or file) in the desktop's default application.
bool OpenAddress(const std::string& address);

// The folder of the running executable ("" when it cannot be told).
std::string ExecutableFolder();
// The running program's own file; "" when it cannot be found.
std::string ExecutablePath();

}  // namespace pellora::process
