// Every call of the record against the stand-in service. Each test signs up
// an account of its own, so tests running side by side see only their data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/MD5Hash.h"
#include "appbase/AppGlobals.h"
#include "tests/support/TempFolder.h"

namespace {

// Hex MD5 digest of the password text, the form SetLoginInfo takes as the password; the digest of
// other text is refused with DB_WRONG_PASSWORD.
std::wstring Digest(const std::wstring& password) {
  CMD5Hash md5;
  md5.SetText(password);
  return md5.GetHexDigest();
}

// Widens byte by byte, so it only suits ASCII text such as the generated ids and temp paths.
std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service writes its port to this file under the build folder; a missing or unreadable
    // file leaves port at 0, and the next assertion stops the test.
    std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/api_port");
    in >> port;
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    record.m_loginInfo.serverIp = "127.0.0.1";
    record.m_loginInfo.serverPort = port;
    // The progress bar's pauses are off so calls do not wait. The data folder is a fresh temp
    // folder, so the image cache lands under data.path() and goes away with the test.
    record.SetPausesEnabled(false);
    record.SetDataFolder(data.path());
  }

  // A new account of this test, signed in; its password has a Korean letter.
  void SignUpAndIn() {
    // The counter is shared by all tests of this process; together with the process id and a clock
    // remainder, it keeps ids distinct across tests, parallel processes and reruns.
    static int counter = 0;
    id = "t" + std::to_string(getpid()) + "x" + std::to_string(++counter) + "x" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    // The account is made with the WideToAnsi bytes of the password, while signing in sends the
    // MD5 digest of the wide text; Login returns 1 only if the service matches the two.
    ASSERT_EQ(record.SetUserCreate(WideToAnsi(L"pw\uAC00"), "Tester", "Company", "010", id), 1)
        << record.m_nLastError;
    record.SetLoginInfo(Wide(id), Digest(L"pw\uAC00"));
    ASSERT_EQ(record.Login(), 1) << record.m_nLastError;
  }

  // A new app with one version, at position 0 of the app list.
  void CreateAppWithVersion(const std::wstring& name = L"\uC571 one") {
    ASSERT_EQ(record.SetProjectCreate(WideToAnsi(name), "desc", 1001), 1) << record.m_nLastError;
    // The new app is taken to be the last entry of m_projects, which SetProjectCreate is expected
    // to have appended.
    app = record.m_projects.back().projectSeq;
    // The version is made with first flag "Y"; VersionsCreateListUpdateDelete shows that it then
    // counts as deployed and cannot be deleted.
    ASSERT_EQ(record.SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << record.m_nLastError;
    version = record.m_versions.back().versionSeq;
  }

  int CreateScreen(const std::wstring& name, const char* kind = "V", int depth = 0, int parent = 0) {
    // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; after a failure this
    // returns 0 if no screen is listed, else the last listed screen's seq.
    EXPECT_EQ(record.SetUICreate(kind, WideToAnsi(name), "", depth, parent, app, version), 1) << record.m_nLastError;
    return record.m_uis.empty() ? 0 : record.m_uis.back().uiSeq;
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) { return files.WriteFile(name, bytes); }

  int port = 0;
  TempFolder data;
  TempFolder files;
  CDBManager record;
  std::string id;
  int app = 0;
  int version = 0;
};

TEST_F(ServiceTest, SignInGoodAndRefused) {
  record.SetLoginInfo(L"demo", Digest(L"demo"));
  ASSERT_EQ(record.Login(), 1);
  // The demo account must already exist on the service, with account kind 2 and every feature flag
  // set to 1.
  EXPECT_GT(record.m_adminInfo.adminSeq, 0);
  EXPECT_EQ(record.m_adminInfo.accountKind, 2);
  for (int flag : record.m_adminInfo.featureFlags) EXPECT_EQ(flag, 1);

  CDBManager other;
  // A second record copies only the login info to reach the same service, so its refused sign-ins
  // cannot disturb the first record.
  other.m_loginInfo = record.m_loginInfo;
  other.SetLoginInfo(L"demo", Digest(L"wrong"));
  EXPECT_EQ(other.Login(), 0);
  EXPECT_EQ(other.m_nLastError, DB_WRONG_PASSWORD);
  EXPECT_EQ(other.m_bLoggedIn, 0);
  other.SetLoginInfo(L"no-such-user", Digest(L"demo"));
  EXPECT_EQ(other.Login(), 0);
  EXPECT_EQ(other.m_nLastError, DB_UNREGISTERED_USER);
}

TEST_F(ServiceTest, ProgramFilesAndResolutions) {
  // The program file list is read before signing in and succeeds, while the resolution list needs
  // a signed-in account.
  EXPECT_EQ(record.GetVersionControl(), 1);
  EXPECT_FALSE(record.m_versionFiles.empty());
  EXPECT_EQ(record.GetResolutionList(), 0) << "signed out";
  SignUpAndIn();
  ASSERT_EQ(record.GetResolutionList(), 1);
  ASSERT_EQ(record.m_resolutions.size(), 11u);
  EXPECT_EQ(record.m_resolutions[0].resolutionCode, 1001);
  EXPECT_EQ(record.m_resolutions[0].width, 320);
  EXPECT_EQ(record.m_resolutions[0].height, 480);
}

TEST_F(ServiceTest, AppsCreateListUpdateDelete) {
  SignUpAndIn();
  // An empty list returns 0 with m_nLastError 0, which tells an account with no apps apart from a
  // failed call.
  EXPECT_EQ(record.GetProjectList(), 0);
  EXPECT_EQ(record.m_nLastError, 0) << "a new account has no apps";
  CreateAppWithVersion(L"\uD64D\uAE38\uB3D9 app");
  EXPECT_EQ(record.m_versions.back().uisLoaded, 1);
  EXPECT_EQ(record.SetProjectCreate(WideToAnsi(L"\uD64D\uAE38\uB3D9 app"), "", 1001), 0);
  EXPECT_EQ(record.m_nLastError, DB_PROJECT_NAME_EXISTS);

  ASSERT_EQ(record.SetProjectUpdate("new description", app, "renamed"), 1);
  ASSERT_EQ(record.GetProjectList(), 1);
  ASSERT_EQ(record.m_projects.size(), 1u);
  EXPECT_EQ(record.m_projects[0].name, "renamed");
  EXPECT_EQ(record.m_projects[0].description, "new description");
  EXPECT_EQ(record.m_projects[0].basicResolution, 1001);

  ASSERT_EQ(record.SetProjectDelete(record.m_adminInfo.adminSeq, app), 1);
  EXPECT_EQ(record.GetProjectList(), 0);
  EXPECT_TRUE(record.m_projects.empty());
}

TEST_F(ServiceTest, VersionsCreateListUpdateDelete) {
  SignUpAndIn();
  CreateAppWithVersion();
  // The duplicate check is on the version number "0.1", whatever the flags and description.
  EXPECT_EQ(record.SetProjectVersionCreate("N", "N", app, "0.1", "again", 0), 0);
  EXPECT_EQ(record.m_nLastError, DB_VERSION_EXISTS);
  ASSERT_EQ(record.SetProjectVersionCreate("N", "N", app, "0.2", "second", 0), 1);
  int second = record.m_versions.back().versionSeq;

  ASSERT_EQ(record.SetProjectVersionUpdate("N", "", app, second, "changed", -1, 7, "Y", ""), 1);
  // Cleared so the list below holds only what the service returned, not entries left by the
  // creates.
  record.m_versions.clear();
  ASSERT_EQ(record.GetProjectVersionList(0), 1);
  ASSERT_EQ(record.m_versions.size(), 2u);
  EXPECT_EQ(record.m_projects[0].deployedVersion, "0.1");
  // The order of the two versions is not assumed, so the changed one is picked by seq.
  const DBProjectVersionInfo& changed = record.m_versions[1].versionSeq == second ? record.m_versions[1]
                                                                                    : record.m_versions[0];
  EXPECT_EQ(changed.description, "changed");
  EXPECT_EQ(changed.updateMethod, 7);
  EXPECT_EQ(changed.isGPS, "Y");
  EXPECT_EQ(changed.projectSeq, app);
  ASSERT_EQ(record.GetProjectVersionTempList(0), 1);
  EXPECT_EQ(record.m_tempVersions.size(), 2u);

  // The first version, made with flag "Y", is the deployed one and its delete is refused, while
  // the second deletes.
  EXPECT_EQ(record.SetProjectVersionDelete(record.m_adminInfo.adminSeq, app, version), 0);
  EXPECT_EQ(record.m_nLastError, DB_PROJECT_DEPLOYED);
  EXPECT_EQ(record.SetProjectVersionDelete(record.m_adminInfo.adminSeq, app, second), 1);
}

TEST_F(ServiceTest, ScreensCreateListUpdateMoveDelete) {
  SignUpAndIn();
  CreateAppWithVersion();
  // Unlike the app list, an empty screen list is reported as DB_NOT_EXIST.
  EXPECT_EQ(record.GetUIRead(app, version), 0);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST) << "no screens yet";
  int main = CreateScreen(L"\uBA54\uC778");
  int folder = CreateScreen(L"Pages", "F");
  // Moves take the parent's uiNumber, not its seq, so the folder's number is kept here.
  int folderNumber = record.m_uis.back().uiNumber;
  int detail = CreateScreen(L"Detail");
  EXPECT_EQ(record.SetUICreate("V", WideToAnsi(L"\uBA54\uC778"), "", 0, 0, app, version), 0);
  EXPECT_EQ(record.m_nLastError, DB_UI_NAME_EXISTS);

  ASSERT_EQ(record.SetUIUpdate("about", app, version, detail, "Details"), 1);
  // Moves the detail screen one level down under the folder; the reload then checks depth 1 and
  // the parent number.
  ASSERT_EQ(record.SetUIUpdateMove(app, version, detail, 1, folderNumber), 1);
  record.m_uis.clear();
  ASSERT_EQ(record.GetUIRead(app, version), 1);
  ASSERT_EQ(record.m_uis.size(), 3u);
  const DBUIInfo* moved = record.FindUIBySeq(detail);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->name, "Details");
  EXPECT_EQ(moved->description, "about");
  EXPECT_EQ(moved->depth, 1);
  EXPECT_EQ(moved->parentUiNumber, folderNumber);
  EXPECT_EQ(record.FindUIBySeq(folder)->kind, "F");
  EXPECT_NE(record.FindUIByName(app, version, L"\uBA54\uC778"), nullptr);
  ASSERT_EQ(record.GetUITempRead(app, version), 1);
  EXPECT_EQ(record.m_tempUis.size(), 3u);

  ASSERT_EQ(record.SetUIDelete(app, version, main, record.FindUIBySeq(main)->uiNumber), 1);
  record.m_uis.clear();
  ASSERT_EQ(record.GetUIRead(app, version), 1);
  EXPECT_EQ(record.m_uis.size(), 2u);
  EXPECT_EQ(record.FindUIBySeq(main), nullptr);
}

TEST_F(ServiceTest, ScreenSaveThenLoadGoesUpAsUtf8AndComesBackAsCp949) {
  SignUpAndIn();
  CreateAppWithVersion();
  int screen = CreateScreen(L"\uD654\uBA74");
  DBLoadOutcome outcome;
  // A screen never saved loads as empty text with outcome NeverSaved, while an unknown screen,
  // further down, gives Failed and DB_NOT_EXIST.
  EXPECT_EQ(record.GetUILoad(app, version, screen, 1001, &outcome), L"");
  EXPECT_EQ(outcome, DBLoadOutcome::NeverSaved);

  std::wstring document =
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD name=\"\uD654\uBA74\"/>\r\n</VERRANE>\r\n";
  // Saved data is kept per resolution: after saving for 1001, only 1001 loads and is listed, while
  // 1002 is still NeverSaved.
  ASSERT_EQ(record.SaveUIData(WideToAnsi(document), app, version, screen, 1001), 1) << record.m_nLastError;
  // The load must return the same wide text that was saved through WideToAnsi, Korean letter
  // included.
  EXPECT_EQ(record.GetUILoad(app, version, screen, 1001, &outcome), document);
  EXPECT_EQ(outcome, DBLoadOutcome::Loaded);
  EXPECT_EQ(record.GetUILoad(app, version, screen, 1002, &outcome), L"");
  EXPECT_EQ(outcome, DBLoadOutcome::NeverSaved);

  ASSERT_EQ(record.GetUIResolutionList(app, version, screen), 1);
  EXPECT_EQ(record.m_uiResolutions, (std::vector<int>{1001}));

  EXPECT_EQ(record.GetUILoad(app, version, screen + 1000, 1001, &outcome), L"");
  EXPECT_EQ(outcome, DBLoadOutcome::Failed);
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
  // Cleared so the next check sees the error set by the refused save, not the one left by the
  // failed load.
  record.m_nLastError = 0;
  EXPECT_EQ(record.SaveUIData("<X></X>", app, version, screen + 1000, 1001), 0) << "a refused save fails";
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
}

TEST_F(ServiceTest, ImagesUploadListCacheAndDelete) {
  SignUpAndIn();
  CreateAppWithVersion();
  std::string png = "\x89PNG\r\n\x1a\n" + std::string(300, '\x03');
  std::string path = WriteFile("logo.png", png);
  // The file is given by name plus the folder path with a trailing slash; the same call with a
  // file that does not exist returns 0.
  ASSERT_EQ(record.SetResourceImageSave("logo.png", WideToAnsi(L"\uB85C\uACE0"), app, 1001, files.path() + "/", ""),
            1);
  EXPECT_EQ(record.SetResourceImageSave("missing.png", "x", app, 1001, files.path() + "/", ""), 0);

  ASSERT_EQ(record.GetResourceImageList(app), 1);
  ASSERT_EQ(record.m_images.size(), 1u);
  DBResourceImageInfo image = record.m_images[0];
  EXPECT_EQ(image.name, WideToAnsi(L"\uB85C\uACE0"));
  EXPECT_EQ(std::string(image.bytes.begin(), image.bytes.end()), png);
  // The first listing stores each image under the data folder as image/<app>/<resourceSeq>.png.
  std::string cacheFile = data.path() + "/image/" + std::to_string(app) + "/" + std::to_string(image.resourceSeq) + ".png";
  EXPECT_TRUE(std::filesystem::exists(cacheFile));

  // Cleared so DB_NOT_MODIFIED below can only come from the second listing.
  record.m_nLastError = 0;
  ASSERT_EQ(record.GetResourceImageList(app), 1);
  EXPECT_EQ(record.m_nLastError, DB_NOT_MODIFIED) << "the second listing is answered from the cache";
  EXPECT_EQ(record.m_images[0].bytes, image.bytes);
  EXPECT_NE(record.FindImageByName(image.name.c_str()), nullptr);

  ASSERT_EQ(record.SetResourceImageDelete(image.resourceSeq, app, image.resourceNumber), 1);
  // Deleting also removes the cached file; a second delete of the same image is refused with
  // DB_BAD_RESOURCE_INFO.
  EXPECT_FALSE(std::filesystem::exists(cacheFile));
  EXPECT_EQ(record.SetResourceImageDelete(image.resourceSeq, app, image.resourceNumber), 0);
  EXPECT_EQ(record.m_nLastError, DB_BAD_RESOURCE_INFO);
  ASSERT_EQ(record.GetResourceImageList(app), 1);
  EXPECT_TRUE(record.m_images.empty());
}

TEST_F(ServiceTest, VideosUploadListDownloadAndDelete) {
  SignUpAndIn();
  CreateAppWithVersion();
  std::string clip = "ID3\x03" + std::string(5000, 'v');
  WriteFile("clip.mp3", clip);
  ASSERT_EQ(record.SetResourceVideoSave("clip.mp3", "song", app, 1001, files.path() + "/", "a song"), 1);
  ASSERT_EQ(record.GetResourceVideoList(app), 1);
  ASSERT_EQ(record.m_videos.size(), 1u);
  DBResourceVideoInfo video = record.m_videos[0];
  EXPECT_EQ(video.name, "song");
  EXPECT_EQ(video.description, "a song");

  std::string target = data.path() + "/song.mp3";
  // A second download to the same target, already current, still succeeds; an unknown seq fails
  // with DB_FILE_NOT_FOUND.
  ASSERT_TRUE(record.DownloadResourceVideo(app, video.resourceSeq, Wide(target)));
  EXPECT_EQ(data.ReadFile("song.mp3"), clip);
  EXPECT_TRUE(record.DownloadResourceVideo(app, video.resourceSeq, Wide(target))) << "current";
  EXPECT_FALSE(record.DownloadResourceVideo(app, video.resourceSeq + 1000, Wide(data.path() + "/none.mp3")));
  EXPECT_EQ(record.m_nLastError, DB_FILE_NOT_FOUND);

  ASSERT_EQ(record.SetResourceVideoDelete(video.resourceSeq, app, video.resourceNumber), 1);
  ASSERT_EQ(record.GetResourceVideoList(app), 1);
  EXPECT_TRUE(record.m_videos.empty());
}

TEST_F(ServiceTest, ExternalApisCreateListDelete) {
  SignUpAndIn();
  CreateAppWithVersion();
  // The parameter list keeps its trailing comma through the round trip, as the check on param
  // shows.
  ASSERT_EQ(record.SetExternalApiCreate("10.0.0.1", "/weather", app, "weather", "today", 8080, "city,day,", 1), 1);
  ASSERT_EQ(record.GetExternalApiList(app), 1);
  ASSERT_EQ(record.m_externalApis.size(), 1u);
  const DBExternalApiInfo api = record.m_externalApis[0];
  EXPECT_EQ(api.name, "weather");
  EXPECT_EQ(api.serverIp, "10.0.0.1");
  EXPECT_EQ(api.serverPort, 8080);
  EXPECT_EQ(api.url, "/weather");
  EXPECT_EQ(api.param, "city,day,");
  ASSERT_EQ(record.SetExternalApiDelete(app, api.resourceSeq, api.resourceNumber), 1);
  ASSERT_EQ(record.GetExternalApiList(app), 1);
  EXPECT_TRUE(record.m_externalApis.empty());
}

TEST_F(ServiceTest, GlobalVariablesSaveAndLoadAfterSigningInAgain) {
  SignUpAndIn();
  CreateAppWithVersion();
  // The text is a flat run of type, name and value fields, each followed by a comma, so these six
  // fields make the two variables counted below.
  ASSERT_EQ(record.SetGlobalVariables(WideToAnsi(L"String,city,\uC11C\uC6B8,File,pic,a.png,"), app), 1);
  record.m_bLoggedIn = 0;  // the load signs in again by itself
  ASSERT_EQ(record.GetGlobalVariables(app), 1);
  EXPECT_EQ(record.m_bLoggedIn, 1);
  ASSERT_EQ(record.m_globalVariables.size(), 2u);
  EXPECT_EQ(record.FindGlobalVariable(L"city")->value, WideToAnsi(L"\uC11C\uC6B8"));
  EXPECT_EQ(record.GetGlobalVariableByName(L"pic")->type, "File");
}

TEST_F(ServiceTest, TablesAndTheirColumns) {
  SignUpAndIn();
  CreateAppWithVersion();
  std::string name = WideToAnsi(L"\uC8FC\uBB38&list");
  // Columns are name|type pairs separated by commas; the table name mixes Korean letters and an
  // ampersand, and must come back unchanged.
  ASSERT_TRUE(record.SetTemplateCreateDB(name, "title|Text,body|Content", app));
  ASSERT_EQ(record.GetTableList(app), 1);
  ASSERT_EQ(record.m_tables.size(), 1u);
  EXPECT_EQ(record.m_tables[0].name, name);
  int board = record.m_tables[0].boardSeq;
  ASSERT_EQ(record.GetBoardColumnList(board), 1);
  EXPECT_EQ(record.m_tables[0].columnNames[1], "body");
  EXPECT_EQ(record.m_tables[0].columnTypes[1], "Content");
  EXPECT_TRUE(record.HasBoardColumn(board, L"title"));
  CStringArray names, types;
  ASSERT_TRUE(record.GetBoardColumnListByName(names, types, AnsiToWide(name)));
  EXPECT_EQ(names, (CStringArray{L"title", L"body"}));
  ASSERT_EQ(record.GetTemplateUseTableList(app), 1);
  EXPECT_TRUE(record.IsTemplateUseTable(AnsiToWide(name)));

  ASSERT_TRUE(record.SetTemplateDeleteDB(name, app));
  EXPECT_FALSE(record.SetTemplateDeleteDB(name, app));
  EXPECT_EQ(record.m_nLastError, DB_NOT_EXIST);
  ASSERT_EQ(record.GetTableList(app), 1);
  EXPECT_EQ(record.m_tables.size(), 1u) << "the earlier row stays";
  EXPECT_EQ(record.m_tables[0].projectSeq, app);
}

TEST_F(ServiceTest, TemplatesSaveUploadAndLoad) {
  SignUpAndIn();
  ASSERT_EQ(record.GetTemplateCategoryList(), 1);
  ASSERT_FALSE(record.m_templateCategories.empty());
  int category = record.m_templateCategories[0].categorySeq;

  int templateSeq = -1;
  // SetTemplateSave writes the new template's seq through the pointer; starting at -1 lets the
  // check see that it was set.
  ASSERT_EQ(record.SetTemplateSave("mine", "it's mine", category, &templateSeq), 1);
  ASSERT_GT(templateSeq, 0);
  std::string badge = "\x89PNG\r\n\x1a\nbadge";
  std::string media = "ID3\x03media";
  ASSERT_EQ(record.SetTemplateImageSave("preview.png", templateSeq, WriteFile("preview.png", "\x89PNG\r\n\x1a\np")), 1);
  ASSERT_EQ(record.SetTemplateResourceSave("badge.png", templateSeq, WriteFile("badge.png", badge)), 1);
  ASSERT_EQ(record.SetTemplateResourceVideoSave("tune.mp3", templateSeq, WriteFile("tune.mp3", media)), 1);

  // Sections are joined with the separator line exactly as spelled here; the trailing empty
  // sections must come back too, since the load is compared with the whole package.
  std::string package = WideToAnsi(L"<VERRANE>\uD654\uBA74</VERRANE>\n#TEMPALTE_DATA_SEPERATOR#\n<TEMPLATE/>") +
                        "\n#TEMPALTE_DATA_SEPERATOR#\n\n#TEMPALTE_DATA_SEPERATOR#\n";
  ASSERT_EQ(record.SetTemplateDataSave(package, templateSeq), 1);
  // The package upload does not wait for the service's answer.
  DBLoadOutcome outcome = DBLoadOutcome::Failed;
  std::wstring loaded;
  // Retries up to 50 times, 40 ms apart (about two seconds), until the service has stored the
  // package.
  for (int attempt = 0; attempt < 50 && outcome != DBLoadOutcome::Loaded; ++attempt) {
    loaded = record.GetTemplateDataLoad(templateSeq, &outcome);
    if (outcome != DBLoadOutcome::Loaded) std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  EXPECT_EQ(outcome, DBLoadOutcome::Loaded);
  EXPECT_EQ(loaded, AnsiToWide(package));

  ASSERT_EQ(record.GetTemplateResourceList(templateSeq), 1);
  ASSERT_EQ(record.GetTemplateResourceVideoList(templateSeq), 1);
  // Both list calls fill m_templateResources: the image comes first with kind 1000, then the media
  // file with kind 1001.
  ASSERT_EQ(record.m_templateResources.size(), 2u);
  const DBTemplateResourceInfo image = record.m_templateResources[0];
  const DBTemplateResourceInfo tune = record.m_templateResources[1];
  EXPECT_EQ(image.resourceKind, 1000);
  EXPECT_EQ(image.fileName, "badge.png");
  EXPECT_EQ(tune.resourceKind, 1001);
  EXPECT_EQ(tune.fileName, "tune.mp3");

  TempFolder temp;
  // DownloadToTempFolder writes into g_strTempPath, so it points at a temp folder for this call
  // and is put back; the checks in between are EXPECTs, so the restore always runs.
  std::wstring savedTemp = g_strTempPath;
  g_strTempPath = Wide(temp.path());
  EXPECT_EQ(record.DownloadToTempFolder(image.name, image.url), 1) << record.m_nLastError;
  EXPECT_EQ(temp.ReadFile("badge.png"), badge);
  g_strTempPath = savedTemp;
  ASSERT_TRUE(record.DownloadTemplateResourceVideo(templateSeq, tune.resourceSeq, Wide(temp.path() + "/tune.mp3")));
  EXPECT_EQ(temp.ReadFile("tune.mp3"), media);
}

}  // namespace
