/*
 * Tests the external API address splitter and rebuilder and the dialog's logic, without any
 * window. A table of typed addresses gives for each either the parts the splitter must produce or
 * the nonzero code it must return, in which case the output struct keeps its earlier values; an
 * address the rebuilder makes must split back into the same parts. The dialog tests seed the
 * record list of the CDBManager singleton, restore it afterwards, and read the message boxes a
 * RecordingUi collects.
 */
#include <gtest/gtest.h>

#include "dialogs/core/ExternalApiAddress.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

using pellora::dialogs::ExternalApiAddress;
using pellora::dialogs::RebuildExternalApiAddress;
using pellora::dialogs::SplitExternalApiAddress;

namespace {

// One table row: refusal 0 means the split succeeds and the four strings are expected; otherwise
// they are nullptr and not read.
struct SplitCase {
  const wchar_t* address;
  UINT refusal;
  const wchar_t* ip;
  const wchar_t* port;
  const wchar_t* path;
  const wchar_t* names;
};

TEST(ExternalApiAddress, SplitsOrRefusesTypedAddresses) {
  const SplitCase cases[] = {
      {L"http://10.0.0.1:8080/api/x.asp?ID=v&&PW=v", 0, L"10.0.0.1", L"8080", L"/api/x.asp", L"ID,PW,"},
      {L"http://10.0.0.1/x.asp", 0, L"10.0.0.1", L"80", L"/x.asp", L""},
      {L"http://host", 0, L"host", L"80", L"", L""},
      {L"http://a:1", 0, L"a", L"1", L"", L""},
      {L"http://a:80/p?flag&x=1\r\ny=2", 0, L"a", L"80", L"/p", L"flag,x,"},
      {L"http://a/p?&&", 0, L"a", L"80", L"/p", L""},
      {L"http://a:080/p", 8055, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:80a/p", 8055, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:0/p", 8055, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:-80/p", 8055, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:1234567/p", 8054, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:/p", 8054, nullptr, nullptr, nullptr, nullptr},
      {L"http://a:123456/p", 0, L"a", L"123456", L"/p", L""},
      {L"http://1234567890123456/p", 8053, nullptr, nullptr, nullptr, nullptr},
      {L"http://123456789012345/p", 0, L"123456789012345", L"80", L"/p", L""},
      {L"http:///p", 8053, nullptr, nullptr, nullptr, nullptr},
      {L"http://:80/p", 8053, nullptr, nullptr, nullptr, nullptr},
      {L"HTTP://a/p", 8052, nullptr, nullptr, nullptr, nullptr},
      {L"a/p", 8052, nullptr, nullptr, nullptr, nullptr},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "address " << testing::PrintToString(std::wstring(c.address)));
    // Filled with "old" so a refused split can be seen to leave the struct untouched.
    ExternalApiAddress parts{L"old", L"old", L"old", L"old"};
    EXPECT_EQ(SplitExternalApiAddress(c.address, &parts), c.refusal);
    if (c.refusal) {
      EXPECT_EQ(parts.serverIp, L"old");
      EXPECT_EQ(parts.parameterNames, L"old");
      continue;
    }
    EXPECT_EQ(parts.serverIp, c.ip);
    EXPECT_EQ(parts.port, c.port);
    EXPECT_EQ(parts.path, c.path);
    EXPECT_EQ(parts.parameterNames, c.names);
  }
}

TEST(ExternalApiAddress, SplitsAnAddressOfAnyLength) {
  // A path of 5001 characters checks that a long path comes back whole.
  const std::wstring path = L"/" + std::wstring(5000, L'p');
  ExternalApiAddress parts;
  EXPECT_EQ(SplitExternalApiAddress(L"http://a:81" + path + L"?n=1", &parts), 0u);
  EXPECT_EQ(parts.path, path);
  EXPECT_EQ(parts.parameterNames, L"n,");
}

TEST(ExternalApiAddress, RebuildsTheStoredRecord) {
  // Each comma-separated name becomes "name=" joined by "&"; empty names are skipped, as the third
  // call shows, and with no names no "?" is added.
  EXPECT_EQ(RebuildExternalApiAddress(L"A", 80, L"/x.asp", L"ID,PW,"), L"http://A:80/x.asp?ID=&PW=");
  EXPECT_EQ(RebuildExternalApiAddress(L"A", 8080, L"/x", L""), L"http://A:8080/x");
  EXPECT_EQ(RebuildExternalApiAddress(L"A", 80, L"/x", L",ID,,PW"), L"http://A:80/x?ID=&PW=");
  // What the rebuilder makes, the splitter takes apart again.
  ExternalApiAddress parts;
  ASSERT_EQ(SplitExternalApiAddress(RebuildExternalApiAddress(L"1.2.3.4", 81, L"/a/b", L"x,y,"), &parts), 0u);
  EXPECT_EQ(parts.serverIp, L"1.2.3.4");
  EXPECT_EQ(parts.port, L"81");
  EXPECT_EQ(parts.path, L"/a/b");
  EXPECT_EQ(parts.parameterNames, L"x,y,");
}

// Saves the singleton's external API list before each test and restores it after; ui collects the
// message boxes the dialog raises.
class ExternalApiDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    ASSERT_NE(db, nullptr);
    saved = db->m_externalApis;
  }
  void TearDown() override { db->m_externalApis = saved; }

  CDBManager* db = nullptr;
  std::vector<DBExternalApiInfo> saved;
  RecordingUi ui;
};

TEST_F(ExternalApiDlgTest, InformationModeShowsTheRecordWithItsSeqReadOnly) {
  // Two records, so the lookup must find seq 7 rather than take the first; the name bytes are
  // expected back as the wide string checked below.
  db->m_externalApis = {
      {5, 50, "other", "", "9.9.9.9", 81, "/o", ""},
      {7, 70, "\xB3\xAF\xBE\xBE", "weather", "10.1.2.3", 8080, "/w.asp", "ID,PW,"},
  };
  CExternalApiDlg dialog;
  dialog.m_nResourceSeq = 7;
  // With m_nMode left at its default the dialog opens in information mode, as the caption shows.
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(dialog.GetCaption(), L"External API Information View");
  EXPECT_EQ(dialog.GetButtonText(pellora::ui::IDOK), L"Confirm");
  EXPECT_EQ(dialog.GetButtonText(pellora::ui::IDCANCEL), L"Cancel");
  EXPECT_EQ(dialog.m_strAddress, L"http://10.1.2.3:8080/w.asp?ID=&PW=");
  EXPECT_EQ(dialog.m_strName, L"날씨");
  EXPECT_EQ(dialog.m_strDescription, L"weather");
  EXPECT_EQ(dialog.m_strServerIp, L"10.1.2.3");
  EXPECT_EQ(dialog.m_strPort, L"8080");
  EXPECT_EQ(dialog.m_strPath, L"/w.asp");
  EXPECT_EQ(dialog.m_strParameters, L"ID,PW,");
  // In information mode OnOK passes and raises no message box.
  EXPECT_TRUE(dialog.OnOK());
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ExternalApiDlgTest, InformationModeWithoutTheRecordStaysEmpty) {
  db->m_externalApis = {{5, 50, "other", "", "9.9.9.9", 81, "/o", ""}};
  CExternalApiDlg dialog;
  // Seq 6 matches no record, so the fields stay empty; a dialog over an empty list does the same,
  // and OnOK still passes.
  dialog.m_nResourceSeq = 6;
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.m_strAddress, L"");
  EXPECT_EQ(dialog.m_strPort, L"");
  db->m_externalApis.clear();
  CExternalApiDlg none;
  none.OnInitDialog();
  EXPECT_EQ(none.m_strAddress, L"");
  EXPECT_TRUE(none.OnOK());
}

TEST_F(ExternalApiDlgTest, RegistrationChecksTheFieldsSplitsAndThenAllowsOk) {
  CExternalApiDlg dialog;
  // Mode 0 is registration: new captions, a Save button and Input Completed shown.
  dialog.m_nMode = 0;
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.GetCaption(), L"External API Registration");
  EXPECT_EQ(dialog.GetButtonText(pellora::ui::IDOK), L"Save");
  EXPECT_EQ(dialog.GetButtonText(CExternalApiDlg::IDC_INPUT_COMPLETE), L"Input Completed");

  // OnOK refuses until Input Completed has succeeded; this raises the first box.
  EXPECT_FALSE(dialog.OnOK());
  // With no address, Input Completed warns and puts focus on the address field; with an address
  // but no name it warns again and moves focus to the name field.
  dialog.OnInputComplete();
  EXPECT_EQ(dialog.GetFocusControl(), CExternalApiDlg::IDC_ADDRESS);
  dialog.m_strAddress = L"http://a:81/p?ID=1&PW=2";
  dialog.OnInputComplete();
  EXPECT_EQ(dialog.GetFocusControl(), CExternalApiDlg::IDC_NAME);
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, L"Press the Done button to enter.");
  EXPECT_EQ(ui.boxes[1].text, L"API address has not been entered.");
  EXPECT_EQ(ui.boxes[2].text, L"API name has not been entered.");
  for (const auto& box : ui.boxes) {
    EXPECT_EQ(box.caption, L"Warning");
    EXPECT_EQ(box.style, pellora::ui::MB_ICONINFORMATION);
  }

  dialog.m_strName = L"login";
  // With address and name both present, the address is split into the fields and m_bInputCompleted
  // is set.
  dialog.OnInputComplete();
  EXPECT_TRUE(dialog.m_bInputCompleted);
  EXPECT_EQ(dialog.m_strServerIp, L"a");
  EXPECT_EQ(dialog.m_strPort, L"81");
  EXPECT_EQ(dialog.m_strParameters, L"ID,PW,");

  // A wrong address later keeps the last good split.
  dialog.m_strAddress = L"http://a:8x/q";
  // The bad port is refused with a message, the fields keep "81" and "/p" from the last good
  // split, and since input was completed once, OnOK still passes.
  dialog.OnInputComplete();
  EXPECT_EQ(ui.boxes.back().text, L"Port number Please enter only numbers.");
  EXPECT_EQ(dialog.m_strPort, L"81");
  EXPECT_EQ(dialog.m_strPath, L"/p");
  EXPECT_TRUE(dialog.OnOK());
}

}  // namespace
