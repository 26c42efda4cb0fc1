/*
 * Tests the uninstaller's entry points. CUninstallApp::InitInstance reads g_strCmdLine and calls
 * the clean-up or the removal of an UninstallActions. UninstallMain makes the same choice on real
 * folders, for the user a ConsoleUserSource gives. ChooseConsoleUser picks that user, and
 * HomeOfUser finds their home. Folder tests compare a tree's entries before and after, against the
 * sets InstallTree keeps.
 */
#include "uninstall/UninstallApp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/process.h"
#include "tests/uninstall/InstallTree.h"

using namespace pellora::uninstall;
namespace fs = std::filesystem;

namespace {

// Records each call as text in call order, so a case checks both which action ran and how often.
class RecordingActions : public UninstallActions {
 public:
  void CleanUp() override { calls += "clean-up;"; }
  void RemoveProduct() override { calls += "remove;"; }
  std::string calls;
};

// Gives one fixed user, or none, in place of asking the system.
class FakeConsoleUser : public ConsoleUserSource {
 public:
  explicit FakeConsoleUser(std::optional<ConsoleUser> user) : m_user(std::move(user)) {}
  std::optional<ConsoleUser> GetConsoleUser() override { return m_user; }

 private:
  std::optional<ConsoleUser> m_user;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // Goes through unsigned char because std::tolower takes only values an unsigned char can hold,
  // or EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// A braced GUID of the same shape as ProductCode, used as another product's code.
const std::string kOtherCode = "{00000000-0000-0000-0000-000000000000}";

}  // namespace

TEST(UninstallApp, ProductCodeIsABracedGuid) {
  const std::string code(ProductCode());
  // The length is 38: two braces around a hyphenated GUID of 32 hex digits and 4 hyphens.
  ASSERT_EQ(code.size(), 38u);
  EXPECT_EQ(code.front(), '{');
  EXPECT_EQ(code.back(), '}');
  EXPECT_NE(code, kOtherCode);
}

TEST(UninstallApp, CommandLineTable) {
  const std::string code(ProductCode());
  struct Case {
    std::vector<std::string> arguments;
    const char* calls;
  };
  // An empty command line does nothing, and any other text cleans up. "#code#" in either case
  // removes, and so does the code with just a trailing '#'. Another code, an extra argument, or
  // other text with a '#' does nothing.
  const Case cases[] = {
      {{}, ""},
      {{""}, ""},
      {{"x"}, "clean-up;"},
      {{"x", "y"}, "clean-up;"},
      {{"", ""}, "clean-up;"},  // a blank is not empty
      {{"#" + code + "#"}, "remove;"},
      {{"#" + Lower(code) + "#"}, "remove;"},
      {{code + "#"}, "remove;"},
      {{"#" + kOtherCode + "#"}, ""},
      {{"#" + code + "#", "x"}, ""},  // the blank stays in R
      {{"a#b"}, ""},
      {{"#"}, ""},
  };
  for (const Case& c : cases) {
    // Arguments are joined with single spaces, so two empty arguments give " ", which is not
    // empty.
    g_strCmdLine = JoinCommandLine(c.arguments);
    RecordingActions actions;
    CUninstallApp app(actions);
    // InitInstance returns false whatever the command line.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(actions.calls, c.calls) << "command line: '" << g_strCmdLine << "'";
  }
  // An argument holding a space is joined as it is, without quotes.
  EXPECT_EQ(JoinCommandLine({"a", "b c", "d"}), "a b c d");
}

TEST(UninstallApp, CleanUpAndRemovalOfTheConsoleUsersFolder) {
  InstallTree tree;
  // A trailing slash in the stored path is accepted, as OpenInstallFolder allows it.
  tree.WriteInstallPath(tree.install() + "/");
  FakeConsoleUser user(tree.user());

  // Another product's code and a stray "#" touch nothing.
  EXPECT_EQ(UninstallMain({"#" + kOtherCode + "#"}, user), 0);
  EXPECT_EQ(UninstallMain({"a#b"}, user), 0);
  EXPECT_EQ(UninstallMain({}, user), 0);
  EXPECT_EQ(InstallTree::Entries(tree.install()), InstallTree::InstallEntries());

  // Clean-up leaves exactly the kept entries.
  EXPECT_EQ(UninstallMain({"x"}, user), 0);
  EXPECT_EQ(InstallTree::Entries(tree.install()), KeptEntries());

  EXPECT_EQ(UninstallMain({"#" + std::string(ProductCode()) + "#"}, user), 0);
  // symlink_status also counts a link left where the folder was.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree.install())));
  // The targets of filelink and dirlink lie outside the folder and stay.
  EXPECT_EQ(InstallTree::Entries(tree.outside()), InstallTree::OutsideEntries());
  // The settings are the designer's and stay.
  EXPECT_TRUE(fs::exists(tree.config() + "/Corvell.Pellora.Studio/registry.ini"));
}

TEST(UninstallApp, NothingIsDeletedWithoutAUserOrACheckedFolder) {
  InstallTree tree;
  const std::string code = "#" + std::string(ProductCode()) + "#";
  // Without a console user, neither the clean-up nor the removal touches the tree.
  FakeConsoleUser nobody(std::nullopt);
  tree.WriteInstallPath(tree.install());
  EXPECT_EQ(UninstallMain({"x"}, nobody), 0);
  EXPECT_EQ(UninstallMain({code}, nobody), 0);

  FakeConsoleUser user(tree.user());
  fs::create_directory_symlink(tree.install(), tree.root() + "/instlink");
  // An empty path, a link, a ".." part, and the tree root (which has no designer file) are each
  // refused.
  for (const std::string& path : {std::string(), tree.root() + "/instlink", tree.install() + "/../inst", tree.root()}) {
    tree.WriteInstallPath(path);
    EXPECT_EQ(UninstallMain({"x"}, user), 0);
    EXPECT_EQ(UninstallMain({code}, user), 0);
  }
  EXPECT_EQ(InstallTree::Entries(tree.install()), InstallTree::InstallEntries());
}

TEST(UninstallApp, RootCleansOnlyFoldersNoOtherUserMayWriteAndOnlyItsOwnersEntries) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  constexpr uid_t kConsole = 4243;  // the user signed in at the console
  constexpr uid_t kOther = 4242;    // anybody else
  struct Case {
    const char* what;
    mode_t mode;       // of the install folder
    uid_t owner;       // of the install folder
    uid_t designer;    // owner of its "Pellora" file
    mode_t parentMode; // of the folder holding it
    bool cleans;
  };
  // A folder is cleaned only when neither it nor its parent is writable by group or others and its
  // "Pellora" file belongs to the folder's owner; a sticky bit does not help.
  const Case cases[] = {
      {"root's 0755 folder", 0755, 0, 0, 0755, true},
      {"root's shared sticky folder", 01777, 0, 0, 0755, false},
      {"root's group-writable folder", 0775, 0, 0, 0755, false},
      {"the console user's private folder", 0700, kConsole, kConsole, 0755, true},
      {"below a world-writable sticky folder", 0755, 0, 0, 01777, false},
      {"the designer file of another user", 0755, 0, kOther, 0755, false},
  };
  for (const Case& c : cases) {
    InstallTree tree;
    const std::string parent = tree.root() + "/shared";
    const std::string inst = parent + "/inst";
    tree.WriteFileAt("shared/inst/Pellora", "designer");
    struct Entry {
      const char* name;
      uid_t owner;
    };
    // Folders before the files inside them.
    const Entry entries[] = {
        {"root.txt", 0},           {"mine.txt", kConsole},        {"theirs.txt", kOther},
        {"theirs/", kOther},       {"theirs/mine.txt", kConsole}, {"mine/", kConsole},
        {"mine/theirs.txt", kOther}, {"mine/more.txt", kConsole},
    };
    for (const Entry& e : entries) {
      const std::string path = inst + "/" + e.name;
      if (path.back() == '/') {
        fs::create_directories(path);
      } else {
        tree.WriteFileAt("shared/inst/" + std::string(e.name), "x");
      }
      // lchown sets each entry's own owner, before the install folder's owner and modes are set
      // below.
      ASSERT_EQ(lchown(path.c_str(), e.owner, e.owner), 0) << path;
    }
    ASSERT_EQ(chown(inst.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(chmod(inst.c_str(), c.mode), 0);
    ASSERT_EQ(chown((inst + "/Pellora").c_str(), c.designer, c.designer), 0);
    ASSERT_EQ(chmod(parent.c_str(), c.parentMode), 0);
    // The console user's own settings name the folder.
    tree.WriteFileAt("home/.config/Corvell.Pellora.Studio/registry.ini", "[Settings]\nInstallPath=sz:" + inst + "\n");
    FakeConsoleUser user(ConsoleUser{kConsole, tree.home()});

    const std::set<std::string> before = InstallTree::Entries(inst);
    EXPECT_EQ(UninstallMain({"x"}, user), 0);
    std::set<std::string> expected = before;
    if (c.cleans) {
      // Gone: what the folder's owner or the console user owns, outside a
      // folder of anybody else.
      for (const char* gone : {"mine.txt", "mine/more.txt"}) expected.erase(gone);
      if (c.owner == 0) expected.erase("root.txt");
    }
    EXPECT_EQ(InstallTree::Entries(inst), expected) << c.what;
    // A refused folder is also left whole by the removal.
    if (!c.cleans) {
      EXPECT_EQ(UninstallMain({"#" + std::string(ProductCode()) + "#"}, user), 0);
      EXPECT_EQ(InstallTree::Entries(inst), before) << c.what << ", removal";
    }
    // The parent's mode is set back before the tree is taken down.
    ASSERT_EQ(chmod(parent.c_str(), 0755), 0);
  }
}

TEST(UninstallApp, ConsoleUserChoice) {
  struct Case {
    std::optional<uid_t> seat;
    uid_t self;
    std::optional<uid_t> chosen;
  };
  const Case cases[] = {
      {1000, 0, 1000},                   // root acts for the one at the console
      {1000, 1000, 1000},                // the user at the console
      {1000, 1001, std::nullopt},        // somebody else is at the console
      {0, 0, 0},                         // root signed in at the desktop
      {std::nullopt, 1000, 1000},        // no desktop: the calling user
      {std::nullopt, 0, std::nullopt},   // no desktop and root: nobody
  };
  for (const Case& c : cases) {
    // The first argument is the uid at the desktop seat, if any, and the second is the calling
    // uid.
    EXPECT_EQ(ChooseConsoleUser(c.seat, c.self), c.chosen)
        << (c.seat ? std::to_string(*c.seat) : "none") << " / " << c.self;
  }
  std::optional<std::string> home = HomeOfUser(geteuid());
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ(home->front(), '/');
  // A uid no account is expected to have gives no home.
  EXPECT_FALSE(HomeOfUser(4000000000u).has_value());
}

TEST(UninstallApp, TheBuiltProgramWithNoArgumentTouchesNothing) {
  InstallTree tree;
  // The settings name the folder, so a program that acted on no arguments would find it.
  tree.WriteInstallPath(tree.install());
  // Runs the built uninstaller with no arguments; it must start and exit with 0.
  pellora::process::StartResult result = pellora::process::Start(PELLORA_UNINSTALL_PROGRAM, {}, true);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(InstallTree::Entries(tree.install()), InstallTree::InstallEntries());
  EXPECT_EQ(InstallTree::Entries(tree.outside()), InstallTree::OutsideEntries());
}
