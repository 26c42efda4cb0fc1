#include "shell/gui/PelloraApp.h"

#include <glib-unix.h>

#include <csignal>

#include <wx/frame.h>

#include "platform/registry.h"
#include "appbase/LangString.h"

namespace {

// A session that ends (or a test) asks with SIGTERM; the program closes its
// windows as if the user had. GLib delivers the signal on the main loop.
gboolean OnTerminateSignal(gpointer) {
  if (wxTheApp && wxTheApp->GetTopWindow()) wxTheApp->GetTopWindow()->Close(true);
  // The closed frame is destroyed on the next idle time; make sure one comes.
  wxWakeUpIdle();
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool PelloraApp::OnInit() {
  pellora::ui::SetUserInterface(&m_ui);
  pellora::registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  g_unix_signal_add(SIGTERM, OnTerminateSignal, nullptr);

  auto* frame = new wxFrame(nullptr, wxID_ANY, wxString(LoadLangString(128)), wxDefaultPosition, wxSize(1280, 800));
  frame->Show();
  SetTopWindow(frame);
  return true;
}

int PelloraApp::OnExit() {
  pellora::ui::SetUserInterface(nullptr);
  return wxApp::OnExit();
}
