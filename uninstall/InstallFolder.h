// The install folder, opened only when it is plainly the designer's: the
// clean-up runs with whatever rights it was given (root from an installer's
// script), on a path the user's own settings name, so the path is checked
// before anything in it is deleted.
#pragma once

#include <optional>
#include <string>

#include "uninstall/ConsoleUser.h"
#include "uninstall/UniqueFd.h"

namespace pellora::uninstall {

struct InstallFolder {
  UniqueFd parent;    // the folder that holds it
  UniqueFd folder;    // the install folder itself
  std::string name;   // its name in parent
  uid_t owner = 0;    // the install folder's owner
};

// Opens the folder when the path (one trailing "/" allowed) is absolute,
// has no empty, "." or ".." part and no link on the way, names a directory
// that holds a regular file "Pellora" of the folder's owner, and is neither
// "/", a top-level folder, nor the user's home or a folder above it. The
// folder and every folder above it must be owned by root or the user and
// writable by their owner alone: where others may add or rename entries
// (a shared sticky folder too), the path names no folder of the user's own.
// On refusal *why (when given) says what failed.
std::optional<InstallFolder> OpenInstallFolder(std::string path, const ConsoleUser& user,
                                               std::string* why = nullptr);

}  // namespace pellora::uninstall
