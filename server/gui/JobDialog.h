// The progress dialog (template 313) that hosts a modal job: a status line,
// a centred count line and a progress bar, with no close box. While the
// job runs, Esc, Enter and the window manager's close do nothing; the job
// ends the dialog itself.
#pragma once

#include <wx/dialog.h>

#include <condition_variable>
#include <mutex>

#include "platform/ui.h"

class wxEventLoopBase;
class wxGauge;
class wxStaticText;

class JobDialog : public wxDialog, public pellora::ui::ModalJobWindow {
 public:
  JobDialog(wxWindow* parent, pellora::ui::ModalJob& job);
  ~JobDialog() override;

  // Opens the dialog, runs the job and returns when the job has closed it:
  // IDCANCEL, or -1 when the job could not start.
  int Run();

  void Send(const std::function<void()>& fn) override;
  void PostClose() override;

 private:
  void ShowView();
  void EndLoop();
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);

  pellora::ui::ModalJob& m_job;
  wxStaticText* m_status = nullptr;
  wxStaticText* m_count = nullptr;
  wxGauge* m_bar = nullptr;
  wxEventLoopBase* m_hiddenLoop = nullptr;  // the loop of a job run without showing the dialog
  bool m_bJobDone = false;                  // the job asked to close

  std::mutex m_mutex;
  std::condition_variable m_handled;
  bool m_bEnded = false;  // the loop is over: sends are no longer run
};

// Runs the job in the progress dialog over parent (may be null).
int RunJobDialog(pellora::ui::ModalJob& job, wxWindow* parent);
