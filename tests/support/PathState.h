// What is at a path (its kind, inode, size and time), to tell that nothing
// was written over it.
#pragma once

#include <sys/stat.h>

#include <string>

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
