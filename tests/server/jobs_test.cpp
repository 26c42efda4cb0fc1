// The job runner without a window: parameters, the status and count lines,
// progress, the end of a job, and the jobs that must send nothing.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/NamedEvent.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/TempFolder.h"

namespace {

using pellora::ui::IDCANCEL;

// The process-wide record as the jobs use it, reset around every test; its
// address is empty, so a call that gets as far as the network fails at once.
class JobsTest : public ::testing::Test {
 protected:
  // The record is shared, so each test starts and ends with it closed, without tables and with
  // pauses disabled.
  void SetUp() override {
    ASSERT_NE(g_pDBManager, nullptr);
    Reset();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    g_pDBManager->Close();
    g_pDBManager->m_tables.clear();
    g_pDBManager->SetPausesEnabled(false);
  }

  // Same steps as the callers: set the code, reset the slots, fill them in order, run, and expect
  // IDCANCEL.
  static void Run(CDBManagerProgress& job, int code, const std::vector<std::string>& params) {
    job.m_nRequestCode = code;
    job.InitParams();
    for (const std::string& p : params) job.AddParamString(p.c_str());
    EXPECT_EQ(job.DoModal(), IDCANCEL);
  }
};

TEST(JobParams, TwentySlotsAndATwentyFirstIsIgnored) {
  CDBManagerProgress job;
  job.InitParams();
  // Adds 21 values from -5 to 195. The 21st finds no free slot and is dropped, so slot 19 keeps
  // 185 (19 × 10 − 5).
  for (int i = 0; i < 21; ++i) job.AddParamInt(i * 10 - 5);
  EXPECT_EQ(job.m_nParamCount, 20);
  EXPECT_EQ(job.m_pParams[0], "-5");
  EXPECT_EQ(job.m_pParams[19], "185");
  // A text added after the slots are full is dropped as well.
  job.AddParamString("late");
  EXPECT_EQ(job.m_pParams[19], "185");
}

TEST(JobParams, LongTextsAreKeptWholeAndLaterSlotsStayInPlace) {
  CDBManagerProgress job;
  job.InitParams();
  const std::string screen(100000, 'x');
  // 100000 characters in one slot and 40960 in the next: each slot keeps its text whole.
  job.AddParamString(screen.c_str());
  job.AddParamString(std::string(40960, 'y').c_str());
  // A null text takes a slot as empty text, so the 7 lands in slot 3, not slot 2.
  job.AddParamString(nullptr);
  job.AddParamInt(7);
  ASSERT_EQ(job.m_nParamCount, 4);
  EXPECT_EQ(job.m_pParams[0], screen);
  EXPECT_EQ(job.m_pParams[1].size(), 40960u);
  EXPECT_EQ(job.m_pParams[2], "") << "a null text still takes its slot";
  EXPECT_EQ(job.m_pParams[3], "7");
}

TEST(JobParams, InitParamsStartsOverAndNothingIsTakenBeforeIt) {
  CDBManagerProgress job;
  // Adds before any InitParams are ignored, so the count stays 0.
  job.AddParamInt(1);
  EXPECT_EQ(job.m_nParamCount, 0);
  job.InitParams();
  job.AddParamInt(1);
  job.m_strResult = L"old";
  job.m_strCount = L"old";
  // InitParams also clears the result and count texts, so a reused job starts empty.
  job.InitParams();
  EXPECT_EQ(job.m_nParamCount, 0);
  EXPECT_EQ(job.m_pParams[0], "");
  EXPECT_TRUE(job.m_strResult.empty());
  EXPECT_TRUE(job.m_strCount.empty());
}

TEST_F(JobsTest, UnassignedCodesRunNoCallLogTheJobAndSignalItsEnd) {
  TempFolder logs;
  // The global log is swapped for a temporary file and restored afterwards, so the lines written
  // by the job thread can be read back.
  OLVLOG saved = g_hLog;
  g_hLog = InitLog(logs.path() + "/jobs.log");
  // Opened before the jobs run. Each Wait(5000) below must see the runner signal the end of the
  // job.
  std::shared_ptr<NamedEvent> end = NamedEvent::Open("NetworkEnd");
  for (int code : {1004, 1014, 1024, 0, 999, 1048}) {
    SCOPED_TRACE(code);
    CDBManagerProgress job;
    // The preset 1 proves that the runner writes 0 itself rather than leaving the default in
    // place.
    job.m_nResult = 1;
    Run(job, code, {"1", "2"});
    EXPECT_EQ(job.m_nResult, 0);
    EXPECT_EQ(job.GetStatusText(), L"");
    EXPECT_TRUE(end->Wait(5000));
    EXPECT_EQ(GetProgressTarget(), nullptr);
  }
  CloseLog(g_hLog);
  g_hLog = saved;
  const std::string log = logs.ReadFile("jobs.log");
  // The thread's tag and its start and end lines must all be in the log.
  EXPECT_NE(log.find("[CDBManagerProgress::Thread:"), std::string::npos);
  EXPECT_NE(log.find("] 네트워크 시작"), std::string::npos);
  EXPECT_NE(log.find("] 네트워크 종료"), std::string::npos);
}

TEST_F(JobsTest, StatusLines) {
  struct Case {
    int code;
    std::vector<std::string> params;
    std::wstring status;
  };
  // For delete item, the last two slots are the total and the current count: "7" and "3" give "3 /
  // 7". Only a kind of exactly "F" counts as a folder, so "FF" reads as a screen.
  const std::vector<Case> cases = {
      {DBREQ_UI_DELETE_ITEM, {"1", "2", "3", "4", "F", "7", "3"}, L"Is in the process of deleting a folder.  3 / 7"},
      {DBREQ_UI_DELETE_ITEM, {"1", "2", "3", "4", "V", "12", "10"}, L"Is in the process of deleting a screen.  10 / 12"},
      {DBREQ_UI_DELETE_ITEM, {"1", "2", "3", "4", "FF", "1", "1"}, L"Is in the process of deleting a screen.  1 / 1"},
      {DBREQ_UI_DELETE, {"1", "2", "3", "4"}, L"Is in the process of deleting a screen."},
      {DBREQ_LOGIN, {}, L"Connecting to the network."},
      {DBREQ_UI_TEMP_LIST, {"1", "2"}, L"It is reading the screen for the app"},
      {DBREQ_TEMPLATE_APPLY, {}, L"Applying the template."},
      {DBREQ_TEMPLATE_DELETE_DB, {"1", "t"}, L"Deleting the template DB."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CDBManagerProgress job;
    Run(job, c.code, c.params);
    EXPECT_EQ(job.GetStatusText(), c.status);
    // The record has no address, so every job fails with 0. The status line is set before the call
    // is made.
    EXPECT_EQ(job.m_nResult, 0);
    // The caption stays the same whatever the job.
    EXPECT_EQ(job.GetView().caption, L"Connecting to the network.");
  }
}

TEST_F(JobsTest, UploadCountLines) {
  const std::string korean = WideToAnsi(L"\uB85C\uACE0.png");
  struct Case {
    int code;
    std::vector<std::string> params;
    std::wstring count;
  };
  // The order of current and total differs by job. The resource saves take the total first ("5",
  // "2" give "2 / 5"); the template saves take the current first. The non-ASCII name comes back as
  // wide text.
  const std::vector<Case> cases = {
      {DBREQ_RESOURCE_IMAGE_SAVE, {"9", "1001", "/tmp/", korean, "n", "d", "5", "2"},
       L"Upload File : \uB85C\uACE0.png , 2 / 5"},
      {DBREQ_RESOURCE_VIDEO_SAVE, {"9", "1001", "/tmp/", "a.mp4", "n", "d", "8", "8"}, L"Upload File : a.mp4 , 8 / 8"},
      {DBREQ_TEMPLATE_IMAGE_SAVE, {"3", "/p/x.png", "x.png", "1", "4"}, L"Upload File : x.png , 1 / 4"},
      {DBREQ_TEMPLATE_RESOURCE_SAVE, {"3", "/p/b.png", "b.png", "0", "2", "6"}, L"Upload File : b.png , 2 / 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CDBManagerProgress job;
    Run(job, c.code, c.params);
    EXPECT_EQ(job.m_strCount, c.count);
    EXPECT_EQ(job.GetView().count, c.count);
  }
}

TEST_F(JobsTest, ResetOfAKnownResourceNamesItInTheCountLine) {
  // Seeds image 41 and video 42 so the reset jobs can find names for the count line; slots "3" and
  // "4" give "3 / 4".
  DBResourceImageInfo image;
  image.resourceSeq = 41;
  image.name = WideToAnsi(L"\uBC30\uACBD");
  g_pDBManager->m_images.push_back(image);
  DBResourceVideoInfo video;
  video.resourceSeq = 42;
  video.name = "intro";
  g_pDBManager->m_videos.push_back(video);

  CDBManagerProgress job;
  Run(job, DBREQ_RESOURCE_IMAGE_RESET, {"9", "41", "5", "3", "4"});
  EXPECT_EQ(job.m_strCount, L"Delete : \uBC30\uACBD , 3 / 4");
  EXPECT_EQ(job.GetStatusText(), L"Is in the process of deleting the resource image.");
  Run(job, DBREQ_RESOURCE_VIDEO_RESET, {"9", "42", "6", "1", "2"});
  EXPECT_EQ(job.m_strCount, L"Delete : intro , 1 / 2");
}

// Jobs that must not reach the service: one scripted answer waits for a
// request that must never come.
TEST_F(JobsTest, JobsThatSendNothing) {
  struct Case {
    int code;
    std::vector<std::string> params;
    std::wstring count;
  };
  const std::vector<Case> cases = {
      {DBREQ_RESOURCE_IMAGE_RESET, {"9", "41", "5", "1", "1"}, L""},  // no image 41 in the record
      {DBREQ_RESOURCE_VIDEO_RESET, {"9", "42", "6", "1", "1"}, L""},  // no video 42
      {DBREQ_TEMPLATE_RESOURCE_SAVE, {"3", "/p/b.png", "b.png", "2", "1", "1"}, L"Upload File : b.png , 1 / 1"},
      {DBREQ_TEMPLATE_APPLY, {}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // One scripted answer per case. A job that did send would receive it, so the empty request
    // list is the real check.
    ScriptedService service({HttpReply(DBReplyBytes(0, {{"1"}}))});
    // Signed in with a working address, so sending nothing is the job's own choice and not a
    // network failure.
    SignInForTest(*g_pDBManager, service.port());
    CDBManagerProgress job;
    Run(job, c.code, c.params);
    EXPECT_EQ(job.m_nResult, 0);
    EXPECT_EQ(job.m_strCount, c.count);
    EXPECT_TRUE(service.requests().empty());
  }
}

TEST_F(JobsTest, ProgressOfTheCallReachesTheJobOnlyWhileItRuns) {
  ScriptedService service({HttpReply(DBReplyBytes(0, {{"5", "app"}}))});
  SignInForTest(*g_pDBManager, service.port());
  CDBManagerProgress job;
  Run(job, DBREQ_PROJECT_LIST, {});
  EXPECT_EQ(job.m_nResult, 1);
  // After the reply, both the range and the position are 1000, set by the call's progress reports
  // while the job ran.
  EXPECT_EQ(job.m_nRemaining, 1000);
  EXPECT_EQ(job.m_progress.m_nUpper, 1000);
  EXPECT_EQ(job.m_progress.m_nPos, 1000);
  EXPECT_EQ(job.GetStatusText(), L"Checking the list of Apps");

  // The target is cleared when the job ends, so a message sent afterwards leaves the position
  // unchanged.
  EXPECT_EQ(GetProgressTarget(), nullptr);
  SendProgressMessage(WM_DBPROGRESS_POS, 10);
  EXPECT_EQ(job.m_progress.m_nPos, 1000) << "a message after the loop goes nowhere";
}

TEST_F(JobsTest, TableListThatFailsAsksNoColumns) {
  // The first answer fails the table list. The second would answer a column request that must
  // never be made.
  ScriptedService service({"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n",
                           HttpReply(DBReplyBytes(0, {{"title", "Text"}}))});
  SignInForTest(*g_pDBManager, service.port());
  DBTableInfo earlier;
  // A row left from another app must not lead to a column request after the list fails.
  earlier.projectSeq = -1;
  earlier.boardSeq = 5;
  earlier.name = "orders";
  g_pDBManager->m_tables.push_back(earlier);
  CDBManagerProgress job;
  Run(job, DBREQ_TABLE_LIST, {"9"});
  EXPECT_EQ(job.m_nResult, 0);
  EXPECT_EQ(service.requests().size(), 1u) << "no row was listed, so no columns are asked for";
}

TEST(JobProgress, MessagesMoveTheBarAndFillTheCountLine) {
  CDBManagerProgress job;
  // RANGE sets the upper bound and the remaining count to the same value. Each STEP adds to the
  // position and takes the same amount from the remaining count: two steps of 250 give 500 and
  // 500.
  job.OnProgressMessage(WM_DBPROGRESS_RANGE, 1000, 0);
  EXPECT_EQ(job.m_nRemaining, 1000);
  EXPECT_EQ(job.m_progress.m_nLower, 0);
  EXPECT_EQ(job.m_progress.m_nUpper, 1000);
  EXPECT_EQ(job.m_progress.m_nPos, 0);
  job.OnProgressMessage(WM_DBPROGRESS_STEP, 250, 0);
  job.OnProgressMessage(WM_DBPROGRESS_STEP, 250, 0);
  EXPECT_EQ(job.m_progress.m_nPos, 500);
  EXPECT_EQ(job.m_nRemaining, 500);
  job.OnProgressMessage(WM_DBPROGRESS_POS, 1000, 0);
  EXPECT_EQ(job.GetView().position, 1000);
  // A POS beyond the upper bound is clamped to 1000.
  job.OnProgressMessage(WM_DBPROGRESS_POS, 5000, 0);
  EXPECT_EQ(job.m_progress.m_nPos, 1000) << "kept inside the range";
  // COUNT takes the total first and the current second, so (12, 3) gives "3 / 12". The unknown
  // message below changes nothing.
  job.OnProgressMessage(WM_DBPROGRESS_COUNT, 12, 3);
  EXPECT_EQ(job.m_strCount, L"Current/TotalCount : 3 / 12");
  job.OnProgressMessage(WM_USER + 99, 1, 1);
  EXPECT_EQ(job.m_strCount, L"Current/TotalCount : 3 / 12");
}

TEST_F(JobsTest, RunningAgainWithAnotherCodeReusesTheSlotsAndStartsFromNoResult) {
  const std::string answer = HttpReply(DBReplyBytes(0, {{"5", "app"}}));
  // One answer per run, enough even if template apply were to send.
  ScriptedService service({answer, answer, answer});
  SignInForTest(*g_pDBManager, service.port());
  CDBManagerProgress job;
  Run(job, DBREQ_PROJECT_LIST, {"1", "2", "3", "4", "F", "9", "8"});
  ASSERT_EQ(job.m_nResult, 1);
  // Only the code changes, so DoModal reuses the slots from the first run. The result starts again
  // at 0, so template apply reports 0 after a run that gave 1.
  job.m_nRequestCode = DBREQ_TEMPLATE_APPLY;
  job.DoModal();
  EXPECT_EQ(job.m_nResult, 0);
  job.m_nRequestCode = DBREQ_UI_DELETE_ITEM;
  job.DoModal();
  // Slots "9" and "8" left from the project list run now read as the total and the current count.
  EXPECT_EQ(job.GetStatusText(), L"Is in the process of deleting a folder.  8 / 9");
}

// A bare job for the loop itself: what it sends and when it closes.
class ScriptedJob : public pellora::ui::ModalJob {
 public:
  explicit ScriptedJob(bool starts) : m_starts(starts) {}
  // Joins here too, in case OnClosed never ran.
  ~ScriptedJob() override {
    if (m_worker.joinable()) m_worker.join();
  }
  // Records the loop thread. A worker then sends three callbacks, each counting one only if it ran
  // on that thread, posts a close, and sends once more.
  bool OnOpen(pellora::ui::ModalJobWindow& window) override {
    if (!m_starts) return false;
    m_window = &window;
    m_loopThread = std::this_thread::get_id();
    m_worker = std::thread([this] {
      for (int i = 0; i < 3; ++i) m_window->Send([this] { m_ranOnLoop += std::this_thread::get_id() == m_loopThread; });
      m_window->PostClose();
      // Sent after the close: must neither run nor wait for a loop that is gone.
      m_window->Send([this] { ++m_ranAfterClose; });
    });
    return true;
  }
  // Joining here waits for the worker's last Send, which must return without the loop.
  void OnClosed() override {
    ++m_closed;
    if (m_worker.joinable()) m_worker.join();
  }
  pellora::ui::ModalJobView GetView() const override { return {}; }

  int m_ranOnLoop = 0;
  int m_ranAfterClose = 0;
  int m_closed = 0;

 private:
  bool m_starts;
  pellora::ui::ModalJobWindow* m_window = nullptr;
  std::thread::id m_loopThread;
  std::thread m_worker;
};

TEST(JobLoop, SendsRunOnTheLoopThreadUntilTheCloseAndNotAfter) {
  ScriptedJob job(true);
  // After the posted close the loop returns IDCANCEL: all three earlier sends ran on the loop
  // thread and the late one never ran.
  EXPECT_EQ(pellora::ui::RunModalJobWithoutWindow(job), IDCANCEL);
  EXPECT_EQ(job.m_ranOnLoop, 3);
  EXPECT_EQ(job.m_ranAfterClose, 0);
  EXPECT_EQ(job.m_closed, 1);
}

TEST(JobLoop, AJobThatCannotStartEndsTheLoopAtOnce) {
  ScriptedJob job(false);
  // When OnOpen refuses, the loop returns -1, and OnClosed still runs exactly once.
  EXPECT_EQ(pellora::ui::RunModalJobWithoutWindow(job), -1);
  EXPECT_EQ(job.m_closed, 1);
}

TEST(JobWindow, HiddenJobsSaySo) {
  CDBManagerProgress job;
  // A job is shown by default; setting m_bShowWindow to 0 hides it.
  EXPECT_TRUE(job.GetView().visible);
  job.m_bShowWindow = 0;
  EXPECT_FALSE(job.GetView().visible);
}

}  // namespace
