/*
 * Ends the program on an outside request. Every shown modal GTK dialog and every modal wx dialog
 * except a job dialog gets a cancel, and then the main window closes. The flag is set first, so
 * boxes opened later answer at once without showing, and closing waits for EndOfStartup.
 */
#include "shell/gui/TerminateRequest.h"

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "server/gui/JobDialog.h"

namespace {

bool g_terminationRequested = false;
bool g_startupOver = false;

// Message boxes are GTK's own dialogs, each running its own loop.
void AnswerNativeDialogs() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    auto* window = GTK_WINDOW(item->data);
    if (GTK_IS_DIALOG(window) && gtk_window_get_modal(window) && gtk_widget_get_visible(GTK_WIDGET(window)))
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
  }
  // Frees only the list; the list does not own the windows in it.
  g_list_free(windows);
}

void AnswerWxDialogs() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (!dialog || !dialog->IsModal() || dynamic_cast<JobDialog*>(dialog)) continue;
    dialog->EndModal(wxID_CANCEL);
  }
}

void CloseMainWindow() {
  if (!g_startupOver) return;
  if (wxTheApp && wxTheApp->GetTopWindow()) wxTheApp->GetTopWindow()->Close(true);
  // The closed frame is destroyed on the next idle time; make sure one comes.
  wxWakeUpIdle();
}

}  // namespace

void RequestTermination() {
  g_terminationRequested = true;
  AnswerNativeDialogs();
  AnswerWxDialogs();
  CloseMainWindow();
}

bool IsTerminationRequested() { return g_terminationRequested; }

void EndOfStartup() {
  g_startupOver = true;
  // Posted rather than called here, so the close runs only after the start-up code that called
  // this has returned.
  if (g_terminationRequested && wxTheApp) wxTheApp->CallAfter([] { CloseMainWindow(); });
}
