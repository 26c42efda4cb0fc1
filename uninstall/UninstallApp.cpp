/*
 * Dispatches the uninstaller's joined command line to one of two actions on the console user's
 * install folder. UninstallMain stores the arguments in g_strCmdLine before InitInstance reads it.
 * Both actions find the folder the same way: the console user, then the install path from that
 * user's settings, then the checked open. Any refusal is printed and nothing is deleted. The
 * folder's owner and the user's uid are the two owners handed to DeleteFolderContents.
 */
#include "uninstall/UninstallApp.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <optional>

#include "platform/FolderDelete.h"
#include "uninstall/FolderContents.h"
#include "uninstall/InstallFolder.h"
#include "uninstall/InstallPath.h"

namespace pellora::uninstall {

std::string g_strCmdLine;

namespace {

// Only A-Z are lowered, so any other byte, UTF-8 included, must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  // The size check comes first because std::equal given three iterators would read past the end of
  // a shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The checked install folder of the console user, and who may own what the
// clean-up deletes there: the folder's owner and that user. A refusal is
// told on standard error (the program has no window and keeps no log).
std::optional<InstallFolder> OpenConsoleUsersFolder(ConsoleUserSource& users, std::array<uid_t, 2>* owners) {
  std::optional<ConsoleUser> user = users.GetConsoleUser();
  if (!user) {
    std::fprintf(stderr, "Uninstall: nothing cleaned: nobody is signed in at the console\n");
    return std::nullopt;
  }
  const std::string path = ReadInstallPath(*user);
  if (path.empty()) {
    std::fprintf(stderr, "Uninstall: nothing cleaned: no install path in the settings\n");
    return std::nullopt;
  }
  std::string why;
  std::optional<InstallFolder> folder = OpenInstallFolder(path, *user, &why);
  if (!folder) {
    std::fprintf(stderr, "Uninstall: nothing cleaned: %s\n", why.c_str());
    return std::nullopt;
  }
  *owners = {folder->owner, user->uid};
  return folder;
}

}  // namespace

std::string_view ProductCode() { return PELLORA_PRODUCT_CODE; }

bool CUninstallApp::InitInstance() {
  if (g_strCmdLine.empty()) return false;
  if (g_strCmdLine.find('#') != std::string::npos) {
    std::string code = g_strCmdLine;
    // Every "#" is removed wherever it stands, so "#ab#c" is compared as "abc".
    std::erase(code, '#');
    if (EqualNoCase(code, ProductCode())) m_actions.RemoveProduct();
    return false;
  }
  m_actions.CleanUp();
  return false;
}

void InstallFolderActions::CleanUp() {
  std::array<uid_t, 2> owners{};
  std::optional<InstallFolder> folder = OpenConsoleUsersFolder(m_users, &owners);
  if (folder) DeleteFolderContents(folder->folder.Get(), WalkMode::KeepInstalledSet, owners);
}

void InstallFolderActions::RemoveProduct() {
  std::array<uid_t, 2> owners{};
  std::optional<InstallFolder> folder = OpenConsoleUsersFolder(m_users, &owners);
  if (!folder) return;
  DeleteFolderContents(folder->folder.Get(), WalkMode::RemoveEverything, owners);
  // The folder is removed by name through its parent's handle rather than by path. The result is
  // ignored, so a folder that is not empty simply stays.
  unlinkat(folder->parent.Get(), folder->name.c_str(), AT_REMOVEDIR);
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i) line += ' ';
    line += arguments[i];
  }
  return line;
}

int UninstallMain(const std::vector<std::string>& arguments, ConsoleUserSource& users) {
  try {
    g_strCmdLine = JoinCommandLine(arguments);
    InstallFolderActions actions(users);
    CUninstallApp app(actions);
    app.InitInstance();
  } catch (const std::exception& e) {
    // Only running out of memory gets here; there is no window to tell it in.
    std::fprintf(stderr, "%s\n", e.what());
  }
  // The exit code is 0 even when nothing was cleaned.
  return 0;
}

}  // namespace pellora::uninstall
