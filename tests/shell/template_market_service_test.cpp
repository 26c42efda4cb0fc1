// The template market command against the stand-in service: the chosen
// template's package is downloaded and handed to the active screen; without
// a screen it is dropped.
#include <gtest/gtest.h>

#include <fstream>

#include "appbase/CommandIds.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "appbase/LangString.h"
#include "tests/shell/frame_fakes_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

using namespace frame_test;

namespace {

// The demo account's template, the first the stand-in stores.
constexpr int kDemoTemplateSeq = 1;

class TemplateMarketServiceTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/api_port");
    int port = 0;
    in >> port;
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    db->Close();
    db->m_loginInfo.serverIp = "127.0.0.1";
    db->m_loginInfo.serverPort = port;
    db->SetPausesEnabled(false);
    db->SetDataFolder(data.path());
    CMD5Hash md5;
    md5.SetText(L"demo");
    db->SetLoginInfo(L"demo", md5.GetHexDigest());
    CDBManagerProgress login;
    login.m_nRequestCode = DBREQ_LOGIN;
    login.InitParams();
    login.DoModal();
    ASSERT_EQ(db->m_bLoggedIn, 1) << db->m_nLastError;
    ASSERT_EQ(frame.OnCreate(&window), 0);
    frame.m_dialogs.templateView = [](int* seq) {
      *seq = kDemoTemplateSeq;
      return true;
    };
  }
  void TearDown() override { db->Close(); }

  TempFolder data;
  CDBManager* db = nullptr;
  FakeWindow window;
  FakeCanvas canvas;
  CMainFrame frame;
};

TEST_F(TemplateMarketServiceTest, TheChosenPackageGoesToTheActiveScreen) {
  window.canvas = &canvas;
  frame.OnCommand(ID_TEMPLATE_MARKET);
  EXPECT_EQ(canvas.appliedSeq, kDemoTemplateSeq);
  EXPECT_NE(canvas.appliedPackage.find(L"#TEMPALTE_DATA_SEPERATOR#"), std::wstring::npos);
  EXPECT_NE(canvas.appliedPackage.find(L"<TEMPLATE></TEMPLATE>"), std::wstring::npos);
}

// The template record is made, but its package never arrives (the upload
// failed, or the designer died): the market lists it, and choosing it says
// so and applies nothing.
TEST_F(TemplateMarketServiceTest, ATemplateLeftWithoutItsPackageIsRefusedWithAMessage) {
  CDBManagerProgress save;
  save.m_nRequestCode = DBREQ_TEMPLATE_SAVE;
  save.InitParams();
  save.AddParamInt(1);
  save.AddParamString("no package");
  save.AddParamString("");
  save.DoModal();
  ASSERT_EQ(save.m_nResult, 1) << db->m_nLastError;
  const int seq = save.m_nResultSeq;
  ASSERT_GT(seq, 0);
  frame.m_dialogs.templateView = [seq](int* chosen) {
    *chosen = seq;
    return true;
  };
  RecordingUi ui;
  window.canvas = &canvas;
  frame.OnCommand(ID_TEMPLATE_MARKET);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8149));
  EXPECT_EQ(canvas.appliedSeq, 0);
  EXPECT_TRUE(canvas.appliedPackage.empty());
}

TEST_F(TemplateMarketServiceTest, WithoutAScreenNothingIsApplied) {
  frame.OnLoadTemplate();
  window.canvas = &canvas;
  canvas.hasDocument = false;
  frame.OnLoadTemplate();
  EXPECT_EQ(canvas.appliedSeq, 0);
  EXPECT_TRUE(canvas.appliedPackage.empty());
}

}  // namespace
