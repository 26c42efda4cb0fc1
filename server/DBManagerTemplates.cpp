// Service calls for an app's global variables and data tables (boards), and
// for templates.
#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "server/DBManagerCalls.h"

using dbcalls::Format;

namespace {

constexpr int kCreatePauseMs = 600;

// Name/type pairs of the reply's first row, at most the columns a table has.
int ColumnPairs(const CDBConnection& connection) {
  return std::min(connection.m_nCols / 2, DBTableInfo::kMaxColumns);
}

std::string WithoutExtension(const std::string& fileName) {
  // Only the last dot counts, so "a.b.png" gives "a.b", and a name with no dot is returned whole.
  std::size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

int CDBManager::GetGlobalVariables(int projectSeq) {
  // Cleared before the login check, so a failure leaves no variables. Columns 0, 1 and 2 fill
  // type, name and value in that order.
  m_globalVariables.clear();
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_RESOURCE_GLOBAL_VARIABLES_LOAD.asp?pAdminSeq=%d&pProjectSeq=%d",
                           m_adminInfo.adminSeq, projectSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  if (connection.HasTable()) {
    for (int row = 0; row < connection.m_nRows; ++row)
      m_globalVariables.push_back({dbcalls::Text(connection, row, 0), dbcalls::Text(connection, row, 1),
                                   dbcalls::Text(connection, row, 2)});
  }
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::SetGlobalVariables(const std::string& packed, int projectSeq) {
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  // pName and pDescription are always the fixed words "name" and "description"; only the packed
  // text is encoded.
  std::string url = Format(
      "/API/API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp?pAdminSeq=%d&pProjectSeq=%d&pName=%s&pDescription=%s"
      "&pGlobalVariable=%s",
      m_adminInfo.adminSeq, projectSeq, "name", "description", UrlEncode(packed).c_str());
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  // Unlike the external API create, a reply without a table counts as a failure here.
  if (!connection.HasTable()) return 0;
  PLOG_PLAIN(0, "nResourceSeq= %d\n", dbcalls::Int(connection, 0, 0));
  dbcalls::Position(1000);
  Pause(kCreatePauseMs);
  return 1;
}

int CDBManager::GetTableList(int projectSeq) {
  CDBConnection connection;
  ListReply reply = QueryList(
      connection, Format("/API/API_TABLE_LIST.asp?pAdminSeq=%d&pProjectSeq=%d", m_adminInfo.adminSeq, projectSeq));
  // A KeepRows reply returns 1 and leaves m_tables as it was; any reply other than NewRows or
  // KeepRows returns 0.
  if (reply != ListReply::NewRows) return reply == ListReply::KeepRows ? 1 : 0;
  // Earlier rows of this app are marked -1 rather than erased, and the new rows are appended. Rows
  // of other apps are untouched, and m_tables grows with each read.
  for (DBTableInfo& table : m_tables)
    if (table.projectSeq == projectSeq) table.projectSeq = -1;
  for (int row = 0; row < connection.m_nRows; ++row) {
    DBTableInfo table;
    table.projectSeq = projectSeq;
    table.boardSeq = dbcalls::Int(connection, row, 0);
    table.name = dbcalls::Text(connection, row, 1);
    m_tables.push_back(std::move(table));
  }
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetBoardColumnList(int boardSeq) {
  CDBConnection connection;
  ListReply reply = QueryList(connection, Format("/API/API_BOARD_COLUNM2.asp?pBoardSeq=%d", boardSeq));
  if (reply != ListReply::NewRows) return reply == ListReply::KeepRows ? 1 : 0;
  // The live row of the board: a row left from an earlier read may come
  // first with the same seq.
  auto table = std::find_if(m_tables.begin(), m_tables.end(),
                            [&](const DBTableInfo& t) { return t.boardSeq == boardSeq && t.projectSeq != -1; });
  // With no live table for the board, the reply is dropped, but the call still returns 1.
  if (table != m_tables.end()) {
    table->columnNames = {};
    table->columnTypes = {};
    // Pairs are read from row 0: names from even columns and types from odd ones. With 4 columns,
    // name 0 is column 0, type 0 is column 1, name 1 is column 2 and type 1 is column 3. Slots
    // past the last pair stay empty because the arrays were just reset.
    for (int pair = 0; pair < ColumnPairs(connection); ++pair) {
      table->columnNames[static_cast<std::size_t>(pair)] = dbcalls::Text(connection, 0, 2 * pair);
      table->columnTypes[static_cast<std::size_t>(pair)] = dbcalls::Text(connection, 0, 2 * pair + 1);
    }
  }
  dbcalls::Position(1000);
  return 1;
}

bool CDBManager::GetBoardColumnListByName(CStringArray& columnNames, CStringArray& columnTypes,
                                          const std::wstring& tableName) {
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_BOARD_COLUNM2.asp?pBoardSeq=%d", GetBoardSeqByTableName(tableName));
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return false;
  // The caller's arrays are cleared only after the query succeeds, so a failed query leaves them
  // as they were.
  columnNames.clear();
  columnTypes.clear();
  for (int pair = 0; pair < ColumnPairs(connection); ++pair) {
    columnNames.push_back(AnsiToWide(dbcalls::Text(connection, 0, 2 * pair)));
    columnTypes.push_back(AnsiToWide(dbcalls::Text(connection, 0, 2 * pair + 1)));
  }
  dbcalls::Position(1000);
  return true;
}

int CDBManager::GetTemplateUseTableList(int projectSeq) {
  m_templateUseTables.clear();
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url =
      Format("/API/TemplateUseTableList.asp?pAdminSeq=%d&pProjectSeq=%d", m_adminInfo.adminSeq, projectSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  for (int row = 0; row < connection.m_nRows; ++row)
    m_templateUseTables.push_back(AnsiToWide(dbcalls::Text(connection, row, 1)));
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetTemplateCategoryList() {
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = "/API/TemplateCategoryList.asp";
  PLOG_ADDRESS(2, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  // The rows are built in a local vector and moved in only on success, so a failed query keeps the
  // previous categories.
  std::vector<DBTemplateCategoryInfo> categories;
  for (int row = 0; row < connection.m_nRows; ++row)
    categories.push_back({dbcalls::Int(connection, row, 0), AnsiToWide(dbcalls::Text(connection, row, 2))});
  m_templateCategories = std::move(categories);
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::SetTemplateSave(const std::string& name, const std::string& description, int categorySeq,
                                int* seq) {
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string desc = description;
  // Each apostrophe becomes "&#39;". The next search starts at at + 5, just past the inserted
  // text, so the replacement is never scanned again. For example, "it's" becomes "it&#39;s".
  for (std::size_t at = desc.find('\''); at != std::string::npos; at = desc.find('\'', at + 5))
    desc.replace(at, 1, "&#39;");
  std::string url = Format("/API/TemplateSave.asp?pAdminSeq=%d&pCategorySeq=%d&pName=%s&pDesc=%s",
                           m_adminInfo.adminSeq, categorySeq, UrlEncode(name).c_str(), UrlEncode(desc).c_str());
  PLOG_ADDRESS(2, "szURL= %s\n", url);
  if (!QueryTable(connection, url)) return 0;
  // seq may be null; then the new template's seq is read from the reply but not returned.
  if (seq) *seq = dbcalls::Int(connection, 0, 0);
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::UploadTemplateFile(const char* url, const std::string& fileName, int templateSeq,
                                   const std::string& path, bool withName) {
  dbcalls::Range(1000);
  CDBConnection connection;
  bool added = connection.AddFormData("pTemplateSeq", templateSeq) &&
               connection.AddFormData("pFileName", UrlEncode(fileName)) &&
               (!withName || connection.AddFormData("pName", UrlEncode(WithoutExtension(fileName))));
  if (!added) return 0;
  // path is used as given, with no code page conversion of the file name as in UploadResource.
  if (connection.PostFile(url, m_loginInfo.serverIp, m_loginInfo.serverPort, path) != 0) return 0;
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::SetTemplateImageSave(const std::string& fileName, int templateSeq, const std::string& path) {
  return UploadTemplateFile("/API/TemplateImageSave.asp", fileName, templateSeq, path, false);
}

int CDBManager::SetTemplateResourceSave(const std::string& fileName, int templateSeq, const std::string& path) {
  return UploadTemplateFile("/API/TemplateResouceSave.asp", fileName, templateSeq, path, true);
}

int CDBManager::SetTemplateResourceVideoSave(const std::string& fileName, int templateSeq,
                                             const std::string& path) {
  return UploadTemplateFile("/API/TemplateResouceVideoSave.asp", fileName, templateSeq, path, true);
}

int CDBManager::SetTemplateDataSave(const std::string& text, int templateSeq) {
  CDBConnection connection;
  // A form field that cannot be added is reported as DB_MEMORY_ERROR. There is no login check or
  // progress update in this call.
  if (!connection.AddFormData("pTemplateSeq", templateSeq)) {
    m_nLastError = DB_MEMORY_ERROR;
    return 0;
  }
  int code = connection.PostData(text.data(), m_loginInfo.serverIp, m_loginInfo.serverPort,
                                 "/API/TemplateDataSave.asp", text.size(), false);
  if (code != 0) {
    m_nLastError = code;
    return 0;
  }
  return 1;
}

std::wstring CDBManager::GetTemplateDataLoad(int templateSeq, DBLoadOutcome* outcome) {
  return LoadStoredText(Format("/API/TemplateDataLoad.asp?pTemplateSeq=%d", templateSeq), outcome);
}

int CDBManager::ReadTemplateResourceRows(int templateSeq, bool append) {
  CDBConnection connection;
  dbcalls::Range(1000);
  // append selects the video list and keeps the rows already held. Reading the resource list after
  // the video list would clear the videos, so the order is the resource list first, then the video
  // list.
  std::string url = Format(append ? "/API/TemplateResouceVideoList.asp?pTemplateSeq=%d"
                                  : "/API/TemplateResouceList.asp?pTemplateSeq=%d",
                           templateSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  int code = Query(connection, url);
  // The step is taken before the reply is checked, so it also happens on a failed call.
  dbcalls::Step(500);
  if (code != 0 || !connection.HasTable()) return 0;
  // The list is cleared only after a reply with a table arrives, so a failure keeps the earlier
  // rows.
  if (!append) m_templateResources.clear();
  for (int row = 0; row < connection.m_nRows; ++row)
    m_templateResources.push_back(dbcalls::TemplateResourceRow(connection, row));
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::GetTemplateResourceList(int templateSeq) { return ReadTemplateResourceRows(templateSeq, false); }

int CDBManager::GetTemplateResourceVideoList(int templateSeq) { return ReadTemplateResourceRows(templateSeq, true); }

bool CDBManager::DownloadTemplateResourceVideo(int templateSeq, int resourceSeq, const std::wstring& path) {
  return DownloadToFile(
      Format("/API/TemplateResourceVideoLoad.asp?pTemplateSeq=%d&pResourceSeq=%d", templateSeq, resourceSeq), path);
}

// SendCommand runs with default options, and any nonzero result counts as success.
bool CDBManager::SetTemplateCreateDB(const std::string& tableName, const std::string& columnInfo, int projectSeq) {
  return SendCommand(Format("/API/TemplateCreateDB.asp?pAdminSeq=%d&pProjectSeq=%d&pTableName=%s&pColumnInfo=%s",
                            m_adminInfo.adminSeq, projectSeq, UrlEncode(tableName).c_str(),
                            UrlEncode(columnInfo).c_str()),
                     {}) != 0;
}

bool CDBManager::SetTemplateDeleteDB(const std::string& tableName, int projectSeq) {
  return SendCommand(Format("/API/TemplateDeleteDB.asp?pAdminSeq=%d&pProjectSeq=%d&pTableName=%s",
                            m_adminInfo.adminSeq, projectSeq, UrlEncode(tableName).c_str()),
                     {}) != 0;
}
