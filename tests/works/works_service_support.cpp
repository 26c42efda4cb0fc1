/*
 * Fixture pieces for tests against the service found on standin::ApiPort. SetUp points the shared
 * g_pDBManager at that service, empties its works table, fixes the version clock, signs in a fresh
 * account and creates a project, a version and a screen, keeping their seqs in app, version and
 * ui. TearDown resets the clock and closes the connection. CountingUi lets tests check how many
 * modal jobs a step ran. StoreScreenWithTwoWorks leaves a stored screen behind an empty table, so
 * that loads must fetch.
 */
#include "tests/works/works_service_support.h"

#include "platform/text/TextFunctions.h"
#include "tests/support/StandInService.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace workstest {

int CountingUi::RunModalJob(pellora::ui::ModalJob& job) {
  ++jobs;
  // The count goes up before the job runs, so jobs that fail are counted too.
  return pellora::ui::RunModalJobWithoutWindow(job);
}

std::tm NineOhFive() {
  // tm_year counts from 1900 and tm_mon from 0, so 11 is the twelfth month; a fixed time makes
  // version stamps comparable.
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
  const int port = standin::ApiPort();
  ASSERT_GT(port, 0) << "the stand-in service is not running";
  ASSERT_NE(g_pDBManager, nullptr);
  db = g_pDBManager;
  standin::UseStandIn(*db, port, data.path());
  // g_pDBManager is shared by every test, so its works table is emptied on entry and again in
  // TearDown.
  WorksOf(*db).clear();
  SetVersionClock(NineOhFive);
  ASSERT_TRUE(standin::SignUpAndIn(*db, "w")) << db->m_nLastError;
  // Each create must return 1 and appends to the manager's list, so back() holds the seq just
  // made.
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
  WorksOf(*db).clear();
}

void WorksServiceTest::StoreScreenWithTwoWorks(const std::wstring& userScript) {
  std::wstring xml = kDocument;
  RecordWorks(*db).AddWork(KoreanWork(0));
  RecordWorks(*db).AddWork(KoreanWork(1));
  // Both sections go into one document before SaveXML sends it for resolution 1001.
  ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(xml, app, version, ui));
  ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, ui, userScript));
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);
  WorksOf(*db).clear();
}

WorkRecord WorksServiceTest::KoreanWork(int seq) {
  WorkRecord w = ExampleButtonWork();
  w.projectSeq = app;
  w.versionSeq = version;
  w.uiSeq = ui;
  w.seq = seq;
  // seq goes into the name, so works of different seqs also differ by name.
  w.name = L"\uBC84\uD2BC \uC791\uC5C5 " + std::to_wstring(seq);
  return w;
}

const std::wstring kDocument =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n"
    L"<UITEMPLATE Width=\"320\" Height=\"480\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\"/>\r\n</VERRANE>\r\n";

}  // namespace workstest
