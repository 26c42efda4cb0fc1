// Every job run through the runner against the stand-in service: each calls
// its CDBManager function with its slots in order and leaves its result in
// m_nResult, m_strResult, m_strResult2 or m_nResultSeq.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"

namespace {

using Params = std::vector<std::string>;

// Hex MD5 digest of the wide password, the form SetLoginInfo receives in SignUpAndIn.
std::wstring Digest(const std::wstring& password) {
  CMD5Hash md5;
  md5.SetText(password);
  return md5.GetHexDigest();
}

std::string Num(int value) { return std::to_string(value); }

class JobsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    ASSERT_NE(g_pDBManager, nullptr);
    db = g_pDBManager;
    standin::UseStandIn(*db, port, data.path());
    db->ClearTempLists();
    db->m_tables.clear();
  }
  // Closing and clearing after every test keeps one test's session and tables out of the next.
  void TearDown() override {
    db->Close();
    db->m_tables.clear();
  }

  // Runs one job through the runner with text slots, as the callers do.
  CDBManagerProgress& Run(int code, const Params& params) {
    // Each run makes a new job and destroys the previous one. A reference returned by Run is
    // therefore valid only until the next Run.
    job = std::make_unique<CDBManagerProgress>();
    job->m_nRequestCode = code;
    job->InitParams();
    // InitParams has just reset the slots, so the texts fill slots 0, 1, 2 and so on in the order
    // given.
    for (const std::string& p : params) job->AddParamString(p.c_str());
    // IDCANCEL is what DoModal returns when a job ends by itself; success or failure is in
    // m_nResult.
    EXPECT_EQ(job->DoModal(), pellora::ui::IDCANCEL);
    return *job;
  }

  // A new account made and signed in through the jobs.
  void SignUpAndIn() {
    // Builds an id unique per process, per call and per clock reading. For example, pid 4242 on
    // the first call with a clock remainder of 123456 gives "j4242x1x123456", so repeated runs do
    // not collide on an existing account.
    static int counter = 0;
    const std::string id = "j" + Num(getpid()) + "x" + Num(++counter) + "x" +
                           Num(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000));
    // The account is created with the ANSI form of a password that holds a non-ASCII character.
    // Login then uses the MD5 of the same wide text, so both forms must stand for the same
    // password.
    ASSERT_EQ(Run(DBREQ_USER_CREATE, {"Company", id, WideToAnsi(L"pw\uAC00"), "010", "Tester"}).m_nResult, 1)
        << db->m_nLastError;
    db->SetLoginInfo(AnsiToWide(id), Digest(L"pw\uAC00"));
    ASSERT_EQ(Run(DBREQ_LOGIN, {}).m_nResult, 1) << db->m_nLastError;
    ASSERT_EQ(db->m_bLoggedIn, 1);
  }

  int CreateApp(const std::string& name) {
    EXPECT_EQ(Run(DBREQ_PROJECT_CREATE, {"0", name, "desc", "1001"}).m_nResult, 1) << db->m_nLastError;
    // Returns the seq of the last project in the record, or 0 when the list is empty.
    return db->m_projects.empty() ? 0 : db->m_projects.back().projectSeq;
  }

  CDBManager* db = nullptr;
  TempFolder data;
  TempFolder files;
  std::unique_ptr<CDBManagerProgress> job;
};

// One step of the table: the job, its slots (made when the step runs, from
// what earlier steps left) and what it must leave behind.
struct Step {
  int code;
  // Built when the step runs rather than when the table is made, so it can read seqs that earlier
  // checks stored in the captured locals.
  std::function<Params()> params;
  // Runs after the job ends. Besides checking, it may store seqs that later steps read.
  std::function<void(const CDBManagerProgress&)> check;
};

TEST_F(JobsServiceTest, EveryJobOfTheTable) {
  SignUpAndIn();
  // Earlier checks write these and later parameter builders read them through reference captures.
  // A step whose check stops before setting one leaves it at 0.
  int app = 0, version = 0, second = 0, screen = 0, screenNumber = 0, folder = 0, folderNumber = 0;
  int categorySeq = 0, templateSeq = 0;
  // The admin seq comes from the login and is passed to the version and project delete jobs.
  const int admin = db->m_adminInfo.adminSeq;
  // Ends in a slash because the image and video save jobs take the folder and the file name in
  // separate slots.
  const std::string folderPath = files.path() + "/";
  // logo.png and clip.mp3 are passed as folder plus file name. The other files are passed by the
  // full path that WriteFile returns.
  files.WriteFile("logo.png", "\x89PNG\r\n\x1a\n" + std::string(300, '\x03'));
  files.WriteFile("clip.mp3", "ID3\x03" + std::string(2000, 'v'));
  const std::string preview = files.WriteFile("preview.png", "\x89PNG\r\n\x1a\np");
  const std::string badge = files.WriteFile("badge.png", "\x89PNG\r\n\x1a\nbadge");
  const std::string tune = files.WriteFile("tune.mp3", "ID3\x03media");
  // The table name is non-ASCII text, and the table list check compares it byte for byte.
  const std::string table = WideToAnsi(L"\uC8FC\uBB38");

  // A screen of 100,000 bytes with Korean text in it: above any fixed slot.
  std::wstring document = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD name=\"\uD654\uBA74\"/>\r\n";
  // Each line holds non-ASCII characters, so the loop measures the ANSI byte length rather than
  // the wide length, and stops at 100000 bytes or more.
  const std::wstring line = L"<ITEM text=\"\uAC00\uB098\uB2E4 0123456789\"/>\r\n";
  while (WideToAnsi(document).size() < 100000) document += line;
  document += L"</VERRANE>\r\n";
  const std::string documentAnsi = WideToAnsi(document);
  ASSERT_GE(documentAnsi.size(), 100000u);
  // The separator marker appears three times, with empty parts after the second and third. The
  // load step must return the whole package unchanged.
  const std::string package = WideToAnsi(L"<VERRANE>\uD654\uBA74</VERRANE>\n#TEMPALTE_DATA_SEPERATOR#\n<TEMPLATE/>") +
                              "\n#TEMPALTE_DATA_SEPERATOR#\n\n#TEMPALTE_DATA_SEPERATOR#\n";

  // Shared check for success; on failure it adds the record's last error to the message.
  auto ok = [this](const CDBManagerProgress& j) { EXPECT_EQ(j.m_nResult, 1) << "last error " << db->m_nLastError; };
  // These read the first entry at call time, or 0 when the list is empty. Reset and delete steps
  // therefore target what the list step just before them loaded.
  auto imageSeq = [this] { return db->m_images.empty() ? 0 : db->m_images[0].resourceSeq; };
  auto imageNumber = [this] { return db->m_images.empty() ? 0 : db->m_images[0].resourceNumber; };
  auto videoSeq = [this] { return db->m_videos.empty() ? 0 : db->m_videos[0].resourceSeq; };
  auto videoNumber = [this] { return db->m_videos.empty() ? 0 : db->m_videos[0].resourceNumber; };

  // Steps run in order and depend on one another: creates store seqs, later updates, lists and
  // deletes use them, and the deletes at the end undo what was made. Template apply expects
  // m_nResult 0, since it makes no service call.
  const std::vector<Step> steps = {
      {DBREQ_VERSION_CONTROL, [] { return Params{}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_FALSE(db->m_versionFiles.empty()); }},
      {DBREQ_RESOLUTION_LIST, [] { return Params{}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_EQ(db->m_resolutions.size(), 11u); }},
      {DBREQ_PROJECT_CREATE, [] { return Params{"0", WideToAnsi(L"\uC571"), "first app", "1001"}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_EQ(db->m_projects.size(), 1u);
         // The seq of the only project, used by almost every later step.
         app = db->m_projects[0].projectSeq;
         EXPECT_EQ(db->m_projects[0].basicResolution, 1001);
       }},
      {DBREQ_PROJECT_UPDATE, [&] { return Params{Num(app), "renamed", "new description"}; }, ok},
      {DBREQ_PROJECT_LIST, [] { return Params{}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_EQ(db->m_projects.size(), 1u);
         EXPECT_EQ(db->m_projects[0].name, "renamed");
         EXPECT_EQ(db->m_projects[0].description, "new description");
       }},
      {DBREQ_PROJECT_VERSION_CREATE, [&] { return Params{Num(app), "0.1", "first", "0", "Y", "N"}; },
       [&](const CDBManagerProgress& j) { ok(j); version = db->m_versions.back().versionSeq; }},
      {DBREQ_PROJECT_VERSION_CREATE, [&] { return Params{Num(app), "0.2", "second", "0", "N", "N"}; },
       [&](const CDBManagerProgress& j) { ok(j); second = db->m_versions.back().versionSeq; }},
      {DBREQ_PROJECT_VERSION_UPDATE,
       [&] { return Params{Num(app), Num(second), "changed", "-1", "7", "Y", "N", "x", "", ""}; }, ok},
      {DBREQ_PROJECT_VERSION_LIST, [&] { db->m_versions.clear(); return Params{"0", "-1"}; },
       [&](const CDBManagerProgress& j) {
         // The builder cleared m_versions before the job ran, so exactly the two created versions
         // must come back. Their order is not assumed, so the updated one is picked by seq.
         ok(j);
         ASSERT_EQ(db->m_versions.size(), 2u);
         const auto& changed = db->m_versions[0].versionSeq == second ? db->m_versions[0] : db->m_versions[1];
         EXPECT_EQ(changed.description, "changed");
         // The update's "7" slot comes back as updateMethod and its "Y" slot as isGPS.
         EXPECT_EQ(changed.updateMethod, 7);
         EXPECT_EQ(changed.isGPS, "Y");
       }},
      {DBREQ_PROJECT_VERSION_TEMP_LIST, [] { return Params{"0", "-1"}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_EQ(db->m_tempVersions.size(), 2u); }},
      {DBREQ_UI_CREATE, [&] { return Params{WideToAnsi(L"\uBA54\uC778"), "", "V", "0", "0", Num(app), Num(version)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // Both the seq and the number are kept, because the delete jobs take both.
         screen = db->m_uis.back().uiSeq;
         screenNumber = db->m_uis.back().uiNumber;
         EXPECT_EQ(db->m_uis.back().kind, "V");
       }},
      {DBREQ_UI_CREATE, [&] { return Params{"Pages", "", "F", "0", "0", Num(app), Num(version)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         folder = db->m_uis.back().uiSeq;
         folderNumber = db->m_uis.back().uiNumber;
         EXPECT_EQ(db->m_uis.back().kind, "F");
       }},
      {DBREQ_UI_LIST, [&] { db->m_uis.clear(); return Params{Num(app), Num(version)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // The builder cleared m_uis, so this count holds only what this list returned.
         EXPECT_EQ(db->m_uis.size(), 2u);
         EXPECT_NE(db->FindUIBySeq(screen), nullptr);
       }},
      {DBREQ_UI_TEMP_LIST, [&] { return Params{Num(app), Num(version)}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_EQ(db->m_tempUis.size(), 2u); }},
      {DBREQ_UI_SAVE,
       [&] {
         // The last slot is the ANSI byte length, at least 100000, while the previous slot holds
         // the whole screen text.
         return Params{Num(app), Num(version), Num(screen), "1001", documentAnsi, Num(int(documentAnsi.size()))};
       },
       ok},
      {DBREQ_UI_LOAD, [&] { return Params{Num(app), Num(version), Num(screen), "1001"}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // The result comes back as wide text, so it is compared with the wide document for both
         // length and content.
         EXPECT_EQ(j.GetResultString().size(), document.size());
         EXPECT_TRUE(j.GetResultString() == document) << "the whole screen came back";
       }},
      {DBREQ_UI_RESOLUTION_LIST, [&] { return Params{Num(app), Num(version), Num(screen)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // Only the resolution the screen was saved with is listed.
         EXPECT_EQ(db->m_uiResolutions, std::vector<int>{1001});
       }},
      {DBREQ_GLOBAL_VARIABLES_SAVE,
       [&] { return Params{Num(app), WideToAnsi(L"String,city,\uC11C\uC6B8,File,pic,a.png,")}; }, ok},
      {DBREQ_GLOBAL_VARIABLES_LOAD, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         // The save slot is a comma list of type, name and value triples. The value saved for city
         // is non-ASCII and must come back in its ANSI form.
         ok(j);
         ASSERT_NE(db->FindGlobalVariable(L"city"), nullptr);
         EXPECT_EQ(db->FindGlobalVariable(L"city")->value, WideToAnsi(L"\uC11C\uC6B8"));
       }},
      {DBREQ_RESOURCE_IMAGE_SAVE, [&] { return Params{Num(app), "1001", folderPath, "logo.png", "logo", "", "1", "1"}; },
       ok},
      {DBREQ_RESOURCE_IMAGE_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_EQ(db->m_images.size(), 1u);
         EXPECT_EQ(db->m_images[0].name, "logo");
       }},
      {DBREQ_RESOURCE_IMAGE_RESET, [&] { return Params{Num(app), Num(imageSeq()), Num(imageNumber()), "1", "1"}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_EQ(j.m_strCount, L"Delete : logo , 1 / 1"); }},
      {DBREQ_RESOURCE_IMAGE_SAVE, [&] { return Params{Num(app), "1001", folderPath, "logo.png", "again", "", "1", "1"}; },
       ok},
      {DBREQ_RESOURCE_IMAGE_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // The reset and the second save leave a single image under the new name.
         ASSERT_EQ(db->m_images.size(), 1u);
         EXPECT_EQ(db->m_images[0].name, "again");
       }},
      {DBREQ_RESOURCE_IMAGE_DELETE, [&] { return Params{Num(app), Num(imageSeq()), Num(imageNumber())}; }, ok},
      {DBREQ_RESOURCE_VIDEO_SAVE,
       [&] { return Params{Num(app), "1001", folderPath, "clip.mp3", "song", "a song", "1", "1"}; }, ok},
      {DBREQ_RESOURCE_VIDEO_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_EQ(db->m_videos.size(), 1u);
         EXPECT_EQ(db->m_videos[0].description, "a song");
       }},
      {DBREQ_RESOURCE_VIDEO_RESET, [&] { return Params{Num(app), Num(videoSeq()), Num(videoNumber()), "2", "3"}; },
       [&](const CDBManagerProgress& j) { ok(j); EXPECT_EQ(j.m_strCount, L"Delete : song , 2 / 3"); }},
      {DBREQ_RESOURCE_VIDEO_SAVE,
       [&] { return Params{Num(app), "1001", folderPath, "clip.mp3", "tune", "", "1", "1"}; }, ok},
      {DBREQ_RESOURCE_VIDEO_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) { ok(j); ASSERT_EQ(db->m_videos.size(), 1u); }},
      {DBREQ_RESOURCE_VIDEO_DELETE, [&] { return Params{Num(app), Num(videoSeq()), Num(videoNumber())}; }, ok},
      {DBREQ_EXTERNAL_API_CREATE,
       [&] { return Params{Num(app), "weather", "today", "10.0.0.1", "8080", "/weather", "city,day,", "1"}; }, ok},
      {DBREQ_EXTERNAL_API_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         // Each field must match what the create step sent, with the port read back as a number.
         ok(j);
         ASSERT_EQ(db->m_externalApis.size(), 1u);
         EXPECT_EQ(db->m_externalApis[0].serverIp, "10.0.0.1");
         EXPECT_EQ(db->m_externalApis[0].serverPort, 8080);
         EXPECT_EQ(db->m_externalApis[0].url, "/weather");
         EXPECT_EQ(db->m_externalApis[0].param, "city,day,");
       }},
      {DBREQ_EXTERNAL_API_DELETE,
       [&] {
         // at(0) throws if the previous list left no entry, instead of reading past the end.
         return Params{Num(app), Num(db->m_externalApis.at(0).resourceSeq), Num(db->m_externalApis.at(0).resourceNumber)};
       },
       ok},
      {DBREQ_TEMPLATE_CREATE_DB, [&] { return Params{Num(app), table, "title|Text,body|Content"}; }, ok},
      {DBREQ_TABLE_LIST, [&] { return Params{Num(app)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_EQ(db->m_tables.size(), 1u);
         EXPECT_EQ(db->m_tables[0].name, table);
         // "body" is the second column of "title|Text,body|Content", so the list job must also
         // have fetched each table's columns.
         EXPECT_EQ(db->m_tables[0].columnNames[1], "body") << "the columns were asked for too";
       }},
      {DBREQ_TEMPLATE_DELETE_DB, [&] { return Params{Num(app), table}; }, ok},
      {DBREQ_TEMPLATE_CATEGORY_LIST, [] { return Params{}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         ASSERT_FALSE(db->m_templateCategories.empty());
         // The first category's seq becomes the category slot of the template save.
         categorySeq = db->m_templateCategories[0].categorySeq;
       }},
      {DBREQ_TEMPLATE_SAVE, [&] { return Params{Num(categorySeq), "mine", "it's mine"}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // The template save reports the new template's seq in m_nResultSeq.
         EXPECT_GT(j.m_nResultSeq, 0);
         templateSeq = j.m_nResultSeq;
       }},
      {DBREQ_TEMPLATE_IMAGE_SAVE, [&] { return Params{Num(templateSeq), preview, "preview.png", "1", "1"}; }, ok},
      {DBREQ_TEMPLATE_RESOURCE_SAVE, [&] { return Params{Num(templateSeq), badge, "badge.png", "0", "1", "2"}; }, ok},
      {DBREQ_TEMPLATE_RESOURCE_SAVE, [&] { return Params{Num(templateSeq), tune, "tune.mp3", "1", "2", "2"}; }, ok},
      {DBREQ_TEMPLATE_DATA_SAVE, [&] { return Params{Num(templateSeq), package}; }, ok},
      {DBREQ_TEMPLATE_DATA_LOAD,
       [&] {
         // The package upload does not wait for the service's answer.
         for (int attempt = 0; attempt < 50; ++attempt) {
           // Polls up to 50 times, 40 ms apart (about 2 s), until the package can be read. If it
           // is still empty, the load runs anyway and its check fails.
           if (!db->GetTemplateDataLoad(templateSeq).empty()) break;
           std::this_thread::sleep_for(std::chrono::milliseconds(40));
         }
         return Params{Num(templateSeq)};
       },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // The package comes back in the second result string, through both the getter and the
         // field, while the first result string stays empty.
         EXPECT_EQ(j.GetResultString2(), AnsiToWide(package));
         EXPECT_EQ(j.m_strResult2, AnsiToWide(package));
         EXPECT_TRUE(j.GetResultString().empty());
       }},
      {DBREQ_TEMPLATE_RESOURCE_LIST, [&] { return Params{Num(templateSeq)}; }, ok},
      {DBREQ_TEMPLATE_RESOURCE_VIDEO_LIST, [&] { return Params{Num(templateSeq)}; },
       [&](const CDBManagerProgress& j) {
         ok(j);
         // Both uploaded resources must be listed: badge before tune, in the order they were
         // saved.
         ASSERT_EQ(db->m_templateResources.size(), 2u);
         EXPECT_EQ(db->m_templateResources[0].fileName, "badge.png");
         EXPECT_EQ(db->m_templateResources[1].fileName, "tune.mp3");
       }},
      {DBREQ_TEMPLATE_APPLY, [] { return Params{}; },
       [](const CDBManagerProgress& j) { EXPECT_EQ(j.m_nResult, 0); }},
      {DBREQ_UI_DELETE_ITEM,
       [&] { return Params{Num(app), Num(version), Num(folder), Num(folderNumber), "F", "2", "1"}; }, ok},
      {DBREQ_UI_DELETE, [&] { return Params{Num(app), Num(version), Num(screen), Num(screenNumber)}; }, ok},
      {DBREQ_UI_LIST, [&] { db->m_uis.clear(); return Params{Num(app), Num(version)}; },
       [&](const CDBManagerProgress& j) { EXPECT_TRUE(db->m_uis.empty()) << "both were deleted"; }},
      {DBREQ_PROJECT_VERSION_DELETE, [&] { return Params{Num(admin), Num(app), Num(second)}; }, ok},
      {DBREQ_PROJECT_DELETE, [&] { return Params{Num(admin), Num(app)}; }, ok},
      {DBREQ_PROJECT_LIST, [] { return Params{}; },
       [&](const CDBManagerProgress& j) { EXPECT_TRUE(db->m_projects.empty()) << "the app was deleted"; }},
  };

  // User create and login already ran in SignUpAndIn, so they count as covered.
  std::set<int> ran = {DBREQ_USER_CREATE, DBREQ_LOGIN};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    // Parameters are built here, after the previous check has stored the seqs they read.
    const CDBManagerProgress& j = Run(step.code, step.params());
    step.check(j);
    ran.insert(step.code);
    // A failed ASSERT inside a check stops the table, because later steps would use seqs that were
    // never set.
    if (HasFatalFailure()) return;
  }
  // Every code from login through template delete DB must have a step. A new job code in this
  // range without a step fails here.
  for (int code = DBREQ_LOGIN; code <= DBREQ_TEMPLATE_DELETE_DB; ++code) {
    // These are the same three codes that the runner's own tests show run no call, so they have no
    // step.
    if (code == 1004 || code == 1014 || code == 1024) continue;
    EXPECT_TRUE(ran.count(code)) << "job " << code << " is not in the table";
  }
}

TEST_F(JobsServiceTest, FailedJobLeavesTheRecordsErrorCode) {
  SignUpAndIn();
  const int app = CreateApp("only");
  // Creating a second app with the same name gives m_nResult 0 and leaves the name-exists error in
  // m_nLastError.
  EXPECT_EQ(Run(DBREQ_PROJECT_CREATE, {"0", "only", "", "1001"}).m_nResult, 0);
  EXPECT_EQ(db->m_nLastError, DB_PROJECT_NAME_EXISTS);
  // Screen seq 999999 was never created, so the load fails and leaves the result string empty.
  CDBManagerProgress& load = Run(DBREQ_UI_LOAD, {Num(app), "1", "999999", "1001"});
  EXPECT_EQ(load.m_nResult, 0);
  EXPECT_TRUE(load.GetResultString().empty());
}

TEST_F(JobsServiceTest, TableListAsksOnlyTheColumnsOfTheAppsRows) {
  SignUpAndIn();
  const int first = CreateApp("first");
  const int second = CreateApp("second");
  // Two tables for the first app and one for the second.
  ASSERT_EQ(Run(DBREQ_TEMPLATE_CREATE_DB, {Num(first), "orders", "title|Text"}).m_nResult, 1);
  ASSERT_EQ(Run(DBREQ_TEMPLATE_CREATE_DB, {Num(first), "people", "name|Text"}).m_nResult, 1);
  ASSERT_EQ(Run(DBREQ_TEMPLATE_CREATE_DB, {Num(second), "notes", "body|Content"}).m_nResult, 1);
  ASSERT_EQ(Run(DBREQ_TABLE_LIST, {Num(first)}).m_nResult, 1);
  ASSERT_EQ(db->m_tables.size(), 2u);
  // After the first app is listed, each of its rows has its columns.
  for (const DBTableInfo& row : db->m_tables) EXPECT_FALSE(row.columnNames[0].empty()) << row.name;
  // Blanks the columns, so the next list shows which rows were asked about again.
  for (DBTableInfo& row : db->m_tables) row.columnNames.fill("");

  ASSERT_EQ(Run(DBREQ_TABLE_LIST, {Num(second)}).m_nResult, 1);
  // Listing the second app adds its one row to the two already held, three in all.
  ASSERT_EQ(db->m_tables.size(), 3u);
  for (const DBTableInfo& row : db->m_tables) {
    SCOPED_TRACE(row.name);
    // Only rows of the listed app get columns again; the first app's blanked rows must stay empty.
    EXPECT_EQ(row.columnNames[0].empty(), row.projectSeq == first) << "only the listed app's columns are asked";
  }
}

}  // namespace
