#include "works/CachedDbTables.h"

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"

std::vector<DBTableColumns> CachedDbTables(int projectSeq) {
  std::vector<DBTableColumns> tables;
  if (!g_pDBManager) return tables;
  for (const DBTableInfo& t : g_pDBManager->m_tables) {
    // A row left from an earlier read is no table of the app.
    if (t.projectSeq == -1 || (projectSeq != -1 && t.projectSeq != projectSeq)) continue;
    DBTableColumns& table = tables.emplace_back();
    table.table = AnsiToWide(t.name);
    table.boardSeq = t.boardSeq;
    for (const std::string& column : t.columnNames)
      if (!column.empty()) table.columns.push_back(AnsiToWide(column));
  }
  return tables;
}
