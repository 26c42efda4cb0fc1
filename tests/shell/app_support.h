// A window side for the application object in tests: records what it was
// asked and carries out the log's end where the main window goes.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/VerraneApp.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

class FakeHost : public CAppHost {
 public:
  bool CreateMainWindow() override;
  void ShowMainWindow() override { ++shown; }
  // Runs while the main window is being made (start-up still under way).
  std::function<void()> whileCreating;
  void DestroyMainWindow() override;
  void RestoreOrRaiseMainWindow() override { ++raised; }
  // Runs at once on the calling (listener) thread.
  void CallOnUiThread(std::function<void()> fn) override { fn(); }
  void RemoveEarlierWebPageData() override {
    ++webDataRemovals;
    windowsWhenWebDataRemoved = created;
  }

  bool allowWindow = true;
  bool windowExists = false;
  int created = 0;
  int shown = 0;
  int destroyed = 0;
  std::atomic<int> raised{0};
  int languageAtCreation = -1;
  int webDataRemovals = 0;
  int windowsWhenWebDataRemoved = -1;
};

// Own config, runtime, program and log folders for one application run, and
// the globals it changes put back afterwards.
class AppRunFolders {
 public:
  AppRunFolders();
  ~AppRunFolders();
  void Prepare(CVerraneApp& app) const;
  std::string ReadLog() const;

  TempFolder config;
  TempFolder runtime;
  TempFolder program;
  TempFolder log;
};

// An application object and its recording host, set up to run in folders.
struct AppUnderTest {
  explicit AppUnderTest(const AppRunFolders& folders) {
    folders.Prepare(app);
    app.SetHost(&host);
  }
  FakeHost host;
  CVerraneApp app;
};

// The stand-in on free ports of its own, with the given program-file rows
// (a file of lines name<TAB>size<TAB>version<TAB>base URL), and the demo
// account when asked.
class OwnStandIn {
 public:
  explicit OwnStandIn(const std::string& rowsFile, bool seedDemo = false);
  ~OwnStandIn();
  OwnStandIn(const OwnStandIn&) = delete;
  OwnStandIn& operator=(const OwnStandIn&) = delete;
  int apiPort = 0;  // 0 when it did not start
  int webPort = 0;

 private:
  TempFolder m_state;  // before the process: it outlives it
  ChildProcess m_process;
};

// An updater in the program folder that writes its arguments, one a line,
// to the file "updater-args" there.
void InstallRecordingUpdater(const TempFolder& program);
// What that updater wrote, once it has (waits a few seconds at most).
std::string WaitForUpdaterArgs(const TempFolder& program);
// An install whose "readme.dat" has no version, the recording updater, and
// the rows file of a list that has readme.dat at 1.0: its path.
std::string MakeOutdatedInstall(const TempFolder& program);

// Points the server record at the stand-in's ports, where start-up had put
// the development servers'.
void PointAtStandIn(const OwnStandIn& service);

// A host that points the server record at the stand-in's ports as the main
// window is made, after start-up chose the development servers.
class StandInHost : public FakeHost {
 public:
  explicit StandInHost(const OwnStandIn& service) : m_service(service) {}
  bool CreateMainWindow() override;

 private:
  const OwnStandIn& m_service;
};

// The host's share of a FALSE start: the window goes, then ExitInstance.
void EndFailedStart(CVerraneApp& app, FakeHost& host);
