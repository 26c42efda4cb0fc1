// A temporary install folder with the installed set, files and folders
// added to it, and links to a folder beside it; every path lies inside one
// fresh temporary folder. That folder is made in the build tree, not in the
// system's shared temp folder: the uninstaller refuses any folder below one
// that others may write to.
#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>

#include "tests/support/TempFolder.h"
#include "uninstall/ConsoleUser.h"

class InstallTree {
 public:
  InstallTree();
  ~InstallTree();

  const std::string& root() const { return m_temp.path(); }
  std::string install() const { return root() + "/inst"; }
  std::string outside() const { return root() + "/outside"; }
  std::string home() const { return root() + "/home"; }
  std::string config() const { return root() + "/config"; }
  std::string ReadFileAt(const std::string& relative) const { return m_temp.ReadFile(relative); }
  std::string WriteFileAt(const std::string& relative, const std::string& bytes) const {
    return m_temp.WriteFile(relative, bytes);
  }

  // The console user the tests sign in: the user running them, with a home
  // inside the temporary folder.
  pellora::uninstall::ConsoleUser user() const;

  // Writes the user's settings file naming path as "InstallPath" (through
  // the designer's store) and points XDG_CONFIG_HOME at it.
  void WriteInstallPath(const std::string& path) const;

  // Every entry below a folder, relative: folders end in "/", links in "@".
  static std::set<std::string> Entries(const std::string& folder);

  // What the fixture holds below install() and outside().
  static const std::set<std::string>& InstallEntries();
  static const std::set<std::string>& OutsideEntries();

 private:
  TempFolder m_temp;
  std::optional<std::string> m_savedConfigHome;
};

// The entries of InstallEntries() that the clean-up keeps.
const std::set<std::string>& KeptEntries();
