// The first-run guide's decisions and the sign-in dialog without a service:
// the guide address, which link a navigation is, the web-host check, Esc,
// the sign-up address and the dialog's texts.
#include <gtest/gtest.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "appbase/WebHostAddress.h"
#include "shell/core/FirstRunGuide.h"
#include "shell/core/LoginDlg.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempSettings.h"

namespace {

class WebHostGlobals : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    host = g_strWebHost;
    port = g_nWebPort;
    dev = g_bDevServer;
    g_strWebHost = L"web.example";
    g_nWebPort = 8080;
    g_bDevServer = 1;
  }
  void TearDown() override {
    g_strWebHost = host;
    g_nWebPort = port;
    g_bDevServer = dev;
  }
  std::wstring host;
  int port = 0;
  BYTE dev = 0;
};

TEST(GuideAddress, ProductionAndDevelopment) {
  EXPECT_EQ(MakeGuideAddress(L"www.pellora.example", 80, false),
            L"http://www.pellora.example:80/resource/resource_guide_step1.do");
  EXPECT_EQ(MakeGuideAddress(L"127.0.0.1", 8080, true),
            L"http://127.0.0.1:8080/MyPellora/resource/resource_guide_step1.do");
}

TEST(GuideLinks, TheFirstMarkerOnTheWebHostDecides) {
  const std::wstring host = L"web.example";
  struct Case {
    const wchar_t* address;
    GuideLink link;
  };
  const Case cases[] = {
      {L"http://web.example:8080/resource/template_market_view.do", GuideLink::TemplateMarket},
      {L"http://web.example:8080/MyPellora/resource/new_app_start.do", GuideLink::NewApp},
      {L"http://web.example:8080/resource/info_done.do?x=1", GuideLink::Done},
      // Both markers: the market comes first in the table.
      {L"http://web.example:8080/resource/new_app_start.do?next=/resource/template_market_view.do",
       GuideLink::TemplateMarket},
      // With case: another text.
      {L"http://web.example:8080/resource/NEW_APP_START.do", GuideLink::None},
      // A plain page of the guide.
      {L"http://web.example:8080/MyPellora/resource/resource_guide_step1.do", GuideLink::None},
      // Another host, port or scheme, or a user before the host: nothing.
      {L"http://evil.example:8080/resource/new_app_start.do", GuideLink::None},
      {L"http://web.example:8081/resource/new_app_start.do", GuideLink::None},
      {L"https://web.example:8080/resource/new_app_start.do", GuideLink::None},
      {L"http://web.example:8080@evil.example/resource/new_app_start.do", GuideLink::None},
      {L"http://evil.example/?to=http://web.example:8080/resource/new_app_start.do", GuideLink::None},
      {L"about:blank", GuideLink::None},
  };
  for (const Case& c : cases) EXPECT_EQ(FindGuideLink(c.address, host, 8080), c.link) << c.address;
}

TEST(WebHost, PortsSchemeAndHostCase) {
  EXPECT_TRUE(IsOnWebHost(L"http://web.example/a", L"web.example", 80));
  EXPECT_TRUE(IsOnWebHost(L"HTTP://Web.Example:80", L"web.example", 80));
  EXPECT_TRUE(IsOnWebHost(L"http://web.example:/a", L"web.example", 80));
  EXPECT_FALSE(IsOnWebHost(L"http://web.example/a", L"web.example", 8080));
  EXPECT_FALSE(IsOnWebHost(L"http://web.example.evil/a", L"web.example", 80));
  EXPECT_FALSE(IsOnWebHost(L"http://web.example:80x/a", L"web.example", 80));
  EXPECT_FALSE(IsOnWebHost(L"http://web.example:0000080/a", L"web.example", 80));
  EXPECT_FALSE(IsOnWebHost(L"http://", L"", 80));
}

TEST_F(WebHostGlobals, TheGuideEndsOnItsLinksAndOnEscOnly) {
  InformationDlg guide;
  guide.OnInitDialog();
  EXPECT_EQ(guide.GetAddress(), L"http://web.example:8080/MyPellora/resource/resource_guide_step1.do");
  EXPECT_FALSE(guide.OnNavigate(guide.GetAddress()));
  EXPECT_FALSE(guide.OnNavigate(L"http://other.example/resource/new_app_start.do"));
  EXPECT_EQ(guide.m_nChoice, GUIDE_CHOICE_NONE);
  EXPECT_TRUE(guide.OnNavigate(L"http://web.example:8080/MyPellora/resource/new_app_start.do"));
  EXPECT_EQ(guide.m_nChoice, GUIDE_CHOICE_NEW_APP);

  InformationDlg market;
  EXPECT_TRUE(market.OnNavigate(L"http://web.example:8080/resource/template_market_view.do"));
  EXPECT_EQ(market.m_nChoice, GUIDE_CHOICE_TEMPLATE_MARKET);
  InformationDlg done;
  EXPECT_TRUE(done.OnNavigate(L"http://web.example:8080/resource/info_done.do"));
  EXPECT_EQ(done.m_nChoice, GUIDE_CHOICE_NONE);
  InformationDlg esc;
  EXPECT_TRUE(esc.OnCancel());
  EXPECT_EQ(esc.m_nChoice, GUIDE_CHOICE_NONE);
}

TEST_F(WebHostGlobals, TheBackdropCopiesTheGuidesChoice) {
  RecordingUi ui;
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog& dialog) {
    auto& guide = static_cast<InformationDlg&>(dialog);
    EXPECT_EQ(guide.m_nChoice, GUIDE_CHOICE_NONE);
    guide.OnNavigate(L"http://web.example:8080/resource/template_market_view.do");
    return pellora::ui::IDOK;
  });
  TransparentDlg backdrop;
  EXPECT_EQ(backdrop.m_nScreenWidth, 0);
  EXPECT_EQ(backdrop.m_nChoice, GUIDE_CHOICE_NONE);
  backdrop.OnInitDialog(1600, 1200);
  EXPECT_EQ(backdrop.m_nScreenWidth, 1600);
  EXPECT_EQ(backdrop.m_nScreenHeight, 1200);
  EXPECT_FALSE(backdrop.OnTimer(2));
  EXPECT_TRUE(ui.dialogTemplates.empty());
  EXPECT_TRUE(backdrop.OnTimer(TransparentDlg::TIMER_SHOW_GUIDE));
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{InformationDlg::IDD});
  EXPECT_EQ(backdrop.m_nChoice, GUIDE_CHOICE_TEMPLATE_MARKET);

  // A guide that no window can show does not leave the screen dimmed.
  TransparentDlg alone;
  EXPECT_TRUE(alone.OnTimer(TransparentDlg::TIMER_SHOW_GUIDE));
  EXPECT_EQ(alone.m_nChoice, GUIDE_CHOICE_NONE);
}

TEST(SignUpAddress, TheMainWebHostElseTheWebHostInUse) {
  EXPECT_EQ(MakeSignUpAddress(L"www.pellora.example", L"127.0.0.1", 8080),
            "http://www.pellora.example/login/signup.do");
  EXPECT_EQ(MakeSignUpAddress(L"", L"127.0.0.1", 8080), "http://127.0.0.1:8080/login/signup.do");
  EXPECT_EQ(MakeSignUpAddress(L"", L"web.example", 80), "http://web.example/login/signup.do");
  EXPECT_EQ(MakeSignUpAddress(L"", L"", 80), "");
}

TEST_F(WebHostGlobals, JoinOpensTheSignUpPageInTheBrowser) {
  RecordingUi ui;
  CLoginDlg::OnJoin();
  ASSERT_EQ(ui.browserAddresses.size(), 1u);
  EXPECT_NE(ui.browserAddresses[0].find("/login/signup.do"), std::string::npos);
}

TEST_F(WebHostGlobals, TheDialogsTextsAndTheRememberedId) {
  WriteSettingText(kSettingId, L"someone@example");
  CLoginDlg dialog;
  EXPECT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(dialog.GetCaption(), LoadLangString(2004));
  EXPECT_EQ(dialog.GetControlText(CLoginDlg::IDC_ID_LABEL), LoadLangString(7001));
  EXPECT_EQ(dialog.GetControlText(CLoginDlg::IDC_PASSWORD_LABEL), LoadLangString(7002));
  EXPECT_EQ(dialog.GetControlText(pellora::ui::IDOK), LoadLangString(7003));
  EXPECT_EQ(dialog.GetControlText(pellora::ui::IDCANCEL), LoadLangString(7004));
  EXPECT_EQ(dialog.GetControlText(CLoginDlg::IDC_JOIN), LoadLangString(7612));
  EXPECT_EQ(dialog.m_strId, L"someone@example");
  EXPECT_EQ(dialog.m_strPassword, L"");
  // Without a window the dialog cannot run.
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
