// A window manager on the test's display, for the display tests that send
// real key events: under X a key reaches the window that holds the focus,
// which a window manager gives. Openbox is started unless a window manager
// runs already, and is ended with the session, or with the test process
// when that dies first.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

class WindowManagerSession {
 public:
  // pump runs the caller's event loop while the manager starts.
  explicit WindowManagerSession(const std::function<void()>& pump) {
    const std::string ready = m_folder.path() + "/ready";
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(1);
      const std::string startup = "touch " + ready;
      execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (m_pid < 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    struct stat seen {};
    while (std::chrono::steady_clock::now() < end) {
      if (stat(ready.c_str(), &seen) == 0) {
        m_running = true;
        return;
      }
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // Openbox refuses to start beside another manager.
        m_pid = -1;
        m_running = WIFEXITED(status) && WEXITSTATUS(status) != 127 && WEXITSTATUS(status) != 0;
        return;
      }
      pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~WindowManagerSession() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  WindowManagerSession(const WindowManagerSession&) = delete;
  WindowManagerSession& operator=(const WindowManagerSession&) = delete;

  // Whether a window manager runs on the display now.
  bool IsRunning() const { return m_running; }

 private:
  TempFolder m_folder;
  pid_t m_pid = -1;
  bool m_running = false;
};
