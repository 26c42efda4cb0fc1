// The uninstaller's start: reads its command line and either removes the
// product, cleans the console user's install folder, or does nothing. It
// shows no window, asks nothing and writes no log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uninstall/ConsoleUser.h"

namespace pellora::uninstall {

// The arguments after the program name, joined by single blanks.
extern std::string g_strCmdLine;

// This product's code, the one a "#" command line must carry.
std::string_view ProductCode();

// What the command line can ask for.
class UninstallActions {
 public:
  virtual ~UninstallActions() = default;
  // Deletes all but the installed set in the install folder.
  virtual void CleanUp() = 0;
  // Deletes the install folder with everything in it.
  virtual void RemoveProduct() = 0;
};

class CUninstallApp {
 public:
  explicit CUninstallApp(UninstallActions& actions) : m_actions(actions) {}
  // Empty: nothing. Holding "#": the product's removal when the line
  // without its "#" marks is this product's code (any letter case), else
  // nothing. Anything else: the clean-up. Always false: the program ends.
  bool InitInstance();

 private:
  UninstallActions& m_actions;
};

// The actions on the console user's checked install folder.
class InstallFolderActions : public UninstallActions {
 public:
  explicit InstallFolderActions(ConsoleUserSource& users) : m_users(users) {}
  void CleanUp() override;
  void RemoveProduct() override;

 private:
  ConsoleUserSource& m_users;
};

std::string JoinCommandLine(const std::vector<std::string>& arguments);

// The whole program: the arguments after its name, and who is at the
// console. Returns the exit code, always 0.
int UninstallMain(const std::vector<std::string>& arguments, ConsoleUserSource& users);

}  // namespace pellora::uninstall
