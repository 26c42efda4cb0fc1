/*
 * Deletes the program's folders on POSIX. A Windows-style path is turned into UTF-8 with forward
 * slashes and checked: it must be absolute, must not be the root and must have no "." or ".."
 * step. It is then emptied through file descriptors. EmptyFolderAt walks the tree depth-first with
 * fstatat, openat and unlinkat relative to the folder it already has open, so each name is
 * resolved inside that folder instead of through the whole path again. DeleteFolder then removes
 * the folder itself, while DeleteFolderContents leaves it in place.
 */
#include "platform/FolderDelete.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"

namespace {

// An absolute folder other than "/" with no "." or ".." step.
bool IsDeletableFolder(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  size_t pos = 0;
  // Each pass takes the step between the slash at pos and the next slash; for "/a/../b" the steps
  // are "a" and then "..", so the path is refused.
  while (pos < path.size()) {
    size_t next = path.find('/', pos + 1);
    std::string step = path.substr(pos + 1, (next == std::string::npos ? path.size() : next) - pos - 1);
    if (step == "." || step == "..") return false;
    if (next == std::string::npos) break;
    pos = next;
  }
  // Reached only when every step has passed; this refuses a path made only of slashes, such as
  // "//".
  return path.find_first_not_of('/') != std::string::npos;
}

std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Empties the folder opened as dirFd (takes ownership of it). Links are
// removed, never followed; what cannot be removed is skipped.
void EmptyFolderAt(int dirFd) {
  // On success the DIR owns dirFd and closedir closes it; on failure the descriptor has to be
  // closed here.
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    close(dirFd);
    return;
  }
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    // AT_SYMLINK_NOFOLLOW reports a link as a link, so a link to a folder takes the unlinkat
    // branch below and its target is left untouched.
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child >= 0) EmptyFolderAt(child);
      unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(dirFd, name.c_str(), 0);
    }
  }
  closedir(dir);
}

int OpenFolderNoFollow(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

BOOL DeleteFolder(const std::wstring& pattern) {
  std::string p = pellora::codepage::WideToUtf8(pattern);
  for (char& c : p)
    if (c == '\\') c = '/';
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return FALSE;
  std::string last = p.substr(slash + 1);
  // The pattern names the folder's entries ("*.*", "*"); the folder is before it.
  std::string folder = (last.find('*') != std::string::npos) ? p.substr(0, slash) : p;
  folder = StripTrailingSlashes(folder);
  if (!IsDeletableFolder(folder)) return FALSE;
  struct stat st{};
  if (lstat(folder.c_str(), &st) != 0) return FALSE;
  // A link is removed as itself; its target is never opened.
  if (S_ISLNK(st.st_mode)) return unlink(folder.c_str()) == 0 ? TRUE : FALSE;
  int fd = OpenFolderNoFollow(folder);
  if (fd < 0) return FALSE;
  EmptyFolderAt(fd);
  return rmdir(folder.c_str()) == 0 ? TRUE : FALSE;
}

void DeleteFolderContents(const std::wstring& folderText) {
  std::string folder = pellora::codepage::WideToUtf8(folderText);
  for (char& c : folder)
    if (c == '\\') c = '/';
  folder = StripTrailingSlashes(folder);
  if (!IsDeletableFolder(folder)) return;
  // O_NOFOLLOW makes the open fail when the folder itself is a link, so nothing is emptied through
  // it.
  int fd = OpenFolderNoFollow(folder);
  if (fd < 0) return;
  EmptyFolderAt(fd);
}
