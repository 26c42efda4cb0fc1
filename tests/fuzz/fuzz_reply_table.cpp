// Reply bytes from the service, as the client reads them: the table, the
// head before it, and the dates its headers carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/DBConnection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DBReply reply;
  const int result = reply.Parse(bytes);
  if (reply.HasTable()) {
    if (result != 0) std::abort();
    if (reply.m_rowFirstCell.size() != static_cast<size_t>(reply.m_nRows) + 1) std::abort();
    if (reply.m_ppCells.size() > size) std::abort();
    (void)reply.Cell(reply.m_nRows - 1, reply.m_nCols - 1);
  } else if (!reply.m_ppCells.empty()) {
    std::abort();
  }
  if (reply.m_szResultCode.size() > DBReply::kMaxResultCodeLength) std::abort();
  std::string value;
  DBReply::GetHttpHeaderValue("Last-Modified:", bytes, &value);
  const std::time_t t = CDBConnection::HttpDateToFileTime(value.empty() ? bytes : std::string_view(value));
  if (t != 0 && CDBConnection::HttpDateToFileTime(CDBConnection::FormatHttpDate(t)) != t) std::abort();
  return 0;
}
