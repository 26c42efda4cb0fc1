#include "server/DBConnection.h"

CDBConnection::CDBConnection() : m_timeouts(pellora::net::GetDefaultTimeouts()) {}

CDBConnection::~CDBConnection() = default;

int CDBConnection::RequestGet(const std::string&, int, const std::string&) { return DB_SOCKET_ERROR; }
int CDBConnection::PostFile(const std::string&, const std::string&, int, const std::string&) { return DB_SOCKET_ERROR; }
int CDBConnection::PostData(const char*, const std::string&, int, const std::string&, size_t, bool) {
  return DB_SOCKET_ERROR;
}
int CDBConnection::Download(const std::string&, const std::string&, int, const std::string&) { return DB_SOCKET_ERROR; }
int CDBConnection::DownloadWithLastModified(const std::string&, const std::string&, int, const std::string&) {
  return DB_SOCKET_ERROR;
}
bool CDBConnection::SaveBodyToFile(const std::string&, bool) const { return false; }
bool CDBConnection::AddFormData(const std::string&, int) { return false; }
bool CDBConnection::AddFormData(const std::string&, const std::string&) { return false; }
int CDBConnection::RecvHttpHead(pellora::net::TcpConnection&, std::string*, size_t*) { return DB_UNKNOWN_ERROR; }
std::string CDBConnection::FormatHttpDate(std::time_t) { return {}; }
std::string CDBConnection::FileTimeToHttpDate(const std::string&) { return {}; }
std::time_t CDBConnection::HttpDateToFileTime(std::string_view) { return 0; }
const char* CDBConnection::DayAbbrev(int) { return "Sun"; }
int CDBConnection::DayFromAbbrev(std::string_view) { return 7; }
const char* CDBConnection::MonthAbbrev(int) { return "Jan"; }
int CDBConnection::MonthFromAbbrev(std::string_view) { return 0; }
bool CDBConnection::SetFileLastWriteTime(const std::string&, std::time_t) { return false; }
