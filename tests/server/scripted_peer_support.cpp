#include <chrono>
#include <string_view>

#include "server/DBReply.h"
#include "tests/server/ScriptedPeer.h"

using pellora::net::NetStatus;
using pellora::net::TcpConnection;

namespace {

constexpr int kAcceptWaitMs = 10000;
const pellora::net::Timeouts kPeerTimeouts{1000, 10000};

// The size of the request once its head is known: the head, plus for an
// upload the declared body and the four bytes beyond it.
size_t RequestSize(std::string_view received) {
  const size_t at = received.find("\r\n\r\n");
  if (at == std::string_view::npos) return std::string_view::npos;
  const size_t head = at + 4;
  long long length = -1;
  DBReply::ContentLength(received.substr(0, head), &length);
  return length < 0 ? head : head + static_cast<size_t>(length) + 4;
}

}  // namespace

pellora::net::Timeouts ShortDeadlines() {
  pellora::net::Timeouts deadlines;
  deadlines.connectMs = 500;
  deadlines.receiveMs = 500;
  deadlines.requestMs = 1000;
  deadlines.rateWindowMs = 1000;
  return deadlines;
}

int ClosedPort() {
  pellora::net::TcpListener listener;
  if (!listener.Listen(0)) return 0;
  const int port = listener.Port();
  listener.Close();
  return port;
}

ScriptedPeer::ScriptedPeer(PeerScript script) : m_script(std::move(script)) {
  m_listener.Listen(0);
  m_thread = std::thread([this] { Run(); });
}

ScriptedPeer::~ScriptedPeer() {
  if (m_thread.joinable()) m_thread.join();
}

const std::string& ScriptedPeer::Request() {
  if (m_thread.joinable()) m_thread.join();
  return m_request;
}

void ScriptedPeer::Run() {
  TcpConnection peer = m_listener.Accept(kAcceptWaitMs, kPeerTimeouts);
  if (!peer.IsOpen() || m_script.hangUp) return;
  char block[65536];
  size_t got = 0;
  if (m_script.readRequest) {
    while (m_request.size() < RequestSize(m_request)) {
      if (peer.Receive(block, sizeof block, &got) != NetStatus::Ok) break;
      m_request.append(block, got);
    }
  }
  for (size_t i = 0; i < m_script.chunks.size(); ++i) {
    if (i > 0 && m_script.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_script.pauseMs));
    if (peer.SendAll(m_script.chunks[i].data(), m_script.chunks[i].size()) != NetStatus::Ok) break;
  }
  if (!m_script.closeAfter) {
    // Silent until the client gives up and closes.
    while (peer.Receive(block, sizeof block, &got) == NetStatus::Ok) m_request.append(block, got);
    return;
  }
  // Half-close, then take what still comes, so the answer is not lost to a
  // reset when the client has sent more than was read.
  peer.ShutdownWrite();
  while (peer.Receive(block, sizeof block, &got) == NetStatus::Ok) m_request.append(block, got);
}
