// The sign-in dialog's OK against a service that gives no answer: a closed
// port, a peer that never answers, a cut or garbled reply. Each is told once
// with the message every other job shows for it, within the deadline, and
// the dialog stays open with the id as typed; three of the service's refusals
// keep their own messages, and every other failure is told all the same.
#include <gtest/gtest.h>

#include <chrono>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "platform/net.h"
#include "server/DBErrorCode.h"
#include "server/DBErrorMessages.h"
#include "server/DBManager.h"
#include "shell/core/LoginDlg.h"
#include "tests/server/ScriptedPeer.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempSettings.h"

namespace {

class SignInNoAnswerTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    savedTimeouts = pellora::net::GetDefaultTimeouts();
    pellora::net::SetDefaultTimeouts(ShortDeadlines());
    savedRecord = g_pDBManager;
    g_pDBManager = &db;
    db.SetPausesEnabled(false);
    savedHost = g_strApiHost;
    savedPort = g_nApiPort;
    g_strApiHost = L"127.0.0.1";
  }
  void TearDown() override {
    g_strApiHost = savedHost;
    g_nApiPort = savedPort;
    g_pDBManager = savedRecord;
    pellora::net::SetDefaultTimeouts(savedTimeouts);
  }

  // Opens the dialog against port, types the id and a password and presses
  // OK: whether the dialog ended, and how long OK took.
  bool SignInAt(int port, double* seconds) {
    g_nApiPort = port;
    CLoginDlg dialog;
    dialog.OnInitDialog();
    dialog.m_strId = L"someone@example.com";
    dialog.m_strPassword = L"secret";
    const auto start = std::chrono::steady_clock::now();
    const bool ended = dialog.OnOK();
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(dialog.m_strId, L"someone@example.com");
    return ended;
  }

  CDBManager db;
  CDBManager* savedRecord = nullptr;
  pellora::net::Timeouts savedTimeouts;
  std::wstring savedHost;
  int savedPort = 0;
};

TEST_F(SignInNoAnswerTest, ADeadOrHangingServiceIsToldOnceWithinTheDeadline) {
  struct Case {
    const char* what;
    bool closedPort;
    PeerScript peer;
    int code;
  };
  const Case cases[] = {
      {"closed port", true, {}, DB_CONNECT_ERROR},
      {"never answers", false, ScriptedPeer::Silent(), DB_EMPTY_REPLY},
      {"closes without a byte", false, PeerScript{{}}, DB_EMPTY_REPLY},
      {"cut mid-reply", false, PeerScript{{"HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n\r\n0\x02\x03"}}, DB_UNKNOWN_ERROR},
      {"not a reply", false, PeerScript{{"<html>busy</html>"}}, DB_UNKNOWN_ERROR},
      {"another status", false, PeerScript{{"HTTP/1.1 503 Service Unavailable\r\n\r\n"}}, DB_HTTP_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingUi ui;
    double seconds = 0;
    bool ended = false;
    if (c.closedPort) {
      ended = SignInAt(ClosedPort(), &seconds);
    } else {
      ScriptedPeer peer(c.peer);
      ended = SignInAt(peer.port(), &seconds);
    }
    EXPECT_FALSE(ended) << "the dialog stays open";
    EXPECT_EQ(db.m_bLoggedIn, 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatDBErrorMessage(c.code));
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(ReadSettingText(kSettingId), L"someone@example.com");
  }
}

// A row of the sign-in reply with count cells.
std::string SignInRow(int count) {
  std::string row;
  for (int cell = 0; cell < count; ++cell) row += (cell == 0 ? "7" : "Y") + std::string("\x02");
  return row + "\x03";
}

TEST_F(SignInNoAnswerTest, EveryOtherReplyThatSignsNobodyInIsToldOnce) {
  struct Case {
    const char* what;
    std::string reply;
    std::wstring message;  // empty: signed in, nothing shown
  };
  const Case cases[] = {
      {"wrong parameter", "\r\n111\x02\x03", LoadLangString(7007)},
      {"unregistered", "\r\n100\x02\x03", LoadLangString(8077)},
      {"wrong password", "\r\n101\x02\x03", LoadLangString(8078)},
      {"no permission", "\r\n131\x02\x03", FormatDBErrorMessage(DB_NO_PERMISSION)},
      {"a code nobody knows", "\r\n999\x02\x03", FormatDBErrorMessage(999)},
      {"an OK without the account's row", "\r\n0\x02\x03", FormatDBErrorMessage(DB_UNKNOWN_ERROR)},
      {"a row of no cells", "\r\n0\x02\x03" + SignInRow(0), FormatDBErrorMessage(DB_UNKNOWN_ERROR)},
      {"a row of 5 cells", "\r\n0\x02\x03" + SignInRow(5), FormatDBErrorMessage(DB_UNKNOWN_ERROR)},
      {"a row of 28 cells", "\r\n0\x02\x03" + SignInRow(28), FormatDBErrorMessage(DB_UNKNOWN_ERROR)},
      {"the account's row", "\r\n0\x02\x03" + SignInRow(29), L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingUi ui;
    db.m_bLoggedIn = 0;
    // A code left by an earlier failed call is not this sign-in's.
    db.m_nLastError = DB_CONNECT_ERROR;
    ScriptedPeer peer(c.reply);
    double seconds = 0;
    const bool ended = SignInAt(peer.port(), &seconds);
    if (c.message.empty()) {
      EXPECT_TRUE(ended);
      EXPECT_EQ(db.m_bLoggedIn, 1);
      EXPECT_EQ(db.m_adminInfo.adminSeq, 7);
      EXPECT_TRUE(ui.boxes.empty());
    } else {
      EXPECT_FALSE(ended) << "the dialog stays open";
      EXPECT_EQ(db.m_bLoggedIn, 0);
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, c.message);
    }
  }
}

}  // namespace
