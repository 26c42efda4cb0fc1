// What the service calls of the record share: the URL format, the reply's
// cells as record fields, and the progress messages. Internal to server/.
#pragma once

#include <string>

#include "server/DBConnection.h"
#include "server/DBRecords.h"
#include "server/ProgressTarget.h"

namespace dbcalls {

// printf into a text of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The cell's text (CP949) and its leading decimal integer; a cell a short
// row leaves off reads as empty.
inline const std::string& Text(const DBReply& reply, int row, int col) { return reply.Cell(row, col); }
inline int Int(const DBReply& reply, int row, int col) { return reply.CellInt(row, col); }

inline void Range(int total) { SendProgressMessage(WM_DBPROGRESS_RANGE, total); }
inline void Step(int step) { SendProgressMessage(WM_DBPROGRESS_STEP, step); }
inline void Position(int position) { SendProgressMessage(WM_DBPROGRESS_POS, position); }
inline void Count(int total, int current) { SendProgressMessage(WM_DBPROGRESS_COUNT, total, current); }

// Rows of the lists, cells in the service's order.
DBProjectInfo ProjectRow(const DBReply& reply, int row);
DBProjectVersionInfo VersionRow(const DBReply& reply, int row, int projectSeq, int uisLoaded);
DBUIInfo UIRow(const DBReply& reply, int row, int projectSeq, int versionSeq);
DBResourceImageInfo ImageRow(const DBReply& reply, int row);
DBResourceVideoInfo VideoRow(const DBReply& reply, int row);
DBTemplateResourceInfo TemplateResourceRow(const DBReply& reply, int row);

}  // namespace dbcalls
