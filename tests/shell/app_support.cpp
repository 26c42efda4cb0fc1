#include "tests/shell/app_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "platform/olvlog.h"
#include "server/DBManager.h"
#include "shell/core/ProgramLog.h"

bool FakeHost::CreateMainWindow() {
  ++created;
  // Captured here so a test can check which language start-up chose before the window existed.
  languageAtCreation = g_nLanguageIndex;
  windowExists = allowWindow;
  // Runs after windowExists is set, so the callback sees a live window while start-up is still
  // going.
  if (whileCreating) whileCreating();
  return allowWindow;
}

void FakeHost::DestroyMainWindow() {
  // A refused or already destroyed window is not counted twice and does not end the log again.
  if (!windowExists) return;
  windowExists = false;
  ++destroyed;
  EndProgramLog();
}

// The config folder is set at construction, before any app reads its settings.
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
  // Every file in the log folder is joined, in whatever order the directory lists them.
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

OwnStandIn::OwnStandIn(const std::string& rowsFile, bool seedDemo) {
  const std::string out = m_state.path() + "/stdout";
  std::vector<std::string> argv{"python3", std::string(PELLORA_SOURCE_DIR) + "/tools/devservice/devservice.py",
                                "--port", "0", "--web-port", "0", "--db", m_state.path() + "/state.sqlite3",
                                "--program-files", rowsFile};
  if (seedDemo) argv.push_back("--seed-demo");
  // On a failed start both ports stay 0.
  if (!m_process.Start(argv, {}, out)) return;
  const std::regex first("devservice api=(\\d+) web=(\\d+)");
  // A loaded machine starts Python slowly.
  for (int i = 0; i < 1200 && apiPort == 0 && m_process.Running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::string line;
    std::smatch m;
    // Only the first line is checked, with the file reopened on each poll.
    if (std::getline(in, line) && std::regex_match(line, m, first)) {
      apiPort = std::stoi(m[1]);
      webPort = std::stoi(m[2]);
    }
  }
}

OwnStandIn::~OwnStandIn() = default;

void InstallRecordingUpdater(const TempFolder& program) {
  const std::string record = program.path() + "/updater-args";
  const std::string updater =
      program.WriteFile("OlvUpdater", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + record + "'\n");
  chmod(updater.c_str(), 0755);
}

std::string WaitForUpdaterArgs(const TempFolder& program) {
  std::string args;
  // Up to 200 polls of 25 ms; "-PROCESS" is taken as the sign the arguments are written.
  for (int i = 0; i < 200 && args.find("-PROCESS") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    args = program.ReadFile("updater-args");
  }
  return args;
}

std::string MakeOutdatedInstall(const TempFolder& program) {
  program.WriteFile("readme.dat", "no version here");
  InstallRecordingUpdater(program);
  return program.WriteFile("rows.tsv", "readme.dat\t3\t1.0\thttp://127.0.0.1/u/\n");
}

void PointAtStandIn(const OwnStandIn& service) {
  g_nApiPort = service.apiPort;
  g_nWebPort = service.webPort;
}

bool StandInHost::CreateMainWindow() {
  PointAtStandIn(m_service);
  return FakeHost::CreateMainWindow();
}
