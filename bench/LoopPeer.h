// A peer on a free port of 127.0.0.1 that answers every query with the same
// bytes and closes, as the service does. For the benchmark programs.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/net.h"

namespace benchpeer {

inline const pellora::net::Timeouts kTimeouts{5000, 5000};

class LoopPeer {
 public:
  explicit LoopPeer(std::string reply) : m_reply(std::move(reply)) {
    m_listener.Listen(0);
    m_thread = std::thread([this] { Run(); });
  }
  ~LoopPeer() {
    m_stop = true;
    m_thread.join();
  }
  int port() const { return m_listener.Port(); }

 private:
  void Run() {
    std::string request;
    char block[4096];
    while (!m_stop) {
      pellora::net::TcpConnection c = m_listener.Accept(50, kTimeouts);
      if (!c.IsOpen()) continue;
      request.clear();
      size_t got = 0;
      while (request.find("\r\n\r\n") == std::string::npos &&
             c.Receive(block, sizeof block, &got) == pellora::net::NetStatus::Ok) {
        request.append(block, got);
      }
      c.SendAll(m_reply.data(), m_reply.size());
      c.ShutdownWrite();
    }
  }

  std::string m_reply;
  pellora::net::TcpListener m_listener;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// A whole reply: the head the service sends, then the body.
inline std::string WithHead(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace benchpeer
