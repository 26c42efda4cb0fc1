#include "server/NamedEvent.h"

#include <chrono>
#include <map>

std::shared_ptr<NamedEvent> NamedEvent::Open(const std::string& name) {
  static std::mutex tableMutex;
  // Weak entries: an event lives while someone holds it, as a kernel
  // object lives while a handle is open.
  static std::map<std::string, std::weak_ptr<NamedEvent>> table;
  std::lock_guard lock(tableMutex);
  std::shared_ptr<NamedEvent> event = table[name].lock();
  if (!event) {
    event = std::make_shared<NamedEvent>();
    table[name] = event;
  }
  return event;
}

void NamedEvent::Signal() {
  std::lock_guard lock(m_mutex);
  m_bSignalled = true;
  m_signalled.notify_one();
}

bool NamedEvent::Wait(int waitMs) {
  std::unique_lock lock(m_mutex);
  if (!m_signalled.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return m_bSignalled; })) return false;
  m_bSignalled = false;
  return true;
}
