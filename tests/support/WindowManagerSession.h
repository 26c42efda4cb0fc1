// A window manager on the test's display, for the display tests that send
// real key events: under X a key reaches the window that holds the focus,
// which a window manager gives. Openbox is started unless a window manager
// runs already, and is ended with the session, or with the test process
// when that dies first.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

class WindowManagerSession {
 public:
  // pump runs the caller's event loop while the manager starts.
  explicit WindowManagerSession(const std::function<void()>& pump) {
    const std::string ready = m_folder.path() + "/ready";
    if (!m_manager.Start({"openbox", "--sm-disable", "--startup", "touch " + ready})) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    struct stat seen {};
    while (std::chrono::steady_clock::now() < end) {
      if (stat(ready.c_str(), &seen) == 0) {
        m_running = true;
        return;
      }
      if (!m_manager.Running()) {
        // Openbox refuses to start beside another manager.
        const int status = m_manager.status();
        m_running = WIFEXITED(status) && WEXITSTATUS(status) != 127 && WEXITSTATUS(status) != 0;
        return;
      }
      pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  WindowManagerSession(const WindowManagerSession&) = delete;
  WindowManagerSession& operator=(const WindowManagerSession&) = delete;

  // Whether a window manager runs on the display now.
  bool IsRunning() const { return m_running; }

 private:
  TempFolder m_folder;  // outlives the manager, which is ended first
  ChildProcess m_manager;
  bool m_running = false;
};
