// A scripted service on 127.0.0.1 for the record's tests: it answers each
// connection, in order, with the given bytes and keeps what it was sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net.h"
#include "server/ProgressTarget.h"

class CDBManager;

class ScriptedService {
 public:
  // One answer per expected connection. An answer is written whole, then the
  // connection is closed.
  explicit ScriptedService(std::vector<std::string> answers);
  ~ScriptedService();
  ScriptedService(const ScriptedService&) = delete;
  ScriptedService& operator=(const ScriptedService&) = delete;

  int port() const { return m_listener.Port(); }
  // The requests received so far (waits until the answered ones are in).
  std::vector<std::string> requests();
  // Ends accepting; connections not made yet are no longer waited for.
  void Stop();

 private:
  void Serve();
  pellora::net::TcpListener m_listener;
  std::atomic<bool> m_stopped{false};
  std::vector<std::string> m_answers;
  std::vector<std::string> m_requests;
  std::mutex m_mutex;
  std::thread m_thread;
};

// A DBReply body: "\r\n<code>\x02\x03" followed by rows of cells.
std::string DBReplyBytes(int code, const std::vector<std::vector<std::string>>& rows = {});
// The same behind an HTTP/1.1 200 head with its Content-Length.
std::string HttpReply(const std::string& body);

// A record signed in as adminSeq 7 against the scripted service, with the
// progress bar's pauses off.
void SignInForTest(CDBManager& record, int port);

// Records every progress message sent while it lives.
class RecordingProgress : public DBProgressTarget {
 public:
  struct Message {
    UINT message;
    long long wParam;
    long long lParam;
    bool operator==(const Message&) const = default;
  };
  RecordingProgress() { SetProgressTarget(this); }
  ~RecordingProgress() override { SetProgressTarget(nullptr); }
  void OnProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) override {
    messages.push_back({message, wParam, lParam});
  }
  std::vector<Message> messages;
};
