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
};

// Opens the folder when the path (one trailing "/" allowed) is absolute,
// has no empty, "." or ".." part and no link on the way, names a directory
// owned by the user or by root that holds a regular file "Pellora", and is
// neither "/", a top-level folder, nor the user's home or a folder above it.
std::optional<InstallFolder> OpenInstallFolder(std::string path, const ConsoleUser& user);

}  // namespace pellora::uninstall
