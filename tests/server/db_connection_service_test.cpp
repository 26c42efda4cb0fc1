// The client against the stand-in service: a query, an upload, and a
// download that a second time is answered 304.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/text/TextFunctions.h"
#include "server/DBConnection.h"
#include "server/MD5Hash.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kIp = "127.0.0.1";

// Reads the service's port from the api_port file in the build folder. It returns 0 when the file
// is missing or holds no number, which SignUpWithAnApp rejects.
int ApiPort() {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/api_port");
  int port = 0;
  in >> port;
  return port;
}

// Returns the hex MD5 digest of the text, narrowed character by character; hex digits are ASCII,
// so nothing is lost.
std::string Md5(const std::wstring& text) {
  CMD5Hash md5;
  md5.SetText(text);
  const std::wstring digest = md5.GetHexDigest();
  return std::string(digest.begin(), digest.end());
}

// Holds the sequence numbers the service hands back, filled in by SignUpWithAnApp; zero until
// then.
struct Account {
  int adminSeq = 0;
  int projectSeq = 0;
};

// An account and app of the test's own, so that other tests' data is never
// touched.
void SignUpWithAnApp(const std::string& suffix, Account* account) {
  const int port = ApiPort();
  ASSERT_GT(port, 0);
  // The suffix and process id give each test and each run its own admin id, so concurrent or
  // repeated runs ask for different accounts.
  const std::string id = "http" + suffix + std::to_string(::getpid());
  const std::string password = Md5(L"secret");
  {
    CDBConnection db;
    // This is only an expectation: the sign-in below decides whether the test goes on.
    EXPECT_EQ(db.RequestGet(kIp, port,
                            "/API/API_USER_CREATE.asp?pCompanyName=Corvell&pCompanyPhone=1&pAdminID=" + id +
                                "&pAdminPW=" + password + "&pAdminName=" + UrlEncode("Http Client")),
              0);
  }
  {
    CDBConnection db;
    ASSERT_EQ(db.RequestGet(kIp, port, "/API/API_AUTH.asp?pID=" + id + "&pPW=" + password), 0);
    ASSERT_TRUE(db.HasTable());
    EXPECT_GE(db.m_nCols, 29);
    account->adminSeq = db.CellInt(0, 0);
    ASSERT_GT(account->adminSeq, 0);
  }
  {
    CDBConnection db;
    // A wrong password is reported through the result code alone, with no table.
    EXPECT_EQ(db.RequestGet(kIp, port, "/API/API_AUTH.asp?pID=" + id + "&pPW=" + Md5(L"wrong")), DB_WRONG_PASSWORD);
    EXPECT_FALSE(db.HasTable());
  }
  {
    CDBConnection db;
    // The description carries two non-ASCII bytes, URL-encoded; cells 1 and 2 must return name and
    // description byte for byte.
    ASSERT_EQ(db.RequestGet(kIp, port,
                            "/API/API_PROJECT_CREATE.asp?pAdminSeq=" + std::to_string(account->adminSeq) + "&pName=" +
                                UrlEncode("My App") + "&pDescription=" + UrlEncode("\xB0\xA1 app") +
                                "&pBasicResoultion=1001"),
              0);
    ASSERT_TRUE(db.HasTable());
    account->projectSeq = db.CellInt(0, 0);
    EXPECT_EQ(db.Cell(0, 1), "My App");
    EXPECT_EQ(db.Cell(0, 2), "\xB0\xA1 app");
  }
}

}  // namespace

TEST(DBConnectionService, QueryUploadAndCachedDownload) {
  Account account;
  ASSERT_NO_FATAL_FAILURE(SignUpWithAnApp("a", &account));
  const int port = ApiPort();
  const int adminSeq = account.adminSeq;
  const int projectSeq = account.projectSeq;

  TempFolder dir;
  // Since 13 is odd, i*13 cycles through all 256 byte values. The upload therefore carries nulls,
  // CR and LF, which any text handling of the body would damage.
  std::string image(3000, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 13);
  image[0] = '\x03';  // a file body is never read as a reply
  const std::string file = dir.WriteFile("upload/logo.png", image);
  {
    CDBConnection db;
    db.AddFormData("pAdminSeq", adminSeq);
    db.AddFormData("pProjectSeq", projectSeq);
    db.AddFormData("pResolution", 1001);
    db.AddFormData("pName", UrlEncode("logo"));
    db.AddFormData("pDescription", UrlEncode("the logo"));
    db.AddFormData("pFileName", UrlEncode("logo.png"));
    // PostFile sends the form fields added above together with the file's bytes. A 0 result with a
    // table means the service stored it.
    ASSERT_EQ(db.PostFile("/API/API_RESOURCE_IMAGE_SAVE.asp", kIp, port, file), 0);
    EXPECT_EQ(db.m_nReplyResult, 0);
    EXPECT_TRUE(db.HasTable());
  }
  std::string url;
  {
    CDBConnection db;
    ASSERT_EQ(db.RequestGet(kIp, port,
                            "/API/API_RESOURCE_IMAGE_LIST.asp?pAdminSeq=" + std::to_string(adminSeq) +
                                "&pProjectSeq=" + std::to_string(projectSeq)),
              0);
    ASSERT_EQ(db.m_nRows, 1);
    EXPECT_EQ(db.Cell(0, 2), "logo");
    // Column 4 of the list is the stored file's URL path, which the downloads below reuse.
    url = db.Cell(0, 4);
    ASSERT_TRUE(url.ends_with(".png")) << url;
  }

  const std::string cached = dir.path() + "/image/12.png";
  // Creates the image folder, so that SaveBodyToFile has a folder to write into.
  dir.WriteFile("image/old.txt", "");
  {
    CDBConnection db;
    // No cached file exists yet, so the whole body comes back with a Last-Modified date that
    // HttpDateToFileTime can read.
    ASSERT_EQ(db.DownloadWithLastModified(kIp, "/" + UrlEncode(url), port, cached), 0);
    EXPECT_EQ(db.m_pBuffer, image);
    EXPECT_NE(CDBConnection::HttpDateToFileTime(db.m_szLastModified), 0);
    ASSERT_TRUE(db.SaveBodyToFile(cached, true));
    // The stamped file time equals the server's date. The next request sends that date back, and
    // the service answers 304 without touching the file.
    EXPECT_EQ(CDBConnection::FileTimeToHttpDate(cached), db.m_szLastModified);
  }
  {
    CDBConnection db;
    EXPECT_EQ(db.DownloadWithLastModified(kIp, "/" + UrlEncode(url), port, cached), DB_NOT_MODIFIED);
    EXPECT_EQ(dir.ReadFile("image/12.png"), image);
  }
  {
    CDBConnection db;
    EXPECT_EQ(db.Download(kIp, "/" + UrlEncode("res/image/none.png"), port, ""), DB_FILE_NOT_FOUND);
  }
}

TEST(DBConnectionService, ScreenSaveIsReadBackAndARefusalIsReported) {
  Account account;
  ASSERT_NO_FATAL_FAILURE(SignUpWithAnApp("s", &account));
  const int port = ApiPort();
  const std::string scope =
      "pAdminSeq=" + std::to_string(account.adminSeq) + "&pProjectSeq=" + std::to_string(account.projectSeq);
  int versionSeq = 0;
  {
    CDBConnection db;
    ASSERT_EQ(db.RequestGet(kIp, port,
                            "/API/API_PROJECT_VERSION_CREATE.asp?pProjectSeq=" + std::to_string(account.projectSeq) +
                                "&pAdminSeq=" + std::to_string(account.adminSeq) + "&pVersion=1.0&pDescription=d"
                                "&pIsDeploy=N&pIsPay=N"),
              0);
    versionSeq = db.CellInt(0, 0);
  }
  int uiSeq = 0;
  {
    CDBConnection db;
    ASSERT_EQ(db.RequestGet(kIp, port,
                            "/API/API_UI_CREATE.asp?" + scope + "&pProjectVersionSeq=" + std::to_string(versionSeq) +
                                "&pName=Main&pDescription=&pKind=V&pDepth=0&pParentUiNumber=0"),
              0);
    uiSeq = db.CellInt(0, 0);
  }
  // The screen is sent as UTF-8. The load below expects it back with these three non-ASCII bytes
  // replaced by two.
  const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\xEA\xB0\x80</VERRANE>\r\n";
  // Posts the XML as the body of a screen save for the given screen sequence and returns the
  // result code, using a fresh connection each time.
  const auto save = [&](int seq) {
    CDBConnection db;
    db.AddFormData("pAdminSeq", account.adminSeq);
    db.AddFormData("pProjectSeq", account.projectSeq);
    db.AddFormData("pProjectVersionSeq", versionSeq);
    db.AddFormData("pUiSeq", seq);
    db.AddFormData("pResolution", 1001);
    return db.PostData(xml.data(), kIp, port, "/API/API_UI_SAVE.asp", xml.size());
  };
  EXPECT_EQ(save(uiSeq), 0);
  // uiSeq + 1000 names no screen of this app, so the save is refused with DB_NOT_EXIST.
  EXPECT_EQ(save(uiSeq + 1000), DB_NOT_EXIST);
  CDBConnection db;
  ASSERT_EQ(db.RequestGet(kIp, port,
                          "/API/API_UI_LOAD.asp?" + scope + "&pProjectVersionSeq=" + std::to_string(versionSeq) +
                              "&pUISeq=" + std::to_string(uiSeq) + "&pResolution=1001"),
            0);
  // Stored as UTF-8, answered in CP949.
  EXPECT_EQ(db.Cell(0, 0), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\xB0\xA1</VERRANE>\r\n");
}
