// One designer per user session: a lock file marks the running one, and a
// local socket beside it lets a second start ask it to come to the front.
//
// Both live in $XDG_RUNTIME_DIR (unset or unusable: a private folder of the
// user under the system temp folder), which only the user can enter.
#pragma once

#include <functional>
#include <string>
#include <thread>

class SingleInstance {
 public:
  static constexpr const char* kLockName = "QX_MUTEX1035";
  static constexpr const char* kSocketName = "QX_CLASS1108";

  // folder "" is the default folder described above.
  explicit SingleInstance(std::string folder = "");
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Outcome {
    First,           // this instance holds the lock
    RaisedOther,     // the running one answered and was asked to raise
    OtherNotReady,   // locked, but nobody listens yet: both run
    Failed,          // no lock could be made: run anyway
  };
  // Takes the lock, or asks the holder to raise its window.
  Outcome Check();
  bool HoldsLock() const { return m_lockFd >= 0; }

  // Once the lock is held: answers "raise" requests of the same user by
  // calling onRaise on the listening thread. False when no socket could be
  // made (the program runs on without it).
  bool Listen(std::function<void()> onRaise);
  // Stops listening and gives up the lock (also done on destruction).
  void Release();

  const std::string& Folder() const { return m_folder; }
  std::string Error() const { return m_error; }

 private:
  void Serve();
  bool AskToRaise();

  std::string m_folder;
  std::string m_error;
  int m_lockFd = -1;
  int m_listenFd = -1;
  int m_wakeFds[2] = {-1, -1};
  std::function<void()> m_onRaise;
  std::thread m_thread;
};

// The default folder of the lock and socket ("" when none can be made).
std::string DefaultInstanceFolder();
