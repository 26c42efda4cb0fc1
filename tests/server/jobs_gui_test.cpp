// The real progress dialog under a display: it shows the job, ignores a
// close request and Esc while the job runs, and closes by itself at the end.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/gui/JobDialog.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/WxTestApp.h"

namespace {

using pellora::net::NetStatus;

// The user interface of the program as far as jobs go: the dialog.
class DialogUi : public pellora::ui::UserInterface {
 public:
  // Registers itself as the process-wide user interface for as long as it exists, so jobs started
  // meanwhile go through RunJobDialog. The destructor clears the registration, so later tests
  // never reach a destroyed object.
  DialogUi() { pellora::ui::SetUserInterface(this); }
  ~DialogUi() override { pellora::ui::SetUserInterface(nullptr); }
  // Answers every message box with OK, so no message can block the test while it waits for a
  // click.
  int MessageBox(const std::wstring&, const std::wstring&, UINT) override { return pellora::ui::IDOK; }
  int RunModalJob(pellora::ui::ModalJob& job) override { return RunJobDialog(job, nullptr); }
};

// A service that takes one request and answers it only when released, so
// the job is known to be running until then.
class HeldService {
 public:
  // Listening on port 0 lets the system pick a free port, which port() reads back. The serving
  // thread starts only after the listener is open, so a client that connects right after
  // construction finds it ready.
  HeldService() {
    m_listener.Listen(0);
    m_thread = std::thread([this] { Serve(); });
  }
  // Releases first so that a Serve thread still waiting on the condition can finish. Otherwise
  // join could hang whenever the test fails before it releases.
  ~HeldService() {
    Release();
    m_thread.join();
  }
  int port() const { return m_listener.Port(); }
  // m_arrived is atomic, so the GUI thread's timer can read it while Serve writes it.
  bool arrived() const { return m_arrived; }
  // The flag is set under the mutex before notifying, so Serve cannot miss the wakeup, whether it
  // starts waiting before or after this call.
  void Release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }

 private:
  // Serves at most one connection. It reads the request head, marks the request as arrived, waits
  // for Release, then sends a reply of one row.
  void Serve() {
    const pellora::net::Timeouts timeouts{1000, 5000};
    // Waits up to 20000 ms for the job to connect. If no connection comes, the thread ends and the
    // destructor's join returns.
    pellora::net::TcpConnection peer = m_listener.Accept(20000, timeouts);
    if (!peer.IsOpen()) return;
    std::string request;
    char block[4096];
    size_t got = 0;
    // Reads until the blank line that ends the HTTP headers, or until the peer closes or errs. Any
    // body after that line is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && peer.Receive(block, sizeof block, &got) == NetStatus::Ok)
      request.append(block, got);
    // Set only after the request has been read, so the dialog checks run while the job is surely
    // in flight.
    m_arrived = true;
    {
      std::unique_lock lock(m_mutex);
      // The predicate covers spurious wakeups and also a Release that ran before the wait began.
      m_changed.wait(lock, [&] { return m_released; });
    }
    // A reply of one row with two fields, which the project list job takes as success (the test
    // expects m_nResult 1).
    const std::string answer = HttpReply(DBReplyBytes(0, {{"5", "app"}}));
    peer.SendAll(answer.data(), answer.size());
    // Closing the write side marks the reply as complete. Draining afterwards keeps the socket
    // open until the client closes, so the reply is not cut short.
    peer.ShutdownWrite();
    while (peer.Receive(block, sizeof block, &got) == NetStatus::Ok) {
    }
  }

  pellora::net::TcpListener m_listener;
  std::thread m_thread;
  std::atomic<bool> m_arrived{false};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_released = false;
};

// Matches dialogs by the job dialog's id and by being shown. It returns null when none is shown,
// and the tests use that to confirm the dialog closed itself.
wxDialog* OpenJobDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->GetId() == CDBManagerProgress::IDD && dialog->IsShown()) return dialog;
  }
  return nullptr;
}

class JobDialogGuiTest : public ::testing::Test {
 protected:
  // Starts the wx app once for the whole suite and cleans it up after the last test, since every
  // test here needs the same display.
  static void SetUpTestSuite() { StartWxTestApp("test_server_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

TEST_F(JobDialogGuiTest, ShowsTheJobIgnoresACloseWhileRunningAndClosesByItself) {
  HeldService service;
  // Closes any earlier session so that sign-in starts clean and points the record at the held
  // service.
  g_pDBManager->Close();
  SignInForTest(*g_pDBManager, service.port());
  DialogUi ui;

  // These values are recorded inside the timer callback and checked after DoModal returns. Each
  // default is the opposite of the expected result, so a callback that never ran fails every
  // check.
  struct Seen {
    bool checked = false;
    bool closeAccepted = true;
    bool openAfterRequests = false;
    bool hasCloseBox = true;
    wxString title, status;
  } seen;
  wxTimer poll;
  // The timer fires every 20 ms inside the dialog's modal loop. It acts only once, and only while
  // the dialog is shown and the service is holding the request, so every probe happens while the
  // job is running.
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OpenJobDialog();
    if (seen.checked || !dialog || !service.arrived()) return;
    seen.checked = true;
    seen.title = dialog->GetTitle();
    if (auto* status = dynamic_cast<wxStaticText*>(dialog->FindWindow(CDBManagerProgress::IDC_STATUS)))
      seen.status = status->GetLabel();
    // Either flag would give the user a close box, so both are checked.
    seen.hasCloseBox = dialog->HasFlag(wxCLOSE_BOX) || dialog->HasFlag(wxSYSTEM_MENU);
    // Close returns false when the close request is vetoed.
    seen.closeAccepted = dialog->Close();
    // Esc and Enter go in as char-hook events, the route a dialog takes for its default keys.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dialog->GetEventHandler()->ProcessEvent(escape);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    dialog->GetEventHandler()->ProcessEvent(enter);
    // Checked after all three requests. Release then lets the job finish, and the dialog closes on
    // its own.
    seen.openAfterRequests = dialog->IsShown() && dialog->IsModal();
    service.Release();
  });
  poll.Start(20);

  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_PROJECT_LIST;
  job.InitParams();
  // DoModal returns IDCANCEL even when the job succeeds; the job's outcome is read from m_nResult.
  EXPECT_EQ(job.DoModal(), pellora::ui::IDCANCEL);
  poll.Stop();

  EXPECT_TRUE(seen.checked);
  EXPECT_FALSE(seen.closeAccepted);
  EXPECT_TRUE(seen.openAfterRequests) << "a close, Esc or Enter must not end a running job";
  EXPECT_FALSE(seen.hasCloseBox);
  EXPECT_EQ(seen.title, wxString(L"Connecting to the network."));
  EXPECT_EQ(seen.status, wxString(L"Checking the list of Apps"));
  EXPECT_EQ(job.m_nResult, 1);
  EXPECT_EQ(OpenJobDialog(), nullptr) << "the dialog closed by itself";
  EXPECT_EQ(GetProgressTarget(), nullptr);
  g_pDBManager->Close();
}

TEST_F(JobDialogGuiTest, AShortJobWithoutAServiceCallClosesByItselfShownOrHidden) {
  DialogUi ui;
  // Runs once shown (1) and once hidden (0). The template apply job makes no service call, so both
  // runs end without touching the network.
  for (BYTE show : {1, 0}) {
    SCOPED_TRACE(show);
    CDBManagerProgress job;
    job.m_bShowWindow = show;
    job.m_nRequestCode = DBREQ_TEMPLATE_APPLY;
    job.InitParams();
    EXPECT_EQ(job.DoModal(), pellora::ui::IDCANCEL);
    EXPECT_EQ(job.GetStatusText(), L"Applying the template.");
    EXPECT_EQ(OpenJobDialog(), nullptr);
  }
}

}  // namespace
