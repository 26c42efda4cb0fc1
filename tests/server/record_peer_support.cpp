/*
 * Runs a scripted TCP peer for tests. The constructor opens a listener and starts a thread. For
 * each queued answer in turn, that thread accepts one connection, reads one request, stores it
 * under the mutex, writes the answer and closes. Stop sets the flag that the accept loop checks,
 * joins the thread, then closes the listener. The free functions build reply bytes and put a
 * record into a signed-in state without any network call.
 */
#include "tests/server/record_peer_support.h"

#include <string_view>

#include "server/DBManager.h"
#include "server/DBReply.h"

using pellora::net::NetStatus;
using pellora::net::TcpConnection;

namespace {

const pellora::net::Timeouts kPeerTimeouts{1000, 5000};

// The request is complete with its head, and for an upload its declared
// body and the four bytes sent beyond it.
bool RequestComplete(std::string_view received) {
  const std::size_t at = received.find("\r\n\r\n");
  if (at == std::string_view::npos) return false;
  long long length = -1;
  DBReply::ContentLength(received.substr(0, at + 4), &length);
  // Example: if the blank line starts at offset 36, the head ends at 40, and with Content-Length
  // 10 the request needs 54 bytes. A length left at -1 needs just the head.
  return received.size() >= at + 4 + (length < 0 ? 0 : static_cast<std::size_t>(length) + 4);
}

}  // namespace

ScriptedService::ScriptedService(std::vector<std::string> answers) : m_answers(std::move(answers)) {
  m_listener.Listen(0);
  m_thread = std::thread([this] { Serve(); });
}

ScriptedService::~ScriptedService() { Stop(); }

void ScriptedService::Stop() {
  // The flag is set first so the accept loop, which waits 100 per try, ends and the join can
  // return. The listener is closed only after the thread stops using it.
  m_stopped = true;
  if (m_thread.joinable()) m_thread.join();
  m_listener.Close();
}

void ScriptedService::Serve() {
  char block[65536];
  std::size_t got = 0;
  for (const std::string& answer : m_answers) {
    TcpConnection peer;
    while (!m_stopped && !peer.IsOpen()) peer = m_listener.Accept(100, kPeerTimeouts);
    if (!peer.IsOpen()) return;
    std::string request;
    while (!RequestComplete(request) && peer.Receive(block, sizeof block, &got) == NetStatus::Ok)
      request.append(block, got);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requests.push_back(request);
    }
    peer.SendAll(answer.data(), answer.size());
    // Half-close and drain, so the answer is not lost to a reset.
    peer.ShutdownWrite();
    while (peer.Receive(block, sizeof block, &got) == NetStatus::Ok) {
    }
  }
}

std::vector<std::string> ScriptedService::requests() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

// Example: code 1 with one row {"a","b"} gives "\r\n1\x02\x03a\x02b\x02\x03", with each cell
// followed by \x02 and each row by \x03.
std::string DBReplyBytes(int code, const std::vector<std::vector<std::string>>& rows) {
  std::string body = "\r\n" + std::to_string(code) + "\x02\x03";
  for (const auto& row : rows) {
    for (const std::string& cell : row) body += cell + "\x02";
    body += "\x03";
  }
  return body;
}

std::string HttpReply(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void SignInForTest(CDBManager& record, int port) {
  record.m_loginInfo.serverIp = "127.0.0.1";
  record.m_loginInfo.serverPort = port;
  record.m_adminInfo.adminSeq = 7;
  record.m_bLoggedIn = 1;
  record.SetPausesEnabled(false);
}
