/*
 * Gives blocking-style TCP on top of bounded waits: each send and receive first polls through
 * WaitReady. WaitReady limits the wait by the receive time-out and by whatever limit LimitExchange
 * set. Under MinimumRate, Moved counts bytes into a ring of time slices measured from the
 * LimitExchange call, and each newly reached slice checks the window behind it. ReplyHead instead
 * caps the exchange at requestMs from that call. Default time-outs are process-wide and guarded by
 * a mutex. TcpListener accepts loopback connections and hands them over as TcpConnection objects.
 */
#include "platform/net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <utility>

namespace pellora::net {

namespace {

// Guards g_defaults, which any thread may read or replace.
std::mutex g_defaultsMutex;
Timeouts g_defaults;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Waits for events on fd until the deadline; a time-out of 0 or less waits
// without limit. 1 ready, 0 timed out, -1 error.
int WaitFor(int fd, short events, int timeoutMs) {
  const bool limited = timeoutMs > 0;
  // The deadline is fixed once, so a retry after EINTR waits only for the time that is left.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int wait = -1;
    if (limited) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return 0;
      wait = static_cast<int>(left);
    }
    // Any returned event counts as ready, error or hang-up included. Connect then reads the real
    // outcome from SO_ERROR.
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, wait);
    if (r > 0) return 1;
    if (r == 0) return 0;
    if (errno != EINTR) return -1;
  }
}

bool SetBlocking(int fd, bool blocking) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0) return false;
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  return ::fcntl(fd, F_SETFL, wanted) == 0;
}

// Turns off Nagle's algorithm so that small writes go out at once; a failure is ignored.
void SetNoDelay(int fd) {
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

}  // namespace

Timeouts GetDefaultTimeouts() {
  std::lock_guard<std::mutex> lock(g_defaultsMutex);
  return g_defaults;
}

void SetDefaultTimeouts(const Timeouts& timeouts) {
  std::lock_guard<std::mutex> lock(g_defaultsMutex);
  g_defaults = timeouts;
}

TcpConnection::~TcpConnection() { Close(); }

// The moved-from connection is left with -1, so its destructor closes nothing.
TcpConnection::TcpConnection(TcpConnection&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_timeouts(other.m_timeouts),
      m_limit(other.m_limit),
      m_limitStart(other.m_limitStart),
      m_slices(other.m_slices),
      m_checkedSlice(other.m_checkedSlice) {}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept {
  if (this != &other) {
    // The descriptor held before is closed first. The self check keeps a self-move from closing
    // the descriptor it is about to keep.
    Close();
    m_fd = std::exchange(other.m_fd, -1);
    m_timeouts = other.m_timeouts;
    m_limit = other.m_limit;
    m_limitStart = other.m_limitStart;
    m_slices = other.m_slices;
    m_checkedSlice = other.m_checkedSlice;
  }
  return *this;
}

TcpConnection TcpConnection::FromDescriptor(int fd, const Timeouts& timeouts) {
  TcpConnection c;
  c.m_fd = fd;
  c.m_timeouts = timeouts;
  if (fd >= 0) SetNoDelay(fd);
  return c;
}

void TcpConnection::LimitExchange(ExchangeLimit limit) {
  m_limit = limit;
  // Slice numbers count from this moment, so clearing the ring and m_checkedSlice restarts the
  // rate check for each exchange.
  m_limitStart = Clock::now();
  m_slices.fill(RateSlice{});
  m_checkedSlice = 0;
}

std::chrono::milliseconds TcpConnection::SliceLength() const {
  // The window is split into kRateSlices slices of at least 1 ms each; for example, 10000 ms over
  // 10 slices gives 1000 ms per slice.
  return milliseconds(std::max(m_timeouts.rateWindowMs / kRateSlices, 1));
}

long long TcpConnection::SliceAt(Clock::time_point when) const {
  return std::chrono::duration_cast<milliseconds>(when - m_limitStart).count() / SliceLength().count();
}

void TcpConnection::Moved(size_t bytes) {
  if (m_limit != ExchangeLimit::MinimumRate) return;
  const long long slice = SliceAt(Clock::now());
  // Slots are reused modulo the ring size. A stored index that differs marks bytes from an older
  // slice, and those bytes are dropped before counting.
  RateSlice& s = m_slices[static_cast<size_t>(slice % static_cast<long long>(m_slices.size()))];
  if (s.index != slice) s = RateSlice{slice, 0};
  s.bytes += bytes;
}

bool TcpConnection::WindowKeptRate(long long slice) const {
  unsigned long long moved = 0;
  // Sums the kRateSlices slices just before slice. Slots whose index shows they were overwritten
  // or never filled are skipped, so quiet slices count as zero.
  for (long long i = slice - kRateSlices; i < slice; ++i) {
    const RateSlice& s = m_slices[static_cast<size_t>(i % static_cast<long long>(m_slices.size()))];
    if (s.index == i) moved += s.bytes;
  }
  const unsigned long long windowMs = static_cast<unsigned long long>(SliceLength().count()) * kRateSlices;
  // Compares bytes times 1000 against rate times milliseconds to stay in integers: 1000 bytes per
  // second over a 10000 ms window needs at least 10000 bytes.
  return moved * 1000 >= static_cast<unsigned long long>(m_timeouts.minBytesPerSecond) * windowMs;
}

int TcpConnection::WaitReady(short events) {
  // The receive time-out runs from this call, so it bounds each single wait, not the whole
  // transfer.
  const auto receiveEnd = Clock::now() + milliseconds(m_timeouts.receiveMs);
  const bool rateLimited =
      m_limit == ExchangeLimit::MinimumRate && m_timeouts.minBytesPerSecond > 0 && m_timeouts.rateWindowMs > 0;
  for (;;) {
    const auto now = Clock::now();
    auto until = Clock::time_point::max();
    if (m_timeouts.receiveMs > 0) {
      if (now >= receiveEnd) return 0;
      until = receiveEnd;
    }
    if (m_limit == ExchangeLimit::ReplyHead && m_timeouts.requestMs > 0) {
      const auto end = m_limitStart + milliseconds(m_timeouts.requestMs);
      if (now >= end) return 0;
      until = std::min(until, end);
    } else if (rateLimited) {
      // Once a whole window has gone by, each new slice checks the window
      // just behind it.
      const long long slice = SliceAt(now);
      // With 10 slices of 1000 ms, the first check comes at 10000 ms and covers slices 0 to 9.
      // m_checkedSlice keeps a slice from being checked twice across waits.
      if (slice >= kRateSlices && slice > m_checkedSlice) {
        if (!WindowKeptRate(slice)) return 0;
        m_checkedSlice = slice;
      }
      // Poll wakes no later than the end of the current slice, or of the first full window, so the
      // next check happens even when no data arrives.
      const long long next = std::max<long long>(slice + 1, kRateSlices);
      const Clock::time_point sliceEnd = m_limitStart + std::chrono::duration_cast<Clock::duration>(SliceLength() * next);
      until = std::min(until, sliceEnd);
    }
    int wait = -1;
    if (until != Clock::time_point::max()) {
      // Rounded up, so a wait never ends just short of its limit and spins.
      const auto left = std::chrono::ceil<milliseconds>(until - now).count();
      // Clamped to between 1 ms and 2^30 ms so that the value fits poll's int argument.
      wait = static_cast<int>(std::min<long long>(std::max<long long>(left, 1), 1 << 30));
    }
    pollfd p{m_fd, events, 0};
    const int r = ::poll(&p, 1, wait);
    if (r > 0) return 1;
    // On EINTR or a timed-out poll, the loop goes round again and re-derives the deadlines; the
    // checks at the top return 0 once a deadline has passed.
    if (r < 0 && errno != EINTR) return -1;
  }
}

NetStatus TcpConnection::Connect(const std::string& ip, int port, const Timeouts& timeouts) {
  Close();
  m_timeouts = timeouts;
  // A new connection carries no exchange limit until LimitExchange is called.
  m_limit = ExchangeLimit::None;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // Only dotted IPv4 addresses are taken; host names are not resolved here.
  if (port <= 0 || port > 65535 || ::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) {
    return NetStatus::BadAddress;
  }
  addr.sin_port = htons(static_cast<uint16_t>(port));

  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return NetStatus::SocketError;
  m_fd = fd;
  SetNoDelay(fd);
  // The socket is non-blocking during connect so that the attempt can be bounded by connectMs in
  // WaitFor; 0 or less waits without limit.
  if (!SetBlocking(fd, false)) {
    Close();
    return NetStatus::SocketError;
  }
  int r;
  do {
    r = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    if (errno != EINPROGRESS) {
      Close();
      return NetStatus::ConnectFailed;
    }
    if (WaitFor(fd, POLLOUT, timeouts.connectMs) != 1) {
      Close();
      return NetStatus::ConnectFailed;
    }
    int error = 0;
    socklen_t len = sizeof error;
    // Being writable only means the attempt finished; SO_ERROR tells whether it succeeded.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) {
      Close();
      return NetStatus::ConnectFailed;
    }
  }
  // The socket goes back to blocking; sends and receives pass MSG_DONTWAIT themselves and wait in
  // WaitReady.
  if (!SetBlocking(fd, true)) {
    Close();
    return NetStatus::SocketError;
  }
  return NetStatus::Ok;
}

NetStatus TcpConnection::SendAll(const void* data, size_t length) {
  if (m_fd < 0) return NetStatus::Failed;
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    const int ready = WaitReady(POLLOUT);
    if (ready == 0) return NetStatus::TimedOut;
    if (ready < 0) return NetStatus::Failed;
    // MSG_DONTWAIT: a full buffer waits in poll above, under the time-out.
    const ssize_t n = ::send(m_fd, p, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      // EAGAIN after a ready poll just loops back to wait again.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return NetStatus::Failed;
    }
    if (n == 0) return NetStatus::Failed;
    // Only bytes actually sent feed the rate check.
    Moved(static_cast<size_t>(n));
    p += n;
    length -= static_cast<size_t>(n);
  }
  return NetStatus::Ok;
}

NetStatus TcpConnection::Receive(void* buffer, size_t capacity, size_t* received) {
  *received = 0;
  // A zero capacity would make recv return 0, which reads as a closed peer, so it is refused.
  if (m_fd < 0 || capacity == 0) return NetStatus::Failed;
  for (;;) {
    const int ready = WaitReady(POLLIN);
    if (ready == 0) return NetStatus::TimedOut;
    if (ready < 0) return NetStatus::Failed;
    const ssize_t n = ::recv(m_fd, buffer, capacity, MSG_DONTWAIT);
    if (n > 0) {
      *received = static_cast<size_t>(n);
      Moved(*received);
      return NetStatus::Ok;
    }
    // Zero bytes with a capacity above 0 means the peer shut down its side.
    if (n == 0) return NetStatus::Closed;
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
    return NetStatus::Failed;
  }
}

void TcpConnection::ShutdownWrite() {
  // Sends the end of the stream while reading stays open, so a reply can still be received.
  if (m_fd >= 0) ::shutdown(m_fd, SHUT_WR);
}

void TcpConnection::Close() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

TcpListener::~TcpListener() { Close(); }

bool TcpListener::Listen(int port) {
  Close();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // Bound to loopback only, so only this machine can connect.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t len = sizeof addr;
  // getsockname reads back the port actually bound, which matters when port 0 lets the system pick
  // one.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return false;
  }
  m_fd = fd;
  m_port = ntohs(addr.sin_port);
  return true;
}

TcpConnection TcpListener::Accept(int waitMs, const Timeouts& timeouts) {
  // An empty connection with descriptor -1 is returned when nothing arrives within waitMs; 0 or
  // less waits without limit.
  if (m_fd < 0 || WaitFor(m_fd, POLLIN, waitMs) != 1) return {};
  int fd;
  do {
    fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  // A failed accept4 leaves fd at -1, which FromDescriptor turns into a closed connection without
  // setting any option on it.
  return TcpConnection::FromDescriptor(fd, timeouts);
}

void TcpListener::Close() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  // m_port is reset so that a closed listener reports no port.
  m_port = 0;
}

}  // namespace pellora::net
