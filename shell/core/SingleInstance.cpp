/*
 * Keeps one designer per user. Check takes an exclusive flock on a lock file in a private folder,
 * or else connects to the socket beside it and sends "raise", retrying until the ask period ends.
 * The lock's holder calls Listen, which starts a thread that serves raise requests until Release
 * writes to a wake pipe. Release then joins that thread, closes and unlinks the socket, and drops
 * the lock. Check must come before Listen, because Listen refuses to run without the lock.
 */
#include "shell/core/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/localfile.h"
#include "platform/programfolder.h"

namespace {

// The asking side sends kRaise and waits up to kAnswerWaitMs for kAnswer. With the default ask
// period, a holder that refuses connections at once is retried about every 100 ms, roughly 100
// times.
constexpr char kRaise[] = "raise\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kAnswerWaitMs = 2000;
constexpr std::chrono::milliseconds kAskStep{100};

// A folder of ours that nobody else can enter, reached through no link;
// *why says what it is otherwise.
bool IsPrivateFolder(const std::string& path, std::string* why = nullptr) {
  std::string refusal;
  const int fd = pellora::OpenOwnFolder(path, false, 0, &refusal);
  struct stat st{};
  // No group or other permission bits may be set: 0700 passes and 0755 fails.
  const bool ok = fd >= 0 && fstat(fd, &st) == 0 && (st.st_mode & 0077) == 0;
  if (fd >= 0) close(fd);
  if (!ok && why)
    *why = !refusal.empty() ? refusal : fd < 0 ? path + " is missing" : path + " is open to others";
  return ok;
}

bool MakeAddress(const std::string& path, sockaddr_un* address) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  // sun_path needs a terminating NUL, so the path must be shorter than the array; the zeroed tail
  // supplies that terminator.
  if (path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size());
  return true;
}

}  // namespace

std::string DefaultInstanceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  const char* tmp = std::getenv("TMPDIR");
  // With TMPDIR unset and uid 1000 this gives "/tmp/pellora-1000".
  std::string folder = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/pellora-" + std::to_string(getuid());
  // An existing folder is accepted here but still has to pass the private check, so one made by
  // another user is refused.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(folder) ? folder : std::string();
}

SingleInstance::SingleInstance(std::string folder) : m_folder(folder.empty() ? DefaultInstanceFolder() : folder) {}

SingleInstance::~SingleInstance() { Release(); }

SingleInstance::Outcome SingleInstance::Check() {
  // Holding the lock already, Check answers First again without taking it a second time.
  if (m_lockFd >= 0) return Outcome::First;
  if (m_folder.empty()) {
    m_error = "no private folder for the instance lock";
    return Outcome::Failed;
  }
  // Only the user can have made the lock there.
  std::string why;
  if (!IsPrivateFolder(m_folder, &why)) {
    m_error = "the folder of the instance lock is not private: " + why;
    return Outcome::Failed;
  }
  // The holder listens from just after it took the lock, but a loaded
  // machine can keep it from answering for seconds.
  const auto deadline = std::chrono::steady_clock::now() + m_askPeriod;
  for (;;) {
    // The lock is tried again each round, so a holder that ends during the wait leaves the lock to
    // this instance.
    const int locked = TryLock();
    if (locked > 0) return Outcome::First;
    if (locked < 0) return Outcome::Failed;
    if (AskToRaise()) return Outcome::RaisedOther;
    // The deadline is checked after asking, so even a zero period asks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kAskStep);
  }
  m_error = "the instance lock in " + m_folder + " is held, but its holder did not answer for " +
            std::to_string(m_askPeriod.count()) + " ms";
  return Outcome::NoAnswer;
}

int SingleInstance::TryLock() {
  const std::string path = m_folder + "/" + kLockName;
  // Only a plain file: never a link, and nothing that could block the open.
  std::string why;
  // O_CREAT makes the file on the first run; the lock lasts as long as this descriptor stays open.
  int fd = pellora::localfile::OpenRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600, &why);
  if (fd < 0) {
    m_error = "cannot open the instance lock: " + why;
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    m_lockFd = fd;
    return 1;
  }
  // errno is saved before close, which may change it.
  const int err = errno;
  close(fd);
  // Only EWOULDBLOCK means another process holds the lock; any other error means no lock can be
  // had at all.
  if (err != EWOULDBLOCK) {
    m_error = "cannot lock " + path + ": " + std::strerror(err);
    return -1;
  }
  return 0;
}

bool SingleInstance::AskToRaise() {
  sockaddr_un address;
  // A socket path that is too long never gets an answer, so Check ends with NoAnswer.
  if (!MakeAddress(m_folder + "/" + kSocketName, &address)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answered = false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRaise - 1)) {
    pollfd p{fd, POLLIN, 0};
    char buffer[8] = {};
    // At most 7 bytes are read into the zeroed buffer, so it stays terminated; only the first
    // three bytes must match "ok\n".
    if (poll(&p, 1, kAnswerWaitMs) == 1 && recv(fd, buffer, sizeof buffer - 1, 0) > 0)
      answered = std::strncmp(buffer, kAnswer, sizeof kAnswer - 1) == 0;
  }
  close(fd);
  return answered;
}

bool SingleInstance::Listen(std::function<void()> onRaise) {
  // Only the lock's holder listens, and only once.
  if (m_lockFd < 0 || m_listenFd >= 0) return false;
  const std::string path = m_folder + "/" + kSocketName;
  sockaddr_un address;
  if (!MakeAddress(path, &address)) {
    m_error = "socket path too long: " + path;
    return false;
  }
  // Holding the lock, a socket file left there is a dead one's.
  unlink(path.c_str());
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // chmod 0600 limits the socket to its owner, and the pipe is what Release uses to wake Serve.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
      listen(fd, 4) != 0 || pipe2(m_wakeFds, O_CLOEXEC) != 0) {
    m_error = "cannot listen on " + path + ": " + std::strerror(errno);
    close(fd);
    unlink(path.c_str());
    return false;
  }
  m_listenFd = fd;
  m_onRaise = std::move(onRaise);
  // The thread starts last, once every descriptor it polls is set.
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void SingleInstance::Serve() {
  for (;;) {
    pollfd p[2] = {{m_listenFd, POLLIN, 0}, {m_wakeFds[0], POLLIN, 0}};
    if (poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Any event on the wake pipe ends the thread.
    if (p[1].revents) return;
    if (!(p[0].revents & POLLIN)) continue;
    int peer = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) continue;
    // Only the same user may ask; anyone else is ignored.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // SO_PEERCRED gives the connecting process's uid.
    bool same = getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == getuid();
    char buffer[16] = {};
    pollfd q{peer, POLLIN, 0};
    // Peers are served one at a time, and each gets up to kAnswerWaitMs to send, so a silent peer
    // delays the next one.
    if (same && poll(&q, 1, kAnswerWaitMs) == 1 && recv(peer, buffer, sizeof buffer - 1, 0) > 0 &&
        std::strncmp(buffer, kRaise, sizeof kRaise - 1) == 0) {
      // The answer goes out before onRaise runs, so the asker does not wait on the callback.
      send(peer, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
      if (m_onRaise) m_onRaise();
    }
    close(peer);
  }
}

void SingleInstance::Release() {
  if (m_thread.joinable()) {
    char c = 0;
    // One byte wakes Serve. The join comes before the listening socket is closed, so Serve never
    // polls a closed descriptor.
    ssize_t ignored = write(m_wakeFds[1], &c, 1);
    (void)ignored;
    m_thread.join();
  }
  if (m_listenFd >= 0) {
    close(m_listenFd);
    m_listenFd = -1;
    unlink((m_folder + "/" + kSocketName).c_str());
  }
  // Every descriptor is reset to -1, so a second Release, as the destructor makes, does nothing.
  for (int& fd : m_wakeFds) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  if (m_lockFd >= 0) {
    // Closing the descriptor gives up the flock.
    close(m_lockFd);
    m_lockFd = -1;
  }
}
