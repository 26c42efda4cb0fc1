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

std::optional<InstallFolder> OpenInstallFolder(std::string path, const ConsoleUser& user, std::string* why) {
  // The refusal names the path once: a folder on the way is named with the
  // path it lies above.
  auto refuse = [&](std::string reason, const std::string& where = std::string()) -> std::optional<InstallFolder> {
    if (why) {
      *why = std::move(reason) + ": " + (where.empty() ? path : where);
      if (!where.empty() && where != path) *why += " (on the way to " + path + ")";
    }
    return std::nullopt;
  };
  if (!path.empty() && path.back() == '/') path.pop_back();
  std::optional<std::vector<std::string>> parts = SplitCanonical(path);
  if (!parts) return refuse("not a plain absolute path");
  // One part is a top-level folder of the system (/usr, /etc, /home ...).
  if (parts->size() < 2) return refuse("a top-level folder");
  if (IsHomeOrAbove(path, user.home)) return refuse("the user's home or a folder above it");

  // Opened part by part without following links, so the folder reached is
  // the one the path spells and the deletion holds on to it.
  UniqueFd parent;
  UniqueFd current(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.IsOpen()) return refuse("the root cannot be opened");
  struct stat st {};
  std::string reached = "/";
  for (size_t i = 0;; ++i) {
    if (fstat(current.Get(), &st) != 0 || !S_ISDIR(st.st_mode)) return refuse("not a folder", reached);
    if (st.st_uid != user.uid && st.st_uid != 0) return refuse("owned by another user", reached);
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return refuse("writable by others", reached);
    if (i == parts->size()) break;
    const std::string& part = (*parts)[i];
    UniqueFd next(openat(current.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    reached += (i ? "/" : "") + part;
    if (!next.IsOpen()) return refuse("no folder, or a link", reached);
    parent = std::move(current);
    current = std::move(next);
  }

  struct stat designer {};
  if (fstatat(current.Get(), kDesignerFile, &designer, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(designer.st_mode))
    return refuse("no designer file in the folder");
  if (designer.st_uid != st.st_uid) return refuse("the designer file is not the folder owner's");
  return InstallFolder{std::move(parent), std::move(current), parts->back(), st.st_uid};
}

}  // namespace pellora::uninstall
