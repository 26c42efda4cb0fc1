#include "tests/uninstall/InstallTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/FolderDelete.h"
#include "platform/codepage.h"
#include "platform/registry.h"
#include "uninstall/FolderContents.h"

namespace fs = std::filesystem;

namespace {

const char* const kFiles[] = {
    "inst/Pellora", "inst/Hanpack.so", "inst/Anglopack.so", "inst/OlvUpdater", "inst/Uninstall",
    "inst/pellora",                                  // the designer's name in another case
    "inst/readme.txt",
    "inst/a/b/Hanpack.so", "inst/a/b/Uninstall", "inst/a/b/junk.log",  // kept two levels down
    "inst/kept/Pellora/Hanpack.so",                  // a "Pellora" folder of kept files only
    "inst/other/Pellora/cache.bin",                  // a "Pellora" folder of other files
    "inst/junk/1.txt", "inst/junk/deeper/2.txt",     // nothing kept: removed
    "inst/keepdir/OlvUpdater", "inst/keepdir/notes.txt",
    "outside/target.txt", "outside/dir/f.txt",
};

// No one but root or this user may write into the folder or any above it:
// the uninstaller refuses trees anywhere else.
bool OnlyOwnersWrite(const fs::path& folder) {
  for (fs::path p = fs::absolute(folder);; p = p.parent_path()) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_uid != 0 && st.st_uid != geteuid()) || (st.st_mode & (S_IWGRP | S_IWOTH))) return false;
    if (p == p.parent_path()) return true;
  }
}

// The folder the trees are made in, writable by its owner alone: beside the
// build, or in the user's home where the build lies below a shared folder
// (a checkout under /tmp).
const std::string& TreesFolder() {
  static const std::string folder = [] {
    fs::path trees = PELLORA_UNINSTALL_TREES;
    if (!OnlyOwnersWrite(trees.parent_path())) {
      const char* home = std::getenv("HOME");
      if (home && OnlyOwnersWrite(home)) trees = fs::path(home) / ".cache" / "pellora-uninstall-trees";
    }
    fs::create_directories(trees);
    fs::permissions(trees, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(trees.parent_path(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    return trees.string();
  }();
  return folder;
}

}  // namespace

InstallTree::InstallTree() : m_temp(TreesFolder()) {
  for (const char* f : kFiles) m_temp.WriteFile(f, std::string("bytes of ") + f);
  fs::create_directories(install() + "/empty");
  fs::create_directories(home());
  fs::create_symlink(outside() + "/target.txt", install() + "/filelink");
  fs::create_directory_symlink(outside() + "/dir", install() + "/dirlink");
  if (const char* saved = std::getenv("XDG_CONFIG_HOME")) m_savedConfigHome = saved;
}

InstallTree::~InstallTree() {
  if (m_savedConfigHome) {
    setenv("XDG_CONFIG_HOME", m_savedConfigHome->c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  // Trees deeper than a path can name are beyond remove_all: take them
  // down by handle first.
  int fd = open(root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    pellora::uninstall::DeleteFolderContents(fd, pellora::uninstall::WalkMode::RemoveEverything);
    close(fd);
  }
}

pellora::uninstall::ConsoleUser InstallTree::user() const { return {geteuid(), home()}; }

void InstallTree::WriteInstallPath(const std::string& path) const {
  setenv("XDG_CONFIG_HOME", config().c_str(), 1);
  pellora::registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  pellora::registry::WriteProfileString(L"Settings", L"InstallPath", pellora::codepage::Utf8ToWide(path));
}

std::set<std::string> InstallTree::Entries(const std::string& folder) {
  std::set<std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string rel = it->path().lexically_relative(folder).string();
    if (it->is_symlink()) {
      rel += "@";
    } else if (it->is_directory()) {
      rel += "/";
    }
    entries.insert(rel);
  }
  return entries;
}

const std::set<std::string>& InstallTree::InstallEntries() {
  static const std::set<std::string> entries{
      "Pellora", "Hanpack.so", "Anglopack.so", "OlvUpdater", "Uninstall", "pellora", "readme.txt",
      "a/", "a/b/", "a/b/Hanpack.so", "a/b/Uninstall", "a/b/junk.log",
      "kept/", "kept/Pellora/", "kept/Pellora/Hanpack.so",
      "other/", "other/Pellora/", "other/Pellora/cache.bin",
      "junk/", "junk/1.txt", "junk/deeper/", "junk/deeper/2.txt",
      "keepdir/", "keepdir/OlvUpdater", "keepdir/notes.txt",
      "empty/", "filelink@", "dirlink@"};
  return entries;
}

const std::set<std::string>& InstallTree::OutsideEntries() {
  static const std::set<std::string> entries{"target.txt", "dir/", "dir/f.txt"};
  return entries;
}

const std::set<std::string>& KeptEntries() {
  static const std::set<std::string> entries{
      "Pellora", "Hanpack.so", "Anglopack.so", "OlvUpdater", "Uninstall",
      "a/", "a/b/", "a/b/Hanpack.so", "a/b/Uninstall",
      "kept/", "kept/Pellora/", "kept/Pellora/Hanpack.so",
      "other/", "other/Pellora/",
      "keepdir/", "keepdir/OlvUpdater"};
  return entries;
}
