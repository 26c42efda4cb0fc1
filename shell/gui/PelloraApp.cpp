#include "shell/gui/PelloraApp.h"

#include <glib-unix.h>

#include <csignal>

#include <wx/frame.h>

#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "panes/gui/WebViewData.h"
#include "shell/core/ProgramLog.h"
#include "shell/gui/AboutBox.h"
#include "shell/gui/LeftControlFilter.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/TerminateRequest.h"

namespace {

// A session that ends (or a test) asks with SIGTERM; the program closes its
// windows as if the user had. GLib delivers the signal on the main loop, and
// on the loop of a modal window that is open.
gboolean OnTerminateSignal(gpointer) {
  RequestTermination();
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool PelloraApp::OnInit() {
  pellora::ui::SetUserInterface(&m_ui);
  InstallLeftControlFilter();
  g_unix_signal_add(SIGTERM, OnTerminateSignal, nullptr);

  theApp.SetHost(this);
  // Commands no window handled end here, as the application's do.
  Bind(wxEVT_MENU, [](wxCommandEvent&) { theApp.OnAppAbout(); }, static_cast<int>(ID_APP_ABOUT));
  std::vector<std::wstring> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].ToStdWstring());
  if (!theApp.InitInstance(args)) {
    // wx calls no OnExit after a failed OnInit: end here what OnExit would.
    DestroyMainWindow();
    theApp.ExitInstance();
    theApp.SetHost(nullptr);
    pellora::ui::SetUserInterface(nullptr);
    RemoveLeftControlFilter();
    return false;
  }
  EndOfStartup();
  return true;
}

int PelloraApp::OnExit() {
  // The removal of the web pages' data that a closed page started ends
  // before the program does.
  WaitForWebsiteDataRemoval(3000);
  theApp.ExitInstance();
  theApp.SetHost(nullptr);
  pellora::ui::SetUserInterface(nullptr);
  RemoveLeftControlFilter();
  return wxApp::OnExit();
}

bool PelloraApp::CreateMainWindow() {
  auto* frame = new PelloraMainFrame();
  if (!frame->CreateFrame()) {
    frame->Destroy();
    return false;
  }
  m_pMainWindow = frame;
  m_pMainWindow->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    CDocTemplate* docs = GetFirstDocTemplate();
    if (event.CanVeto() && docs && !docs->SaveAllModified()) {
      event.Veto();
      return;
    }
    if (docs) docs->CloseAllDocuments();
    m_pMainWindow->Destroy();
  });
  m_pMainWindow->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == m_pMainWindow) {
      m_pMainWindow = nullptr;
      EndProgramLog();
    }
    event.Skip();
  });
  SetTopWindow(m_pMainWindow);
  return true;
}

void PelloraApp::ShowMainWindow() {
  if (m_pMainWindow) m_pMainWindow->Show();
}

void PelloraApp::DestroyMainWindow() {
  if (!m_pMainWindow) return;
  wxFrame* window = m_pMainWindow;
  window->Destroy();
  // Destroy only schedules the deletion; the log ends now.
  m_pMainWindow = nullptr;
  EndProgramLog();
}

void PelloraApp::RestoreOrRaiseMainWindow() {
  if (!m_pMainWindow) return;
  if (m_pMainWindow->IsIconized())
    m_pMainWindow->Iconize(false);
  else
    m_pMainWindow->Raise();
}

void PelloraApp::CallOnUiThread(std::function<void()> fn) { CallAfter(std::move(fn)); }

void PelloraApp::ShowAboutBox() { ::ShowAboutBox(GetTopWindow()); }

void PelloraApp::RemoveEarlierWebPageData() { RemoveWebsiteDataOnDisk(); }
