// A screen's works on the stand-in service: saved, loaded back whole and
// stamped, the user script and works read from the stored copy, and loads
// that fail told apart from screens never saved.
#include <gtest/gtest.h>

#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_service_support.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace {

using namespace workstest;

TEST_F(WorksServiceTest, SavedScreenComesBackWholeAndStamped) {
  RecordWorks(*db).AddWork(KoreanWork(0));
  std::wstring user = L"// \uC0AC\uC6A9\uC790\r\n";
  while (WideToAnsi(user).size() < 100000) user += L"var \uAC00\uB098 = \"0123456789\";\r\n";
  std::wstring xml = kDocument;
  ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(xml, app, version, ui));
  ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, ui, user));
  // The stamp is written into xml itself, as 14 digits from year to second of the fixed clock, and
  // the upload is one modal job.
  EXPECT_EQ(RecordWorks(*db).UpdateVersionAndSaveXML(xml, app, version, ui, 1001), 1) << db->m_nLastError;
  EXPECT_NE(xml.find(L"<VERSION>20261216090500</VERSION>"), std::wstring::npos);
  EXPECT_EQ(counting.jobs, 1);

  bool loaded = false;
  // Equality with the stamped xml shows the stamp was in the caller's string before the upload.
  EXPECT_EQ(LoadScreenXml(app, version, ui, 1001, &loaded), xml);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(RecordWorks(*db).LoadUserScript(app, version, ui, 1001, &loaded), user);
  EXPECT_TRUE(loaded);

  // The works are read once; after that the table answers without a job.
  WorksOf(*db).clear();
  counting.jobs = 0;
  EXPECT_TRUE(RecordWorks(*db).LoadWorks(app, version, ui, 1001));
  EXPECT_EQ(counting.jobs, 1);
  ASSERT_EQ(WorksOf(*db).size(), 1u);
  EXPECT_EQ(WorksOf(*db)[0].name, KoreanWork(0).name);
  EXPECT_EQ(WorksOf(*db)[0].falseActions[0].uiActionType, WORK_ACTION_EXITAPP);
  // DeleteWork only marks the row with seq -1; even with no live row left, the next load runs no
  // job, so a table emptied by deletes still counts as read.
  RecordWorks(*db).DeleteWork(WorksOf(*db)[0]);
  EXPECT_TRUE(RecordWorks(*db).LoadWorks(app, version, ui, 1001));
  EXPECT_EQ(counting.jobs, 1);
  // boxes collects message boxes; empty means no error was shown.
  EXPECT_TRUE(counting.boxes.empty());
}

TEST_F(WorksServiceTest, SharedSaveOrderKeepsTheUserScriptAndAddsTheWork) {
  std::wstring xml = kDocument;
  ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, ui, L"mine();\r\n"));
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);
  RecordWorks(*db).AddWork(KoreanWork(0));  // cached, not stored: the merge keeps it

  ScreenWorksSave save{app, version, ui, 1001};
  counting.jobs = 0;
  // One fetch gives both save.userScript and the stored works merged into the table.
  ASSERT_TRUE(BeginScreenWorksSave(*db, save));
  EXPECT_EQ(counting.jobs, 1);  // one fetch for the user script and the works
  EXPECT_EQ(save.userScript, L"mine();\r\n");
  // The cached work holds seq 0, so GetMaxWorkSeq + 1 gives seq 1, the editor's rule for a new
  // work.
  RecordWorks(*db).AddWork(KoreanWork(RecordWorks(*db).GetMaxWorkSeq(app, version, ui) + 1));
  ASSERT_TRUE(FinishScreenWorksSave(*db, save));
  EXPECT_TRUE(counting.boxes.empty());

  std::wstring stored = LoadScreenXml(app, version, ui, 1001);
  // What Finish uploads is exactly save.xml.
  EXPECT_EQ(stored, save.xml);
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), L"mine();\r\n");
  // A fresh manager reads the stored text, so the two works come from the document alone and keep
  // their order.
  CDBManager reader;
  RecordWorks::ParseWorks(stored, &reader, app, version, ui);
  ASSERT_EQ(WorksOf(reader).size(), 2u);
  EXPECT_EQ(WorksOf(reader)[1].seq, 1);
}

// The editors' save of a screen another writer stored: the section's tags
// in the user script, or a script section left open, neither take the
// section's place nor hide it; the stored works and the new one end up in
// the one section, and the script reads as before.
TEST_F(WorksServiceTest, TheEditorsSaveFindsTheSectionsByTheStructure) {
  const std::wstring work =
      L"<WORKMANAGER>\r\n<WORK seq=\"0\" name=\"stored\" uiType=\"0\" componentId=\"b\" useIf=\"0\"></WORK>\r\n"
      L"</WORKMANAGER>\r\n";
  struct Case {
    const char* what;
    std::wstring script;
    std::wstring user;
  } cases[] = {
      {"the section's tags in the user script",
       L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nx = \"<WORKMANAGER>\r\n<WORK \";\r\n]]>\r\n</SCRIPT>\r\n",
       L"x = \"<WORKMANAGER>\r\n<WORK \";\r\n"},
      {"a script section left open", L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine(\"</SCRIPT>\");\r\n</SCRIPT>\r\n",
       L"mine(\"</SCRIPT>\");"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    std::wstring xml = kDocument;
    ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(xml, app, version, ui));
    const size_t section = xml.find(L"<WORKMANAGER>");
    ASSERT_NE(section, std::wstring::npos);
    // The section written from the cleared table is empty, exactly this string's length; it is
    // swapped for the case's script section followed by one hand-written work.
    xml.replace(section, std::wstring(L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n").size(), c.script + work);
    ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);

    ScreenWorksSave save{app, version, ui, 1001};
    ASSERT_TRUE(BeginScreenWorksSave(*db, save));
    // The first case keeps the script's trailing line break; in the second, with no CDATA end, the
    // expected text stops at the last character before the closing tag.
    EXPECT_EQ(save.userScript, c.user);
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    RecordWorks(*db).AddWork(KoreanWork(1));
    ASSERT_TRUE(FinishScreenWorksSave(*db, save));
    EXPECT_TRUE(counting.boxes.empty());

    const std::wstring stored = LoadScreenXml(app, version, ui, 1001);
    // xmllint must report no error and count one WORKMANAGER and one SCRIPT, so the save neither
    // doubled a section nor left one open.
    EXPECT_EQ(XmlLintErrors(stored), "");
    EXPECT_EQ(XmlLintString(stored, "count(//WORKMANAGER)"), L"1");
    EXPECT_EQ(XmlLintString(stored, "count(//SCRIPT)"), L"1");
    EXPECT_EQ(RecordWorks::ExtractUserScript(stored), c.user);
    CDBManager reader;
    std::wstring text = stored;
    RecordWorks::ParseWorks(text, &reader, app, version, ui);
    ASSERT_EQ(WorksOf(reader).size(), 2u);
    // The stored work comes first, ahead of the one added during the save.
    EXPECT_EQ(WorksOf(reader)[0].name, L"stored");
  }
}

TEST_F(WorksServiceTest, NeverSavedScreenUploadsNothing) {
  ScreenWorksSave save{app, version, ui, 1002};  // no document for this resolution
  ASSERT_TRUE(BeginScreenWorksSave(*db, save));
  // A screen never saved at this resolution begins with empty xml, and Finish then refuses: no
  // job, one message box, nothing stored.
  EXPECT_EQ(save.xml, L"");
  counting.jobs = 0;
  EXPECT_FALSE(FinishScreenWorksSave(*db, save));
  EXPECT_EQ(counting.jobs, 0);
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_EQ(counting.boxes[0].text, L"Failed to store data. After a short time, please try again.");
  EXPECT_EQ(LoadScreenXml(app, version, ui, 1002), L"");
}

TEST_F(WorksServiceTest, UnknownScreenFailsLoadsAndSave) {
  TempFolder logs;
  // g_hLog is global, so this test opens its own log in a temporary folder and closes it before
  // reading the file.
  g_hLog = InitLog(logs.path() + "/works.log");
  ASSERT_NE(g_hLog, nullptr);
  // A seq well past the screen SetUp made, which the service does not know for this account.
  const int unknown = ui + 100000;
  bool loaded = true;
  // loaded starts true so the false result proves the call set it; the empty text matches a
  // never-saved screen, and only loaded and m_nLastError tell the two apart.
  EXPECT_EQ(LoadScreenXml(app, version, unknown, 1001, &loaded), L"");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(db->m_nLastError, 122);
  loaded = true;
  EXPECT_EQ(RecordWorks(*db).LoadUserScript(app, version, unknown, 1001, &loaded), L"");
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(RecordWorks(*db).LoadWorks(app, version, unknown, 1001));
  EXPECT_EQ(RecordWorks(*db).SaveXML(app, version, unknown, 1001, kDocument), 0);
  EXPECT_EQ(db->m_nLastError, 122);

  ScreenWorksSave save{app, version, unknown, 1001};
  // Unlike a never-saved screen, a failed fetch makes Begin return false with one box whose text
  // holds the error code.
  EXPECT_FALSE(BeginScreenWorksSave(*db, save));
  ASSERT_EQ(counting.boxes.size(), 1u);
  EXPECT_NE(counting.boxes[0].text.find(L"122"), std::wstring::npos);
  CloseLog(g_hLog);
  g_hLog = nullptr;
  // The failure line carries the method name in brackets and the ERROR level.
  EXPECT_NE(logs.ReadFile("works.log").find("[CDBManager::SaveXML:"), std::string::npos);
  EXPECT_NE(logs.ReadFile("works.log").find("] [ERROR] 데이타 저장 실패"), std::string::npos);
}

}  // namespace
