#include "platform/programfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/process.h"

namespace pellora {
namespace {

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  if (v && v[0] == '/') return std::string(v) + "/Pellora";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : "/tmp") + "/" + fallback + "/Pellora";
}

}  // namespace

const ProgramFolders& GetProgramFolders() {
  static const ProgramFolders folders = [] {
    ProgramFolders f;
    f.program = process::ExecutableFolder();
    if (!f.program.empty() && access(f.program.c_str(), W_OK) == 0) {
      f.image = f.program + "/image";
      f.temp = f.program + "/temp";
      f.log = f.program + "/log";
    } else {
      std::string cache = XdgFolder("XDG_CACHE_HOME", ".cache");
      f.image = cache + "/image";
      f.temp = cache + "/temp";
      f.log = XdgFolder("XDG_STATE_HOME", ".local/state") + "/log";
    }
    return f;
  }();
  return folders;
}

bool EnsureFolder(const std::string& path, unsigned mode) {
  if (path.empty() || path[0] != '/') return false;
  size_t pos = 0;
  while ((pos = path.find('/', pos + 1)) != std::string::npos) {
    std::string prefix = path.substr(0, pos);
    if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace pellora
