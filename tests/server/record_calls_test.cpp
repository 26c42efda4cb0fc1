// The record's calls against a scripted service: request bytes, reply
// reading, and what malformed or refused replies leave behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/olvlog.h"
#include "server/DBManager.h"
#include "appbase/AppGlobals.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/TempFolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// These calls send a bare request line with no HTTP version or headers, ended by an empty line.
std::string Query(const std::string& url) { return "GET " + url + "\r\n\r\n"; }

std::vector<std::string> Cells(int count, const std::string& fill) { return std::vector<std::string>(count, fill); }

// The row has 29 cells: seq 7, two texts, 24 "Y" feature flags in cells 3 to 26, a kind letter in
// cell 27 and a text in cell 28.
std::vector<std::string> LoginRow() {
  std::vector<std::string> row = {"7", "Tester", "Company"};
  for (int i = 0; i < 24; ++i) row.push_back("Y");
  row.push_back("C");
  row.push_back("x");
  return row;
}

TEST(RecordCalls, LoginSendsTheEncodedIdAndDigestAndReadsTheAccount) {
  ScriptedService service({HttpReply(DBReplyBytes(0, {LoginRow()}))});
  CDBManager record;
  SignInForTest(record, service.port());
  record.m_bLoggedIn = 0;
  // The id is fully percent-encoded, so even its hyphen becomes %2D. The digest is sent unchanged
  // as pPW.
  record.SetLoginInfo(L"a-b", L"5f4dcc3b5aa765d61d8327deb882cf99");
  ASSERT_EQ(record.Login(), 1);
  EXPECT_EQ(service.requests().at(0),
            Query("/API/API_AUTH.asp?pID=a%2Db&pPW=5f4dcc3b5aa765d61d8327deb882cf99"));
  EXPECT_EQ(record.m_bLoggedIn, 1);
  EXPECT_EQ(record.m_adminInfo.adminSeq, 7);
  EXPECT_EQ(record.m_adminInfo.cell1Text, "Tester");
  // Kind letter "C" reads as 2; the next test shows that an unknown letter reads as 0.
  EXPECT_EQ(record.m_adminInfo.accountKind, 2);
  EXPECT_EQ(record.m_adminInfo.cell28Text, "x");
  for (int flag : record.m_adminInfo.featureFlags) EXPECT_EQ(flag, 1);
}

TEST(RecordCalls, LoginReadsFlagsExactlyAndRefusesShortRows) {
  std::vector<std::string> lower = LoginRow();
  // A lowercase "y" reads as 0, so flags are matched case-sensitively, and "Q" in the kind cell
  // reads as 0.
  lower[3] = "y";
  lower[27] = "Q";
  std::vector<std::string> shortRow = LoginRow();
  shortRow.pop_back();
  // Answers: the altered row, a row one cell short, then code 101, which Login reports as
  // DB_WRONG_PASSWORD.
  ScriptedService service({DBReplyBytes(0, {lower}), DBReplyBytes(0, {shortRow}), DBReplyBytes(101)});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.Login(), 1);
  EXPECT_EQ(record.m_adminInfo.featureFlags[0], 0);
  EXPECT_EQ(record.m_adminInfo.featureFlags[1], 1);
  EXPECT_EQ(record.m_adminInfo.accountKind, 0);

  // A made-up code shows that a short row overwrites it instead of leaving the old value.
  record.m_nLastError = 4242;
  EXPECT_EQ(record.Login(), 0) << "28 cells are not an account";
  EXPECT_EQ(record.m_nLastError, DB_UNKNOWN_ERROR) << "the failure has a code to tell";

  EXPECT_EQ(record.Login(), 0);
  EXPECT_EQ(record.m_nLastError, DB_WRONG_PASSWORD);
}

TEST(RecordCalls, NoSecretReachesTheLog) {
  TempFolder folder;
  std::string logPath = folder.path() + "/log.txt";
  // The global log handle is swapped for a file in the temp folder and restored once the check is
  // done.
  OLVLOG saved = g_hLog;
  g_hLog = InitLog(logPath);
  {
    ScriptedService service({DBReplyBytes(0, {LoginRow()}), DBReplyBytes(0)});
    CDBManager record;
    SignInForTest(record, service.port());
    record.SetLoginInfo(L"tester", L"5f4dcc3b5aa765d61d8327deb882cf99");
    EXPECT_EQ(record.Login(), 1);
    EXPECT_EQ(record.SetUserCreate("password", "n", "c", "p", "id"), 1);
    // The request really does carry the digest, so the log checks below test something that could
    // have leaked.
    EXPECT_NE(service.requests().at(1).find("pAdminPW=5f4dcc3b5aa765d61d8327deb882cf99"), std::string::npos);
  }
  CloseLog(g_hLog);
  g_hLog = saved;
  std::ifstream in(logPath);
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // This line must be present, which proves the log was written to; the checks for absent text
  // would mean nothing otherwise.
  EXPECT_NE(log.find("로그인 시도"), std::string::npos);
  EXPECT_EQ(log.find("5f4dcc3b"), std::string::npos) << log;
  EXPECT_EQ(log.find("pPW"), std::string::npos);
  EXPECT_EQ(log.find("password"), std::string::npos);
}

TEST(RecordCalls, ListsWithoutRows) {
  // The four answers go, in order, to the four list calls below.
  ScriptedService service({DBReplyBytes(0), DBReplyBytes(0), DBReplyBytes(0), DBReplyBytes(122)});
  CDBManager record;
  SignInForTest(record, service.port());
  // A stale app is added to show that an empty app list clears it, returns 0, and leaves the error
  // at 0 rather than DB_NOT_EXIST.
  record.m_projects.push_back({});
  record.m_nLastError = 55;
  EXPECT_EQ(record.GetProjectList(), 0);
  EXPECT_EQ(record.m_nLastError, 0) << "no apps";
  EXPECT_TRUE(record.m_projects.empty());

  // An empty screen list, unlike the app list, is reported as DB_NOT_EXIST.
  EXPECT_EQ(record.GetUIRead(1, 2), 0);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST) << "no screens";

  // An app is put back at position 0 because the version list is asked for by position.
  record.m_projects.push_back({5, "a", "", 1001, 0, ""});
  record.m_nLastError = 0;
  EXPECT_EQ(record.GetProjectVersionList(0), 0);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);

  // Code 122 leads to the same DB_NOT_EXIST as an empty reply.
  EXPECT_EQ(record.GetUIRead(1, 2), 0);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
}

// Rows shorter than row 0 are a good reply: the cells they leave off read empty.
TEST(RecordCalls, RowsShorterThanTheFirstReadTheirMissingCellsAsEmpty) {
  struct Case {
    const char* name;
    Rows apps;
    Rows screens;
  };
  // In the first case the second app row has 2 cells and the second screen row has 5. In the
  // second case both second rows have a single cell.
  const Case cases[] = {
      {"trailing cells left off",
       {{"7", "App A", "x", "1001"}, {"8", "App B"}},
       {{"3", "30", "Main", "d", "V", "0", "0"}, {"4", "40", "Sub", "", "F"}}},
      {"rows of one cell", {{"7", "App A", "x", "1001"}, {"8"}}, {{"3", "30", "Main", "d", "V", "0", "0"}, {"4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The login reply has a short second row too; the screen reply is wrapped in HTTP, so both
    // reply forms are read.
    ScriptedService service({DBReplyBytes(0, {LoginRow(), c.apps[1]}), DBReplyBytes(0, c.apps),
                             HttpReply(DBReplyBytes(0, c.screens))});
    CDBManager record;
    SignInForTest(record, service.port());
    record.m_bLoggedIn = 0;
    record.m_nLastError = 0;
    ASSERT_EQ(record.Login(), 1);
    EXPECT_EQ(record.m_adminInfo.adminSeq, 7);
    EXPECT_EQ(record.m_adminInfo.cell28Text, "x");

    ASSERT_EQ(record.GetProjectList(), 1);
    EXPECT_EQ(record.m_nLastError, 0);
    ASSERT_EQ(record.m_projects.size(), 2u);
    EXPECT_EQ(record.m_projects[0].description, "x");
    EXPECT_EQ(record.m_projects[1].projectSeq, 8);
    // With a single cell, the name is empty instead of the row being refused.
    EXPECT_EQ(record.m_projects[1].name, c.apps[1].size() > 1 ? "App B" : "");
    EXPECT_EQ(record.m_projects[1].description, "");
    // Missing number cells read as 0.
    EXPECT_EQ(record.m_projects[1].basicResolution, 0);

    ASSERT_EQ(record.GetUIRead(1, 2), 1);
    EXPECT_EQ(record.m_nLastError, 0);
    ASSERT_EQ(record.m_uis.size(), 2u);
    EXPECT_EQ(record.m_uis[0].name, "Main");
    EXPECT_EQ(record.m_uis[1].uiSeq, 4);
    EXPECT_EQ(record.m_uis[1].kind, c.screens[1].size() > 4 ? "F" : "");
    EXPECT_EQ(record.m_uis[1].depth, 0);
    EXPECT_EQ(record.m_uis[1].parentUiNumber, 0);
  }
}

// With rows present, code 131 is ignored, and the extra fifth cell of row 1 does not harm the
// read.
TEST(RecordCalls, ATableWinsOverItsCodeAndLongerRowsAreFine) {
  Rows rows = {{"1", "one", "d", "1001"}, {"2", "two", "e", "1002", "extra"}};
  ScriptedService service({DBReplyBytes(131, rows)});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.GetProjectList(), 1);
  ASSERT_EQ(record.m_projects.size(), 2u);
  EXPECT_EQ(record.m_projects[1].name, "two");
  EXPECT_EQ(record.m_projects[1].basicResolution, 1002);
}

TEST(RecordCalls, VersionsAndScreensAccumulateAndFollowTheAppsPosition) {
  Rows versions = {{"21", "0.1", "first", "0", "Y", "0", "t", "30", "0", "N"},
                   {"22", "0.2", "second", "0", "N", "0", "t", "31", "7", "Y"}};
  Rows uis = {{"3", "30", "Main", "", "V", "0", "0"}, {"4", "31", "Pages", "", "F", "0", "0"}};
  ScriptedService service({DBReplyBytes(0, versions), DBReplyBytes(0, versions), DBReplyBytes(0, uis),
                           DBReplyBytes(0, uis), DBReplyBytes(0, uis)});
  CDBManager record;
  SignInForTest(record, service.port());
  record.m_projects = {{1, "a", "", 1001, 0, ""}, {2, "b", "", 1001, 0, ""}, {9, "c", "", 1001, 0, ""}};
  // The argument is the app's position in m_projects: position 2 holds seq 9, which is what the
  // request carries.
  ASSERT_EQ(record.GetProjectVersionList(2), 1);
  EXPECT_EQ(service.requests().at(0), Query("/API/API_PROJECT_VERSION_LIST.asp?pProjectSeq=9&pAdminSeq=7"));
  ASSERT_EQ(record.GetProjectVersionTempList(2), 1);
  ASSERT_EQ(record.m_versions.size(), 2u);
  EXPECT_EQ(record.m_tempVersions.size(), 2u);
  EXPECT_EQ(record.m_versions[1].projectSeq, 9);
  EXPECT_EQ(record.m_versions[1].updateMethod, 7);
  EXPECT_EQ(record.m_versions[1].isGPS, "Y");
  EXPECT_EQ(record.m_versions[0].uisLoaded, 0);
  // The version list also sets deployedVersion on the app at that position.
  EXPECT_EQ(record.m_projects[2].deployedVersion, "0.1");

  {
    RecordingProgress progress;
    ASSERT_EQ(record.GetUIRead(9, 21), 1);
    // Reading screens sends range 1000, a single step of 500, and then position 1000.
    EXPECT_EQ(progress.messages, (std::vector<RecordingProgress::Message>{
                                     {WM_DBPROGRESS_RANGE, 1000, 0}, {WM_DBPROGRESS_STEP, 500, 0},
                                     {WM_DBPROGRESS_POS, 1000, 0}}));
  }
  ASSERT_EQ(record.GetUIRead(9, 21), 1);
  ASSERT_EQ(record.GetUITempRead(9, 21), 1);
  EXPECT_EQ(service.requests().at(2), Query("/API/API_UI_LIST.asp?pAdminSeq=7&pProjectSeq=9&pProjectVersionSeq=21"));
  // Screen reads append: two reads of two screens give 4, while the temp list keeps its own 2.
  ASSERT_EQ(record.m_uis.size(), 4u) << "every screen twice";
  EXPECT_EQ(record.m_tempUis.size(), 2u);
  EXPECT_EQ(record.m_uis[3].kind, "F");
  EXPECT_EQ(record.m_uis[3].versionSeq, 21);

  record.m_nLastError = 0;
  // Position 3 is past the three apps and is refused with DB_BAD_PROJECT_INFO; -1 is refused as
  // well.
  EXPECT_EQ(record.GetProjectVersionList(3), 0) << "no app at that position";
  EXPECT_EQ(record.m_nLastError, DB_BAD_PROJECT_INFO);
  EXPECT_EQ(record.GetProjectVersionList(-1), 0);
}

TEST(RecordCalls, RequestsCarryTheirParametersInOrderAndEncoded) {
  ScriptedService service({DBReplyBytes(0), DBReplyBytes(0, {{"5", "a b", "", "1001"}}), DBReplyBytes(0),
                           DBReplyBytes(0), DBReplyBytes(0, {{"6"}})});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.SetProjectVersionUpdate("N", "", 1, 2, "d", 5, 0, "Y", ""), 1);
  // The parameters go in a fixed order that is not the order of the arguments, and empty texts are
  // still sent as empty parameters.
  EXPECT_EQ(service.requests().at(0),
            Query("/API/API_PROJECT_VERSION_UPDATE.asp?pAdminSeq=7&pProjectSeq=1&pProjectVersionSeq=2&pDescription=d"
                  "&pStartPage=5&pUpdateMethod=0&pIsGPS=Y&pIsDeploy=N&pIsPay=Y&pClientID=&pMerchantName="));
  // A space becomes "+" and code-page bytes are percent-encoded as they are. The reply's row adds
  // the new app to the end of m_projects.
  ASSERT_EQ(record.SetProjectCreate("a b", "\xB0\xA1", 1001), 1);
  EXPECT_EQ(service.requests().at(1),
            Query("/API/API_PROJECT_CREATE.asp?pAdminSeq=7&pName=a+b&pDescription=%B0%A1&pBasicResoultion=1001"));
  EXPECT_EQ(record.m_projects.back().projectSeq, 5);
  // The name is the second field of the comma list and the description is fixed. The request is
  // sent, but with no row in the reply the call returns 0.
  ASSERT_EQ(record.SetGlobalVariables("String,name,value,", 1), 0) << "the save needs its row";
  EXPECT_EQ(service.requests().at(2),
            Query("/API/API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp?pAdminSeq=7&pProjectSeq=1&pName=name"
                  "&pDescription=description&pGlobalVariable=String%2Cname%2Cvalue%2C"));
  ASSERT_TRUE(record.SetTemplateDeleteDB("a&b", 1));
  EXPECT_EQ(service.requests().at(3), Query("/API/TemplateDeleteDB.asp?pAdminSeq=7&pProjectSeq=1&pTableName=a%26b"));
  int seq = -1;
  // The apostrophe becomes the entity &#39; and is then percent-encoded; the new seq is read from
  // cell 0 of the reply row.
  ASSERT_EQ(record.SetTemplateSave("t", "it's", 3, &seq), 1);
  EXPECT_EQ(service.requests().at(4),
            Query("/API/TemplateSave.asp?pAdminSeq=7&pCategorySeq=3&pName=t&pDesc=it%26%2339%3Bs"));
  EXPECT_EQ(seq, 6);
}

TEST(RecordCalls, EmptyRequiredTextsSendNothing) {
  // The service has no answers, so any request sent would show up in requests() at the end.
  ScriptedService service({});
  CDBManager record;
  SignInForTest(record, service.port());
  EXPECT_EQ(record.SetProjectCreate("", "d", 1001), 0);
  EXPECT_EQ(record.m_nLastError, DB_NO_INPUT);
  record.m_nLastError = 0;
  EXPECT_EQ(record.SetUserCreate("pw", "", "c", "p", "id"), 0);
  EXPECT_EQ(record.m_nLastError, DB_NO_INPUT);
  record.m_nLastError = 0;
  // An empty fifth argument is refused with DB_NO_INPUT before anything is sent.
  EXPECT_EQ(record.SetExternalApiCreate("1.2.3.4", "/x", 1, "n", "", 0, "", 0), 0);
  EXPECT_EQ(record.m_nLastError, DB_NO_INPUT);
  // Once signed out, calls return 0 without sending anything and without touching the error code.
  record.m_bLoggedIn = 0;
  record.m_nLastError = 0;
  EXPECT_EQ(record.SetProjectCreate("n", "d", 1001), 0) << "signed out";
  EXPECT_EQ(record.SetUIUpdate("d", 1, 2, 3, "n"), 0);
  EXPECT_EQ(record.GetResolutionList(), 0);
  EXPECT_EQ(record.m_nLastError, 0);
  service.Stop();
  EXPECT_TRUE(service.requests().empty());
}

TEST(RecordCalls, ScreenMoveClearsItsBusyFlagWhenTheServerIsGone) {
  int port;
  {
    ScriptedService gone({});
    port = gone.port();
  }
  CDBManager record;
  SignInForTest(record, port);
  g_bUIMoveBusy = 0;
  EXPECT_EQ(record.SetUIUpdateMove(1, 2, 3, 0, 0), 0);
  EXPECT_EQ(record.m_nLastError, DB_CONNECT_ERROR);
  // The busy flag must be 0 again after the connect failure, or later screen moves would be
  // blocked.
  EXPECT_EQ(g_bUIMoveBusy, 0);
}

TEST(RecordCalls, ScreenLoadTellsFailureFromNeverSaved) {
  const std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\xB0\xA1</VERRANE>\r\n";
  // The header promises 70 bytes, but only the first 20 bytes of a reply follow.
  std::string cutHead = "HTTP/1.1 200 OK\r\nContent-Length: 70\r\n\r\n" + DBReplyBytes(0, {{document}}).substr(0, 20);
  // A complete empty reply is followed by an unfinished document.
  std::string noEnd = DBReplyBytes(0) + "<?xml ver";
  // Six answers: a document, no row, code 122, the cut reply, the trailing fragment, and a row
  // holding empty text.
  ScriptedService service({DBReplyBytes(0, {{document}}), DBReplyBytes(0), DBReplyBytes(122), cutHead, noEnd,
                           DBReplyBytes(0, {{""}})});
  CDBManager record;
  SignInForTest(record, service.port());
  DBLoadOutcome outcome;
  EXPECT_EQ(record.GetUILoad(1, 2, 3, 1001, &outcome),
            L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\uAC00</VERRANE>\r\n");
  EXPECT_EQ(outcome, DBLoadOutcome::Loaded);
  EXPECT_EQ(service.requests().at(0),
            Query("/API/API_UI_LOAD.asp?pAdminSeq=7&pProjectSeq=1&pProjectVersionSeq=2&pUISeq=3&pResolution=1001"));

  record.m_nLastError = 0;
  EXPECT_EQ(record.GetUILoad(1, 2, 3, 1001, &outcome), L"");
  EXPECT_EQ(outcome, DBLoadOutcome::NeverSaved);
  EXPECT_EQ(record.m_nLastError, 0);

  // The service's code is stored as it came, and both malformed replies leave 9000.
  for (int expected : {122, 9000, 9000}) {
    record.m_nLastError = 0;
    EXPECT_EQ(record.GetUILoad(1, 2, 3, 1001, &outcome), L"");
    EXPECT_EQ(outcome, DBLoadOutcome::Failed);
    EXPECT_EQ(record.m_nLastError, expected);
  }
  // A row holding empty text counts as Loaded; only a reply with no row at all counts as
  // NeverSaved.
  EXPECT_EQ(record.GetUILoad(1, 2, 3, 1001, &outcome), L"");
  EXPECT_EQ(outcome, DBLoadOutcome::Loaded) << "a saved empty document";
}

TEST(RecordCalls, ScreenSaveReturnsTheServicesVerdict) {
  std::string refused = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n" + DBReplyBytes(131);
  ScriptedService service({HttpReply(DBReplyBytes(0)), refused});
  CDBManager record;
  SignInForTest(record, service.port());
  EXPECT_EQ(record.SaveUIData("<X></X>", 1, 2, 3, 1001), 1);
  std::string upload = service.requests().at(0);
  // The exact sizes fix how the upload is framed, so changing any header or the body layout breaks
  // these checks.
  EXPECT_EQ(upload.size(), 1022u);
  EXPECT_NE(upload.find("Content-Length: 624\r\n"), std::string::npos);
  EXPECT_NE(upload.find("\r\n\r\n<X></X>\r\n"), std::string::npos);

  EXPECT_EQ(record.SaveUIData("<X>\xB0\xA1</X>", 1, 2, 3, 1001), 0);
  // Code 131 makes the save return 0 and set DB_NO_PERMISSION.
  EXPECT_EQ(record.m_nLastError, DB_NO_PERMISSION);
  EXPECT_NE(service.requests().at(1).find("<X>\xEA\xB0\x80</X>"), std::string::npos) << "sent as UTF-8";
}

TEST(RecordCalls, TablesKeepEarlierRowsAndColumnsComeInPairs) {
  Rows tables = {{"40", "orders"}, {"41", "people"}};
  std::vector<std::string> five = {"title", "Text", "body", "Content", "extra"};
  std::vector<std::string> seventy = Cells(70, "c");
  ScriptedService service({DBReplyBytes(0, tables), DBReplyBytes(0, tables), DBReplyBytes(0, {five}),
                           DBReplyBytes(0, {seventy}), DBReplyBytes(122), DBReplyBytes(0, {five})});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.GetTableList(5), 1);
  ASSERT_EQ(record.GetTableList(5), 1);
  ASSERT_EQ(record.m_tables.size(), 4u);
  EXPECT_EQ(record.m_tables[0].projectSeq, -1);
  EXPECT_EQ(record.m_tables[1].projectSeq, -1);
  // After the second listing, the earlier two rows stay but hold -1 as their project, and the new
  // rows carry 5.
  EXPECT_EQ(record.m_tables[2].projectSeq, 5);
  EXPECT_EQ(record.GetBoardSeqByTableName(L"people"), 41);

  ASSERT_EQ(record.GetBoardColumnList(40), 1);
  EXPECT_EQ(service.requests().at(2), Query("/API/API_BOARD_COLUNM2.asp?pBoardSeq=40"));
  // Columns come in name and type pairs; five cells make two pairs, and the unpaired fifth cell is
  // dropped.
  EXPECT_EQ(record.m_tables[2].columnNames[1], "body");
  EXPECT_EQ(record.m_tables[2].columnTypes[1], "Content");
  EXPECT_EQ(record.m_tables[2].columnNames[2], "");
  // Seq 40 is looked up in the live row at index 2; the stale row with the same seq at index 0 is
  // not filled.
  EXPECT_EQ(record.m_tables[0].columnNames[0], "") << "the live row is filled, not the row left from before";

  ASSERT_EQ(record.GetBoardColumnList(41), 1);
  EXPECT_EQ(record.m_tables[3].columnNames[29], "c");
  EXPECT_EQ(record.m_tables[1].columnNames[29], "");

  record.m_nLastError = 0;
  // Code 122 only sets DB_NOT_EXIST; the call returns 1 and the earlier columns stay as they were.
  EXPECT_EQ(record.GetBoardColumnList(40), 1) << "a refusal only sets the code";
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
  EXPECT_EQ(record.m_tables[2].columnNames[0], "title");

  CStringArray names, types;
  // An unknown name sends board seq -1, and the reply's pairs are still returned in the two
  // arrays.
  EXPECT_TRUE(record.GetBoardColumnListByName(names, types, L"unknown"));
  EXPECT_EQ(service.requests().at(5), Query("/API/API_BOARD_COLUNM2.asp?pBoardSeq=-1"));
  EXPECT_EQ(names, (CStringArray{L"title", L"body"}));
  EXPECT_EQ(types, (CStringArray{L"Text", L"Content"}));
}

TEST(RecordCalls, TemplateResourcesAppendVideosAndKeepFileNamesSafe) {
  // Cell 3 holds the name and cell 5 the path; the file name is the name with slashes made into
  // underscores, plus the extension of the path's last part.
  Rows images = {{"1", "0", "1000", "badge", "", "tpl/1/res/1.png"},
                 {"2", "0", "1000", "../../evil", "", "tpl/1/res/2.png/../x.sh"}};
  Rows videos = {{"3", "0", "1001", "clip", "", "tpl/1/res/3.mp4"}};
  ScriptedService service({DBReplyBytes(0, images), DBReplyBytes(0, videos), DBReplyBytes(0)});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.GetTemplateResourceList(1), 1);
  // The video list appends to the same list, after the images.
  ASSERT_EQ(record.GetTemplateResourceVideoList(1), 1);
  ASSERT_EQ(record.m_templateResources.size(), 3u);
  EXPECT_EQ(record.m_templateResources[0].fileName, "badge.png");
  EXPECT_EQ(record.m_templateResources[1].fileName, ".._.._evil.sh");
  EXPECT_EQ(record.m_templateResources[2].resourceKind, 1001);
  EXPECT_EQ(record.m_templateResources[2].fileName, "clip.mp4");
  // A reply without rows returns 0 and leaves both the error code and the list unchanged.
  record.m_nLastError = 77;
  EXPECT_EQ(record.GetTemplateResourceList(1), 0) << "a table is needed";
  EXPECT_EQ(record.m_nLastError, 77);
  EXPECT_EQ(record.m_templateResources.size(), 3u);
}

}  // namespace

namespace {

TEST(RecordCalls, LongTextsAreKeptWholeAndSentBackWhole) {
  std::string name(3000, 'n');
  std::string value = std::string(500, 'v') + "\xB0\xA1";
  ScriptedService service({DBReplyBytes(0, {{"5", name, std::string(5000, 'd'), "1001"}}), DBReplyBytes(0),
                           DBReplyBytes(0, {{"String", "key", value}})});
  CDBManager record;
  SignInForTest(record, service.port());
  ASSERT_EQ(record.GetProjectList(), 1);
  EXPECT_EQ(record.m_projects[0].name, name);
  EXPECT_EQ(record.m_projects[0].description.size(), 5000u);
  // Both texts go out whole; 'n' and 'd' need no encoding, so they appear as they are in the
  // request.
  ASSERT_EQ(record.SetProjectUpdate(record.m_projects[0].description, 5, record.m_projects[0].name), 1);
  EXPECT_NE(service.requests().at(1).find("&pName=" + name + "&pDescription=" + std::string(5000, 'd') + "\r\n"),
            std::string::npos);
  ASSERT_EQ(record.GetGlobalVariables(5), 1);
  // The value keeps its trailing code-page bytes, with nothing cut off.
  EXPECT_EQ(record.FindGlobalVariable(L"key")->value, value);
}

}  // namespace

namespace {

TEST(RecordCalls, CallsThatNeedARowFailWithoutOne) {
  // The four empty answers are used, in order, by the four calls that reach the service.
  ScriptedService service({DBReplyBytes(0), DBReplyBytes(0), DBReplyBytes(0), DBReplyBytes(0)});
  CDBManager record;
  SignInForTest(record, service.port());
  int seq = -1;
  // Without a row the save returns 0, leaves the seq untouched and sets no error.
  EXPECT_EQ(record.SetTemplateSave("t", "d", 3, &seq), 0);
  EXPECT_EQ(seq, -1);
  EXPECT_EQ(record.m_nLastError, 0);
  record.m_templateCategories = {{1, L"kept"}};
  EXPECT_EQ(record.GetTemplateCategoryList(), 0);
  EXPECT_EQ(record.m_templateCategories.size(), 1u) << "the old list stays";
  // An empty description is allowed and sent; it is the missing reply row that makes the call fail
  // without adding an app.
  EXPECT_EQ(record.SetProjectCreate("n", "", 1001), 0);
  EXPECT_TRUE(record.m_projects.empty());
  // An empty reply to a screen create is reported as DB_NOT_EXIST.
  EXPECT_EQ(record.SetUICreate("V", "n", "", 0, 0, 1, 2), 0);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
  // The local file does not exist, so nothing is sent and the call returns 0.
  EXPECT_EQ(record.SetResourceVideoSave("none.mp4", "n", 1, 1001, "/nonexistent/", ""), 0) << "no file to send";
}

}  // namespace
