/*
 * The application object's start and end. InitInstance runs the single-instance check, selects the
 * servers, registers the document template, and reads the language and transport settings. It then
 * creates the main window, starts the log, flushes any early errors into it, and runs the update
 * check before showing the window. The listener thread and the UI thread share the raise flags
 * under m_raiseMutex: a raise that arrives before the window is shown is kept and replayed by
 * MainWindowShown. ExitInstance undoes this state, and it also releases the instance lock.
 */
#include "shell/core/VerraneApp.h"

#include <new>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "appbase/TransportSettings.h"
#include "platform/HostLookup.h"
#include "platform/text/TextFunctions.h"
#include "canvas/view/VerraneView.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "platform/fileversion.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "shell/core/ProgramLog.h"
#include "shell/core/ProgramUpdate.h"
#include "shell/core/ServerSelection.h"

CVerraneApp theApp;

namespace {

constexpr UINT kDocumentResource = 130;
constexpr UINT kEditMenu = 119;
constexpr UINT kExplorerMenu = 174;
constexpr UINT kComponentMenu = 332;
constexpr UINT kUpdateMessage = 8116;

}  // namespace

// Starts as English until InitInstance reads the language setting.
CVerraneApp::CVerraneApp() : m_nLanguageIndex(g_nLanguageIndex) { m_nLanguageIndex = kLanguageEnglish; }

CVerraneApp::~CVerraneApp() = default;

BOOL CVerraneApp::InitInstance(const std::vector<std::wstring>& args) {
  // Only empty folders and paths are filled, so values set beforehand stay.
  if (m_strProgramFolder.empty()) m_strProgramFolder = pellora::GetProgramFolders().program;
  if (m_strLogFolder.empty()) m_strLogFolder = pellora::GetProgramFolders().log;
  if (m_strExecutablePath.empty()) m_strExecutablePath = pellora::process::ExecutablePath();

  // Reset on each start; the raise flags are read by the listener thread, so they change only
  // under the mutex.
  m_bEndedOnPurpose = FALSE;
  m_strEarlyError.clear();
  {
    std::lock_guard<std::mutex> lock(m_raiseMutex);
    m_bMainWindowShown = false;
    m_bRaisePending = false;
  }
  // TRUE means this start ends: another designer was raised or did not answer.
  if (CheckSingleInstance()) {
    if (!m_strEarlyError.empty()) {
      // Unanswered: this start ends rather than run beside the holder, and
      // the log says why.
      StartProgramLog(m_strLogFolder);
      // Before the window exists, the log is opened just long enough to record why this start
      // ends.
      PLOG(1, "[%s:%d] %s\n", m_strEarlyError.c_str());
      m_strEarlyError.clear();
      EndProgramLog();
    }
    // An end on purpose, told apart from a failed start.
    m_bEndedOnPurpose = TRUE;
    return FALSE;
  }
  // A running designer's pages are its own: only the lock's holder knows it
  // is alone, and a start that could not take the lock keeps them all.
  if (m_hInstanceMutex && m_hInstanceMutex->HoldsLock()) {
    // Only the lock's holder removes earlier pages; a start without the lock has its note added to
    // the early errors.
    if (m_pHost) m_pHost->RemoveEarlierWebPageData();
  } else {
    m_strEarlyError += "; earlier runs' web page data is kept, another designer may be using it";
  }
  // Runs before any request uses the hosts.
  ApplyServerSelection(SelectServers(args));
  pellora::registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  try {
    // Added only when no template exists yet, so a repeated InitInstance adds none twice.
    if (!GetFirstDocTemplate())
      AddDocTemplate(std::make_unique<CDocTemplate>(
          kDocumentResource, [] { return std::make_unique<CVerraneDoc>(); },
          [] { return std::make_unique<CVerraneView>(); }));
    // The history and the document reach the active canvas as this face.
    SetActiveCanvasSource([] { return static_cast<ActiveCanvas*>(GetActiveVerraneView()); });
  } catch (const std::bad_alloc& e) {
    // Only bad_alloc is caught here.
    PLOG(2, "[%s:%d] %s\n", SetExceptionText(e.what()).c_str());
    return FALSE;
  }
  // Before any window: every text of the main window is in this language.
  ReadLanguageSetting(&m_nLanguageIndex);
  // Before the first exchange (the update check, the sign-in).
  ApplyTransportSettings();
  PreLoadState();
  // No host or no window ends the start without marking it on purpose.
  if (!m_pHost || !m_pHost->CreateMainWindow()) return FALSE;
  CreateProgramFonts();
  StartProgramLog(m_strLogFolder);
  // Errors from before the log, such as a skipped check, kept web data or a failed listener, are
  // written once and then cleared.
  if (!m_strEarlyError.empty()) {
    PLOG(1, "[%s:%d] %s\n", m_strEarlyError.c_str());
    m_strEarlyError.clear();
  }
  if (const std::string refusal = pellora::registry::RegistryFileRefusal(); !refusal.empty())
    PLOG(1, "[%s:%d] settings not read, running on the defaults: %s\n", refusal.c_str());
  // TRUE means the updater was started, so this start ends; the updater receives this executable's
  // path to run again.
  if (ProgramUpdate()) {
    m_bEndedOnPurpose = TRUE;
    return FALSE;
  }
  m_pHost->ShowMainWindow();
  // Called after the window shows, so a raise that came earlier is replayed now.
  MainWindowShown();
  AddContextMenu(L"UICOMPONENT", kComponentMenu);
  return TRUE;
}

int CVerraneApp::ExitInstance() {
  delete g_pDBManager;
  g_pDBManager = nullptr;
  if (m_hInstanceMutex) {
    // Release joins the listener thread before the object goes, so onRaise cannot run afterwards.
    m_hInstanceMutex->Release();
    m_hInstanceMutex.reset();
  }
  {
    std::lock_guard<std::mutex> lock(m_raiseMutex);
    m_bMainWindowShown = false;
    m_bRaisePending = false;
  }
  DeleteProgramFonts();
  RemoveAllDocTemplates();
  return 0;
}

BOOL CVerraneApp::CheckSingleInstance() {
  auto instance = std::make_unique<SingleInstance>(m_strInstanceFolder);
  instance->SetAskPeriod(m_instanceAskPeriod);
  switch (instance->Check()) {
    case SingleInstance::Outcome::First:
      // The holder keeps the instance, and its lock, for the whole run.
      m_hInstanceMutex = std::move(instance);
      StartInstanceListener();
      return FALSE;
    case SingleInstance::Outcome::RaisedOther:
      return TRUE;
    case SingleInstance::Outcome::NoAnswer:
      // A live holder that cannot be raised is still a running designer.
      m_strEarlyError = "this start ends: " + instance->Error();
      return TRUE;
    case SingleInstance::Outcome::Failed:
      // No lock could be made, so the designer runs anyway and logs the reason later.
      m_strEarlyError = "single-instance check skipped: " + instance->Error();
      return FALSE;
  }
  return FALSE;
}

BOOL CVerraneApp::StartInstanceListener() {
  if (!m_hInstanceMutex || !m_hInstanceMutex->HoldsLock()) return FALSE;
  if (m_hInstanceMutex->IsListening()) return TRUE;
  // Runs on the listener thread. Before the window is shown it only marks the raise as pending;
  // after that it hands the raise to the UI thread.
  const bool listening = m_hInstanceMutex->Listen([this] {
    {
      std::lock_guard<std::mutex> lock(m_raiseMutex);
      if (!m_bMainWindowShown) {
        m_bRaisePending = true;
        return;
      }
    }
    // m_pHost is read once into a local before the call.
    if (CAppHost* host = m_pHost) host->CallOnUiThread([this] { RaiseMainWindow(); });
  });
  if (!listening) {
    // Started before the log: the line waits for it.
    const std::string error = "no second start can raise this one: " + m_hInstanceMutex->Error();
    // Without an open log the line waits in m_strEarlyError, which InitInstance writes after
    // StartProgramLog.
    if (g_hLog)
      PLOG(1, "[%s:%d] %s\n", error.c_str());
    else
      m_strEarlyError = error;
  }
  return listening ? TRUE : FALSE;
}

void CVerraneApp::MainWindowShown() {
  bool pending = false;
  {
    std::lock_guard<std::mutex> lock(m_raiseMutex);
    // The flag is set and the pending raise taken under one lock, so a raise arriving at the same
    // time is either taken here or sent to the UI thread, never dropped.
    m_bMainWindowShown = true;
    pending = m_bRaisePending;
    m_bRaisePending = false;
  }
  // Called outside the lock, on the thread that showed the window.
  if (pending) RaiseMainWindow();
}

void CVerraneApp::RaiseMainWindow() {
  PLOG(2, "[%s:%d] a second start asked for the main window\n");
  if (m_pHost) m_pHost->RestoreOrRaiseMainWindow();
}

bool CVerraneApp::ProgramUpdate() {
  PLOG(2, "[%s:%d] PelloraStudio Update Check Start..\n");
  // Without a DB manager there is no check, and the start goes on.
  if (!g_pDBManager) return false;
  g_pDBManager->SetServer();
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_VERSION_CONTROL;
  job.InitParams();
  job.DoModal();
  // A zero result means the list could not be fetched, so start-up goes on without updating.
  if (job.m_nResult == 0) {
    PLOG_PLAIN(2, "프로그램 버전 업데이트 목록 조회 실패\n");
    return false;
  }
  // GetFileProductVersion reads each installed file's version for the comparison.
  const UpdatePlan plan = PlanProgramUpdate(g_pDBManager->m_versionFiles, m_strProgramFolder, GetFileProductVersion);
  for (const std::string& name : plan.refused)
    PLOG(1, "[%s:%d] update list entry skipped, not a plain file name: %s\n", name.c_str());
  if (!plan.NeedsUpdate()) return false;

  PLOG(2, "[%s:%d] 업데이트 해야할 항목 존재함.\n");
  const std::wstring text = LoadLangString(kUpdateMessage);
  // A message box when a user interface exists, otherwise the text goes to the log.
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
    ui->MessageBox(text, L"PelloraStudio", pellora::ui::MB_OK | pellora::ui::MB_ICONINFORMATION);
  else
    PLOG(2, "[%s:%d] %s\n", pellora::codepage::WideToUtf8(text).c_str());

  // The web host is resolved here, and the updater is given its IP.
  const std::string ip = ResolveHostToIp(WideToAnsi(g_strWebHost).c_str());
  const std::vector<std::string> args = UpdaterArguments(ip, g_nWebPort, plan, m_strExecutablePath);
  const std::string updater = FindUpdater(m_strProgramFolder);
  if (!pellora::process::Start(updater, args, false).started) {
    // Start-up goes on: a missing updater must not keep the designer from starting.
    PLOG(1, "[%s:%d] the updater %s could not be started\n", updater.c_str());
    return false;
  }
  return true;
}

void CVerraneApp::PreLoadState() {
  // Framework texts: always the program's own table.
  AddContextMenu(pellora::LoadResourceString(306), kEditMenu);
  AddContextMenu(pellora::LoadResourceString(305), kExplorerMenu);
}

void CVerraneApp::OnAppAbout() {
  if (m_pHost) m_pHost->ShowAboutBox();
}

std::wstring CVerraneApp::GetLanguagePackName() const { return GetLanguagePackFileName(m_nLanguageIndex); }

std::wstring CVerraneApp::GetValidID(const std::wstring& id) { return ::GetValidID(id); }

void CVerraneApp::AddContextMenu(const std::wstring& name, UINT menuId) {
  // A known name gets the new id, so each name appears once; the search is linear.
  for (auto& entry : m_contextMenus) {
    if (entry.first == name) {
      entry.second = menuId;
      return;
    }
  }
  m_contextMenus.emplace_back(name, menuId);
}

UINT CVerraneApp::GetContextMenu(const std::wstring& name) const {
  for (const auto& entry : m_contextMenus)
    if (entry.first == name) return entry.second;
  // 0 for a name never added.
  return 0;
}
