// The template market and the data manager as the user meets them, on the
// stand-in's pages: a template picked on the market page ends the market
// with its seq; the data manager signs in for the app, and Close signs out
// before it ends; after both, nothing on disk holds the password digest
// their addresses carried.
#include <gtest/gtest.h>
#include <wx/webview.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "appbase/AppGlobals.h"
#include "dialogs/core/WebPageDialogs.h"
#include "panes/gui/WebBrowser.h"
#include "panes/gui/WebViewData.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "shell/gui/WebPageDialogsWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/shell/service_gui_support.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

namespace {

class WebPageDialogsGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a value the environment already has.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    // Whatever the web engine keeps goes below a home of the suite's own,
    // set before the toolkit reads these folders.
    home = new TempFolder;
    setenv("HOME", home->path().c_str(), 1);
    // Each of these variables gets a subfolder of that home named after it.
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
      setenv(name, (home->path() + "/" + name).c_str(), 1);
    StartWxTestApp("test_shell_service_gui");
  }
  static void TearDownTestSuite() {
    // The toolkit is cleaned up before its home folder is deleted.
    wxEntryCleanup();
    delete home;
    home = nullptr;
  }

  void SetUp() override {
    TempSettingsTest::SetUp();
    const int apiPort = ReadPort("api_port");
    webPort = ReadPort("web_port");
    ASSERT_GT(apiPort, 0) << "the stand-in service is not running";
    // The four globals changed below, restored in TearDown.
    saved = {g_strWebHost, g_strBoardHost, g_nWebPort, g_bDevServer};
    g_strWebHost = L"127.0.0.1";
    g_nWebPort = webPort;
    // The board host carries the web port inside the host string.
    g_strBoardHost = L"127.0.0.1:" + std::to_wstring(webPort);
    g_bDevServer = 0;
    CDBManager* db = g_pDBManager;
    db->Close();
    db->m_loginInfo.serverIp = "127.0.0.1";
    db->m_loginInfo.serverPort = apiPort;
    db->SetPausesEnabled(false);
    db->SetDataFolder(data.path());
    CMD5Hash md5;
    md5.SetText(L"demo");
    db->SetLoginInfo(L"demo", md5.GetHexDigest());
    // Installed before the login, so any message the login raises goes through it.
    pellora::ui::SetUserInterface(&ui);
    CDBManagerProgress login;
    login.m_nRequestCode = DBREQ_LOGIN;
    login.InitParams();
    login.DoModal();
    ASSERT_EQ(db->m_bLoggedIn, 1) << db->m_nLastError;
  }
  void TearDown() override {
    pellora::ui::SetUserInterface(nullptr);
    g_pDBManager->Close();
    g_strWebHost = saved.webHost;
    g_strBoardHost = saved.boardHost;
    g_nWebPort = saved.webPort;
    g_bDevServer = saved.dev;
  }

  // The browser of the shown dialog once its page has loaded.
  static wxWebView* LoadedPage(unsigned dialogId, const char* pageMarker) {
    wxDialog* dialog = ShownDialogWith(0);
    if (!dialog || dialog->GetId() != static_cast<int>(dialogId)) return nullptr;
    auto* browser = dynamic_cast<CWebBrowser*>(dialog->FindWindow(TemplateViewDlg::IDC_BROWSER));
    wxWebView* view = browser ? browser->GetWebView() : nullptr;
    if (!view || view->IsBusy() || !view->GetCurrentURL().Contains(pageMarker)) return nullptr;
    wxString text;
    if (!view->RunScript("document.body ? document.body.innerText : ''", &text) || text.empty()) return nullptr;
    return view;
  }

  // The first file below the folder whose bytes hold the text; empty when none does.
  static std::string FileHolding(const std::string& folder, const std::string& text) {
    // Errors end the walk instead of throwing, so a folder that cannot be read adds nothing to the
    // result.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      // Links are skipped, so only files that lie below the folder itself are read.
      if (!it->is_regular_file() || it->is_symlink()) continue;
      std::ifstream in(it->path(), std::ios::binary);
      // The whole file as raw bytes, so the text is found in binary cache files too.
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (bytes.find(text) != std::string::npos) return it->path().string();
    }
    return {};
  }

  inline static TempFolder* home = nullptr;
  struct Saved {
    std::wstring webHost, boardHost;
    int webPort;
    BYTE dev;
  } saved;
  int webPort = 0;
  TempFolder data;
  WxUserInterface ui;
};

// Waits for the market page and takes the href of its first link to a template. It checks the
// layout, saves a picture and then clicks that link; the dialog must end with OK and the seq the
// link carries.
TEST_F(WebPageDialogsGuiTest, AMarketLinkEndsTheMarketWithItsTemplate) {
  wxString link;
  Driver driver(
      [&] {
        wxWebView* view = LoadedPage(TemplateViewDlg::IDD, "resource_pellora_template_studio.do?admin_seq=");
        if (!view) return false;
        if (!view->RunScript("(function(){var a=document.querySelector('a[href*=\"template_seq=\"]');"
                             "return a ? a.href : '';})()",
                             &link) ||
            link.empty())
          return false;
        wxDialog* market = ShownDialogWith(0);
        // The Cancel button must sit 88 pixels left of the client area's right edge.
        EXPECT_EQ(market->FindWindow(wxID_CANCEL)->GetPosition().x, market->GetClientSize().x - 88);
        EXPECT_FALSE(market->FindWindow(TemplateViewDlg::IDC_ADDRESSES)->IsShown());
        wxMilliSleep(300);
        wxYield();
        EXPECT_TRUE(SaveScreenPicture(market, PicturePath("template_market.png")));
        // setTimeout makes the click run only after this script call has returned.
        view->RunScript("setTimeout(function(){document.querySelector('a[href*=\"template_seq=\"]').click();}, 50);");
        return true;
      },
      30000);
  TemplateViewDlg dialog;
  EXPECT_EQ(RunTemplateViewDialog(dialog, nullptr), pellora::ui::IDOK);
  EXPECT_FALSE(driver.TimedOut());
  // 13 is the length of template_seq=, so Mid starts at the number: for a link ending
  // template_seq=7, wxAtoi gives 7.
  const int at = link.Find("template_seq=");
  ASSERT_NE(at, wxNOT_FOUND);
  EXPECT_EQ(dialog.m_nTemplateSeq, wxAtoi(link.Mid(at + 13)));
  EXPECT_GT(dialog.m_nTemplateSeq, 0);
}

// Enter, sent as an OK click to the Cancel button's handler, must leave the manager open. Cancel
// then closes it, the run must answer IDCANCEL, and the dialog must be closing.
TEST_F(WebPageDialogsGuiTest, TheDataManagerSignsOutWhenClosed) {
  bool closed = false;
  Driver driver(
      [&] {
        wxWebView* view = LoadedPage(BoardManagerDlg::IDD, "/XRL/login/loginApp.do");
        if (!view) return false;
        wxDialog* manager = ShownDialogWith(0);
        wxString text;
        view->RunScript("document.body.innerText", &text);
        // rror matches both Error and error.
        EXPECT_FALSE(text.Contains("rror")) << text.ToStdString();
        // Later calls, after Close was sent, only check the page text.
        if (!closed) {
          EXPECT_EQ(manager->GetClientSize(), wxSize(BoardManagerDlg::kWidth, BoardManagerDlg::kHeight));
          EXPECT_NE(text.Find("no tables"), wxNOT_FOUND) << "signed in to the board site";
          wxMilliSleep(300);
          wxYield();
          EXPECT_TRUE(SaveScreenPicture(manager, PicturePath("data_manager.png")));
          wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
          manager->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
          EXPECT_TRUE(manager->IsShown()) << "Enter does not close it";
          wxCommandEvent close(wxEVT_BUTTON, wxID_CANCEL);
          manager->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(close);
          closed = true;
        }
        return true;
      },
      30000);
  BoardManagerDlg dialog;
  dialog.m_nProjectSeq = 0;
  EXPECT_EQ(RunBoardManagerDialog(dialog, nullptr), pellora::ui::IDCANCEL);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(dialog.IsClosing());
}

// Opens and closes the data manager, then the market. It waits for the engine's late writes and
// for its site data to be removed, then searches the suite's home for the login digest.
TEST_F(WebPageDialogsGuiTest, NothingOfThePagesIsLeftOnDisk) {
  const std::string digest = g_pDBManager->m_loginInfo.password;
  // An MD5 digest in hex has 32 characters.
  ASSERT_EQ(digest.size(), 32u);
  Driver manager(
      [&] {
        if (!LoadedPage(BoardManagerDlg::IDD, "/XRL/login/loginApp.do")) return false;
        wxCommandEvent close(wxEVT_BUTTON, wxID_CANCEL);
        ShownDialogWith(0)->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(close);
        return true;
      },
      30000);
  BoardManagerDlg board;
  RunBoardManagerDialog(board, nullptr);
  EXPECT_FALSE(manager.TimedOut());
  Driver market(
      [&] {
        if (!LoadedPage(TemplateViewDlg::IDD, "resource_pellora_template_studio.do?admin_seq=")) return false;
        ShownDialogWith(0)->EndModal(wxID_CANCEL);
        return true;
      },
      30000);
  TemplateViewDlg templates;
  EXPECT_EQ(RunTemplateViewDialog(templates, nullptr), pellora::ui::IDCANCEL);
  EXPECT_FALSE(market.TimedOut());

  // The engine writes its cache a little after a load: give it the time
  // it would have had if the program had gone on.
  for (const auto end = wxGetLocalTimeMillis() + 3000; wxGetLocalTimeMillis() < end;) {
    wxMilliSleep(10);
    wxYield();
  }
  ASSERT_TRUE(WaitForWebsiteDataRemoval(10000));
  std::string upper = digest;
  // Hex digits may be stored in either letter case, so both forms are searched.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& text : {digest, upper}) EXPECT_EQ(FileHolding(home->path(), text), "") << text;
}

}  // namespace
