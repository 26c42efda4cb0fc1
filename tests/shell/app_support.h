// A window side for the application object in tests: records what it was
// asked and carries out the log's end where the main window goes.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/VerraneApp.h"
#include "tests/support/TempFolder.h"

class FakeHost : public CAppHost {
 public:
  bool CreateMainWindow() override;
  void ShowMainWindow() override { ++shown; }
  void DestroyMainWindow() override;
  void RestoreOrRaiseMainWindow() override { ++raised; }
  // Runs at once on the calling (listener) thread.
  void CallOnUiThread(std::function<void()> fn) override { fn(); }

  bool allowWindow = true;
  bool windowExists = false;
  int created = 0;
  int shown = 0;
  int destroyed = 0;
  std::atomic<int> raised{0};
  int languageAtCreation = -1;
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

// The host's share of a FALSE start: the window goes, then ExitInstance.
void EndFailedStart(CVerraneApp& app, FakeHost& host);
