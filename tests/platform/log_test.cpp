/*
 * Tests for the logging functions, run against real files in temporary folders. LOG_FUNCTION_NAME
 * and QualifiedFunctionName reduce a compiler-style signature to a qualified name, and the PLOG
 * macros fill that name and the line number into each message. A null handle is accepted
 * throughout. The global g_hLog is swapped for a file log inside a test and then put back, so
 * tests that share it keep their own handle.
 */
#include "platform/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
struct Widget {
  // A static member and a member with parameters both give only the qualified name, without return
  // type or argument list; Add returns its length so the macro is used as an ordinary expression.
  static std::string Name() { return LOG_FUNCTION_NAME; }
  int Add(int, const std::vector<int>&) { return static_cast<int>(std::string(LOG_FUNCTION_NAME).size()); }
};
std::string FreeFunction() { return LOG_FUNCTION_NAME; }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(Log, QualifiedFunctionNames) {
  EXPECT_EQ(Widget::Name(), "{anonymous}::Widget::Name");
  EXPECT_EQ(FreeFunction(), "{anonymous}::FreeFunction");
  // The return type and the parameter list are both dropped from the text.
  EXPECT_EQ(pellora::QualifiedFunctionName("int CUIComponentList::Add(CUIComponent*, int)"), "CUIComponentList::Add");
  // A leading pellora:: is removed, but the namespaces under it stay.
  EXPECT_EQ(pellora::QualifiedFunctionName("const char* pellora::net::Name(std::vector<int>)"), "net::Name");
  // A template argument that holds parentheses stays, so the parameter list is found as the
  // outermost trailing one and not at the first '('.
  EXPECT_EQ(pellora::QualifiedFunctionName("void Foo<int (*)(int)>::Bar()"), "Foo<int (*)(int)>::Bar");
}

TEST(Log, NullHandleIsIgnored) {
  SetLog(nullptr, 1, "[%s:%d] nothing\n", "x", 1);
  CloseLog(nullptr);
}

TEST(Log, ALineWithoutALogStillEvaluatesItsArguments) {
  // g_hLog is global and shared, so it is saved here and put back after use.
  OLVLOG kept = g_hLog;
  g_hLog = nullptr;
  int evaluated = 0;
  auto counted = [&evaluated] { return ++evaluated; };
  // With no log the line is not written, yet counted() still runs once; the macro adds the
  // function name and line number ahead of the test's own argument.
  PLOG(2, "[%s:%d] %d\n", counted());
  EXPECT_EQ(evaluated, 1);
  // With a log, the line names its function as before.
  TempFolder dir;
  const std::string path = dir.path() + "/named.log";
  g_hLog = InitLog(path);
  ASSERT_NE(g_hLog, nullptr);
  PLOG(2, "[%s:%d] %d\n", counted());
  CloseLog(g_hLog);
  g_hLog = kept;
  EXPECT_EQ(evaluated, 2);
  const std::string text = ReadAll(path);
  // Under gtest, the function name of a test is the generated class's TestBody.
  EXPECT_NE(text.find("[Log_ALineWithoutALogStillEvaluatesItsArguments_Test::TestBody:"), std::string::npos) << text;
  EXPECT_NE(text.find("] 2\n"), std::string::npos) << text;
}

// Four threads each write 200 lines with no trailing newline, yet each call must end up as exactly
// one line: 4 x 200 = 800, plus one long line, gives 801.
TEST(Log, OneLinePerCallFromManyThreads) {
  TempFolder dir;
  const std::string path = dir.path() + "/" + pellora::LogFileNameForToday();
  OLVLOG log = InitLog(path);
  ASSERT_NE(log, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([log, t] {
      for (int i = 0; i < 200; ++i) SetLog(log, 2, "[%s:%d] thread %d line %d", "Fn", 7, t, i);
    });
  for (auto& th : threads) th.join();
  // A 5000-character message must arrive whole on a single line.
  SetLog(log, 0, "%s", std::string(5000, 'x').c_str());
  CloseLog(log);

  std::istringstream lines(ReadAll(path));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    if (count <= 800) {
      // Level 2 is written with an "INFO  " prefix.
      EXPECT_NE(line.find("INFO  [Fn:7] thread "), std::string::npos) << line;
    } else {
      EXPECT_NE(line.find(std::string(5000, 'x')), std::string::npos);
    }
  }
  EXPECT_EQ(count, 801);
}

TEST(Log, FileNameCarriesTheDate) {
  const std::string name = pellora::LogFileNameForToday();
  // Only the length is compared with the sample, so the date must take a fixed width.
  ASSERT_EQ(name.size(), std::string("Verrane Log - 2026-12-15.log").size());
  EXPECT_EQ(name.rfind("Verrane Log - ", 0), 0u);
  EXPECT_EQ(name.substr(name.size() - 4), ".log");
}

TEST(Log, AddressSecretsAreMasked) {
  struct Case {
    const char* address;
    const char* logged;
  };
  // Values of pPW, pAdminPW and admin_pw are masked up to the next '&' or '#'. A name with no '='
  // is kept, and so is a path segment.
  const Case cases[] = {
      {"/API/API_AUTH.asp?pID=demo&pPW=fe01ce2a7fbac8fa", "/API/API_AUTH.asp?pID=demo&pPW=****"},
      {"/API/X.asp?pAdminPW=abc&pAdminName=Kim", "/API/X.asp?pAdminPW=****&pAdminName=Kim"},
      {"/login.do?admin_id=a&admin_pw=secret#top", "/login.do?admin_id=a&admin_pw=****#top"},
      // Any letter case; an empty value is masked too.
      {"/a?ppw=x&PADMINPW=&q=1", "/a?ppw=****&PADMINPW=****&q=1"},
      // Names that only contain a secret's name stay, and so does a path.
      {"/pPW/a?xpPW=1&pPWx=2&pPW", "/pPW/a?xpPW=1&pPWx=2&pPW"},
      {"/API/API_VERSION_CONTROL.asp", "/API/API_VERSION_CONTROL.asp"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pellora::MaskAddressSecrets(c.address), c.logged) << c.address;
}

TEST(Log, LoggedAddressLinesCarryNoPassword) {
  TempFolder dir;
  const std::string path = dir.path() + "/masked.log";
  OLVLOG saved = g_hLog;
  g_hLog = InitLog(path);
  std::string url = "/API/API_AUTH.asp?pID=demo&pPW=0123456789abcdef";
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  CloseLog(g_hLog);
  g_hLog = saved;
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("szURL= /API/API_AUTH.asp?pID=demo&pPW=****"), std::string::npos) << text;
  // The secret value must appear nowhere in the file, not just be missing from the expected line.
  EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
}

// The log is appended only to a plain file: a pipe in its place cannot hold
// the start, and a link cannot point the log at another file.
TEST(Log, OnlyAPlainFileTakesTheLog) {
  TempFolder folder;
  const std::string target = folder.WriteFile("other.txt", "");
  struct Case {
    const char* what;
    std::string name;
    // make puts something at the path before InitLog runs; nullptr leaves the path empty.
    int (*make)(const char* path, const char* target);
    bool opens;
  } cases[] = {
      {"a new file", "new.log", nullptr, true},
      {"a pipe", "pipe.log", [](const char* path, const char*) { return mkfifo(path, 0600); }, false},
      {"a folder", "folder.log", [](const char* path, const char*) { return mkdir(path, 0700); }, false},
      {"a link to a file", "link.log", [](const char* path, const char* to) { return symlink(to, path); }, false},
      {"a link to /dev/zero", "zero.log", [](const char* path, const char*) { return symlink("/dev/zero", path); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.path() + "/" + c.name;
    if (c.make) ASSERT_EQ(c.make(path.c_str(), target.c_str()), 0);
    OLVLOG log = InitLog(path);
    EXPECT_EQ(log != nullptr, c.opens);
    // These are called even when log is null, which relies on a null handle being ignored.
    SetLog(log, 0, "line\n");
    CloseLog(log);
    if (c.opens) EXPECT_NE(ReadAll(path).find("line"), std::string::npos);
  }
  // The target is still empty, so no link was followed into it.
  EXPECT_EQ(ReadAll(target), "");
}
