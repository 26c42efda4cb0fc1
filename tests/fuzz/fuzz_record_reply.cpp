// The record's reading of a reply table: every row reader over any bytes a
// service might send, short rows included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/DBManagerCalls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  CDBConnection connection;
  int code = connection.Parse(reply);
  if (code != 0 || !connection.HasTable()) return 0;
  for (int row = 0; row < connection.m_nRows; ++row) {
    dbcalls::ProjectRow(connection, row);
    dbcalls::VersionRow(connection, row, 1, 0);
    dbcalls::UIRow(connection, row, 1, 2);
    dbcalls::ImageRow(connection, row);
    dbcalls::VideoRow(connection, row);
    dbcalls::TemplateResourceRow(connection, row);
  }
  return 0;
}
