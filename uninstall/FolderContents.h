// Deleting what lies in a folder, held by handle: no path is ever built, so
// no depth or name length is too long, no link is followed (a link is
// removed, its target never touched) and no other file system is entered.
#pragma once

#include <sys/types.h>

#include <array>
#include <span>
#include <string_view>

namespace pellora::uninstall {

// The installed set: files of these bare names stay at every depth
// (exact, case-sensitive).
inline constexpr std::array<std::string_view, 5> UninstallKeepList{
    "Pellora",       // the designer
    "Hanpack.so",    // the Korean language pack
    "Anglopack.so",  // the English language pack (not delivered)
    "OlvUpdater",    // the updater the designer starts
    "Uninstall",     // this program
};

bool IsOnKeepList(std::string_view name);

enum class WalkMode {
  // The clean-up: keeps the installed set and every folder named "Pellora".
  KeepInstalledSet,
  // The product's removal: deletes every entry.
  RemoveEverything,
};

// Deletes, below the open folder, every entry the mode does not keep, and
// every folder that became empty. A failure skips that entry and the walk
// goes on; a subtree that cannot be opened is skipped. The folder itself
// stays. With owners given, an entry of any other owner is neither deleted
// nor entered (a folder holding one therefore stays too).
void DeleteFolderContents(int folderFd, WalkMode mode, std::span<const uid_t> owners = {});

}  // namespace pellora::uninstall
