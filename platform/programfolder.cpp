/*
 * Finds where the program's image, temp and log folders live, and opens a folder path one name at
 * a time. GetProgramFolders works the answer out once, on its first call. OpenOwnFolder walks from
 * "/" holding a descriptor, so each name is looked up inside the folder already checked.
 * EnsureFolder runs the same walk with creation and closes the result.
 */
#include "platform/programfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"

namespace pellora {
namespace {

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  // Only an absolute XDG value counts; otherwise HOME is used, or /tmp when HOME is unset or
  // empty. So with XDG_CACHE_HOME unset and HOME=/home/u, the cache is /home/u/.cache/Pellora.
  if (v && v[0] == '/') return std::string(v) + "/Pellora";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : "/tmp") + "/" + fallback + "/Pellora";
}

}  // namespace

const ProgramFolders& GetProgramFolders() {
  static const ProgramFolders folders = [] {
    ProgramFolders f;
    f.program = process::ExecutableFolder();
    // Everything stays beside the executable only when the effective user can write that folder;
    // otherwise image and temp go to the cache folder and log to the state folder.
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

int OpenOwnFolder(const std::string& path, bool create, unsigned mode, std::string* why) {
  auto refuse = [&](const std::string& text) {
    if (why) *why = text;
    return -1;
  };
  if (why) why->clear();
  if (path.empty() || path[0] != '/') return refuse("not an absolute folder: " + path);
  int fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return refuse(std::string("/: ") + std::strerror(errno));
  const uid_t user = geteuid();
  std::string walked;
  size_t begin = 1;
  // Empty names and "." are skipped, so "/a//b/" walks a then b, and last is set for b since only
  // slashes follow it.
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(begin, end - begin);
    begin = end + 1;
    if (name.empty() || name == ".") continue;
    walked += "/" + name;
    const bool last = path.find_first_not_of('/', end) == std::string::npos;
    if (name == "..") {
      close(fd);
      return refuse(walked + ": a folder path with \"..\"");
    }
    int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT && create) {
      // A concurrent creator gives EEXIST, which is accepted and the folder is opened again;
      // parents are made 0755, and only the last gets mode.
      if (mkdirat(fd, name.c_str(), last ? mode : 0755) != 0 && errno != EEXIST) {
        const std::string text = walked + ": " + std::strerror(errno);
        close(fd);
        return refuse(text);
      }
      next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0 && (errno == ELOOP || errno == ENOTDIR)) {
      // Only the system's own layout (a link root made, in a folder of
      // root's) is followed, and not by a designer run as root: nobody else
      // can point the designer's files elsewhere.
      struct stat link {};
      struct stat parent {};
      // The link must be root's, and its parent root's and not writable by group or others.
      // Otherwise errno is set so the message says "is a link" for a link or when run as root, and
      // "is not a folder" else.
      if (user != 0 && fstatat(fd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode) &&
          link.st_uid == 0 && fstat(fd, &parent) == 0 && parent.st_uid == 0 && (parent.st_mode & 022) == 0)
        next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      else
        errno = S_ISLNK(link.st_mode) || user == 0 ? ELOOP : ENOTDIR;
    }
    if (next < 0) {
      const int err = errno;
      close(fd);
      // A missing folder when not creating returns -1 with *why left cleared, which callers tell
      // apart from a refusal.
      if (err == ENOENT && !create) return -1;
      return refuse(walked + (err == ELOOP ? " is a link" : err == ENOTDIR ? " is not a folder" : ": " + std::string(std::strerror(err))));
    }
    close(fd);
    fd = next;
    struct stat st {};
    // A folder on the way may be the user's or root's, but the last must be the user's: for
    // /home/u, "/" and "/home" may be root's while u must be the user's own.
    if (fstat(fd, &st) != 0 || (st.st_uid != user && st.st_uid != 0) || (last && st.st_uid != user)) {
      close(fd);
      return refuse(walked + " belongs to another user");
    }
  }
  return fd;
}

bool EnsureFolder(const std::string& path, unsigned mode, std::string* why) {
  const int fd = OpenOwnFolder(path, true, mode, why);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace pellora
