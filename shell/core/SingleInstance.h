// One designer per user session: a lock file marks the running one, and a
// local socket beside it lets a second start ask it to come to the front.
//
// Both live in $XDG_RUNTIME_DIR (unset or unusable: a private folder of the
// user under the system temp folder), which only the user can enter.
#pragma once

#include <chrono>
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
    First,        // this instance holds the lock
    RaisedOther,  // the running one answered and was asked to raise
    NoAnswer,     // locked all along, but the holder never answered: end
    Failed,       // no lock could be made: run anyway
  };
  // Takes the lock, or asks the holder to raise its window. A holder that
  // does not answer yet is asked again in short steps for the ask period;
  // one that ends meanwhile leaves the lock to this instance.
  Outcome Check();
  // How long Check keeps asking a holder that does not answer.
  static constexpr std::chrono::milliseconds kDefaultAskPeriod{10000};
  void SetAskPeriod(std::chrono::milliseconds period) { m_askPeriod = period; }
  bool HoldsLock() const { return m_lockFd >= 0; }
  bool IsListening() const { return m_listenFd >= 0; }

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
  // The lock taken at once: 1; held by another: 0; no lock possible: -1.
  int TryLock();

  std::string m_folder;
  std::string m_error;
  std::chrono::milliseconds m_askPeriod = kDefaultAskPeriod;
  int m_lockFd = -1;
  int m_listenFd = -1;
  int m_wakeFds[2] = {-1, -1};
  std::function<void()> m_onRaise;
  std::thread m_thread;
};

// The default folder of the lock and socket ("" when none can be made).
std::string DefaultInstanceFolder();
