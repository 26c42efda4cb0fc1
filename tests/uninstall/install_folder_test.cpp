/*
 * Tests OpenInstallFolder, which takes a path and a console user and returns an open handle to the
 * folder and its last name only when every check passes. The path must be absolute, written
 * plainly, and be a real folder with no link anywhere on the way. The folder must hold a plain
 * "Pellora" file, and it must not be the user's home or lie above it. Each test builds its own
 * InstallTree and checks which paths open and, through the optional reason string, what a refusal
 * says.
 */
#include "uninstall/InstallFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/uninstall/InstallTree.h"

using namespace pellora::uninstall;
namespace fs = std::filesystem;

TEST(InstallFolder, OnlyThePlainInstallFolderIsOpened) {
  InstallTree tree;
  const std::string inst = tree.install();
  // instlink reaches the install folder itself through a link, and rootlink reaches the tree root,
  // so "rootlink/inst" has a link on the way.
  fs::create_directory_symlink(inst, tree.root() + "/instlink");
  fs::create_directory_symlink(tree.root(), tree.root() + "/rootlink");
  fs::create_directories(tree.root() + "/linked");
  // Here "Pellora" is a link to the real designer file, which still counts as no designer.
  fs::create_symlink(inst + "/Pellora", tree.root() + "/linked/Pellora");
  fs::create_directories(tree.root() + "/missing");
  fs::create_directories(tree.root() + "/folderdesigner/Pellora");
  const ConsoleUser user = tree.user();

  struct Case {
    const char* what;
    std::string path;
    ConsoleUser user;
    bool opens;
  };
  // The four home cases all pass the good path and change only the home: equal to it, below it, or
  // the same folder written with a slash or through a link. So the home check does not go by
  // spelling.
  const Case cases[] = {
      {"the install folder", inst, user, true},
      {"with a trailing slash", inst + "/", user, true},
      {"empty", "", user, false},
      {"relative", fs::relative(inst, "/").string(), user, false},
      {"the root", "/", user, false},
      {"a top-level folder", "/usr", user, false},
      {"two trailing slashes", inst + "//", user, false},
      {"an empty part", tree.root() + "//inst", user, false},
      {"a '..' part", inst + "/../inst", user, false},
      {"a '.' part", tree.root() + "/./inst", user, false},
      {"the folder itself through a link", tree.root() + "/instlink", user, false},
      {"a link on the way", tree.root() + "/rootlink/inst", user, false},
      {"the designer is a link", tree.root() + "/linked", user, false},
      {"no designer", tree.root() + "/missing", user, false},
      {"the designer is a folder", tree.root() + "/folderdesigner", user, false},
      {"not a folder", inst + "/readme.txt", user, false},
      {"the user's home", inst, ConsoleUser{user.uid, inst}, false},
      {"above the user's home", inst, ConsoleUser{user.uid, inst + "/a/b"}, false},
      {"the home written with a trailing slash", inst, ConsoleUser{user.uid, inst + "/"}, false},
      {"the home reached through a link", inst, ConsoleUser{user.uid, tree.root() + "/instlink"}, false},
  };
  // An opened folder must be the install folder itself: the inode behind the returned handle is
  // compared with the one stat finds for the plain path.
  for (const Case& c : cases) {
    std::optional<InstallFolder> folder = OpenInstallFolder(c.path, c.user);
    EXPECT_EQ(folder.has_value(), c.opens) << c.what << ": " << c.path;
    if (folder) {
      // The name is the last part, "inst", even when the path ends in a slash.
      EXPECT_EQ(folder->name, "inst");
      struct stat a {}, b {};
      ASSERT_EQ(fstat(folder->folder.Get(), &a), 0);
      ASSERT_EQ(stat(inst.c_str(), &b), 0);
      EXPECT_EQ(a.st_ino, b.st_ino) << c.what;
    }
  }
}

TEST(InstallFolder, AFolderOfAnotherUserIsRefused) {
  InstallTree tree;
  ConsoleUser user = tree.user();
  if (geteuid() == 0) {
    // Root's folders are accepted for anyone: give it to a third account.
    ASSERT_EQ(chown(tree.install().c_str(), 4242, 4242), 0);
    // 4243 is neither root nor the folder's owner.
    user.uid = 4243;
    EXPECT_FALSE(OpenInstallFolder(tree.install(), user).has_value());
    user.uid = 4242;
    std::string why;
    // The designer file is still root's, not the folder owner's.
    EXPECT_FALSE(OpenInstallFolder(tree.install(), user, &why).has_value());
    // The reason names the designer file, not the folder.
    EXPECT_NE(why.find("designer"), std::string::npos) << why;
    ASSERT_EQ(chown((tree.install() + "/Pellora").c_str(), 4242, 4242), 0);
    EXPECT_TRUE(OpenInstallFolder(tree.install(), user).has_value());
  } else {
    // The tree is ours, so a uid one past our own owns none of it.
    user.uid = geteuid() + 1;
    EXPECT_FALSE(OpenInstallFolder(tree.install(), user).has_value());
  }
}

// A refusal is one line on the console: it names the path once, and a
// folder on the way by its own name.
TEST(InstallFolder, ARefusalNamesThePathOnce) {
  InstallTree tree;
  const std::string inst = tree.install();
  fs::create_directories(inst + "/sub");
  fs::copy_file(inst + "/Pellora", inst + "/sub/Pellora");
  fs::create_directory_symlink(inst, tree.root() + "/instlink");
  const ConsoleUser user = tree.user();
  // Counts every occurrence, overlapping ones too, because each search starts one character past
  // the last match.
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  struct Case {
    const char* what;
    std::string path;
    std::string chmodFolder;  // made writable by others first
    std::string expected;
  } cases[] = {
      {"the folder is writable by others", inst, inst, "writable by others: " + inst},
      {"a folder on the way is", inst + "/sub", inst, "writable by others: " + inst + " (on the way to " + inst + "/sub)"},
      {"the folder is a link", tree.root() + "/instlink", "", "no folder, or a link: " + tree.root() + "/instlink"},
      {"no designer", inst + "/missing-designer", "", ""},
  };
  // This folder has no "Pellora" file, so its case is refused for the missing designer.
  fs::create_directories(inst + "/missing-designer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is made writable by all only around the call and set back to 0755 right after it,
    // so later cases and the tree's removal see it as before.
    if (!c.chmodFolder.empty()) ASSERT_EQ(chmod(c.chmodFolder.c_str(), 0777), 0);
    std::string why;
    EXPECT_FALSE(OpenInstallFolder(c.path, user, &why).has_value());
    if (!c.chmodFolder.empty()) ASSERT_EQ(chmod(c.chmodFolder.c_str(), 0755), 0);
    // An empty expected text checks only that the path appears once.
    if (!c.expected.empty()) EXPECT_EQ(why, c.expected);
    // In the "on the way" case the text holds inst twice but inst/sub only once.
    EXPECT_EQ(count(why, c.path), 1) << why;
  }
}
