// The application object: starts and ends the designer. The window side (wx)
// hosts it through CAppHost, so the whole start-up runs without a display in
// tests.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "appbase/CommandIds.h"
#include "platform/wintypes.h"
#include "shell/core/SingleInstance.h"

// What the application asks of its window side.
class CAppHost {
 public:
  virtual ~CAppHost() = default;
  // Makes the main window, still hidden; false when it cannot be made.
  virtual bool CreateMainWindow() = 0;
  virtual void ShowMainWindow() = 0;
  // Destroys the main window if there is one.
  virtual void DestroyMainWindow() = 0;
  // A second start asked: restore the main window when iconized, else raise
  // it. Called on the user-interface thread.
  virtual void RestoreOrRaiseMainWindow() = 0;
  // Runs fn on the user-interface thread, soon; callable from any thread.
  virtual void CallOnUiThread(std::function<void()> fn) = 0;
  // The modal about box (dialog 100).
  virtual void ShowAboutBox() {}
  // Removes what web pages of an earlier run left on disk (a run that
  // crashed left it). Called once this start is the only one, before any
  // window.
  virtual void RemoveEarlierWebPageData() {}
};

class CVerraneApp {
 public:
  CVerraneApp();
  ~CVerraneApp();
  CVerraneApp(const CVerraneApp&) = delete;
  CVerraneApp& operator=(const CVerraneApp&) = delete;

  // The window side; set before InitInstance. Not owned.
  void SetHost(CAppHost* host) { m_pHost = host; }
  CAppHost* GetHost() const { return m_pHost; }

  // args: the command-line arguments after the program's name. FALSE ends
  // the program: the host then destroys the main window and calls
  // ExitInstance.
  BOOL InitInstance(const std::vector<std::wstring>& args);
  int ExitInstance();
  // TRUE when this instance must end: the running one was asked to raise,
  // or it holds the lock without answering. The first one starts listening
  // here, before anything slow.
  BOOL CheckSingleInstance();
  // true when the updater was started and the designer must end.
  bool ProgramUpdate();
  // Registers the context menus of the main frame by name.
  void PreLoadState();
  void OnAppAbout();

  // Starts answering a second start's "raise" (TRUE when already
  // listening). A raise asked before the main window is shown is carried
  // out once it is. FALSE when no listener could be started.
  BOOL StartInstanceListener();

  // After InitInstance gave FALSE: TRUE when that was meant (another
  // instance was raised, or the updater took over), not a failure.
  BOOL EndedOnPurpose() const { return m_bEndedOnPurpose; }

  std::wstring GetLanguagePackName() const;
  static std::wstring GetValidID(const std::wstring& id);

  // Context menus registered by name (menu resource ids); 0 when unknown.
  void AddContextMenu(const std::wstring& name, UINT menuId);
  UINT GetContextMenu(const std::wstring& name) const;

  // Where the program's files are (the executable's folder unless a test
  // sets another), and where its log goes.
  void SetProgramFolder(const std::string& folder) { m_strProgramFolder = folder; }
  const std::string& GetProgramFolder() const { return m_strProgramFolder; }
  void SetLogFolder(const std::string& folder) { m_strLogFolder = folder; }
  // The folder of the instance lock and socket ("" = the default).
  void SetInstanceFolder(const std::string& folder) { m_strInstanceFolder = folder; }
  // How long a second start asks a running one that does not answer.
  void SetInstanceAskPeriod(std::chrono::milliseconds period) { m_instanceAskPeriod = period; }
  // The path the updater is asked to start again.
  void SetExecutablePath(const std::string& path) { m_strExecutablePath = path; }

  int m_nAppLook = 0;
  BOOL m_bHiColorIcons = TRUE;
  // The language index lives among the globals, where the core reads it.
  int& m_nLanguageIndex;
  // The instance lock (and the socket once listening); null until the check.
  std::unique_ptr<SingleInstance> m_hInstanceMutex;

 private:
  // The main window was shown: a raise asked before runs now.
  void MainWindowShown();
  // On the user-interface thread.
  void RaiseMainWindow();

  CAppHost* m_pHost = nullptr;
  std::string m_strProgramFolder;
  std::string m_strLogFolder;
  std::string m_strInstanceFolder;
  std::chrono::milliseconds m_instanceAskPeriod = SingleInstance::kDefaultAskPeriod;
  std::string m_strExecutablePath;
  // Between the listening thread and the user-interface thread.
  std::mutex m_raiseMutex;
  bool m_bMainWindowShown = false;
  bool m_bRaisePending = false;
  std::vector<std::pair<std::wstring, UINT>> m_contextMenus;
  // What went wrong before the log was started, logged once it is.
  std::string m_strEarlyError;
  BOOL m_bEndedOnPurpose = FALSE;
};

extern CVerraneApp theApp;
