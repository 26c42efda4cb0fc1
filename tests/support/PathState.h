// What is at a path (its kind, inode, size and time), to tell that nothing
// was written over it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

struct PathState {
  bool exists = false;
  mode_t mode = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static PathState Of(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return {};
    return PathState{true, st.st_mode, st.st_ino, st.st_size, st.st_mtim};
  }
  bool operator==(const PathState& o) const {
    return exists == o.exists && mode == o.mode && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

// Things other than a plain file that can stand at a path where the program
// expects one; make gives 0 when it made its thing at path.
struct NotAPlainFile {
  const char* what;
  int (*make)(const char* path);
};

inline const std::vector<NotAPlainFile>& NotPlainFiles() {
  static const std::vector<NotAPlainFile> things = {
      {"a pipe", [](const char* path) { return mkfifo(path, 0600); }},
      {"a folder", [](const char* path) { return mkdir(path, 0700); }},
      {"a link to /dev/zero", [](const char* path) { return symlink("/dev/zero", path); }},
  };
  return things;
}
