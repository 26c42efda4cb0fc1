#include "tests/works/works_service_support.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "components/text/TextFunctions.h"
#include "server/MD5Hash.h"
#include "tests/works/works_support.h"
#include "works/ScreenWorksSave.h"

namespace workstest {

int CountingUi::RunModalJob(pellora::ui::ModalJob& job) {
  ++jobs;
  return pellora::ui::RunModalJobWithoutWindow(job);
}

std::tm NineOhFive() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 16;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 0;
  return t;
}

void WorksServiceTest::SetUp() {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/api_port");
  int port = 0;
  in >> port;
  ASSERT_GT(port, 0) << "the stand-in service is not running";
  ASSERT_NE(g_pDBManager, nullptr);
  db = g_pDBManager;
  db->Close();
  db->m_works.clear();
  db->m_loginInfo.serverIp = "127.0.0.1";
  db->m_loginInfo.serverPort = port;
  db->SetPausesEnabled(false);
  db->SetDataFolder(data.path());
  SetVersionClock(NineOhFive);

  static int counter = 0;
  const std::string id = "w" + std::to_string(getpid()) + "x" + std::to_string(++counter) + "x" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
  ASSERT_EQ(db->SetUserCreate("pw", "Tester", "Company", "010", id), 1) << db->m_nLastError;
  CMD5Hash md5;
  md5.SetText(L"pw");
  db->SetLoginInfo(std::wstring(id.begin(), id.end()), md5.GetHexDigest());
  ASSERT_EQ(db->Login(), 1) << db->m_nLastError;
  ASSERT_EQ(db->SetProjectCreate(WideToAnsi(L"\uC571"), "d", 1001), 1) << db->m_nLastError;
  app = db->m_projects.back().projectSeq;
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
  version = db->m_versions.back().versionSeq;
  ASSERT_EQ(db->SetUICreate("V", WideToAnsi(L"\uD654\uBA74 \uD558\uB098"), "", 0, 0, app, version), 1);
  ui = db->m_uis.back().uiSeq;
}

void WorksServiceTest::TearDown() {
  SetVersionClock(nullptr);
  db->Close();
  db->m_works.clear();
}

WorkRecord WorksServiceTest::KoreanWork(int seq) {
  WorkRecord w = ExampleButtonWork();
  w.projectSeq = app;
  w.versionSeq = version;
  w.uiSeq = ui;
  w.seq = seq;
  w.name = L"\uBC84\uD2BC \uC791\uC5C5 " + std::to_wstring(seq);
  return w;
}

const std::wstring kDocument =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n"
    L"<UITEMPLATE Width=\"320\" Height=\"480\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\"/>\r\n</VERRANE>\r\n";

}  // namespace workstest
