// The limits on an exchange as a whole, set through the user's settings: a
// peer that drips a byte a second past them fails the exchange in time, and
// a long download that keeps its rate is not cut by the total time.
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
  EXPECT_EQ(defaults.totalMs, 60000);
  EXPECT_EQ(defaults.minBytesPerSecond, 1024);
  EXPECT_EQ(defaults.rateWindowMs, 30000);

  pellora::registry::WriteProfileString(L"Settings", L"Connect Timeout", L"3");
  pellora::registry::WriteProfileString(L"Settings", L"Receive Timeout", L"0");  // unusable: the default
  pellora::registry::WriteProfileString(L"Settings", L"Request Timeout", L"99999999999");
  ApplyTransportSettings();
  const pellora::net::Timeouts applied = pellora::net::GetDefaultTimeouts();
  EXPECT_EQ(applied.connectMs, 3000);
  EXPECT_EQ(applied.receiveMs, 30000);
  EXPECT_EQ(applied.totalMs, 24 * 60 * 60 * 1000);  // a day at most
}

TEST_F(DBConnectionLimitsTest, AQueryDrippingPastTheTotalTimeFailsInTime) {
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
  ScriptedPeer peer(PeerScript{Bytes("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"), 1000});
  CDBConnection db;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.Download(kIp, "/x", peer.port(), ""), DB_UNKNOWN_ERROR);
  EXPECT_LT(SecondsSince(start), 10.0);
}

TEST_F(DBConnectionLimitsTest, ALargeDownloadAboveTheRateOutlastsTheTotalTime) {
  Use(1, 1024, 2);
  // 64 KiB in pieces a sixth of a second apart: about 25 KiB a second, for
  // longer than a query may take.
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
