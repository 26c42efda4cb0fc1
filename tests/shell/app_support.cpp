#include "tests/shell/app_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "platform/olvlog.h"
#include "server/DBManager.h"
#include "shell/core/ProgramLog.h"

bool FakeHost::CreateMainWindow() {
  ++created;
  languageAtCreation = g_nLanguageIndex;
  windowExists = allowWindow;
  return allowWindow;
}

void FakeHost::DestroyMainWindow() {
  if (!windowExists) return;
  windowExists = false;
  ++destroyed;
  EndProgramLog();
}

AppRunFolders::AppRunFolders() { setenv("XDG_CONFIG_HOME", config.path().c_str(), 1); }

AppRunFolders::~AppRunFolders() {
  EndProgramLog();
  RemoveAllDocTemplates();
  g_nLanguageIndex = 1;
  // ExitInstance drops the server record; the next test gets a fresh one.
  if (!g_pDBManager) g_pDBManager = CDBManager::GetInstance();
  if (g_pDBManager) g_pDBManager->SetPausesEnabled(false);
}

void AppRunFolders::Prepare(CVerraneApp& app) const {
  app.SetProgramFolder(program.path());
  app.SetLogFolder(log.path());
  app.SetInstanceFolder(runtime.path());
  app.SetExecutablePath(program.path() + "/Pellora");
  if (g_pDBManager) g_pDBManager->SetPausesEnabled(false);
}

std::string AppRunFolders::ReadLog() const {
  std::stringstream all;
  for (const auto& entry : std::filesystem::directory_iterator(log.path())) {
    std::ifstream in(entry.path());
    all << in.rdbuf();
  }
  return all.str();
}

void EndFailedStart(CVerraneApp& app, FakeHost& host) {
  host.DestroyMainWindow();
  app.ExitInstance();
}
