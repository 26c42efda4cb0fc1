// Service calls for the account, the program files, resolutions, apps,
// versions and screens.
#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "server/DBManagerCalls.h"
#include "server/MD5Hash.h"
#include "appbase/AppGlobals.h"

using dbcalls::Format;

namespace {

// Cells up to index 28 of the sign-in row are read, so a narrower row is refused rather than read
// past its end.
constexpr int kLoginCells = 29;
// The pause taken after a create or update, once the bar is full, so the user sees it complete.
constexpr int kCreatePauseMs = 600;

// 1 while the screen move is being sent, whatever way the call ends.
class UIMoveBusy {
 public:
  // Set on construction and cleared on destruction, so the flag drops even when SetUIUpdateMove
  // returns early for a missing sign-in.
  UIMoveBusy() { g_bUIMoveBusy = 1; }
  ~UIMoveBusy() { g_bUIMoveBusy = 0; }
};

// "S" gives 1, "C" 2 and "E" 3; any other cell, including an empty one, gives 0.
int AccountKind(const std::string& cell) {
  if (cell == "S") return 1;
  if (cell == "C") return 2;
  if (cell == "E") return 3;
  return 0;
}

}  // namespace

int CDBManager::Login() {
  CDBConnection connection;
  // The id is encoded like every text; the digest is hex and stays as it is.
  std::string url = "/API/API_AUTH.asp?pID=" + UrlEncode(m_loginInfo.id) + "&pPW=" + UrlEncode(m_loginInfo.password);
  PLOG_PLAIN(1, "로그인 시도\n");
  // QueryTable fails with the success code when the reply has no rows. That code is turned into
  // DB_UNKNOWN_ERROR, so a 0 return never comes with success beside it.
  if (!QueryTable(connection, url)) {
    // An OK without the account's row is no sign-in either.
    if (m_nLastError == DB_SUCCESS) m_nLastError = DB_UNKNOWN_ERROR;
    return 0;
  }
  if (connection.m_nRows < 1 || connection.m_nCols < kLoginCells) {
    PLOG_PLAIN(1, "sign-in row of %d cells\n", connection.m_nCols);
    m_nLastError = DB_UNKNOWN_ERROR;
    return 0;
  }
  // Built in a local and copied in only at the end: a failed sign-in leaves m_adminInfo and
  // m_bLoggedIn as they were.
  DBAdminInfo admin;
  admin.adminSeq = dbcalls::Int(connection, 0, 0);
  admin.cell1Text = dbcalls::Text(connection, 0, 1);
  admin.cell2Text = dbcalls::Text(connection, 0, 2);
  // Cells from 3 onward hold one flag each; only an exact "Y" sets a flag, and any other text
  // clears it.
  for (int flag = 0; flag < DBAdminInfo::kFeatureFlagCount; ++flag)
    admin.featureFlags[static_cast<std::size_t>(flag)] = dbcalls::Text(connection, 0, flag + 3) == "Y" ? 1 : 0;
  admin.accountKind = AccountKind(dbcalls::Text(connection, 0, 27));
  admin.cell28Text = dbcalls::Text(connection, 0, 28);
  m_adminInfo = admin;
  m_bLoggedIn = 1;
  return 1;
}

int CDBManager::GetVersionControl() {
  CDBConnection connection;
  // Sets the progress range before the request and fills the bar only on success.
  dbcalls::Range(1000);
  std::string url = "/API/API_VERSION_CONTROL.asp";
  PLOG_ADDRESS(2, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  PLOG_PLAIN(0, "서버에 존재하는 항목\n");
  // Rows are gathered in a local list and moved in at the end, so a failed query keeps the earlier
  // m_versionFiles.
  std::vector<DBVersionFileInfo> files;
  for (int row = 0; row < connection.m_nRows; ++row) {
    DBVersionFileInfo file{dbcalls::Text(connection, row, 0), dbcalls::Int(connection, row, 1),
                           dbcalls::Text(connection, row, 2), dbcalls::Text(connection, row, 3)};
    PLOG_PLAIN(0, "==> %d번째 파일\n", row + 1);
    PLOG_PLAIN(0, "파일이름=%s, 크기=%d, 버전=%s\n", file.fileName.c_str(), file.size, file.version.c_str());
    files.push_back(std::move(file));
  }
  m_versionFiles = std::move(files);
  dbcalls::Position(1000);
  return 1;
}

// Without a sign-in it returns 0 and leaves m_nLastError untouched, as do the other early
// m_bLoggedIn checks.
int CDBManager::GetResolutionList() {
  if (!m_bLoggedIn) return 0;
  // Read once per sign-in: while the list holds rows no request is sent, and only Close empties
  // it. A reply without rows makes QueryTable fail, so nothing is cached then.
  if (!m_resolutions.empty()) return 1;
  CDBConnection connection;
  dbcalls::Range(1000);
  if (!QueryTable(connection, "/API/API_RESOLUTION_LIST.asp")) return 0;
  for (int row = 0; row < connection.m_nRows; ++row)
    m_resolutions.push_back({dbcalls::Int(connection, row, 0), dbcalls::Int(connection, row, 1),
                             dbcalls::Int(connection, row, 2), dbcalls::Int(connection, row, 3),
                             dbcalls::Text(connection, row, 4)});
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetProjectList() {
  CDBConnection connection;
  // Cleared before the request, so a failed listing leaves no apps, and any pointer from
  // FindProjectBySeq is stale.
  m_projects.clear();
  dbcalls::Range(1000);
  std::string url = Format("/API/API_PROJECT_LIST.asp?pAdminSeq=%d", m_adminInfo.adminSeq);
  PLOG_ADDRESS(2, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  for (int row = 0; row < connection.m_nRows; ++row) m_projects.push_back(dbcalls::ProjectRow(connection, row));
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::SetProjectCreate(const std::string& name, const std::string& description, int basicResolution) {
  if (!m_bLoggedIn) return 0;
  // An empty name is refused with DB_NO_INPUT before anything is sent.
  if (name.empty()) {
    m_nLastError = DB_NO_INPUT;
    return 0;
  }
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_PROJECT_CREATE.asp?pAdminSeq=%d&pName=%s&pDescription=%s&pBasicResoultion=%d",
                           m_adminInfo.adminSeq, UrlEncode(name).c_str(), UrlEncode(description).c_str(),
                           basicResolution);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  PLOG(2, "[%s] --- %d : nRows\t\t : %d \n", connection.m_nRows);
  // The reply's first row describes the new app and is appended to m_projects without reading the
  // list again.
  m_projects.push_back(dbcalls::ProjectRow(connection, 0));
  PLOG(2, "[%s] --- %d : reallocSize : %d \n", static_cast<int>(m_projects.size() * sizeof(DBProjectInfo)));
  dbcalls::Position(1000);
  Pause(kCreatePauseMs);
  return 1;
}

int CDBManager::SetProjectUpdate(const std::string& description, int projectSeq, const std::string& name) {
  if (!m_bLoggedIn) return 0;
  // Sent with the progress bar, a pause of kCreatePauseMs on success and a logged return code on
  // failure.
  return SendCommand(Format("/API/API_PROJECT_UPDATE.asp?pAdminSeq=%d&pProjectSeq=%d&pName=%s&pDescription=%s",
                            m_adminInfo.adminSeq, projectSeq, UrlEncode(name).c_str(), UrlEncode(description).c_str()),
                     {true, kCreatePauseMs, true});
}

int CDBManager::SetProjectDelete(int adminSeq, int projectSeq) {
  // No sign-in check, and the admin seq comes from the caller rather than m_adminInfo; there is no
  // bar, no pause and no failure log.
  return SendCommand(Format("/API/API_PROJECT_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d", adminSeq, projectSeq),
                     {false, 0, false});
}

int CDBManager::ReadVersionRows(int projectIndex, std::vector<DBProjectVersionInfo>& list) {
  // projectIndex is a position in m_projects, not an app seq; an index outside it fails with
  // DB_BAD_PROJECT_INFO before any request.
  if (projectIndex < 0 || projectIndex >= static_cast<int>(m_projects.size())) {
    m_nLastError = DB_BAD_PROJECT_INFO;
    return 0;
  }
  int projectSeq = m_projects[static_cast<std::size_t>(projectIndex)].projectSeq;
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_PROJECT_VERSION_LIST.asp?pProjectSeq=%d&pAdminSeq=%d", projectSeq,
                           m_adminInfo.adminSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  // An accepted reply without a table counts as DB_NOT_EXIST here, whereas LoadStoredText treats
  // the same reply as nothing stored.
  if (!connection.HasTable()) {
    m_nLastError = DB_NOT_EXIST;
    return 0;
  }
  for (int row = 0; row < connection.m_nRows; ++row) {
    DBProjectVersionInfo version = dbcalls::VersionRow(connection, row, projectSeq, 0);
    // The app's deployedVersion takes the version of each row marked "Y". With several such rows
    // the last one wins; with none it keeps its earlier value.
    if (version.isDeploy == "Y") m_projects[static_cast<std::size_t>(projectIndex)].deployedVersion = version.version;
    // Rows are appended and list is not cleared here, so a caller wanting a fresh list empties it
    // first.
    list.push_back(std::move(version));
  }
  PLOG(2, "[%s] --- %d : reallocSize : %d \n", static_cast<int>(list.size() * sizeof(DBProjectVersionInfo)));
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetProjectVersionList(int projectIndex) { return ReadVersionRows(projectIndex, m_versions); }

// Same read into m_tempVersions, which ClearTempLists empties.
int CDBManager::GetProjectVersionTempList(int projectIndex) { return ReadVersionRows(projectIndex, m_tempVersions); }

int CDBManager::SetProjectVersionCreate(const std::string& isDeploy, const std::string& isPay, int projectSeq,
                                        const std::string& version, const std::string& description,
                                        int projectIndex) {
  if (!m_bLoggedIn) return 0;
  CDBConnection connection;
  std::string url = Format(
      "/API/API_PROJECT_VERSION_CREATE.asp?pProjectSeq=%d&pAdminSeq=%d&pVersion=%s&pDescription=%s&pIsDeploy=%s"
      "&pIsPay=%s",
      projectSeq, m_adminInfo.adminSeq, UrlEncode(version).c_str(), UrlEncode(description).c_str(),
      UrlEncode(isDeploy).c_str(), UrlEncode(isPay).c_str());
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  // The new version belongs to the app at that position; without one, to the
  // app the request named.
  int owner = projectIndex >= 0 && projectIndex < static_cast<int>(m_projects.size())
                  ? m_projects[static_cast<std::size_t>(projectIndex)].projectSeq
                  : projectSeq;
  // Row 0 of the reply is the new version; for example, a projectIndex of -1, or one past the end
  // of m_projects, files it under the projectSeq sent.
  m_versions.push_back(dbcalls::VersionRow(connection, 0, owner, 1));
  return 1;
}

int CDBManager::SetProjectVersionUpdate(const std::string& isDeploy, const std::string& clientId, int projectSeq,
                                        int versionSeq, const std::string& description, int startPage,
                                        int updateMethod, const std::string& isGPS,
                                        const std::string& merchantName) {
  if (!m_bLoggedIn) return 0;
  // Sent with the bar, a kCreatePauseMs pause on success and a logged failure code; m_versions is
  // not updated here.
  return SendCommand(
      Format("/API/API_PROJECT_VERSION_UPDATE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pDescription=%s"
             "&pStartPage=%d&pUpdateMethod=%d&pIsGPS=%s&pIsDeploy=%s&pIsPay=%s&pClientID=%s&pMerchantName=%s",
             m_adminInfo.adminSeq, projectSeq, versionSeq, UrlEncode(description).c_str(), startPage, updateMethod,
             UrlEncode(isGPS).c_str(), UrlEncode(isDeploy).c_str(), UrlEncode(isGPS).c_str(),
             UrlEncode(clientId).c_str(), UrlEncode(merchantName).c_str()),
      {true, kCreatePauseMs, true});
}

int CDBManager::SetProjectVersionDelete(int adminSeq, int projectSeq, int versionSeq) {
  // Like SetProjectDelete, it takes the admin seq from the caller and checks no sign-in, but it
  // shows the bar and pauses.
  return SendCommand(Format("/API/API_PROJECT_VERSION_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d",
                            adminSeq, projectSeq, versionSeq),
                     {true, kCreatePauseMs, false});
}

// Rows are tagged with the projectSeq and versionSeq passed in, which the per-version lookups
// match on.
int CDBManager::ReadUIRows(int projectSeq, int versionSeq, std::vector<DBUIInfo>& list) {
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_UI_LIST.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d",
                           m_adminInfo.adminSeq, projectSeq, versionSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  if (!connection.HasTable()) {
    m_nLastError = DB_NOT_EXIST;
    return 0;
  }
  dbcalls::Step(500);
  for (int row = 0; row < connection.m_nRows; ++row)
    list.push_back(dbcalls::UIRow(connection, row, projectSeq, versionSeq));
  PLOG(2, "[%s] --- %d : reallocSize : %d \n", static_cast<int>(list.size() * sizeof(DBUIInfo)));
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetUIRead(int projectSeq, int versionSeq) { return ReadUIRows(projectSeq, versionSeq, m_uis); }

int CDBManager::GetUITempRead(int projectSeq, int versionSeq) {
  return ReadUIRows(projectSeq, versionSeq, m_tempUis);
}

int CDBManager::SetUICreate(const std::string& kind, const std::string& name, const std::string& description,
                            int depth, int parentUiNumber, int projectSeq, int versionSeq) {
  // No sign-in check; row 0 of the reply is appended to m_uis as the new entry.
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format(
      "/API/API_UI_CREATE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pName=%s&pDescription=%s&pKind=%s"
      "&pDepth=%d&pParentUiNumber=%d",
      m_adminInfo.adminSeq, projectSeq, versionSeq, UrlEncode(name).c_str(), UrlEncode(description).c_str(),
      UrlEncode(kind).c_str(), depth, parentUiNumber);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  if (!connection.HasTable()) {
    m_nLastError = DB_NOT_EXIST;
    return 0;
  }
  m_uis.push_back(dbcalls::UIRow(connection, 0, projectSeq, versionSeq));
  PLOG(2, "[%s] --- %d : reallocSize : %d \n", static_cast<int>(m_uis.size() * sizeof(DBUIInfo)));
  dbcalls::Position(1000);
  Pause(kCreatePauseMs);
  return 1;
}

int CDBManager::SetUIDelete(int projectSeq, int versionSeq, int uiSeq, int uiNumber) {
  // Only the service is asked; the row stays in m_uis until the list is read again.
  return SendCommand(
      Format("/API/API_UI_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pUISeq=%d&pUiNumber=%d",
             m_adminInfo.adminSeq, projectSeq, versionSeq, uiSeq, uiNumber),
      {true, kCreatePauseMs, false});
}

int CDBManager::SetUIUpdate(const std::string& description, int projectSeq, int versionSeq, int uiSeq,
                            const std::string& name) {
  // Requires a sign-in; there is no bar or pause, but a failure's code is logged.
  if (!m_bLoggedIn) return 0;
  return SendCommand(
      Format("/API/API_UI_UPDATE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pUISeq=%d&pName=%s"
             "&pDescription=%s",
             m_adminInfo.adminSeq, projectSeq, versionSeq, uiSeq, UrlEncode(name).c_str(),
             UrlEncode(description).c_str()),
      {false, 0, true});
}

int CDBManager::SetUIUpdateMove(int projectSeq, int versionSeq, int uiSeq, int depth, int parentUiNumber) {
  UIMoveBusy busy;
  if (!m_bLoggedIn) return 0;
  return SendCommand(
      Format("/API/API_UI_UPDATE_MOVE.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pUISeq=%d&pDepth=%d"
             "&pParentUiNumber=%d",
             m_adminInfo.adminSeq, projectSeq, versionSeq, uiSeq, depth, parentUiNumber),
      {false, 0, true});
}

int CDBManager::GetUIResolutionList(int projectSeq, int versionSeq, int uiSeq) {
  CDBConnection connection;
  // Cleared first, so after a failure m_uiResolutions is empty rather than holding another
  // screen's resolutions.
  m_uiResolutions.clear();
  dbcalls::Range(1000);
  std::string url =
      Format("/API/API_UI_RESOLUTION_LIST.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pUISeq=%d",
             m_adminInfo.adminSeq, projectSeq, versionSeq, uiSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  // Only cell 0 of each row is kept.
  for (int row = 0; row < connection.m_nRows; ++row) m_uiResolutions.push_back(dbcalls::Int(connection, row, 0));
  dbcalls::Position(1000);
  return 1;
}

std::wstring CDBManager::LoadStoredText(const std::string& url, DBLoadOutcome* outcome) {
  // Callers may pass null for outcome; the result is then written to this local and dropped.
  DBLoadOutcome ignored;
  DBLoadOutcome& result = outcome ? *outcome : ignored;
  CDBConnection connection;
  dbcalls::Range(1000);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  int code = Query(connection, url);
  dbcalls::Step(500);
  // A refused or failed exchange: Query has already stored its code in m_nLastError.
  if (code != 0) {
    result = DBLoadOutcome::Failed;
    return {};
  }
  // An accepted reply without a table means nothing was ever saved; m_nLastError is left as it was
  // and the bar is not filled.
  if (!connection.HasTable()) {
    result = DBLoadOutcome::NeverSaved;
    return {};
  }
  dbcalls::Position(1000);
  result = DBLoadOutcome::Loaded;
  // Only the first cell of the first row is the stored text, converted from CP949 to wide.
  return AnsiToWide(dbcalls::Text(connection, 0, 0));
}

std::wstring CDBManager::GetUILoad(int projectSeq, int versionSeq, int uiSeq, int resolution,
                                   DBLoadOutcome* outcome) {
  return LoadStoredText(
      Format("/API/API_UI_LOAD.asp?pAdminSeq=%d&pProjectSeq=%d&pProjectVersionSeq=%d&pUISeq=%d&pResolution=%d",
             m_adminInfo.adminSeq, projectSeq, versionSeq, uiSeq, resolution),
      outcome);
}

int CDBManager::SaveUIData(const std::string& xml, int projectSeq, int versionSeq, int uiSeq, int resolution) {
  // The document goes from CP949 to wide to UTF-8 before upload; the ids travel as form fields and
  // the document as the post body.
  std::string utf8 = pellora::codepage::WideToUtf8(AnsiToWide(xml));
  PLOG(2, "[%s:%d] nProjectSeq=%d, nProjectVersionSeq=%d, nUiSeq=%d, nResolution=%d\n", projectSeq, versionSeq,
       uiSeq, resolution);
  CDBConnection connection;
  connection.AddFormData("pAdminSeq", m_adminInfo.adminSeq);
  connection.AddFormData("pProjectSeq", projectSeq);
  connection.AddFormData("pProjectVersionSeq", versionSeq);
  connection.AddFormData("pUiSeq", uiSeq);
  connection.AddFormData("pResolution", resolution);
  int code = connection.PostData(utf8.data(), m_loginInfo.serverIp, m_loginInfo.serverPort, "/API/API_UI_SAVE.asp",
                                 utf8.size());
  // There is no Query wrapper and no bar here, so the post's code is stored directly.
  if (code != 0) {
    m_nLastError = code;
    return 0;
  }
  return 1;
}

int CDBManager::SetUserCreate(const std::string& password, const std::string& adminName,
                              const std::string& companyName, const std::string& companyPhone,
                              const std::string& adminId) {
  // All five fields are required; any empty one fails with DB_NO_INPUT before a request is sent.
  if (password.empty() || adminName.empty() || companyName.empty() || companyPhone.empty() || adminId.empty()) {
    m_nLastError = DB_NO_INPUT;
    return 0;
  }
  CDBConnection connection;
  dbcalls::Range(1000);
  // The digest covers the password's raw CP949 bytes; being hex, it goes into the URL without
  // encoding.
  std::string digest = CMD5Hash::HexDigestOfBytes(password.data(), password.size());
  // Carries the password's digest: never logged.
  std::string url = Format(
      "/API/API_USER_CREATE.asp?pCompanyName=%s&pCompanyPhone=%s&pAdminID=%s&pAdminPW=%s&pAdminName=%s",
      UrlEncode(companyName).c_str(), UrlEncode(companyPhone).c_str(), UrlEncode(adminId).c_str(), digest.c_str(),
      UrlEncode(adminName).c_str());
  int code = Query(connection, url);
  // Only the code is logged, never the URL.
  PLOG_PLAIN(0, "Error Code = %d\n", code);
  if (code != 0) return 0;
  dbcalls::Position(1000);
  Pause(kCreatePauseMs);
  return 1;
}
