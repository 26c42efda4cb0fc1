// The start-up and end of the application object with a recording window
// side, without a service (production hosts are empty in test builds, so the
// update check fails at once and start-up goes on).
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "canvas/view/VerraneView.h"
#include "document/VerraneDoc.h"
#include "platform/olvlog.h"
#include "platform/registry.h"
#include "server/DBManager.h"
#include "tests/shell/app_support.h"
#include "tests/support/PathState.h"
#include "tests/support/RecordingUi.h"

TEST(Startup, StartsShowsAndEndsCleanly) {
  AppRunFolders folders;
  RecordingUi ui;
  AppUnderTest run(folders);
  FakeHost& host = run.host;
  CVerraneApp& app = run.app;
  ASSERT_TRUE(app.InitInstance({}));
  EXPECT_EQ(host.created, 1);
  EXPECT_EQ(host.shown, 1);
  EXPECT_EQ(g_bDevServer, 0);
  ASSERT_NE(GetFirstDocTemplate(), nullptr);
  // The template makes screen documents, each with its canvas.
  CDocument* screen = GetFirstDocTemplate()->OpenDocumentFile();
  EXPECT_NE(dynamic_cast<CVerraneDoc*>(screen), nullptr);
  EXPECT_NE(screen ? dynamic_cast<CVerraneView*>(screen->GetView()) : nullptr, nullptr);
  EXPECT_NE(g_fontArial14, nullptr);
  EXPECT_NE(g_hLog, nullptr);
  EXPECT_EQ(app.GetContextMenu(L"UICOMPONENT"), 332u);
  EXPECT_EQ(app.GetContextMenu(L"Edit"), 119u);
  EXPECT_EQ(app.GetContextMenu(L"Explorer"), 174u);
  EXPECT_TRUE(ui.boxes.empty());  // a failed update check says nothing

  host.DestroyMainWindow();
  EXPECT_EQ(g_hLog, nullptr);
  EXPECT_EQ(app.ExitInstance(), 0);
  EXPECT_EQ(g_pDBManager, nullptr);
  EXPECT_EQ(g_fontArial14, nullptr);
  EXPECT_EQ(app.m_hInstanceMutex, nullptr);

  const std::string log = folders.ReadLog();
  const size_t start = log.find("------------------------- Log Start -------------------------");
  const size_t check = log.find("[CVerraneApp::ProgramUpdate:");
  const size_t failed = log.find("프로그램 버전 업데이트 목록 조회 실패");
  const size_t end = log.find("------------------------- Log   End -------------------------");
  ASSERT_NE(start, std::string::npos) << log;
  EXPECT_LT(start, check);
  EXPECT_LT(check, failed);
  EXPECT_LT(failed, end);
  EXPECT_NE(end, std::string::npos);
}

TEST(Startup, LanguageIsReadBeforeTheWindowIsMade) {
  AppRunFolders folders;
  pellora::registry::SetRegistryKey(L"Corvell.Pellora.Studio");
  WriteLanguageSetting(&g_nLanguageIndex, L"한국어");
  g_nLanguageIndex = kLanguageEnglish;
  AppUnderTest run(folders);
  FakeHost& host = run.host;
  CVerraneApp& app = run.app;
  host.allowWindow = false;  // and a window that cannot be made ends the start
  EXPECT_FALSE(app.InitInstance({L"#SKOGV#"}));
  EXPECT_FALSE(app.EndedOnPurpose());
  EXPECT_EQ(host.languageAtCreation, kLanguageKorean);
  EXPECT_EQ(app.GetLanguagePackName(), L"Hanpack.so");
  EXPECT_EQ(g_bDevServer, 1);
  EXPECT_EQ(g_hLog, nullptr);  // the log starts only after the window
  EndFailedStart(app, host);
}

TEST(Startup, ASecondStartRaisesTheFirstAndEndsSilently) {
  AppRunFolders folders;
  RecordingUi ui;
  AppUnderTest firstRun(folders);
  FakeHost& firstHost = firstRun.host;
  CVerraneApp& first = firstRun.app;
  ASSERT_TRUE(first.InitInstance({}));
  ASSERT_TRUE(first.StartInstanceListener());  // already listening: no second socket

  AppUnderTest secondRun(folders);
  EXPECT_FALSE(secondRun.app.InitInstance({}));
  EXPECT_TRUE(secondRun.app.EndedOnPurpose());
  EXPECT_EQ(secondRun.host.created, 0);
  for (int i = 0; i < 200 && firstHost.raised == 0; ++i) usleep(10000);
  EXPECT_EQ(firstHost.raised, 1);
  EndFailedStart(secondRun.app, secondRun.host);
  g_pDBManager = CDBManager::GetInstance();

  firstHost.DestroyMainWindow();
  first.ExitInstance();
  EXPECT_TRUE(ui.boxes.empty());
}

// The web pages' data of an earlier run goes before any window, and only by
// the start that runs: a second start must not touch a running one's pages.
TEST(Startup, EarlierWebPageDataIsRemovedBeforeTheWindowByTheStartThatRuns) {
  AppRunFolders folders;
  RecordingUi ui;
  AppUnderTest firstRun(folders);
  ASSERT_TRUE(firstRun.app.InitInstance({}));
  EXPECT_EQ(firstRun.host.webDataRemovals, 1);
  EXPECT_EQ(firstRun.host.windowsWhenWebDataRemoved, 0);
  AppUnderTest secondRun(folders);
  EXPECT_FALSE(secondRun.app.InitInstance({}));
  EXPECT_EQ(secondRun.host.webDataRemovals, 0);
  // The first answers the second before it raises; its log must still be
  // there when it writes that line.
  for (int i = 0; i < 200 && firstRun.host.raised == 0; ++i) usleep(10000);
  EXPECT_EQ(firstRun.host.raised, 1);
  EndFailedStart(secondRun.app, secondRun.host);
  g_pDBManager = CDBManager::GetInstance();
  firstRun.host.DestroyMainWindow();
  firstRun.app.ExitInstance();
}

// A second start while the first is still starting (its main window being
// made, not yet shown): the second ends at once, and the first comes to the
// front once its window is shown.
TEST(Startup, ASecondStartDuringStartUpRaisesTheFirstOnceShown) {
  AppRunFolders folders;
  RecordingUi ui;
  AppUnderTest firstRun(folders);
  AppUnderTest secondRun(folders);
  FakeHost& firstHost = firstRun.host;
  int raisedWhileStarting = -1;
  firstHost.whileCreating = [&] {
    // ExitInstance of the second is left out: it would end the first's
    // process-wide state under it.
    EXPECT_FALSE(secondRun.app.InitInstance({}));
    EXPECT_TRUE(secondRun.app.EndedOnPurpose());
    EXPECT_EQ(secondRun.host.created, 0);
    usleep(100000);
    raisedWhileStarting = firstHost.raised;
  };
  ASSERT_TRUE(firstRun.app.InitInstance({}));
  EXPECT_EQ(raisedWhileStarting, 0);
  EXPECT_EQ(firstHost.raised, 1);
  EXPECT_NE(folders.ReadLog().find("a second start asked for the main window"), std::string::npos);

  firstHost.DestroyMainWindow();
  firstRun.app.ExitInstance();
  EXPECT_TRUE(ui.boxes.empty());
}

// The lock is held by something that never answers: no second designer,
// and the log says why.
TEST(Startup, AnUnansweredLockEndsTheStart) {
  AppRunFolders folders;
  SingleInstance holder(folders.runtime.path());
  ASSERT_EQ(holder.Check(), SingleInstance::Outcome::First);
  AppUnderTest run(folders);
  run.app.SetInstanceAskPeriod(std::chrono::milliseconds(300));
  EXPECT_FALSE(run.app.InitInstance({}));
  EXPECT_TRUE(run.app.EndedOnPurpose());
  EXPECT_EQ(run.host.created, 0);
  EXPECT_EQ(g_hLog, nullptr);
  const std::string log = folders.ReadLog();
  EXPECT_NE(log.find("this start ends: the instance lock in " + folders.runtime.path() + " is held"),
            std::string::npos)
      << log;
  EndFailedStart(run.app, run.host);
}

namespace {

// Runs the start; a start still running after a few seconds is stuck in a
// file (nothing can free it), and the test program ends, failed.
BOOL StartWithinSeconds(CVerraneApp& app, const char* what) {
  std::future<BOOL> started = std::async(std::launch::async, [&] { return app.InitInstance({}); });
  if (started.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    std::fprintf(stderr, "%s: the start did not end within 10 s\n", what);
    std::_Exit(1);
  }
  return started.get();
}

}  // namespace

// Whatever is in the settings file's place, the start neither waits on it
// nor reads it: the main window is made in a few seconds, on the defaults
// (English, although the big file names Korean), the log says why, and the
// thing is left as it was, also by the settings written during the run.
TEST(Startup, ASettingsFileThatIsNoPlainFileCannotStopTheStart) {
  const std::string korean = "[Settings]\nlanguage=sz:\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n";
  struct Case {
    const char* what;
    std::function<bool(const std::string& path)> make;
  } cases[] = {
      {"a pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
      {"a folder", [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }},
      {"a link to /dev/zero", [](const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }},
      {"a file of 10 MB",
       [&](const std::string& path) {
         std::ofstream out(path, std::ios::binary);
         out << korean << std::string(10 * 1000 * 1000, ';');
         return static_cast<bool>(out);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppRunFolders folders;
    const std::string folder = folders.config.path() + "/Corvell.Pellora.Studio";
    const std::string path = folder + "/registry.ini";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_TRUE(c.make(path));
    const PathState before = PathState::Of(path);
    AppUnderTest run(folders);
    CVerraneApp& app = run.app;
    EXPECT_TRUE(StartWithinSeconds(app, c.what));
    EXPECT_EQ(run.host.created, 1);
    EXPECT_EQ(run.host.shown, 1);
    EXPECT_EQ(run.host.languageAtCreation, kLanguageEnglish);
    // The settings command writes while the designer runs.
    WriteLanguageSetting(&app.m_nLanguageIndex, L"english");
    run.host.DestroyMainWindow();
    app.ExitInstance();
    EXPECT_TRUE(PathState::Of(path) == before);
    EXPECT_NE(folders.ReadLog().find("settings not read, running on the defaults: " + path), std::string::npos)
        << folders.ReadLog();
    unlink(path.c_str());
    rmdir(path.c_str());
  }
}

// Today's log is a pipe, or a link to another file: the start goes on
// without a log rather than wait for a reader or write elsewhere.
TEST(Startup, ALogFileThatIsNoPlainFileCannotStopTheStart) {
  struct Case {
    const char* what;
    bool pipe;
  } cases[] = {{"a pipe", true}, {"a link to another file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppRunFolders folders;
    const std::string log = folders.log.path() + "/" + pellora::LogFileNameForToday();
    const std::string other = folders.program.WriteFile("other.txt", "");
    ASSERT_EQ(c.pipe ? mkfifo(log.c_str(), 0600) : symlink(other.c_str(), log.c_str()), 0);
    AppUnderTest run(folders);
    EXPECT_TRUE(StartWithinSeconds(run.app, c.what));
    EXPECT_EQ(run.host.shown, 1);
    EXPECT_EQ(g_hLog, nullptr);
    run.host.DestroyMainWindow();
    run.app.ExitInstance();
    EXPECT_EQ(folders.program.ReadFile("other.txt"), "");
  }
}

namespace {

// A link at path to the folder target: path.
std::string LinkedTo(const std::string& target, const std::string& path) {
  EXPECT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
  return path;
}

}  // namespace

// A folder on the way to the log, the settings or the lock that is a link or
// open to others, or a lock that is no plain file: the start goes on, writes
// nothing through the link, and a start that could not take the lock leaves
// earlier runs' web page data alone, saying so in the log.
TEST(Startup, ALinkedFolderOrAnUnusableLockIsNeitherFollowedNorTakenForTheOnlyStart) {
  struct Case {
    const char* what;
    // Plants the thing; may point the run at other folders.
    std::function<void(AppRunFolders&, CVerraneApp&, const std::string& elsewhere)> plant;
    bool lockTaken;
    const char* logged;  // in the log, "" when no log can be written
  } cases[] = {
      {"a linked log folder",
       [](AppRunFolders& f, CVerraneApp& app, const std::string& to) {
         app.SetLogFolder(LinkedTo(to, f.program.path() + "/log"));
       },
       true, ""},
      {"a linked settings folder",
       [](AppRunFolders& f, CVerraneApp&, const std::string& to) {
         LinkedTo(to, f.config.path() + "/Corvell.Pellora.Studio");
       },
       true, "/Corvell.Pellora.Studio is a link"},
      {"a linked lock folder",
       [](AppRunFolders& f, CVerraneApp& app, const std::string& to) {
         app.SetInstanceFolder(LinkedTo(to, f.program.path() + "/runtime"));
       },
       false, "/runtime is a link"},
      {"a FIFO lock",
       [](AppRunFolders& f, CVerraneApp&, const std::string&) {
         ASSERT_EQ(mkfifo((f.runtime.path() + "/" + SingleInstance::kLockName).c_str(), 0600), 0);
       },
       false, "is a pipe"},
      {"a lock folder open to others",
       [](AppRunFolders& f, CVerraneApp&, const std::string&) { ASSERT_EQ(chmod(f.runtime.path().c_str(), 0777), 0); },
       false, "is open to others"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppRunFolders folders;
    TempFolder elsewhere;
    AppUnderTest run(folders);
    c.plant(folders, run.app, elsewhere.path());
    const std::string lock = folders.runtime.path() + "/" + SingleInstance::kLockName;
    const PathState lockBefore = PathState::Of(lock);
    EXPECT_TRUE(StartWithinSeconds(run.app, c.what));
    EXPECT_EQ(run.host.shown, 1);
    WriteLanguageSetting(&run.app.m_nLanguageIndex, L"english");
    EXPECT_EQ(run.host.webDataRemovals, c.lockTaken ? 1 : 0);
    const std::string log = folders.ReadLog();
    run.host.DestroyMainWindow();
    run.app.ExitInstance();
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    if (!c.lockTaken) {
      EXPECT_TRUE(PathState::Of(lock) == lockBefore);
      EXPECT_NE(log.find("single-instance check skipped"), std::string::npos) << log;
      EXPECT_NE(log.find("web page data is kept"), std::string::npos) << log;
    }
    if (c.logged[0]) EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}
