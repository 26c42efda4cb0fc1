// An automatic-reset event found by name within the process: the first
// open of a name creates it, later opens share it. A signal wakes one
// waiter, or the next one to wait when nobody waits yet.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class NamedEvent {
 public:
  // The event of this name (created, not signalled, when new).
  static std::shared_ptr<NamedEvent> Open(const std::string& name);

  void Signal();
  // Waits up to waitMs for a signal and takes it; false on time-out.
  bool Wait(int waitMs);

 private:
  std::mutex m_mutex;
  std::condition_variable m_signalled;
  bool m_bSignalled = false;
};
