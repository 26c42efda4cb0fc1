// The update check against the stand-in: a program-file list naming an
// installed file that is older, and a recording updater in the program folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "server/DBManager.h"
#include "shell/core/ServerSelection.h"
#include "tests/shell/app_support.h"
#include "tests/support/RecordingUi.h"

namespace {

// The stand-in on free ports, with its own state and program-file rows.
class OwnService {
 public:
  explicit OwnService(const std::string& rowsFile) {
    const std::string out = state.path() + "/stdout";
    pid = fork();
    if (pid == 0) {
      // The child's standard output goes to the file the parent polls below.
      std::freopen(out.c_str(), "w", stdout);
      const std::string script = std::string(PELLORA_SOURCE_DIR) + "/tools/devservice/devservice.py";
      const std::string db = state.path() + "/state.sqlite3";
      execlp("python3", "python3", script.c_str(), "--port", "0", "--web-port", "0", "--db", db.c_str(),
             "--program-files", rowsFile.c_str(), static_cast<char*>(nullptr));
      // Reached only when exec fails; _exit ends the child without running atexit handlers or
      // flushing the stdio buffers it copied from the parent.
      _exit(127);
    }
    // At most 200 tries 50 ms apart, about 10 seconds; each try reopens the file and reads its
    // first line again.
    for (int i = 0; i < 200 && apiPort == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream in(out);
      std::string line;
      std::smatch m;
      // regex_match needs the whole line to fit, so a line that lacks its web port is passed over
      // until a later try.
      if (std::getline(in, line) && std::regex_match(line, m, std::regex("devservice api=(\\d+) web=(\\d+)"))) {
        apiPort = std::stoi(m[1]);
        webPort = std::stoi(m[2]);
      }
    }
  }
  ~OwnService() {
    // pid is -1 when fork failed, and kill with -1 would reach every process the test may signal;
    // so only a real child is signalled, then reaped.
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  // Declared first: members are destroyed after the destructor body, so this folder and its state
  // file outlive the killed child.
  TempFolder state;
  pid_t pid = -1;
  int apiPort = 0;
  int webPort = 0;
};

}  // namespace

// The rows hold the cases the expected arguments tell apart: a file not installed is left out, and
// an older installed file is listed with its row's URL as the base. A file without a version note
// is listed, and a repeat row at the installed version adds nothing.
TEST(UpdateCheckService, AnOlderInstalledFileHandsOverToTheUpdater) {
  AppRunFolders folders;
  // Installed: a copy of the Korean pack (1.0.1.7) and a file without a note.
  std::filesystem::copy_file(std::string(PELLORA_BUILD_DIR) + "/bin/Hanpack.so",
                             folders.program.path() + "/Hanpack.so");
  folders.program.WriteFile("readme.dat", "no version here");
  const std::string record = folders.program.path() + "/updater-args";
  const std::string updater =
      folders.program.WriteFile("OlvUpdater", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + record + "'\n");
  chmod(updater.c_str(), 0755);
  const std::string rows = folders.program.WriteFile(
      "rows.tsv",
      "Missing.so\t1\t9.9.9.9\thttp://127.0.0.1/missing/\n"
      "Hanpack.so\t2\t1.0.1.8\thttp://127.0.0.1/update/\n"
      "readme.dat\t3\t1.0\thttp://127.0.0.1/second/\n"
      "Hanpack.so\t2\t1.0.1.7\thttp://127.0.0.1/same/\n");
  OwnService service(rows);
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

  std::string args;
  // The script runs apart from the test; up to 200 reads 25 ms apart wait for -PROCESS, the last
  // argument, so the record read is complete.
  for (int i = 0; i < 200 && args.find("-PROCESS") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    args = folders.program.ReadFile("updater-args");
  }
  EXPECT_EQ(args, "-IP127.0.0.1\n-PORT" + std::to_string(service.webPort) +
                      "\n-FILEHanpack.so,readme.dat,\n-BASE_URLhttp://127.0.0.1/update/\n-RERUN_EXE" +
                      folders.program.path() + "/Pellora\n-PROCESS:Pellora\n");
}

// A whole start with one row naming a versionless installed file must end on purpose before any
// window is shown. Its log must hold the listed lines.
TEST(UpdateCheckService, WholeStartEndsBeforeTheWindowIsShown) {
  AppRunFolders folders;
  folders.program.WriteFile("readme.dat", "no version here");
  const std::string updater = folders.program.WriteFile("OlvUpdater", "#!/bin/sh\nexit 0\n");
  chmod(updater.c_str(), 0755);
  OwnService service(folders.program.WriteFile("rows.tsv", "readme.dat\t3\t1.0\thttp://127.0.0.1/u/\n"));
  ASSERT_GT(service.apiPort, 0);

  // The start reads the servers from the command line; the test's stand-in
  // listens elsewhere, so the record is pointed at it once start-up set it.
  class PortHost : public FakeHost {
   public:
    bool CreateMainWindow() override {
      g_nApiPort = apiPort;
      return FakeHost::CreateMainWindow();
    }
    int apiPort = 0;
  } host;
  host.apiPort = service.apiPort;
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
  // Each search starts where the previous line was found, so the lines must appear in this order.
  size_t at = 0;
  for (const char* line : inOrder) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    at = found;
  }
}
