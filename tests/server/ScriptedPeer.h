// A one-connection peer on 127.0.0.1 for the client's tests: it accepts,
// reads one request (its head, and for an upload exactly the declared body
// plus the four bytes sent beyond it), answers with given bytes and closes.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "platform/net.h"

struct PeerScript {
  std::vector<std::string> chunks;  // sent in order, each with its own send
  int pauseMs = 0;                  // between two chunks
  bool readRequest = true;          // false: answer (or close) at once
  bool closeAfter = true;           // false: stay silent until the client closes
  bool hangUp = false;              // close at once after accepting, reading nothing
};

// Deadlines short enough that an exchange with a silent or absent peer ends
// within a second.
pellora::net::Timeouts ShortDeadlines();
// A port of 127.0.0.1 where nothing listens any more.
int ClosedPort();

class ScriptedPeer {
 public:
  explicit ScriptedPeer(PeerScript script);
  explicit ScriptedPeer(std::string answer) : ScriptedPeer(PeerScript{{std::move(answer)}}) {}
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  // A peer that reads the request and never answers.
  static PeerScript Silent() { return PeerScript{{}, 0, true, false}; }

  int port() const { return m_listener.Port(); }
  // Everything the client sent (waits until the peer is done).
  const std::string& Request();

 private:
  void Run();

  PeerScript m_script;
  pellora::net::TcpListener m_listener;
  std::string m_request;
  std::thread m_thread;
};
