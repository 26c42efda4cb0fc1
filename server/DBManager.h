// The one process-wide record of what the designer knows about the service:
// the sign-in data and server address, the signed-in account, the code of
// the last failed call and a copy of every list the service sent. The
// service calls are its members: each reads its arguments and the sign-in
// data from the record and writes its results back.
//
// Calls return 1 (or true) on success; on failure 0 with the code in
// m_nLastError. Narrow texts are CP949. Only the thread running a call
// touches the record (the job's worker, or the user-interface thread for
// the direct calls); there is no lock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wintypes.h"
#include "server/DBErrorCode.h"
#include "server/DBRecords.h"

class CDBConnection;

// What a layer above keeps in the record for as long as the record lives
// (the works of the screens read): that layer makes and reads it.
class RecordPart {
 public:
  virtual ~RecordPart() = default;
};

// How a load of a stored text (a screen, a template package) ended.
enum class DBLoadOutcome {
  Loaded,      // the service sent the text
  NeverSaved,  // a complete reply without rows: nothing stored yet
  Failed,      // a refusal or a client error; the code is in m_nLastError
};

class CDBManager {
 public:
  // Creates the record on the first call; null when it cannot be allocated.
  static CDBManager* GetInstance();

  CDBManager();
  ~CDBManager();
  CDBManager(const CDBManager&) = delete;
  CDBManager& operator=(const CDBManager&) = delete;

  // Lifetime and settings.
  void SetServer();
  void SetLoginInfo(const std::wstring& id, const std::wstring& password);
  // Signs out: the account's lists and the works read for its screens go.
  int Close();
  void ClearTempLists();

  // Lookups (no request). "First" is in list order.
  DBProjectInfo* FindProjectBySeq(int projectSeq);
  DBUIInfo* FindUIBySeq(int uiSeq);
  DBUIInfo* FindUIByNumber(int uiNumber);
  // UI numbers restart in each version: the live screen of that number in
  // one app's version.
  DBUIInfo* FindUIByNumber(int projectSeq, int versionSeq, int uiNumber);
  // The live screen (not a folder) of that number in one app's version:
  // what a page move's number names.
  DBUIInfo* FindScreenByNumber(int projectSeq, int versionSeq, int uiNumber);
  DBUIInfo* FindUIByName(int projectSeq, int versionSeq, const std::wstring& name);
  DBResourceImageInfo* FindImageBySeq(int resourceSeq);
  DBResourceImageInfo* FindImageByNumber(int resourceNumber);
  DBResourceImageInfo* FindImageByName(const char* name);
  DBResourceVideoInfo* FindVideoBySeq(int resourceSeq);
  DBResourceVideoInfo* FindVideoByNumber(int resourceNumber);
  DBResourceVideoInfo* FindVideoByName(const char* name);
  DBResourceVideoInfo* GetVideoAt(int index);
  DBGlobalVariableInfo* FindGlobalVariable(const std::wstring& name);
  DBGlobalVariableInfo* GetGlobalVariableByName(const std::wstring& name);
  int GetBoardSeqByTableName(const std::wstring& name);
  std::wstring GetTableNameByBoardSeq(int boardSeq);
  bool HasBoardColumn(int boardSeq, const std::wstring& column);
  // The table of that board among the live rows of that app (rows left
  // from an earlier read carry project seq -1); null when none.
  const DBTableInfo* FindAppTable(int projectSeq, int boardSeq) const;
  // True while both the image and the media list held are that app's; the
  // names and numbers of another app's lists name other resources.
  bool HasResourceListsOf(int projectSeq) const;
  bool IsTemplateUseTable(const std::wstring& name);

  // Account, apps, versions and screens.
  int Login();
  int GetVersionControl();
  int GetResolutionList();
  int GetProjectList();
  int SetProjectCreate(const std::string& name, const std::string& description, int basicResolution);
  int SetProjectUpdate(const std::string& description, int projectSeq, const std::string& name);
  int SetProjectDelete(int adminSeq, int projectSeq);
  int GetProjectVersionList(int projectIndex);
  int GetProjectVersionTempList(int projectIndex);
  int SetProjectVersionCreate(const std::string& isDeploy, const std::string& isPay, int projectSeq,
                              const std::string& version, const std::string& description, int projectIndex);
  int SetProjectVersionUpdate(const std::string& isDeploy, const std::string& clientId, int projectSeq,
                              int versionSeq, const std::string& description, int startPage, int updateMethod,
                              const std::string& isGPS, const std::string& merchantName);
  int SetProjectVersionDelete(int adminSeq, int projectSeq, int versionSeq);
  int GetUIRead(int projectSeq, int versionSeq);
  int GetUITempRead(int projectSeq, int versionSeq);
  int SetUICreate(const std::string& kind, const std::string& name, const std::string& description, int depth,
                  int parentUiNumber, int projectSeq, int versionSeq);
  int SetUIDelete(int projectSeq, int versionSeq, int uiSeq, int uiNumber);
  int SetUIUpdate(const std::string& description, int projectSeq, int versionSeq, int uiSeq,
                  const std::string& name);
  int SetUIUpdateMove(int projectSeq, int versionSeq, int uiSeq, int depth, int parentUiNumber);
  int GetUIResolutionList(int projectSeq, int versionSeq, int uiSeq);
  // The stored document (empty when none or on failure; outcome tells which).
  std::wstring GetUILoad(int projectSeq, int versionSeq, int uiSeq, int resolution,
                         DBLoadOutcome* outcome = nullptr);
  // xml is the document in CP949; it is uploaded as UTF-8.
  int SaveUIData(const std::string& xml, int projectSeq, int versionSeq, int uiSeq, int resolution);
  // password is the plain password; the service gets its digest.
  int SetUserCreate(const std::string& password, const std::string& adminName, const std::string& companyName,
                    const std::string& companyPhone, const std::string& adminId);

  // Resources and the download cache.
  int GetResourceImageList(int projectSeq);
  int DownloadResourceImage(const std::string& url, int projectSeq, int index);
  int GetResourceVideoList(int projectSeq);
  int GetExternalApiList(int projectSeq);
  // fileName and name are CP949; the file opened is folder (file-system
  // bytes) + fileName converted to UTF-8.
  int SetResourceImageSave(const std::string& fileName, const std::string& name, int projectSeq, int resolution,
                           const std::string& folder, const std::string& description);
  int SetResourceVideoSave(const std::string& fileName, const std::string& name, int projectSeq, int resolution,
                           const std::string& folder, const std::string& description);
  int SetResourceImageDelete(int resourceSeq, int projectSeq, int resourceNumber);
  int SetResourceVideoDelete(int resourceSeq, int projectSeq, int resourceNumber);
  int SetExternalApiCreate(const std::string& serverIp, const std::string& url, int projectSeq,
                           const std::string& name, const std::string& description, int port,
                           const std::string& param, int method);
  int SetExternalApiDelete(int projectSeq, int resourceSeq, int resourceNumber);
  int DownloadToTempFolder(const std::string& fileName, const std::string& urlText);
  bool DownloadResourceVideo(int projectSeq, int resourceSeq, const std::wstring& path);

  // Global variables, tables and templates.
  int GetGlobalVariables(int projectSeq);
  int SetGlobalVariables(const std::string& packed, int projectSeq);
  int GetTableList(int projectSeq);
  int GetBoardColumnList(int boardSeq);
  bool GetBoardColumnListByName(CStringArray& columnNames, CStringArray& columnTypes,
                                const std::wstring& tableName);
  int GetTemplateUseTableList(int projectSeq);
  int GetTemplateCategoryList();
  int SetTemplateSave(const std::string& name, const std::string& description, int categorySeq, int* seq);
  int SetTemplateImageSave(const std::string& fileName, int templateSeq, const std::string& path);
  int SetTemplateResourceSave(const std::string& fileName, int templateSeq, const std::string& path);
  int SetTemplateResourceVideoSave(const std::string& fileName, int templateSeq, const std::string& path);
  int SetTemplateDataSave(const std::string& text, int templateSeq);
  std::wstring GetTemplateDataLoad(int templateSeq, DBLoadOutcome* outcome = nullptr);
  int GetTemplateResourceList(int templateSeq);
  int GetTemplateResourceVideoList(int templateSeq);
  bool DownloadTemplateResourceVideo(int templateSeq, int resourceSeq, const std::wstring& path);
  bool SetTemplateCreateDB(const std::string& tableName, const std::string& columnInfo, int projectSeq);
  bool SetTemplateDeleteDB(const std::string& tableName, int projectSeq);

  // Shows the message of m_nLastError with an OK button; returns the code.
  int ShowErrorMessage();

  // Where the "image" and "video" caches live (the program's data folder
  // unless set).
  void SetDataFolder(const std::string& folder) { m_strDataFolder = folder; }
  const std::string& GetDataFolder();
  // The short pauses that keep a full progress bar visible; off in tests.
  void SetPausesEnabled(bool enabled) { m_bPauses = enabled; }

  DBLoginInfo m_loginInfo;
  DBAdminInfo m_adminInfo;
  int m_nLastError = 0;
  int m_bLoggedIn = 0;
  std::vector<DBVersionFileInfo> m_versionFiles;
  std::vector<DBProjectInfo> m_projects;
  std::vector<DBProjectVersionInfo> m_versions;
  std::vector<DBProjectVersionInfo> m_tempVersions;
  std::vector<DBUIInfo> m_uis;
  std::vector<DBUIInfo> m_tempUis;
  std::vector<DBResolutionInfo> m_resolutions;
  std::vector<int> m_uiResolutions;
  std::vector<DBGlobalVariableInfo> m_globalVariables;
  std::vector<DBResourceImageInfo> m_images;
  // m_images holds the outcome of a successful listing (empty or not), of
  // the app m_nImageListProjectSeq.
  bool m_bImageListLoaded = false;
  int m_nImageListProjectSeq = 0;
  std::vector<DBExternalApiInfo> m_externalApis;
  std::vector<DBResourceVideoInfo> m_videos;
  // The same for m_videos and m_nVideoListProjectSeq.
  bool m_bVideoListLoaded = false;
  int m_nVideoListProjectSeq = 0;
  // The app whose lists could not be read when its rows last asked for
  // them (AppResourceLists.h); any listing asked for anew clears it.
  std::optional<int> m_resourceListsFailedOf;
  // The works table (works/RecordWorks.h).
  std::unique_ptr<RecordPart> m_worksPart;
  std::vector<DBTableInfo> m_tables;
  std::vector<DBTemplateCategoryInfo> m_templateCategories;
  std::vector<DBTemplateResourceInfo> m_templateResources;
  CStringArray m_templateUseTables;

 private:
  // One query exchange. Non-zero: the code is stored in m_nLastError.
  int Query(CDBConnection& connection, const std::string& url);
  // A query that needs a table: false without one (the result code, 0 for
  // "no rows", is then in m_nLastError).
  bool QueryTable(CDBConnection& connection, const std::string& url);
  // A listing whose earlier rows stay when the service refuses it or has no
  // rows (KeepRows, the code in m_nLastError): the range, the logged URL and
  // the query.
  enum class ListReply { Failed, KeepRows, NewRows };
  ListReply QueryList(CDBConnection& connection, const std::string& url);
  // A request whose reply is not read: 1 when the service took it.
  struct CommandStyle {
    bool progress = true;     // range at the start, full bar on success
    int pauseMs = 0;          // pause on success
    bool logFailure = false;  // "return code = %d"
  };
  int SendCommand(const std::string& url, const CommandStyle& style);
  bool EnsureLoggedIn();
  void Pause(int milliseconds) const;
  int ReadVersionRows(int projectIndex, std::vector<DBProjectVersionInfo>& list);
  int ReadUIRows(int projectSeq, int versionSeq, std::vector<DBUIInfo>& list);
  int UploadResource(const char* url, const std::string& fileName, const std::string& name, int projectSeq,
                     int resolution, const std::string& folder, const std::string& description);
  int UploadTemplateFile(const char* url, const std::string& fileName, int templateSeq,
                         const std::string& path, bool withName);
  int ReadTemplateResourceRows(int templateSeq, bool append);
  bool DownloadToFile(const std::string& url, const std::wstring& path);
  std::wstring LoadStoredText(const std::string& url, DBLoadOutcome* outcome);

  std::string m_strDataFolder;
  bool m_bPauses = true;
};

extern CDBManager* g_pDBManager;
