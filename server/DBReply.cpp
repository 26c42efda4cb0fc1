#include "server/DBReply.h"

#include "server/DBErrorCode.h"

const std::string& DBReply::Cell(int row, int col) const {
  static const std::string empty;
  if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols) return empty;
  return m_ppCells[static_cast<size_t>(row) * static_cast<size_t>(m_nCols) + static_cast<size_t>(col)];
}
void DBReply::Clear() { *this = DBReply{}; }
int DBReply::Parse(std::string_view) { return DB_UNKNOWN_ERROR; }
int DBReply::StripHttpHead(std::string_view, std::string_view*) { return DB_UNKNOWN_ERROR; }
int DBReply::ExtractResultCode(std::string_view, std::string*, std::string_view*) { return DB_UNKNOWN_ERROR; }
int DBReply::CountRows(std::string_view) { return 0; }
int DBReply::CountColumns(std::string_view) { return 0; }
bool DBReply::GetHttpHeaderValue(std::string_view, std::string_view, std::string*, size_t) { return false; }
int DBReply::LeadingInteger(std::string_view) { return 0; }
