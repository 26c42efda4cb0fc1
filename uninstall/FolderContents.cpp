#include "uninstall/FolderContents.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/FolderDelete.h"
#include "uninstall/UniqueFd.h"

namespace pellora::uninstall {
namespace {

// Folders of this name are emptied in the clean-up but never removed.
constexpr std::string_view kKeptFolderName = "Pellora";

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct FolderId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FolderId&) const = default;
};

std::optional<FolderId> IdOf(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return FolderId{st.st_dev, st.st_ino};
}

// The names in a folder, read in full first: deleting while a listing is
// open could make it skip or repeat entries.
std::optional<std::vector<std::string>> ListNames(int fd) {
  int listing = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return std::nullopt;
  DIR* dir = fdopendir(listing);
  if (!dir) {
    close(listing);
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

// The parent of an open folder, when it still is the folder recorded.
UniqueFd OpenParent(int fd, const FolderId& expected) {
  UniqueFd parent(openat(fd, "..", kOpenFolder));
  if (!parent.IsOpen()) return parent;
  std::optional<FolderId> id = IdOf(parent.Get());
  if (!id || !(*id == expected)) parent.Reset();
  return parent;
}

// One folder on the way down: only the deepest is held open, so the depth
// is not bounded by the number of open handles; the way back up is "..",
// checked against the folder it must lead to.
struct Level {
  std::string name;  // in the level above
  FolderId id;
  std::vector<std::string> names;
  size_t next = 0;
};

}  // namespace

bool IsOnKeepList(std::string_view name) {
  return std::find(UninstallKeepList.begin(), UninstallKeepList.end(), name) != UninstallKeepList.end();
}

void DeleteFolderContents(int folderFd, WalkMode mode, std::span<const uid_t> owners) {
  UniqueFd fd(openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) return;
  std::optional<FolderId> topId = IdOf(fd.Get());
  std::optional<std::vector<std::string>> topNames = ListNames(fd.Get());
  if (!topId || !topNames) return;
  const bool keep = mode == WalkMode::KeepInstalledSet;

  std::vector<Level> stack;
  stack.push_back(Level{std::string(), *topId, std::move(*topNames)});
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.names.size()) {
      if (stack.size() == 1) return;  // the folder passed in stays
      Level done = std::move(stack.back());
      stack.pop_back();
      fd = OpenParent(fd.Get(), stack.back().id);
      // Moved away while we were inside: there is no safe way back.
      if (!fd.IsOpen()) return;
      if (!keep || done.name != kKeptFolderName) unlinkat(fd.Get(), done.name.c_str(), AT_REMOVEDIR);
      continue;
    }

    const std::string& name = level.names[level.next++];
    struct stat st {};
    if (fstatat(fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!owners.empty() && std::find(owners.begin(), owners.end(), st.st_uid) == owners.end()) continue;
    if (!S_ISDIR(st.st_mode)) {
      if (!keep || !IsOnKeepList(name)) unlinkat(fd.Get(), name.c_str(), 0);
      continue;
    }
    if (st.st_dev != topId->dev) continue;  // another file system
    UniqueFd child(openat(fd.Get(), name.c_str(), kOpenFolder));
    if (!child.IsOpen()) continue;
    std::optional<FolderId> childId = IdOf(child.Get());
    // The entry must still be the folder just looked at, and the way back
    // must lead here, before the walk goes down.
    if (!childId || !(*childId == FolderId{st.st_dev, st.st_ino})) continue;
    if (!OpenParent(child.Get(), level.id).IsOpen()) continue;
    std::optional<std::vector<std::string>> names = ListNames(child.Get());
    if (!names) continue;
    std::string childName = name;
    stack.push_back(Level{std::move(childName), *childId, std::move(*names)});
    fd = std::move(child);
  }
}

}  // namespace pellora::uninstall
