#include "uninstall/UninstallApp.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "uninstall/FolderContents.h"
#include "uninstall/InstallFolder.h"
#include "uninstall/InstallPath.h"

namespace pellora::uninstall {

std::string g_strCmdLine;

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::optional<InstallFolder> OpenConsoleUsersFolder(ConsoleUserSource& users) {
  std::optional<ConsoleUser> user = users.GetConsoleUser();
  if (!user) return std::nullopt;
  return OpenInstallFolder(ReadInstallPath(*user), *user);
}

}  // namespace

std::string_view ProductCode() { return PELLORA_PRODUCT_CODE; }

bool CUninstallApp::InitInstance() {
  if (g_strCmdLine.empty()) return false;
  if (g_strCmdLine.find('#') != std::string::npos) {
    std::string code = g_strCmdLine;
    std::erase(code, '#');
    if (EqualNoCase(code, ProductCode())) m_actions.RemoveProduct();
    return false;
  }
  m_actions.CleanUp();
  return false;
}

void InstallFolderActions::CleanUp() {
  std::optional<InstallFolder> folder = OpenConsoleUsersFolder(m_users);
  if (folder) DeleteFolderContents(folder->folder.Get(), WalkMode::KeepInstalledSet);
}

void InstallFolderActions::RemoveProduct() {
  std::optional<InstallFolder> folder = OpenConsoleUsersFolder(m_users);
  if (!folder) return;
  DeleteFolderContents(folder->folder.Get(), WalkMode::RemoveEverything);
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
  return 0;
}

}  // namespace pellora::uninstall
