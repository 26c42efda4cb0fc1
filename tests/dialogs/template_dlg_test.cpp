// The template upload dialog's logic (files, sizes, limits, the upload
// flow) and the web-page dialogs' addresses and navigation decisions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "appbase/AppGlobals.h"
#include "dialogs/core/TemplateDlg.h"
#include "dialogs/core/WebPageDialogs.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/document/template_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"

namespace {

using doctest::ScriptedTemplateService;

const std::wstring kTooMany = L"Attached images can be up to five.";
const std::wstring kTooBig = L"The file size is greater than 10MB, you can not attach files.";
const std::wstring kFailed = L"Failed to save the template.";

// Each test sees two categories, id 3 "Shop" and id 4 "News", and a scripted service that records
// every request and can be told to refuse one.
class TemplateDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    db->m_templateCategories = {{3, L"Shop"}, {4, L"News"}};
    service = std::make_unique<ScriptedTemplateService>(*db, files.path());
  }
  // The categories are cleared because g_pDBManager is shared with other tests.
  void TearDown() override { db->m_templateCategories.clear(); }

  // A file of that many bytes (sparse: only its size matters).
  std::string FileOf(long long bytes, const std::string& name) {
    // The file is created empty and truncate extends it to the size, so large sizes cost no data;
    // truncate returns 0 on success.
    const std::string path = files.WriteFile(name, "");
    EXPECT_EQ(::truncate(path.c_str(), bytes), 0);
    return path;
  }

  CDBManager* db = nullptr;
  TempFolder files;
  RecordingUi ui;
  std::unique_ptr<ScriptedTemplateService> service;
};

// Sizes round up with a minimum of 1 KB: 0 and 100 bytes give 1 KB, 1025 gives 2 KB, and 10485759
// / 1024 = 10239.999… gives 10240 KB.
TEST_F(TemplateDlgTest, SizesAreShownInWholeKilobytesRoundedUp) {
  struct Case {
    long long bytes;
    const wchar_t* text;
  } cases[] = {{0, L"1 KB"}, {100, L"1 KB"}, {1024, L"1 KB"}, {1025, L"2 KB"}, {2048, L"2 KB"}, {10485759, L"10240 KB"}};
  for (const Case& c : cases) {
    long long bytes = 0;
    EXPECT_EQ(TemplateFileSizeText(FileOf(c.bytes, "f" + std::to_string(c.bytes)), &bytes), c.text) << c.bytes;
    EXPECT_EQ(bytes, c.bytes);
  }
  long long bytes = 0;
  // A missing file still shows "1 KB".
  EXPECT_EQ(TemplateFileSizeText(files.path() + "/missing.png", &bytes), L"1 KB");
}

TEST_F(TemplateDlgTest, FilesStopAtTheFifthAndAtOneTooBig) {
  TemplateDlg dlg;
  // 10485759 is one byte under 10 × 1048576; the 10485760-byte file is exactly at the limit and is
  // refused.
  const std::string largest = FileOf(10485759, "largest.png");
  const std::string tooBig = FileOf(10485760, "big.png");
  const std::string small = FileOf(10, "small.png");
  // The too-big file is refused with one message, and the small file after it is not added either,
  // so adding stops at the first refusal.
  dlg.AddFiles({largest, tooBig, small}, {L"largest.png", L"big.png", L"small.png"});
  ASSERT_EQ(dlg.m_rows.size(), 1u);
  EXPECT_EQ(dlg.m_rows[0].path, largest);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, kTooBig);
  EXPECT_EQ(ui.boxes[0].caption, L"Confirmation");
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_ICONINFORMATION);

  // Six at once: the first five are taken, the same file may come twice.
  ui.boxes.clear();
  // One row is already held, so only "1" to "4" fit before reaching five rows; "5" brings the
  // too-many message. The same path may be listed more than once.
  dlg.AddFiles({small, small, small, small, small}, {L"1", L"2", L"3", L"4", L"5"});
  ASSERT_EQ(dlg.m_rows.size(), 5u);
  EXPECT_EQ(dlg.m_rows[4].name, L"4");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, kTooMany);

  // Rows before this call: largest, 1, 2, 3, 4. Removing indices 0 and 3 (the repeated 3 counts
  // once, in any order) leaves 1, 2, 4.
  dlg.OnDeleteFiles({3, 0, 3});
  ASSERT_EQ(dlg.m_rows.size(), 3u);
  EXPECT_EQ(dlg.m_rows[0].name, L"1");
  EXPECT_EQ(dlg.m_rows[2].name, L"4");
}

TEST_F(TemplateDlgTest, OpeningListsTheCategoriesFirstChosen) {
  TemplateDlg dlg;
  dlg.OnInitDialog();
  // Opening makes exactly one request, the category list, and selects the first category.
  EXPECT_EQ(service->Codes(), (std::vector<int>{DBREQ_TEMPLATE_CATEGORY_LIST}));
  ASSERT_EQ(dlg.m_categories.size(), 2u);
  EXPECT_EQ(dlg.m_categories[1].name, L"News");
  EXPECT_EQ(dlg.m_nCategoryIndex, 0);
  EXPECT_EQ(dlg.GetColumnText(0), L"Path");
  EXPECT_EQ(dlg.GetText(pellora::ui::IDOK), L"Upload");
}

TEST_F(TemplateDlgTest, UploadRegistersTheTemplateThenEachImage) {
  TemplateDlg dlg;
  dlg.OnInitDialog();
  dlg.AddFiles({FileOf(10, "a.png"), FileOf(20, "b.jpg")}, {L"a.png", L"b.jpg"});
  // Index 1 is "News", so its id 4 is what the save request carries.
  dlg.m_nCategoryIndex = 1;
  dlg.m_strName = L"Shop";
  dlg.m_strDescription = L"it's \"new\"";

  // Cancel at the question, then no name: nothing is sent.
  ui.answers = {pellora::ui::IDCANCEL};
  // The first OK is cancelled at the question. The second has an empty name and is refused with a
  // message; neither sends a save request.
  EXPECT_FALSE(dlg.OnOK());
  dlg.m_strName.clear();
  EXPECT_FALSE(dlg.OnOK());
  EXPECT_EQ(ui.boxes.back().text, L"Enter the name of the template.");
  EXPECT_EQ(service->Count(DBREQ_TEMPLATE_SAVE), 0);

  // A character the service's code page lacks is named, and nothing is sent.
  for (const auto& [name, description] :
       {std::pair<std::wstring, std::wstring>{L"Shop \u2713", L""}, {L"Shop", L"caf\u00E9"}}) {
    // The name "Shop ✓" is longer than four characters, so the check mark is the character
    // reported. The other pair keeps "Shop" and reports é from the description.
    dlg.m_strName = name;
    dlg.m_strDescription = description;
    EXPECT_FALSE(dlg.OnOK());
    EXPECT_NE(ui.boxes.back().text.find(L"The character " + std::wstring(name.size() > 4 ? L"\u2713" : L"\u00E9") +
                                        L" cannot be used"),
              std::wstring::npos)
        << ui.boxes.back().text;
    // Refusing the text leaves the field as typed, with no replacement character.
    EXPECT_EQ(dlg.m_strName, name) << "what was typed stays";
    EXPECT_EQ(service->Count(DBREQ_TEMPLATE_SAVE), 0);
  }
  dlg.m_strDescription = L"it's \"new\"";

  // The service refuses: the dialog stays open.
  dlg.m_strName = L"Shop";
  // The first save request is refused, so OnOK returns false and the failure message is shown.
  service->Fail(DBREQ_TEMPLATE_SAVE, 1);
  EXPECT_FALSE(dlg.OnOK());
  EXPECT_EQ(ui.boxes.back().text, kFailed);

  // The raw description is set again before the upload that succeeds, so the escaping checked
  // below starts from the typed text.
  dlg.m_strDescription = L"it's \"new\"";
  // Scripted failures and recorded requests are cleared, so the counts and slots below belong to
  // this upload only.
  service->failures.clear();
  service->jobs.clear();
  EXPECT_TRUE(dlg.OnOK());
  // Both ' and " become numeric entities, in the member as well as in the save request.
  EXPECT_EQ(dlg.m_strDescription, L"it&#39;s &#34;new&#34;");
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_SAVE), (std::vector<std::string>{"4", "Shop", "it&#39;s &#34;new&#34;"}));
  // Each image gets its own request, and the fourth slot numbers the image from 1: "1" for a.png
  // and "2" for b.jpg.
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_IMAGE_SAVE, 1),
            (std::vector<std::string>{"-1", files.path() + "/a.png", "a.png", "1", "2"}));
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_IMAGE_SAVE, 2)[3], "2");

  // A refused image stops the upload with the dialog open.
  service->Fail(DBREQ_TEMPLATE_IMAGE_SAVE, 2);
  // With the second image request refused, exactly two image requests are made and the dialog
  // reports the failure and stays open.
  service->jobs.clear();
  EXPECT_FALSE(dlg.OnOK());
  EXPECT_EQ(service->Count(DBREQ_TEMPLATE_IMAGE_SAVE), 2);
  EXPECT_EQ(ui.boxes.back().text, kFailed);
}

TEST(WebPageDialogs, AddressesOfBothServers) {
  // On the board host, dev adds :8080 and drops /XRL from the login address. The logout address
  // keeps /XRL and has no port even for "dev", and the market address always has its port, with
  // /MyPellora added for dev.
  EXPECT_EQ(DataManagerLoginAddress(L"board", false, L"me", L"abc", 0),
            L"http://board/XRL/login/loginApp.do?admin_id=me&admin_pw=abc&project_seq=0");
  EXPECT_EQ(DataManagerLoginAddress(L"dev", true, L"me", L"abc", 7),
            L"http://dev:8080/login/loginApp.do?admin_id=me&admin_pw=abc&project_seq=7");
  EXPECT_EQ(DataManagerLogoutAddress(L"dev"), L"http://dev/XRL/login/logout.do");
  EXPECT_EQ(TemplateMarketAddress(L"web", 80, false, 5),
            L"http://web:80/resource/resource_pellora_template_studio.do?admin_seq=5");
  EXPECT_EQ(TemplateMarketAddress(L"dev", 8080, true, 5),
            L"http://dev:8080/MyPellora/resource/resource_pellora_template_studio.do?admin_seq=5");
}

TEST(WebPageDialogs, TheMarketPicksOnlyItsOwnTemplateLinks) {
  struct Case {
    const wchar_t* address;
    const wchar_t* host;
    int port;
    bool dev;
    bool chosen;
    int seq;
  } cases[] = {
      {L"http://web:80/resource/resource_pellora_template_studio.do?template_seq=42", L"web", 80, false, true, 42},
      {L"http://web/resource/resource_pellora_template_studio.do?template_seq=42&x=1", L"web", 80, false, true, 42},
      {L"http://web:80/resource/resource_pellora_template_studio.do?template_seq=", L"web", 80, false, false, -1},
      {L"http://evil/resource/resource_pellora_template_studio.do?template_seq=42", L"web", 80, false, false, -1},
      {L"http://web:81/resource/resource_pellora_template_studio.do?template_seq=42", L"web", 80, false, false, -1},
      {L"http://web.evil/resource/resource_pellora_template_studio.do?template_seq=42", L"web", 80, false, false, -1},
      {L"http://dev:8080/MyPellora/resource/resource_pellora_template_studio.do?template_seq=9", L"dev", 8080, true,
       true, 9},
      {L"http://dev/MyPellora/resource/resource_pellora_template_studio.do?template_seq=9", L"dev", 8080, true, false,
       -1},
      {L"http://web:80/resource/other.do", L"web", 80, false, false, -1},
  };
  // A link is chosen only if its host and port match exactly (a missing port matches 80, as the
  // second case shows), the dev path carries /MyPellora, and template_seq has a number. Every
  // other link gives -1.
  for (const Case& c : cases) {
    const MarketNavigation decision = DecideMarketNavigation(c.address, c.host, c.port, c.dev);
    // The address length is streamed only to tell the failing case apart.
    EXPECT_EQ(decision.chosen, c.chosen) << std::wstring(c.address).size();
    EXPECT_EQ(decision.templateSeq, c.seq);
  }
}

TEST(WebPageDialogs, TheMarketRecordsOtherAddressesAndTheDataManagerEndsAfterSigningOut) {
  // The market dialog reads the web host and port globals, so they are set for the test and
  // restored afterwards.
  const std::wstring host = g_strWebHost;
  const int port = g_nWebPort;
  g_strWebHost = L"web";
  g_nWebPort = 80;
  TemplateViewDlg market;
  // Other market pages are not handled (false) but remembered in m_lastAddress; the template
  // number stays -1.
  EXPECT_FALSE(market.OnBeforeNavigate(L"http://web/resource/list.do"));
  EXPECT_EQ(market.m_lastAddress, L"http://web/resource/list.do");
  EXPECT_EQ(market.m_nTemplateSeq, -1);
  EXPECT_TRUE(market.OnBeforeNavigate(L"http://web/resource/resource_pellora_template_studio.do?template_seq=3"));
  EXPECT_EQ(market.m_nTemplateSeq, 3);
  g_strWebHost = host;
  g_nWebPort = port;

  BoardManagerDlg manager;
  // The logout page does not end the dialog before closing starts. The first OnClose returns a
  // logout address and the second returns nothing. After that, only the logout page ends the
  // dialog.
  EXPECT_FALSE(manager.OnPageDone(L"http://board/XRL/login/logout.do"));
  EXPECT_NE(manager.OnClose().find(L"/XRL/login/logout.do"), std::wstring::npos);
  EXPECT_TRUE(manager.OnClose().empty());
  EXPECT_FALSE(manager.OnPageDone(L"http://board/XRL/main.do"));
  EXPECT_TRUE(manager.OnPageDone(L"http://board/XRL/login/logout.do"));
}

}  // namespace
