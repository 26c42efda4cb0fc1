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
#include "platform/registry.h"
#include "server/DBConnection.h"
#include "tests/server/ScriptedPeer.h"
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
