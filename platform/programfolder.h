// Where the program keeps "image", "temp" and "log": beside the executable
// when that folder is writable (a build tree, a portable install), else under
// the user's XDG cache and state folders. The temp folder is private (0700).
#pragma once

#include <string>

namespace pellora {

struct ProgramFolders {
  std::string program;  // the executable's folder
  std::string image;
  std::string temp;
  std::string log;
};

// Works the folders out once; creates none of them.
const ProgramFolders& GetProgramFolders();
// Opens a folder (creating it and its parents when create is set; mode
// applies to the last one) without following a link on the way: each
// folder must belong to the user or to root, and the last to the user.
// -1 with *why saying what was refused; a missing folder when not creating
// gives -1 with *why empty.
int OpenOwnFolder(const std::string& path, bool create, unsigned mode, std::string* why);
// The same, for a folder only made sure of.
bool EnsureFolder(const std::string& path, unsigned mode = 0755, std::string* why = nullptr);

}  // namespace pellora
