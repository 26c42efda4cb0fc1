// Sign-in and sign-out against the stand-in service: the dialog's OK with
// every answer of the service, what is remembered (the id) and what never
// is (the password and its digest), the main frame's sign-in flow with the
// first-run guide, and sign-out.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "appbase/AppGlobals.h"
#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "document/VerraneDoc.h"
#include "panes/core/PropertyCtrl.h"
#include "platform/net.h"
#include "platform/olvlog.h"
#include "server/DBErrorCode.h"
#include "server/DBErrorMessages.h"
#include "server/DBManager.h"
#include "server/MD5Hash.h"
#include "shell/core/FirstRunGuide.h"
#include "shell/core/LoginDlg.h"
#include "tests/shell/frame_fakes_support.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

using namespace frame_test;
using pellora::ui::IDCANCEL;
using pellora::ui::IDNO;
using pellora::ui::IDYES;
using pellora::ui::IDOK;
using pellora::ui::ModalDialog;

namespace {

// A missing file reads as an empty string, since nothing is copied from an unopened stream.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing or non-numeric port file gives 0, which SetUp treats as the service not running.
int ReadPort(const char* name) {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/" + name);
  int port = 0;
  in >> port;
  return port;
}

// Each wide character is cut to one byte, so this is only meant for the ASCII ids and paths used
// here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Answers the sign-in dialog as a user who types id and password and
// presses OK once; the dialog stays open (Cancel) when OK did not end it.
std::function<int(ModalDialog&)> TypeAndSignIn(const std::wstring& id, const std::wstring& password) {
  // OnInitDialog runs first, loading the remembered id into the fields, which are then overwritten
  // with the typed values. OnOK returning false means the dialog stayed open, reported as
  // IDCANCEL.
  return [id, password](ModalDialog& dialog) {
    auto& login = static_cast<CLoginDlg&>(dialog);
    login.OnInitDialog();
    login.m_strId = id;
    login.m_strPassword = password;
    return login.OnOK() ? IDOK : IDCANCEL;
  };
}

// Answers the backdrop: its timer runs the guide (the next queued answer).
int RunBackdrop(ModalDialog& dialog) {
  // A fixed 1600 by 1200 screen is given, and the show-guide timer fires once. That tick runs the
  // guide as the next queued dialog answer, and its true result ends the backdrop with IDOK.
  auto& backdrop = static_cast<TransparentDlg&>(dialog);
  backdrop.OnInitDialog(1600, 1200);
  return backdrop.OnTimer(TransparentDlg::TIMER_SHOW_GUIDE) ? IDOK : IDCANCEL;
}

// Answers the guide as a user who follows the link to path.
std::function<int(ModalDialog&)> FollowGuideLink(const std::wstring& path) {
  return [path](ModalDialog& dialog) {
    auto& guide = static_cast<InformationDlg&>(dialog);
    guide.OnInitDialog();
    guide.OnNavigate(guide.GetAddress());
    const std::wstring base = L"http://" + g_strWebHost + L":" + std::to_wstring(g_nWebPort);
    return guide.OnNavigate(base + path) ? IDOK : IDCANCEL;
  };
}

// A grid for the properties pane, with rows in it.
class GridUi : public RecordingUi {
 public:
  // The properties pane gets a real property control, so sign-out's emptying of its rows can be
  // checked.
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return &grid; }
  CPropertyCtrl grid;
};

// Points the globals at the running service with development mode off. It gives the manager a
// temporary data folder and a log file of its own, and TearDown restores the saved globals and
// closes the log.
class SignInServiceTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    const int apiPort = ReadPort("api_port");
    const int webPort = ReadPort("web_port");
    ASSERT_GT(apiPort, 0) << "the stand-in service is not running";
    saved = {g_strApiHost, g_nApiPort, g_strWebHost, g_nWebPort, g_bDevServer};
    g_strApiHost = L"127.0.0.1";
    g_nApiPort = apiPort;
    g_strWebHost = L"127.0.0.1";
    g_nWebPort = webPort;
    g_bDevServer = 0;
    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    db->Close();
    db->SetPausesEnabled(false);
    db->SetDataFolder(data.path());
    db->SetServer();
    logPath = logs.path() + "/test.log";
    // The log goes to a temporary file so tests can search it for the password.
    g_hLog = InitLog(logPath);
  }
  void TearDown() override {
    db->Close();
    CloseLog(g_hLog);
    g_hLog = nullptr;
    g_strApiHost = saved.apiHost;
    g_nApiPort = saved.apiPort;
    g_strWebHost = saved.webHost;
    g_nWebPort = saved.webPort;
    g_bDevServer = saved.dev;
  }

  // A new account of the stand-in, without apps; its id.
  std::wstring NewAccount(const std::string& password) {
    // Ids differ across processes and calls, e.g. "signin4242x0" then "signin4242x1", so reruns
    // against the same service never collide. SetUserCreate must return 1; otherwise its last
    // error is printed.
    static std::atomic<int> next{0};
    const std::string id = "signin" + std::to_string(getpid()) + "x" + std::to_string(next++);
    EXPECT_EQ(db->SetUserCreate(password, "Tester", "Testing Co", "0101234", id), 1) << db->m_nLastError;
    return std::wstring(id.begin(), id.end());
  }
  // The service appends each request it receives to this file in the build folder.
  std::string RequestLog() const { return ReadText(std::string(PELLORA_BUILD_DIR) + "/devservice/requests.log"); }
  // The settings file sits under the temporary home created by TempSettingsTest.
  std::string SettingsFile() const { return ReadText(home.path() + "/Corvell.Pellora.Studio/registry.ini"); }

  struct {
    std::wstring apiHost;
    int apiPort;
    std::wstring webHost;
    int webPort;
    BYTE dev;
  } saved;
  TempFolder data, logs;
  std::string logPath;
  CDBManager* db = nullptr;
};

// ---- the dialog's OK -------------------------------------------------------

TEST_F(SignInServiceTest, EveryAnswerOfTheServiceKeepsTheTypedIdAndShowsItsMessage) {
  // The listener is opened only to get a free port and closed at once, so nothing listens on
  // deadPort afterward.
  const std::wstring fresh = NewAccount("fresh-pw");
  pellora::net::TcpListener closed;
  ASSERT_TRUE(closed.Listen());
  const int deadPort = closed.Port();
  closed.Close();

  struct Case {
    const char* what;
    std::wstring id, password;
    bool deadService;
    bool endsWithOk;
    std::wstring message;  // "": none
  };
  // Empty password and empty id share one message; an unknown id and a wrong password each get
  // their own; a dead service gives the connect error's message; only the good pair signs in
  // silently.
  const Case cases[] = {
      {"empty password", fresh, L"", false, false, LoadLangString(7007)},
      {"empty id", L"", L"demo", false, false, LoadLangString(7007)},
      {"unknown id", L"nobody-here", L"demo", false, false, LoadLangString(8077)},
      {"wrong password", L"demo", L"not-demo", false, false, LoadLangString(8078)},
      {"no service", L"demo", L"demo", true, false, FormatDBErrorMessage(DB_CONNECT_ERROR)},
      {"good", L"demo", L"demo", false, true, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingUi ui;
    db->Close();
    // Read again each time, because the dead-service case changed the global port.
    g_nApiPort = c.deadService ? deadPort : ReadPort("api_port");
    CLoginDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.m_strId = c.id;
    dialog.m_strPassword = c.password;
    EXPECT_EQ(dialog.OnOK(), c.endsWithOk);
    EXPECT_EQ(db->m_bLoggedIn, c.endsWithOk ? 1 : 0);
    if (!c.message.empty()) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, c.message);
    } else {
      EXPECT_TRUE(ui.boxes.empty());
    }
    // The typed id is saved even when sign-in fails or the id is empty.
    EXPECT_EQ(ReadSettingText(kSettingId), c.id);
    // Shown again the next time the dialog opens.
    CLoginDlg next;
    next.OnInitDialog();
    EXPECT_EQ(next.m_strId, c.id);
  }
  // The empty password sent nothing for its account.
  EXPECT_EQ(RequestLog().find("pID=" + Narrow(fresh)), std::string::npos);
}

TEST_F(SignInServiceTest, NoPasswordIsReadFromOrWrittenToTheSettingsOrTheLog) {
  const std::string password = "Zq7-secret-word";
  const std::wstring id = NewAccount(password);
  // A password planted in the settings must neither be loaded into the dialog nor be overwritten
  // by a sign-in.
  WriteSettingText(kSettingPassword, L"planted-password");
  RecordingUi ui;
  CLoginDlg dialog;
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.m_strPassword, L"");
  EXPECT_EQ(dialog.GetControlText(CLoginDlg::IDC_PASSWORD), L"");
  dialog.m_strId = id;
  dialog.m_strPassword = L"wrong-" + std::wstring(password.begin(), password.end());
  // A wrong password first, then the right one, so both a failed and a successful attempt pass
  // through the log and the settings.
  EXPECT_FALSE(dialog.OnOK());
  dialog.m_strPassword = std::wstring(password.begin(), password.end());
  ASSERT_TRUE(dialog.OnOK());

  CMD5Hash md5;
  md5.SetText(std::wstring(password.begin(), password.end()));
  // The hex MD5 digest of the password is searched for too, not only the plain text.
  const std::string digest = Narrow(md5.GetHexDigest());
  const std::string settings = SettingsFile();
  const std::string log = ReadText(logPath);
  EXPECT_NE(settings.find(Narrow(id)), std::string::npos);
  EXPECT_FALSE(log.empty());
  // The id must appear in the settings and the log must be non-empty, so a miss of the secrets is
  // not an empty file passing by accident.
  for (const std::string& secret : {password, digest}) {
    EXPECT_EQ(settings.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  // Only the planted text is there, as planted: nothing wrote the row.
  EXPECT_EQ(ReadSettingText(kSettingPassword), L"planted-password");
}

// ---- the main frame's sign-in ----------------------------------------------

class SignInFlowTest : public SignInServiceTest {
 protected:
  void SetUp() override {
    SignInServiceTest::SetUp();
    // OnCreate must return 0. The new-app and template-market dialogs are replaced with recorders,
    // so the tests see which one the guide's choice ran.
    ASSERT_EQ(frame.OnCreate(&window), 0);
    frame.m_dialogs.newApp = [this] { ran.push_back("new app"); };
    frame.m_dialogs.templateView = [this](int*) {
      ran.push_back("template market");
      return false;
    };
  }
  FakeWindow window;
  CMainFrame frame;
  std::vector<std::string> ran;
};

TEST_F(SignInFlowTest, AnAccountWithAppsNeverSeesTheGuide) {
  RecordingUi ui;
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnCommand(ID_LOGIN);
  EXPECT_EQ(db->m_bLoggedIn, 1);
  EXPECT_FALSE(db->m_projects.empty());
  EXPECT_FALSE(db->m_resolutions.empty());
  // Each modal dialog's template id is recorded in order; only the sign-in dialog opened, with no
  // backdrop or guide.
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{CLoginDlg::IDD});
  EXPECT_TRUE(ran.empty());
}

TEST_F(SignInFlowTest, CancelLeavesTheDesignerSignedOut) {
  RecordingUi ui;
  // The queued answer cancels the sign-in dialog without calling OnOK, so nothing is sent.
  ui.dialogAnswers.push_back([](ModalDialog&) { return IDCANCEL; });
  frame.OnRibbonLogin();
  EXPECT_EQ(db->m_bLoggedIn, 0);
  EXPECT_TRUE(db->m_projects.empty());
  EXPECT_TRUE(db->m_resolutions.empty());
}

TEST_F(SignInFlowTest, WithoutAppsTheGuideIsShownAndItsChoiceIsCarriedOut) {
  struct Case {
    const wchar_t* link;
    std::vector<std::string> ran;
  };
  // Each guide link maps to what runs after it: template market, new app, or, for info_done,
  // nothing.
  const Case cases[] = {
      {L"/resource/template_market_view.do", {"template market"}},
      {L"/resource/new_app_start.do", {"new app"}},
      {L"/resource/info_done.do", {}},
  };
  const std::wstring id = NewAccount("guide-pw");
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.link));
    ran.clear();
    // Signing out first makes each case a fresh sign-in of the same account with no apps.
    frame.OnRibbonLogout();
    RecordingUi ui;
    ui.dialogAnswers = {TypeAndSignIn(id, L"guide-pw"), RunBackdrop, FollowGuideLink(c.link)};
    frame.OnRibbonLogin();
    EXPECT_EQ(db->m_bLoggedIn, 1);
    EXPECT_TRUE(db->m_projects.empty());
    // The dialogs open in this order, each taking the next queued answer: sign-in, then backdrop,
    // then guide from the backdrop's timer.
    EXPECT_EQ(ui.dialogTemplates,
              (std::vector<UINT>{CLoginDlg::IDD, TransparentDlg::IDD, InformationDlg::IDD}));
    EXPECT_EQ(ran, c.ran);
  }
}

TEST_F(SignInFlowTest, AnAppMadeOnThisComputerEndsTheGuide) {
  const std::wstring id = NewAccount("made-pw");
  // The setting holding exactly "1" skips the guide after sign-in.
  WriteSettingText(kSettingCreate, L"1");
  RecordingUi ui;
  ui.dialogAnswers.push_back(TypeAndSignIn(id, L"made-pw"));
  frame.OnRibbonLogin();
  EXPECT_EQ(db->m_bLoggedIn, 1);
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{CLoginDlg::IDD});
  // Anything but exactly "1" still shows it.
  frame.OnRibbonLogout();
  WriteSettingText(kSettingCreate, L"1 ");
  ui.dialogAnswers = {TypeAndSignIn(id, L"made-pw"), RunBackdrop, FollowGuideLink(L"/resource/info_done.do")};
  frame.OnRibbonLogin();
  // Four templates in all: one from the first sign-in plus sign-in, backdrop and guide from this
  // one.
  EXPECT_EQ(ui.dialogTemplates.size(), 4u);
}

TEST_F(SignInFlowTest, TheResolutionListIsReadOnlyWhileItIsEmpty) {
  RecordingUi ui;
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnRibbonLogin();
  const size_t count = db->m_resolutions.size();
  ASSERT_GT(count, 1u);
  // Still held: a second sign-in keeps the list it has.
  db->m_resolutions.resize(1);
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnRibbonLogin();
  EXPECT_EQ(db->m_resolutions.size(), 1u);
  // Sign-out empties it, so the next sign-in reads it again.
  frame.OnRibbonLogout();
  EXPECT_TRUE(db->m_resolutions.empty());
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnRibbonLogin();
  EXPECT_EQ(db->m_resolutions.size(), count);
}

TEST_F(SignInFlowTest, TheAppsPaneReadsTheListOnceItIsThere) {
  int reads = 0;
  // The pane's reader adds one project, so the list is no longer empty once it has read.
  frame.m_panes.readProjectList = [&] {
    ++reads;
    db->m_projects.emplace_back();
  };
  const std::wstring id = NewAccount("pane-pw");
  RecordingUi ui;
  ui.dialogAnswers.push_back(TypeAndSignIn(id, L"pane-pw"));
  frame.OnRibbonLogin();
  // The reader runs once per sign-in; since it filled the list, the account counts as having apps.
  EXPECT_EQ(reads, 1);
  // The pane's list counts: no guide.
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{CLoginDlg::IDD});
}

// ---- sign-out --------------------------------------------------------------

class CountingDocument : public CDocument {
 public:
  // A document that always agrees to close, recording each save question and each close.
  explicit CountingDocument(std::vector<std::string>* calls) : m_calls(calls) {}
  BOOL SaveModified() override {
    m_calls->push_back("asked to save");
    return TRUE;
  }
  void OnCloseDocument() override { m_calls->push_back("closed"); }

 private:
  std::vector<std::string>* m_calls;
};

TEST_F(SignInFlowTest, SignOutSendsNothingEmptiesThePanesAndClosesEveryScreenUnsaved) {
  GridUi ui;
  // The recording window holds the pane's grid; one group and one row are added so sign-out's
  // emptying is seen.
  RecordingPropertyWindow gridWindow(ui.grid);
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnRibbonLogin();
  ASSERT_EQ(db->m_bLoggedIn, 1);
  ui.grid.AddGroup(L"Screen");
  ui.grid.AddPropertyDataForString(L"Name", L"Main", L"", TRUE);

  std::vector<std::string> documentCalls;
  // Template id 130 creates CountingDocument objects; both opened documents are marked modified.
  AddDocTemplate(std::make_unique<CDocTemplate>(
      130, [&] { return std::make_unique<CountingDocument>(&documentCalls); }, nullptr));
  CDocTemplate* documents = GetFirstDocTemplate();
  ASSERT_NE(documents, nullptr);
  for (int i = 0; i < 2; ++i) {
    CDocument* document = documents->OpenDocumentFile();
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
  }
  std::vector<std::string> paneCalls;
  frame.m_panes.clearApps = [&] { paneCalls.push_back("apps"); };
  frame.m_panes.clearMedia = [&] { paneCalls.push_back("media"); };

  // Whatever the sign-out sent would come here.
  pellora::net::TcpListener listener;
  ASSERT_TRUE(listener.Listen());
  db->m_loginInfo.serverPort = listener.Port();
  frame.OnCommand(ID_LOGOUT);
  EXPECT_FALSE(listener.Accept(200, pellora::net::Timeouts{}).IsOpen());

  EXPECT_EQ(db->m_bLoggedIn, 0);
  EXPECT_TRUE(db->m_projects.empty());
  EXPECT_TRUE(db->m_resolutions.empty());
  EXPECT_TRUE(db->m_loginInfo.password.empty());
  EXPECT_EQ(paneCalls, (std::vector<std::string>{"apps", "media"}));
  EXPECT_TRUE(ui.grid.GetRows().empty());
  EXPECT_EQ(documents->GetDocumentCount(), 0);
  // Each was offered for saving first (this document answers for itself).
  EXPECT_EQ(documentCalls, (std::vector<std::string>{"asked to save", "asked to save", "closed", "closed"}));
  // No message box appears, since these documents answer the save question themselves.
  EXPECT_TRUE(ui.boxes.empty());
  RemoveAllDocTemplates();
}

// A screen that asks as a screen document does: Yes saves (while the
// account is still signed in), No discards, Cancel keeps it open.
class AskingDocument : public CDocument {
 public:
  AskingDocument(std::vector<std::string>* calls, const CDBManager* db) : m_calls(calls), m_db(db) {}
  BOOL SaveModified() override {
    // An unmodified document closes without asking, so only one box appears per sign-out.
    if (!IsModified()) return TRUE;
    const int answer = pellora::ui::AfxMessageBox(L"Save?", pellora::ui::MB_YESNOCANCEL);
    if (answer == IDCANCEL) return FALSE;
    // Recording whether a save happened while still signed in shows the questions come before the
    // account is signed out.
    if (answer == IDYES) m_calls->push_back(m_db->m_bLoggedIn ? "saved while signed in" : "saved signed out");
    SetModifiedFlag(FALSE);
    return TRUE;
  }
  void OnCloseDocument() override { m_calls->push_back("closed"); }

 private:
  std::vector<std::string>* m_calls;
  const CDBManager* m_db;
};

TEST_F(SignInFlowTest, SignOutOffersToSaveEachModifiedScreenAndCancelStaysSignedIn) {
  struct Case {
    int answer;
    bool signedOut;
    std::vector<std::string> calls;
  };
  // Yes saves then closes both, No closes both without saving, Cancel leaves both open and keeps
  // the account signed in.
  const Case cases[] = {
      {IDYES, true, {"saved while signed in", "closed", "closed"}},
      {IDNO, true, {"closed", "closed"}},
      {IDCANCEL, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    RecordingUi ui;
    ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
    frame.OnRibbonLogin();
    ASSERT_EQ(db->m_bLoggedIn, 1);
    std::vector<std::string> calls;
    AddDocTemplate(std::make_unique<CDocTemplate>(
        130, [&] { return std::make_unique<AskingDocument>(&calls, db); }, nullptr));
    CDocTemplate* documents = GetFirstDocTemplate();
    ASSERT_NE(documents, nullptr);
    documents->OpenDocumentFile()->SetModifiedFlag(TRUE);
    documents->OpenDocumentFile();  // unchanged: nothing to ask
    // The single queued answer goes to the one box the modified screen shows.
    ui.answers = {c.answer};

    frame.OnCommand(ID_LOGOUT);
    EXPECT_EQ(ui.boxes.size(), 1u) << "the modified screen alone asks";
    EXPECT_EQ(db->m_bLoggedIn, c.signedOut ? 0 : 1);
    EXPECT_EQ(documents->GetDocumentCount(), c.signedOut ? 0 : 2);
    EXPECT_EQ(calls, c.calls);
    RemoveAllDocTemplates();
    // Signing out directly, after the templates are removed, so the next case starts signed out
    // even after a Cancel.
    frame.OnRibbonLogout();
  }
}

// Two modified screens at sign-out, as the screen document asks: No on the
// first and Cancel on the second keeps the user signed in with both still
// modified and marked; the next sign-out asks both again.
TEST_F(SignInFlowTest, NoThenCancelAtSignOutKeepsBothScreensModified) {
  RecordingUi ui;
  ui.dialogAnswers.push_back(TypeAndSignIn(L"demo", L"demo"));
  frame.OnRibbonLogin();
  ASSERT_EQ(db->m_bLoggedIn, 1);
  // Real screen documents, so their own save question and modified title marker are used.
  AddDocTemplate(std::make_unique<CDocTemplate>(130, [] { return std::make_unique<CVerraneDoc>(); }, nullptr));
  CDocTemplate* documents = GetFirstDocTemplate();
  ASSERT_NE(documents, nullptr);
  std::vector<CVerraneDoc*> screens;
  for (const wchar_t* name : {L"Main", L"Detail"}) {
    auto* screen = static_cast<CVerraneDoc*>(documents->OpenDocumentFile());
    ASSERT_NE(screen, nullptr);
    screen->SetScreenInfo(0, 2, 1, 3 + static_cast<int>(screens.size()), 0, L"0.1", name);
    screen->SetModifiedFlag(TRUE);
    screens.push_back(screen);
  }
  // Answers are used in order: No for the first screen, Cancel for the second.
  ui.answers = {IDNO, IDCANCEL};
  frame.OnCommand(ID_LOGOUT);
  EXPECT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(db->m_bLoggedIn, 1);
  ASSERT_EQ(documents->GetDocumentCount(), 2);
  for (CVerraneDoc* screen : screens) {
    EXPECT_TRUE(screen->IsModified());
    // A screen still modified keeps the '*' at the end of its title.
    EXPECT_EQ(screen->GetTitle().back(), L'*');
  }

  ui.boxes.clear();
  // Neither screen was saved or cleared, so both ask again; two Nos now let the sign-out finish.
  ui.answers = {IDNO, IDNO};
  frame.OnCommand(ID_LOGOUT);
  EXPECT_EQ(ui.boxes.size(), 2u) << "both are asked again";
  EXPECT_EQ(db->m_bLoggedIn, 0);
  EXPECT_EQ(documents->GetDocumentCount(), 0);
  RemoveAllDocTemplates();
}

}  // namespace
