// The uninstaller: removes what the designer left in its install folder.
#include <string>
#include <vector>

#include "uninstall/ConsoleUser.h"
#include "uninstall/UninstallApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  pellora::uninstall::SeatConsoleUser users;
  return pellora::uninstall::UninstallMain(arguments, users);
}
