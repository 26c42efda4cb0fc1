/*
 * Tests the record's in-memory side without a service. A fixture fills every list of a CDBManager
 * by hand. The tests check the lookup helpers, the bounds of GetVideoAt, what Close clears and
 * keeps, SetLoginInfo's text conversion, SetServer's host resolution and the global record.
 */
#include <gtest/gtest.h>

#include "server/DBManager.h"
#include "appbase/AppGlobals.h"
#include "works/RecordWorks.h"

namespace {

// A record holding a little of every list.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r.m_loginInfo = {"tester", "5f933566e6a228758725650790720349", "127.0.0.1", 9191};
    r.m_adminInfo.adminSeq = 7;
    r.m_bLoggedIn = 1;
    // Nonzero so Close can be seen resetting it to 0.
    r.m_nLastError = 131;
    r.m_projects = {{1, "one", "", 1001, 0, ""}, {2, "two", "", 1001, 0, ""}};
    r.m_versionFiles.push_back({"Pellora", 0, "1.0", "u"});
    r.m_resolutions.push_back({1001, 320, 480, 20, "small"});
    r.m_uiResolutions = {1001};
    r.m_versions.push_back({});
    r.m_tempVersions.push_back({});
    // Two screens of app 1, version 2 share the name Main, and the first has uiSeq -1; a third,
    // named Other, is under version 3.
    r.m_uis = {{1, 2, -1, 10, "Main", "", "V", 0, 0}, {1, 2, 31, 11, "Main", "", "V", 0, 0},
               {1, 3, 32, 12, "Other", "", "V", 0, 0}};
    r.m_tempUis.push_back({});
    DBResourceImageInfo image{5, 50, "logo", "", "a/logo.png", {1, 2, 3}};
    r.m_images = {image, image};
    // The second image differs from the first only in seq and name, so number 50 still finds the
    // first.
    r.m_images[1].resourceSeq = 6;
    r.m_images[1].name = "\xB0\xA1";
    r.m_videos = {{8, 80, "clip", "", "v.mp4"}, {9, 90, "song", "", "s.mp3"}};
    // Two variables share one name, so the lookups must return the first, v1.
    r.m_globalVariables = {{"String", "\xB0\xA1", "v1"}, {"String", "\xB0\xA1", "v2"}};
    r.m_externalApis.push_back({});
    DBTableInfo table;
    table.projectSeq = -1;
    table.boardSeq = 40;
    table.name = "orders";
    // Only slot 29 holds a column name, so HasBoardColumn must search past the first slots.
    table.columnNames[29] = "total";
    r.m_tables = {table};
    // One works entry, so Close can be seen dropping it.
    WorksOf(r).push_back(WorkRecord{});
    r.m_templateCategories.push_back({3, L"General"});
    r.m_templateResources.push_back({});
    r.m_templateUseTables = {L"orders"};
  }
  CDBManager r;
};

TEST_F(RecordTest, LookupsFindTheFirstMatchExactly) {
  EXPECT_EQ(r.FindProjectBySeq(2)->name, "two");
  EXPECT_EQ(r.FindProjectBySeq(3), nullptr);
  EXPECT_EQ(r.FindUIBySeq(32)->name, "Other");
  // Lookup by number does not skip the entry with uiSeq -1.
  EXPECT_EQ(r.FindUIByNumber(10)->uiSeq, -1);
  // A deleted screen of the same name is skipped.
  EXPECT_EQ(r.FindUIByName(1, 2, L"Main")->uiSeq, 31);
  // Name matches are case-sensitive, and the version must match as well.
  EXPECT_EQ(r.FindUIByName(1, 2, L"main"), nullptr);
  EXPECT_EQ(r.FindUIByName(1, 3, L"Main"), nullptr);
  EXPECT_EQ(r.FindImageBySeq(6)->resourceSeq, 6);
  EXPECT_EQ(r.FindImageByNumber(50)->resourceSeq, 5);
  EXPECT_EQ(r.FindImageByName("\xB0\xA1")->resourceSeq, 6);
  // A null name finds nothing.
  EXPECT_EQ(r.FindImageByName(nullptr), nullptr);
  EXPECT_EQ(r.FindVideoBySeq(9)->name, "song");
  EXPECT_EQ(r.FindVideoByNumber(80)->name, "clip");
  EXPECT_EQ(r.FindVideoByName("song")->resourceSeq, 9);
  EXPECT_EQ(r.FindVideoByName("Song"), nullptr);
  EXPECT_EQ(r.FindGlobalVariable(L"\uAC00")->value, "v1");
  EXPECT_EQ(r.GetGlobalVariableByName(L"\uAC00")->value, "v1");
  EXPECT_EQ(r.GetBoardSeqByTableName(L"orders"), 40);
  EXPECT_EQ(r.GetBoardSeqByTableName(L"Orders"), -1);
  EXPECT_EQ(r.GetTableNameByBoardSeq(40), L"orders");
  EXPECT_EQ(r.GetTableNameByBoardSeq(41), L"");
  EXPECT_TRUE(r.HasBoardColumn(40, L"total"));
  EXPECT_FALSE(r.HasBoardColumn(41, L"total"));
  EXPECT_TRUE(r.IsTemplateUseTable(L"orders"));
  EXPECT_FALSE(r.IsTemplateUseTable(L"order"));
}

TEST_F(RecordTest, GetVideoAtChecksBothEnds) {
  EXPECT_EQ(r.GetVideoAt(-1), nullptr);
  // Index 2 equals the size of m_videos, the first index past the end.
  EXPECT_EQ(r.GetVideoAt(2), nullptr);
  EXPECT_EQ(r.GetVideoAt(1)->name, "song");
}

// The works read for the account's screens go with it: signed in again,
// each screen's works are read afresh from the service.
TEST_F(RecordTest, CloseSignsOutDropsTheWorksButKeepsTablesTemplatesAndTempLists) {
  EXPECT_EQ(r.Close(), 1);
  EXPECT_TRUE(r.m_images.empty());
  EXPECT_TRUE(r.m_projects.empty() && r.m_versions.empty() && r.m_uis.empty());
  EXPECT_TRUE(r.m_versionFiles.empty() && r.m_resolutions.empty() && r.m_uiResolutions.empty());
  EXPECT_TRUE(r.m_globalVariables.empty() && r.m_externalApis.empty() && r.m_videos.empty());
  EXPECT_EQ(r.m_loginInfo.id, "");
  EXPECT_EQ(r.m_loginInfo.password, "");
  EXPECT_EQ(r.m_loginInfo.serverIp, "");
  EXPECT_EQ(r.m_loginInfo.serverPort, 0);
  EXPECT_EQ(r.m_adminInfo.adminSeq, 0);
  EXPECT_EQ(r.m_nLastError, 0);
  EXPECT_EQ(r.m_bLoggedIn, 0);
  // Tables, template lists and temp lists survive Close; the temp lists need ClearTempLists to
  // empty them.
  EXPECT_EQ(r.m_tables.size(), 1u);
  EXPECT_TRUE(WorksOf(r).empty());
  EXPECT_EQ(r.m_templateCategories.size(), 1u);
  EXPECT_EQ(r.m_templateResources.size(), 1u);
  EXPECT_EQ(r.m_templateUseTables.size(), 1u);
  EXPECT_EQ(r.m_tempVersions.size(), 1u);
  EXPECT_EQ(r.m_tempUis.size(), 1u);
  r.ClearTempLists();
  EXPECT_TRUE(r.m_tempVersions.empty() && r.m_tempUis.empty());
}

TEST(Record, SetLoginInfoKeepsCp949TextsWhole) {
  CDBManager r;
  std::wstring longId(300, L'a');
  r.SetLoginInfo(longId + L"\uAC00", L"5f933566e6a228758725650790720349");
  // Nothing is cut off: all 300 ASCII letters stay, and the Korean letter becomes its two-byte
  // code page form.
  EXPECT_EQ(r.m_loginInfo.id, std::string(300, 'a') + "\xB0\xA1");
  EXPECT_EQ(r.m_loginInfo.password, "5f933566e6a228758725650790720349");
}

TEST(Record, SetServerResolvesTheApiHostOrLeavesTheAddressEmpty) {
  CDBManager r;
  // The global API host and port are saved and put back at the end; every check in between is an
  // EXPECT, so the restore runs.
  std::wstring savedHost = g_strApiHost;
  int savedPort = g_nApiPort;
  g_strApiHost = L"127.0.0.1";
  g_nApiPort = 9191;
  r.SetServer();
  EXPECT_EQ(r.m_loginInfo.serverIp, "127.0.0.1");
  EXPECT_EQ(r.m_loginInfo.serverPort, 9191);
  // A name under .invalid never resolves, so SetServer leaves the address empty.
  g_strApiHost = L"no-such-host.invalid";
  r.SetServer();
  EXPECT_EQ(r.m_loginInfo.serverIp, "");
  r.SetPausesEnabled(false);
  // With pauses off, the call fails at once with DB_SOCKET_ERROR instead of waiting.
  EXPECT_EQ(r.GetProjectList(), 0);
  EXPECT_EQ(r.m_nLastError, DB_SOCKET_ERROR) << "no connection without an address";
  g_strApiHost = savedHost;
  g_nApiPort = savedPort;
}

TEST(Record, TheGlobalRecordExists) {
  ASSERT_NE(g_pDBManager, nullptr);
  // GetInstance returns the same global record, which starts signed out.
  EXPECT_EQ(CDBManager::GetInstance(), g_pDBManager);
  EXPECT_EQ(g_pDBManager->m_bLoggedIn, 0);
}

}  // namespace
