/*
 * Routes the core's message boxes and modal jobs to the installed user interface, or runs them
 * without a window when none is installed. The windowless loop is a queue served by the thread
 * that runs it. Other threads hand it work through Send and wait, and PostClose queues an empty
 * function that ends the loop.
 */
#include "platform/ui.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/codepage.h"
#include "platform/log.h"

namespace pellora::ui {
namespace {
std::atomic<UserInterface*> g_ui{nullptr};

// The modal loop without a window: sent work is queued and run by the
// thread that runs the loop, as a window's message loop would.
class WindowlessLoop : public ModalJobWindow {
 public:
  void Send(const std::function<void()>& fn) override {
    // Work sent from the loop's own thread runs at once; queuing it and waiting would block the
    // only thread that serves the queue.
    if (std::this_thread::get_id() == m_loopThread) {
      fn();
      return;
    }
    std::unique_lock lock(m_mutex);
    if (m_ended) return;
    bool done = false;
    // The queued work refers to locals of this call, so Send returns only after it has run or End
    // has cleared the queue.
    m_queue.push_back([&] {
      fn();
      std::lock_guard doneLock(m_mutex);
      done = true;
      m_changed.notify_all();
    });
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return done || m_ended; });
  }

  void PostClose() override {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(nullptr);
    m_changed.notify_all();
  }

  // Runs queued work until a close is taken off the queue.
  void Run() {
    for (;;) {
      std::function<void()> next;
      {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_queue.empty(); });
        next = std::move(m_queue.front());
        m_queue.pop_front();
        // An empty function is the close from PostClose; everything queued before it has already
        // run.
        if (!next) {
          End(lock);
          return;
        }
      }
      // Run outside the lock, so the work can itself call Send or PostClose.
      next();
    }
  }

  // Without an open loop nothing more is run; waiting senders return.
  void End() {
    std::unique_lock lock(m_mutex);
    End(lock);
  }

 private:
  void End(std::unique_lock<std::mutex>&) {
    m_ended = true;
    m_queue.clear();
    m_changed.notify_all();
  }

  // Taken when the loop is built, so the loop must be built on the thread that calls Run.
  const std::thread::id m_loopThread = std::this_thread::get_id();
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::function<void()>> m_queue;
  bool m_ended = false;
};
}  // namespace

int UserInterface::RunModalJob(ModalJob& job) { return RunModalJobWithoutWindow(job); }

int RunModalJobWithoutWindow(ModalJob& job) {
  WindowlessLoop loop;
  if (!job.OnOpen(loop)) {
    loop.End();
    job.OnClosed();
    return -1;
  }
  loop.Run();
  job.OnClosed();
  return IDCANCEL;
}

int RunModalJob(ModalJob& job) {
  if (UserInterface* ui = g_ui.load()) return ui->RunModalJob(job);
  return RunModalJobWithoutWindow(job);
}

void SetUserInterface(UserInterface* ui) { g_ui.store(ui); }
UserInterface* GetUserInterface() { return g_ui.load(); }

int AfxMessageBox(const std::wstring& text, UINT style) {
  if (UserInterface* ui = g_ui.load()) return ui->MessageBox(text, L"Pellora Studio", style);
  PLOG(2, "[%s:%d] %s\n", codepage::WideToUtf8(text).c_str());
  // The low four bits pick the buttons: MB_REPLACING_QUESTION (0x124) gives 4 and answers IDYES,
  // MB_DELETING_QUESTION (0x101) gives 1 and answers IDOK.
  UINT buttons = style & 0xF;
  return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

}  // namespace pellora::ui

int FlushMouseMessages() {
  if (auto* ui = pellora::ui::GetUserInterface()) ui->FlushMouseMessages();
  return 1;
}
