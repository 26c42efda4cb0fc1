#include "uninstall/FolderContents.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FolderDelete.h"
#include "tests/uninstall/InstallTree.h"
#include "uninstall/UniqueFd.h"

using namespace pellora::uninstall;

namespace {

void Walk(const std::string& folder, WalkMode mode) {
  UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(fd.IsOpen());
  DeleteFolderContents(fd.Get(), mode);
}

// Builds a chain of folders by handle (the path is longer than a path may
// be) and puts a file at its bottom.
void MakeChain(const std::string& top, const std::string& name, int depth, const std::string& bottomFile) {
  UniqueFd fd(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(fd.IsOpen());
  for (int i = 0; i < depth; ++i) {
    ASSERT_EQ(mkdirat(fd.Get(), name.c_str(), 0700), 0);
    fd = UniqueFd(openat(fd.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(fd.IsOpen());
  }
  UniqueFd file(openat(fd.Get(), bottomFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(file.IsOpen());
}

// How deep the chain still goes, and whether its bottom holds the file.
int ChainDepth(const std::string& top, const std::string& name, const std::string& bottomFile, bool* hasFile) {
  UniqueFd fd(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  int depth = 0;
  for (;;) {
    UniqueFd next(openat(fd.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!next.IsOpen()) break;
    fd = std::move(next);
    ++depth;
  }
  struct stat st {};
  *hasFile = fstatat(fd.Get(), bottomFile.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  return depth;
}

}  // namespace

TEST(FolderContents, CleanUpKeepsTheInstalledSetAndPelloraFolders) {
  InstallTree tree;
  ASSERT_EQ(InstallTree::Entries(tree.install()), InstallTree::InstallEntries());
  Walk(tree.install(), WalkMode::KeepInstalledSet);
  // Kept: the set at the top and two levels down, the folders holding it,
  // both "Pellora" folders (one emptied). Gone: the case variant "pellora",
  // other files, folders left empty, and both links.
  EXPECT_EQ(InstallTree::Entries(tree.install()), KeptEntries());
  EXPECT_EQ(tree.ReadFileAt("inst/Hanpack.so"), "bytes of inst/Hanpack.so");
  // The links' targets are whole.
  EXPECT_EQ(InstallTree::Entries(tree.outside()), InstallTree::OutsideEntries());
  EXPECT_EQ(tree.ReadFileAt("outside/target.txt"), "bytes of outside/target.txt");
  EXPECT_EQ(tree.ReadFileAt("outside/dir/f.txt"), "bytes of outside/dir/f.txt");
  // A second run finds nothing more to delete.
  Walk(tree.install(), WalkMode::KeepInstalledSet);
  EXPECT_EQ(InstallTree::Entries(tree.install()), KeptEntries());
}

TEST(FolderContents, RemovingEverythingSparesOnlyTheFolderAndWhatLinksPointAt) {
  InstallTree tree;
  Walk(tree.install(), WalkMode::RemoveEverything);
  EXPECT_TRUE(InstallTree::Entries(tree.install()).empty());
  struct stat st {};
  EXPECT_EQ(stat(tree.install().c_str(), &st), 0);
  EXPECT_EQ(InstallTree::Entries(tree.outside()), InstallTree::OutsideEntries());
}

TEST(FolderContents, TreesDeeperThanAPathCanNameAreCleaned) {
  InstallTree tree;
  const std::string top = tree.install() + "/deep";
  ASSERT_EQ(mkdir(top.c_str(), 0700), 0);
  // Long names: the path passes PATH_MAX in a few dozen levels.
  const std::string longName(250, 'n');
  const int longDepth = PATH_MAX / 250 + 4;
  MakeChain(top, longName, longDepth, "junk");
  // Short names: more levels than a process usually may hold open.
  MakeChain(top, "d", 3000, "Uninstall");

  Walk(tree.install(), WalkMode::KeepInstalledSet);
  bool hasFile = false;
  EXPECT_EQ(ChainDepth(top, longName, "junk", &hasFile), 0);
  EXPECT_EQ(ChainDepth(top, "d", "Uninstall", &hasFile), 3000);
  EXPECT_TRUE(hasFile);

  Walk(tree.install(), WalkMode::RemoveEverything);
  EXPECT_TRUE(InstallTree::Entries(tree.install()).empty());
}

TEST(FolderContents, KeepListNamesTheDeliverables) {
  // The names the build gives its deliverables, and the designer's names for
  // the English pack and the updater.
  for (const char* name : {PELLORA_DESIGNER_FILE_NAME, PELLORA_HANPACK_FILE_NAME, PELLORA_UNINSTALL_FILE_NAME,
                           "Anglopack.so", "OlvUpdater"}) {
    EXPECT_TRUE(IsOnKeepList(name)) << name;
  }
  EXPECT_EQ(UninstallKeepList.size(), 5u);
  for (const char* name : {"pellora", "PELLORA", "Hanpack", "hanpack.so", "Pellora.exe", "OlvLog.dll", ""}) {
    EXPECT_FALSE(IsOnKeepList(name)) << name;
  }
}
