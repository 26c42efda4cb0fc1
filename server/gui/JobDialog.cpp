/*
 * Hosts a ModalJob in a progress dialog and carries work from other threads to the main thread.
 * Run asks the job to open, then runs either the visible dialog modally or a hidden event loop
 * with every window disabled. Worker threads call Send, which queues the work with CallAfter and
 * blocks until it has run or the loop has ended. PostClose ends whichever loop is running. The
 * mutex, the condition variable and m_bEnded are shared between Send's waiters and the end of Run.
 */
#include "server/gui/JobDialog.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>

#include "server/DBManagerProgress.h"
#include "appbase/LangString.h"

JobDialog::JobDialog(wxWindow* parent, pellora::ui::ModalJob& job)
    // A caption and nothing else: no system menu, so no close box.
    : wxDialog(parent, CDBManagerProgress::IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION),
      m_job(job) {
  // 298 dialog units become a pixel width, so the text lines scale with the dialog font; only the
  // width is used.
  const int lineWidth = ConvertDialogToPixels(wxSize(298, 8)).x;
  auto* column = new wxBoxSizer(wxVERTICAL);
  // wxST_NO_AUTORESIZE keeps each line at lineWidth when its label changes, so the layout does not
  // shift.
  m_status = new wxStaticText(this, CDBManagerProgress::IDC_STATUS, wxString(), wxDefaultPosition,
                              wxSize(lineWidth, -1), wxST_NO_AUTORESIZE);
  m_count = new wxStaticText(this, CDBManagerProgress::IDC_COUNT, wxString(), wxDefaultPosition,
                             wxSize(lineWidth, -1), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  // The range of 100 is only a starting value; ShowView sets the range from the job's view.
  m_bar = new wxGauge(this, CDBManagerProgress::IDC_PROGRESS, 100, wxDefaultPosition, wxDefaultSize,
                      wxGA_HORIZONTAL | wxGA_SMOOTH | wxBORDER_SIMPLE);
  // The template's buttons stay hidden: the user cannot end a job.
  auto* ok = new wxButton(this, wxID_OK, wxString(LoadLangString(7257)));
  auto* cancel = new wxButton(this, wxID_CANCEL, wxString(LoadLangString(7258)));
  ok->Hide();
  cancel->Hide();
  column->Add(m_status, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
  column->Add(m_count, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
  column->Add(m_bar, 0, wxALL | wxEXPAND, 8);
  SetSizerAndFit(column);
  CentreOnParent();
  Bind(wxEVT_CLOSE_WINDOW, &JobDialog::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &JobDialog::OnCharHook, this);
}

JobDialog::~JobDialog() = default;

int JobDialog::Run() {
  // The job opens before the first ShowView, so the view shows what the job set up; when it fails,
  // the dialog is never shown and Run returns -1.
  const bool started = m_job.OnOpen(*this);
  ShowView();
  if (started) {
    if (m_job.GetView().visible) {
      ShowModal();
    } else {
      // The hidden path disables every top-level window for the length of the loop, so the user
      // cannot act while an invisible job runs.
      wxWindowDisabler disabler;
      wxGUIEventLoop loop;
      // m_hiddenLoop is set only while the loop exists, so EndLoop can find it.
      m_hiddenLoop = &loop;
      loop.Run();
      m_hiddenLoop = nullptr;
    }
  }
  {
    // Setting m_bEnded under the lock wakes each waiting Send; work queued after this point sees
    // the flag and does nothing.
    std::lock_guard lock(m_mutex);
    m_bEnded = true;
    m_handled.notify_all();
  }
  m_job.OnClosed();
  return started ? pellora::ui::IDCANCEL : -1;
}

void JobDialog::Send(const std::function<void()>& fn) {
  // On the main thread the work runs directly; queuing it and then waiting would block the very
  // loop that has to run it.
  if (wxThread::IsMain()) {
    fn();
    ShowView();
    return;
  }
  // The work is copied, so a send that was dropped at the end of the loop
  // leaves nothing behind that points into the sender.
  struct Pending {
    std::function<void()> fn;
    bool done = false;
  };
  auto pending = std::make_shared<Pending>();
  pending->fn = fn;
  // The lock is held from the check until wait releases it, so Run cannot end the loop unnoticed
  // between the two.
  std::unique_lock lock(m_mutex);
  if (m_bEnded) return;
  CallAfter([this, pending] {
    {
      std::lock_guard check(m_mutex);
      // The loop may have ended after the work was queued, so the flag is checked again before
      // running it.
      if (m_bEnded) return;
    }
    pending->fn();
    ShowView();
    std::lock_guard done(m_mutex);
    pending->done = true;
    m_handled.notify_all();
  });
  // The wait returns once the work has run or the loop has ended; in the second case the work may
  // never run.
  m_handled.wait(lock, [&] { return pending->done || m_bEnded; });
}

void JobDialog::PostClose() {
  CallAfter([this] {
    // From here on OnClose no longer vetoes a close.
    m_bJobDone = true;
    EndLoop();
  });
}

void JobDialog::EndLoop() {
  // The close can come before the loop has started; it is taken once the
  // loop runs.
  if (m_hiddenLoop) {
    // The loop pointer is set just before Run starts the loop, so it can exist without running
    // yet; the close is then retried on a later pass.
    if (m_hiddenLoop->IsRunning())
      m_hiddenLoop->Exit();
    else
      CallAfter(&JobDialog::EndLoop);
  } else if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    CallAfter(&JobDialog::EndLoop);
  }
}

void JobDialog::ShowView() {
  const pellora::ui::ModalJobView view = m_job.GetView();
  // Each control is set only when its value changed, so repeated sends do not relabel or repaint
  // needlessly.
  if (GetTitle() != view.caption) SetTitle(view.caption);
  if (m_status->GetLabel() != view.status) m_status->SetLabel(view.status);
  if (m_count->GetLabel() != view.count) m_count->SetLabel(view.count);
  // The range is at least 1. Example: lower 20, upper 20 gives range 1; position 25 gives 5,
  // clamped to 1.
  const int range = std::max(1, view.upper - view.lower);
  if (m_bar->GetRange() != range) m_bar->SetRange(range);
  const int value = std::clamp(view.position - view.lower, 0, range);
  if (m_bar->GetValue() != value) {
    m_bar->SetValue(value);
    // Update repaints the bar at once instead of waiting for the next paint event.
    m_bar->Update();
  }
}

void JobDialog::OnClose(wxCloseEvent& event) {
  // Until PostClose, a close is vetoed where it can be; one that cannot be vetoed is still
  // ignored.
  if (!m_bJobDone) {
    // The user cannot end a job.
    if (event.CanVeto()) event.Veto();
    return;
  }
  EndLoop();
}

void JobDialog::OnCharHook(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    // Esc and Enter are swallowed so the dialog's default keys cannot end it; every other key is
    // passed on.
    case WXK_ESCAPE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      return;
    default:
      event.Skip();
  }
}

int RunJobDialog(pellora::ui::ModalJob& job, wxWindow* parent) {
  JobDialog dialog(parent, job);
  return dialog.Run();
}
