// The update check against the stand-in: a program-file list naming an
// installed file that is older, and a recording updater in the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "server/DBManager.h"
#include "shell/core/ServerSelection.h"
#include "tests/shell/app_support.h"
#include "tests/support/RecordingUi.h"


TEST(UpdateCheckService, AnOlderInstalledFileHandsOverToTheUpdater) {
  AppRunFolders folders;
  // Installed: a copy of the Korean pack (1.0.1.7) and a file without a note.
  std::filesystem::copy_file(std::string(PELLORA_BUILD_DIR) + "/bin/Hanpack.so",
                             folders.program.path() + "/Hanpack.so");
  folders.program.WriteFile("readme.dat", "no version here");
  InstallRecordingUpdater(folders.program);
  const std::string rows = folders.program.WriteFile(
      "rows.tsv",
      "Missing.so\t1\t9.9.9.9\thttp://127.0.0.1/missing/\n"
      "Hanpack.so\t2\t1.0.1.8\thttp://127.0.0.1/update/\n"
      "readme.dat\t3\t1.0\thttp://127.0.0.1/second/\n"
      "Hanpack.so\t2\t1.0.1.7\thttp://127.0.0.1/same/\n");
  OwnStandIn service(rows);
  ASSERT_GT(service.apiPort, 0);

  RecordingUi ui;
  AppUnderTest run(folders);
  FakeHost& host = run.host;
  CVerraneApp& app = run.app;
  // The development servers, pointed at this stand-in's ports.
  ApplyServerSelection(SelectServers({L"#SKOGV#"}));
  g_nApiPort = service.apiPort;
  g_nWebPort = service.webPort;
  ASSERT_TRUE(app.ProgramUpdate());
  EXPECT_EQ(host.shown, 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8116));
  EXPECT_EQ(ui.boxes[0].caption, L"PelloraStudio");

  EXPECT_EQ(WaitForUpdaterArgs(folders.program), "-IP127.0.0.1\n-PORT" + std::to_string(service.webPort) +
                      "\n-FILEHanpack.so,readme.dat,\n-BASE_URLhttp://127.0.0.1/update/\n-RERUN_EXE" +
                      folders.program.path() + "/Pellora\n-PROCESS:Pellora\n");
}

TEST(UpdateCheckService, WholeStartEndsBeforeTheWindowIsShown) {
  AppRunFolders folders;
  OwnStandIn service(MakeOutdatedInstall(folders.program));
  ASSERT_GT(service.apiPort, 0);
  StandInHost host(service);
  RecordingUi ui;
  CVerraneApp app;
  folders.Prepare(app);
  app.SetHost(&host);
  EXPECT_FALSE(app.InitInstance({L"#SKOGV#"}));
  EXPECT_TRUE(app.EndedOnPurpose());
  EXPECT_EQ(host.shown, 0);
  EndFailedStart(app, host);

  const std::string log = folders.ReadLog();
  const char* inOrder[] = {"------------------------- Log Start -------------------------",
                           "PelloraStudio Update Check Start..", "szURL= /API/API_VERSION_CONTROL.asp",
                           "업데이트 해야할 항목 존재함.", "------------------------- Log   End -------------------------"};
  size_t at = 0;
  for (const char* line : inOrder) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    at = found;
  }
}
