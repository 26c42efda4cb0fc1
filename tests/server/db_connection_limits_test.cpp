// The limits on an exchange, set through the user's settings: the reply's
// head comes within the request time, and after it the reply goes on for as
// long as it keeps the minimum rate. A peer that drips a byte a second, or
// never answers, fails the exchange in time; a long reply that keeps its
// rate is never cut, a query's no more than a download's.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "appbase/Settings.h"
#include "appbase/TransportSettings.h"
#include "platform/codepage.h"
#include "platform/olvlog.h"
#include "platform/registry.h"
#include "server/DBConnection.h"
#include "tests/server/ScriptedPeer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

namespace {

const std::string kIp = "127.0.0.1";

// Each byte of the text as a chunk of its own.
std::vector<std::string> Bytes(const std::string& text) {
  std::vector<std::string> chunks;
  for (char c : text) chunks.emplace_back(1, c);
  return chunks;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class DBConnectionLimitsTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    saved = pellora::net::GetDefaultTimeouts();
  }
  void TearDown() override { pellora::net::SetDefaultTimeouts(saved); }
  // The settings a user would write, made the limits of new connections.
  static void Use(int requestSeconds, int minimumRate, int windowSeconds) {
    ASSERT_TRUE(WriteSettingNumber(kSettingReceiveTimeout, 5));
    ASSERT_TRUE(WriteSettingNumber(kSettingRequestTimeout, requestSeconds));
    ASSERT_TRUE(WriteSettingNumber(kSettingMinimumRate, minimumRate));
    ASSERT_TRUE(WriteSettingNumber(kSettingRateWindow, windowSeconds));
    ApplyTransportSettings();
  }

  pellora::net::Timeouts saved;
};

}  // namespace

TEST_F(DBConnectionLimitsTest, TheSettingsAndTheirDefaults) {
  const pellora::net::Timeouts defaults = ReadTransportSettings();
  EXPECT_EQ(defaults.connectMs, 10000);
  EXPECT_EQ(defaults.receiveMs, 30000);
  EXPECT_EQ(defaults.requestMs, 60000);
  EXPECT_EQ(defaults.minBytesPerSecond, 1024);
  EXPECT_EQ(defaults.rateWindowMs, 30000);

  pellora::registry::WriteProfileString(L"Settings", L"Connect Timeout", L"3");
  pellora::registry::WriteProfileString(L"Settings", L"Receive Timeout", L"0");  // unusable: the default
  pellora::registry::WriteProfileString(L"Settings", L"Request Timeout", L"99999999999");
  ApplyTransportSettings();
  const pellora::net::Timeouts applied = pellora::net::GetDefaultTimeouts();
  EXPECT_EQ(applied.connectMs, 3000);
  EXPECT_EQ(applied.receiveMs, 30000);
  EXPECT_EQ(applied.requestMs, 24 * 60 * 60 * 1000);  // a day at most
}

// A stored text that is not a sane number gives a usable value and one log
// line that names it; a sane or missing one logs nothing.
TEST_F(DBConnectionLimitsTest, UnusableSettingsAreLoggedWithTheValueUsed) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;  // null: not stored
    int used;             // as Timeouts holds it
    const char* logged;   // null: no line
  };
  const Case cases[] = {
      {L"Receive Timeout", nullptr, 30000, nullptr},
      {L"Receive Timeout", L"12", 12000, nullptr},
      {L"Receive Timeout", L"abc", 30000, "\"Receive Timeout\" is \"abc\", not a usable number: 30 used"},
      {L"Receive Timeout", L"0", 30000, "\"Receive Timeout\" is \"0\", not a usable number: 30 used"},
      {L"Receive Timeout", L"-5", 30000, "\"Receive Timeout\" is \"-5\", not a usable number: 30 used"},
      {L"Connect Timeout", L"7s", 7000, "\"Connect Timeout\" is \"7s\", not a usable number: 7 used"},
      {L"Request Timeout", L"99999999999", 24 * 60 * 60 * 1000,
       "\"Request Timeout\" is \"99999999999\", not a usable number: 86400 used"},
      {L"Minimum Rate", L"131072", 131072, nullptr},
      {L"Minimum Rate", L"131073", 131072, "\"Minimum Rate\" is \"131073\", not a usable number: 131072 used"},
      {L"Minimum Rate", L"2000000000", 131072,
       "\"Minimum Rate\" is \"2000000000\", not a usable number: 131072 used"},
      {L"Minimum Rate", L"fast", 1024, "\"Minimum Rate\" is \"fast\", not a usable number: 1024 used"},
      {L"Rate Window", L"1e3", 1000, "\"Rate Window\" is \"1e3\", not a usable number: 1 used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(std::wstring(c.name) + L" = " + (c.text ? c.text : L"(none)")));
    FreshStore();
    if (c.text) ASSERT_TRUE(pellora::registry::WriteProfileString(L"Settings", c.name, c.text));
    TempFolder folder;
    const std::string logPath = folder.path() + "/log.txt";
    OLVLOG saved = g_hLog;
    g_hLog = InitLog(logPath);
    const pellora::net::Timeouts read = ReadTransportSettings();
    CloseLog(g_hLog);
    g_hLog = saved;
    const std::wstring name = c.name;
    const int used = name == L"Connect Timeout"   ? read.connectMs
                     : name == L"Receive Timeout" ? read.receiveMs
                     : name == L"Request Timeout" ? read.requestMs
                     : name == L"Minimum Rate"    ? read.minBytesPerSecond
                                                  : read.rateWindowMs;
    EXPECT_EQ(used, c.used);
    const std::string log = folder.ReadFile("log.txt");
    if (!c.logged) {
      EXPECT_EQ(log.find("not a usable number"), std::string::npos) << log;
      continue;
    }
    const size_t at = log.find(c.logged);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("not a usable number", at + std::string(c.logged).size()), std::string::npos)
        << "one line only: " << log;
  }
}

TEST_F(DBConnectionLimitsTest, AQueryWhoseHeadDripsPastTheRequestTimeFailsInTime) {
  Use(2, 1024, 30);
  // Each byte comes well within the receive time-out; the whole would take
  // about a minute.
  ScriptedPeer peer(PeerScript{Bytes("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n\r\n0\x02\x03"), 1000});
  CDBConnection db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.RequestGet(kIp, peer.port(), "/API/x.asp"), DB_UNKNOWN_ERROR);
  EXPECT_LT(SecondsSince(start), 10.0);
}

TEST_F(DBConnectionLimitsTest, ADownloadDrippingBelowTheRateFailsInTime) {
  Use(60, 1024, 1);
  // The first body byte comes with the head, so a cut body gives 9000
  // however the pauses fall.
  std::vector<std::string> chunks{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na"};
  for (const std::string& byte : Bytes("bc")) chunks.push_back(byte);
  ScriptedPeer peer(PeerScript{chunks, 1000});
  CDBConnection db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.Download(kIp, "/x", peer.port(), ""), DB_UNKNOWN_ERROR);
  EXPECT_LT(SecondsSince(start), 10.0);
}

TEST_F(DBConnectionLimitsTest, ALargeDownloadAboveTheRateOutlastsTheRequestTime) {
  Use(1, 1024, 2);
  // 64 KiB in pieces a sixth of a second apart: about 25 KiB a second, for
  // longer than the request time.
  const std::string body(64 * 1024, 'b');
  std::vector<std::string> chunks{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"};
  for (size_t at = 0; at < body.size(); at += 4096) chunks.push_back(body.substr(at, 4096));
  ScriptedPeer peer(PeerScript{chunks, 160});
  CDBConnection db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.Download(kIp, "/x", peer.port(), ""), DB_SUCCESS);
  EXPECT_GT(SecondsSince(start), 1.0);
  EXPECT_EQ(db.m_pBuffer, body);
}

// A screen load of a large screen over a slow link that keeps moving: far
// longer than the request time, and never cut.
TEST_F(DBConnectionLimitsTest, ALargeQueryReplyOnASlowLinkThatKeepsMovingSucceeds) {
  Use(2, 1024, 30);
  const std::string cell(1000 * 1000, 'x');
  const std::string body = "\r\n0\x02\x03" + cell + "\x02\x03";
  std::vector<std::string> chunks{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"};
  // 4,000 bytes every tenth of a second: 40 KB a second, some 25 seconds.
  for (size_t at = 0; at < body.size(); at += 4000) chunks.push_back(body.substr(at, 4000));
  ScriptedPeer peer(PeerScript{chunks, 100});
  CDBConnection db;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(db.RequestGet(kIp, peer.port(), "/API/API_UI_LOAD.asp"), DB_SUCCESS);
  EXPECT_GT(SecondsSince(start), 2.0);
  ASSERT_EQ(db.m_nRows, 1);
  EXPECT_EQ(db.Cell(0, 0).size(), cell.size());
}

// After its head, a reply moving below the minimum rate ends within the
// window, however short each wait for the next byte.
TEST_F(DBConnectionLimitsTest, ADripAfterTheHeadFailsWithinTheWindow) {
  Use(60, 1024, 3);
  struct Case {
    const char* what;
    std::string head;
    bool download;
  } cases[] = {
      {"a query", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n\r\n0\x02\x03", false},
      {"a bare query reply", "\r\n0\x02\x03", false},
      {"a download", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nab", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> chunks{c.head};
    for (int i = 0; i < 30; ++i) chunks.emplace_back("y");
    ScriptedPeer peer(PeerScript{chunks, 1000});
    CDBConnection db;
    const auto start = std::chrono::steady_clock::now();
    const int result = c.download ? db.Download(kIp, "/x", peer.port(), "") : db.RequestGet(kIp, peer.port(), "/API/x.asp");
    const double took = SecondsSince(start);
    EXPECT_EQ(result, DB_UNKNOWN_ERROR);
    EXPECT_GT(took, 2.5);
    EXPECT_LT(took, 6.0);
  }
}

// A peer that takes the request and never answers fails at the request
// time, well before the receive time-out.
TEST_F(DBConnectionLimitsTest, APeerThatNeverSendsItsHeadFailsAtTheRequestTime) {
  Use(2, 1024, 30);
  struct Case {
    const char* what;
    bool download;
    int result;
  } cases[] = {{"a query", false, DB_EMPTY_REPLY}, {"a download", true, DB_UNKNOWN_ERROR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPeer peer(ScriptedPeer::Silent());
    CDBConnection db;
    const auto start = std::chrono::steady_clock::now();
    const int result = c.download ? db.Download(kIp, "/x", peer.port(), "") : db.RequestGet(kIp, peer.port(), "/API/x.asp");
    const double took = SecondsSince(start);
    EXPECT_EQ(result, c.result);
    EXPECT_GT(took, 1.8);
    EXPECT_LT(took, 4.5) << "the receive time-out (5 s) ended it, not the request time";
  }
}
