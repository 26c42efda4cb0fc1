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
// Creates a folder and its parents (mode applies to the last one).
bool EnsureFolder(const std::string& path, unsigned mode = 0755);

}  // namespace pellora
