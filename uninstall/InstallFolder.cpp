#include "uninstall/InstallFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

namespace pellora::uninstall {
namespace {

// The designer's file: a folder without it is not the designer's.
constexpr const char* kDesignerFile = "Pellora";

std::optional<std::vector<std::string>> SplitCanonical(const std::string& path) {
  if (path.empty() || path[0] != '/') return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

// True when the folder is the home or lies above it, in either the home's
// written or its resolved form.
bool IsHomeOrAbove(const std::string& path, const std::string& home) {
  std::vector<std::string> homes{home};
  if (char* resolved = realpath(home.c_str(), nullptr)) {
    homes.emplace_back(resolved);
    std::free(resolved);
  }
  for (std::string h : homes) {
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    if (h == path || h.starts_with(path + "/")) return true;
  }
  return false;
}

}  // namespace

std::optional<InstallFolder> OpenInstallFolder(std::string path, const ConsoleUser& user) {
  if (!path.empty() && path.back() == '/') path.pop_back();
  std::optional<std::vector<std::string>> parts = SplitCanonical(path);
  // One part is a top-level folder of the system (/usr, /etc, /home ...).
  if (!parts || parts->size() < 2) return std::nullopt;
  if (IsHomeOrAbove(path, user.home)) return std::nullopt;

  // Opened part by part without following links, so the folder reached is
  // the one the path spells and the deletion holds on to it.
  UniqueFd parent;
  UniqueFd current(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.IsOpen()) return std::nullopt;
  for (const std::string& part : *parts) {
    UniqueFd next(openat(current.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.IsOpen()) return std::nullopt;
    parent = std::move(current);
    current = std::move(next);
  }

  struct stat st {};
  if (fstat(current.Get(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (st.st_uid != user.uid && st.st_uid != 0) return std::nullopt;
  struct stat designer {};
  if (fstatat(current.Get(), kDesignerFile, &designer, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(designer.st_mode))
    return std::nullopt;
  return InstallFolder{std::move(parent), std::move(current), parts->back()};
}

}  // namespace pellora::uninstall
