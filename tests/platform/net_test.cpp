/*
 * Tests for the TCP wrapper over loopback. TcpListener listens on port 0 and reports the port it
 * got; Accept and Connect return TcpConnection objects. SendAll and Receive report a NetStatus
 * that tells apart a clean close, a timeout, a bad address, a refused or unanswered connect, and a
 * broken connection. Each connect and receive is bounded by a Timeouts pair, and a process-wide
 * default pair can be read and set.
 */
#include "platform/net.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

using namespace pellora::net;

namespace {
// Connect and receive timeouts of 5 s, so a broken test fails instead of hanging.
const Timeouts kTimeouts{5000, 5000};
}

TEST(Net, DefaultTimeoutsAreSettings) {
  const Timeouts before = GetDefaultTimeouts();
  EXPECT_EQ(before.connectMs, 10000);
  EXPECT_EQ(before.receiveMs, 30000);
  SetDefaultTimeouts({1500, 2500});
  EXPECT_EQ(GetDefaultTimeouts().connectMs, 1500);
  EXPECT_EQ(GetDefaultTimeouts().receiveMs, 2500);
  // The defaults are process-wide, so they are restored for the tests that follow.
  SetDefaultTimeouts(before);
}

TEST(Net, RoundTripAndClose) {
  TcpListener listener;
  ASSERT_TRUE(listener.Listen(0));
  ASSERT_GT(listener.Port(), 0);
  std::thread peer([&] {
    // A failed ASSERT inside the lambda only returns from the lambda; the thread is still joined
    // below.
    TcpConnection c = listener.Accept(5000, kTimeouts);
    ASSERT_TRUE(c.IsOpen());
    char buffer[16];
    size_t got = 0;
    ASSERT_EQ(c.Receive(buffer, sizeof buffer, &got), NetStatus::Ok);
    EXPECT_EQ(std::string(buffer, got), "ping");
    ASSERT_EQ(c.SendAll("pong", 4), NetStatus::Ok);
  });
  TcpConnection client;
  ASSERT_EQ(client.Connect("127.0.0.1", listener.Port(), kTimeouts), NetStatus::Ok);
  ASSERT_EQ(client.SendAll("ping", 4), NetStatus::Ok);
  std::string answer;
  char buffer[16];
  size_t got = 0;
  NetStatus status;
  while ((status = client.Receive(buffer, sizeof buffer, &got)) == NetStatus::Ok) answer.append(buffer, got);
  EXPECT_EQ(status, NetStatus::Closed);
  EXPECT_EQ(answer, "pong");
  peer.join();
}

TEST(Net, AddressesAndRefusals) {
  TcpConnection c;
  // Only a dotted four-part IPv4 literal is accepted. Host names, IPv6 and trailing junk give
  // BadAddress before any connect is tried.
  for (const std::string ip : {"", "localhost", "1.2.3", "1.2.3.4.5", "::1", "01.2.3.4x"}) {
    EXPECT_EQ(c.Connect(ip, 80, kTimeouts), NetStatus::BadAddress) << ip;
  }
  // Ports outside 1..65535 are refused as BadAddress.
  EXPECT_EQ(c.Connect("127.0.0.1", 0, kTimeouts), NetStatus::BadAddress);
  EXPECT_EQ(c.Connect("127.0.0.1", 65536, kTimeouts), NetStatus::BadAddress);
  int closedPort;
  {
    TcpListener listener;
    ASSERT_TRUE(listener.Listen(0));
    closedPort = listener.Port();
  }
  // The listener was destroyed at the end of the block, so its port refuses the connection, and
  // the connection stays closed.
  EXPECT_EQ(c.Connect("127.0.0.1", closedPort, kTimeouts), NetStatus::ConnectFailed);
  EXPECT_FALSE(c.IsOpen());
}

TEST(Net, ASilentPeerTimesOut) {
  TcpListener listener;
  ASSERT_TRUE(listener.Listen(0));
  TcpConnection client;
  ASSERT_EQ(client.Connect("127.0.0.1", listener.Port(), {5000, 200}), NetStatus::Ok);
  TcpConnection peer = listener.Accept(5000, kTimeouts);
  ASSERT_TRUE(peer.IsOpen());
  char buffer[16];
  // got starts at 1 to check that a timed-out Receive resets it to 0.
  size_t got = 1;
  EXPECT_EQ(client.Receive(buffer, sizeof buffer, &got), NetStatus::TimedOut);
  EXPECT_EQ(got, 0u);
  // Nobody connects: the accept gives up.
  EXPECT_FALSE(listener.Accept(100, kTimeouts).IsOpen());
}

// A reset peer must give Failed, not a signal that would end the test process.
TEST(Net, SendingToAPeerThatHasGoneFailsWithoutSignal) {
  TcpListener listener;
  ASSERT_TRUE(listener.Listen(0));
  TcpConnection client;
  ASSERT_EQ(client.Connect("127.0.0.1", listener.Port(), kTimeouts), NetStatus::Ok);
  listener.Accept(5000, kTimeouts).Close();
  const std::string block(1 << 20, 'x');
  NetStatus status = NetStatus::Ok;
  // The first sends may still be buffered; a later one meets the reset.
  for (int i = 0; i < 64 && status == NetStatus::Ok; ++i) status = client.SendAll(block.data(), block.size());
  EXPECT_EQ(status, NetStatus::Failed);
}

TEST(Net, AFullPeerMakesTheSendTimeOut) {
  TcpListener listener;
  ASSERT_TRUE(listener.Listen(0));
  TcpConnection client;
  ASSERT_EQ(client.Connect("127.0.0.1", listener.Port(), {5000, 200}), NetStatus::Ok);
  TcpConnection peer = listener.Accept(5000, kTimeouts);  // accepts, never reads
  // 64 MiB is more than the socket buffers can hold while the peer never reads, so the send stalls
  // until the 200 ms timeout given to Connect runs out.
  const std::string block(64 << 20, 'x');
  EXPECT_EQ(client.SendAll(block.data(), block.size()), NetStatus::TimedOut);
}

TEST(Net, AConnectThatIsNeverAnsweredTimesOut) {
  // A listener whose queue is full drops further connection requests
  // unanswered, so their connect waits until it gives up.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Backlog 0 and no accept, so only a few connects are queued before later ones go unanswered.
  ASSERT_EQ(::listen(fd, 0), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const int port = ntohs(addr.sin_port);
  std::vector<TcpConnection> queued(4);
  NetStatus last = NetStatus::Ok;
  for (TcpConnection& c : queued) {
    last = c.Connect("127.0.0.1", port, {300, 300});
    if (last != NetStatus::Ok) break;
  }
  // An unanswered connect that runs out its 300 ms ends as ConnectFailed, not TimedOut.
  EXPECT_EQ(last, NetStatus::ConnectFailed);
  ::close(fd);
}
