// Blocking IPv4 TCP for the service client: one connection per exchange,
// with a connect time-out, a receive time-out (the longest wait for the
// next bytes), limits on the phases of the exchange, Nagle off, and no
// SIGPIPE when the peer has gone away.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace pellora::net {

struct Timeouts {
  int connectMs = 10000;
  int receiveMs = 30000;
  // The reply's head is complete within this time of the request's last
  // byte.
  int requestMs = 60000;
  // Whatever moves (a request being sent, a reply after its head) moves at
  // least this many bytes a second, counted over the last rateWindowMs.
  int minBytesPerSecond = 1024;
  int rateWindowMs = 30000;
};

// How a connection limits the phase of its exchange that starts when the
// limit is chosen; a peer that sends a byte now and then holds nobody for
// ever, and one that keeps moving is never cut.
enum class ExchangeLimit {
  None,
  ReplyHead,    // ends within Timeouts::requestMs
  MinimumRate,  // Timeouts::minBytesPerSecond over the last Timeouts::rateWindowMs
};

// The time-outs every new connection starts with (settings of the program).
Timeouts GetDefaultTimeouts();
void SetDefaultTimeouts(const Timeouts& timeouts);

enum class NetStatus {
  Ok,
  BadAddress,     // not a dotted IPv4 text, or no valid port
  SocketError,    // no socket could be made
  ConnectFailed,  // refused, unreachable or past the connect time-out
  Closed,         // the peer closed (a receive of no byte)
  TimedOut,       // nothing arrived, or nothing could be sent, in time
  Failed,         // any other send or receive error (a reset included)
};

class TcpConnection {
 public:
  TcpConnection() = default;
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  TcpConnection(TcpConnection&& other) noexcept;
  TcpConnection& operator=(TcpConnection&& other) noexcept;

  // ip must be a dotted IPv4 address; names are not resolved here.
  NetStatus Connect(const std::string& ip, int port, const Timeouts& timeouts);
  // Starts limiting what follows as the kind says (with the time-outs given
  // to Connect); sends and receives give TimedOut once it is past.
  void LimitExchange(ExchangeLimit limit);
  // Sends every byte; a send that makes no progress within the receive
  // time-out fails.
  NetStatus SendAll(const void* data, size_t length);
  // Waits up to the receive time-out and takes what has arrived (up to
  // capacity). Ok with *received > 0, or Closed, TimedOut, Failed.
  NetStatus Receive(void* buffer, size_t capacity, size_t* received);
  // Tells the peer nothing more will be sent.
  void ShutdownWrite();
  void Close();
  bool IsOpen() const { return m_fd >= 0; }

  // For the listening side (tests, benchmarks).
  static TcpConnection FromDescriptor(int fd, const Timeouts& timeouts);

 private:
  // Waits until fd is ready for events: 1 ready, 0 past a limit, -1 error.
  int WaitReady(short events);
  void Moved(size_t bytes);

  // The rate is counted in slices of the window: the bytes of the last
  // kRateSlices slices are those of the last window.
  static constexpr int kRateSlices = 10;
  struct RateSlice {
    long long index = -1;  // which slice since the limit started
    unsigned long long bytes = 0;
  };
  std::chrono::milliseconds SliceLength() const;
  long long SliceAt(std::chrono::steady_clock::time_point when) const;
  // False when the window that ended at the start of slice `slice` moved
  // less than the minimum rate.
  bool WindowKeptRate(long long slice) const;

  int m_fd = -1;
  Timeouts m_timeouts;
  ExchangeLimit m_limit = ExchangeLimit::None;
  std::chrono::steady_clock::time_point m_limitStart;  // the limit counts from here
  std::array<RateSlice, kRateSlices + 1> m_slices{};
  long long m_checkedSlice = 0;  // the last slice whose window was checked
};

// A listening socket on 127.0.0.1, for local peers in tests and benchmarks.
class TcpListener {
 public:
  TcpListener() = default;
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // port 0 picks a free port.
  bool Listen(int port = 0);
  int Port() const { return m_port; }
  // Waits up to waitMs for a connection; the result is not open on failure.
  TcpConnection Accept(int waitMs, const Timeouts& timeouts);
  void Close();

 private:
  int m_fd = -1;
  int m_port = 0;
};

}  // namespace pellora::net
