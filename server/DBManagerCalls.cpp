/*
 * Helpers shared by the service calls: printf-style formatting into a std::string, functions that
 * turn one reply row into a record struct by fixed column positions, and CDBManager's request
 * wrappers. Query sends a GET to the logged-in server and records any nonzero code in
 * m_nLastError. QueryList and QueryTable build on Query to tell a failed exchange from a service
 * refusal and from a reply that carries a table. SendCommand runs a one-off command on its own
 * connection, with optional progress messages and a pause after success.
 */
#include "server/DBManagerCalls.h"

#include <cstdarg>
#include <cstdio>

#include "platform/log.h"
#include "server/DBCachePaths.h"
#include "server/DBManager.h"

namespace dbcalls {

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // With a null buffer and size 0, vsnprintf only returns the length the output needs, not
  // counting the terminator. The copy is measured because a va_list can be walked once. For
  // example, "%d-%s" with 42 and "ab" gives 5.
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length, which vsnprintf returns on an encoding error, gives an empty text.
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // The size + 1 bound makes room for the terminating null, which lands on the string's own
  // terminator, so the text keeps exactly length characters.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

// Columns 0 to 3 in order: seq, name, description, basic resolution.
DBProjectInfo ProjectRow(const DBReply& reply, int row) {
  DBProjectInfo p;
  p.projectSeq = Int(reply, row, 0);
  p.name = Text(reply, row, 1);
  p.description = Text(reply, row, 2);
  p.basicResolution = Int(reply, row, 3);
  return p;
}

// The project seq and uisLoaded come from the caller, not the reply. The reply supplies columns 0
// to 9 in the order assigned below.
DBProjectVersionInfo VersionRow(const DBReply& reply, int row, int projectSeq, int uisLoaded) {
  DBProjectVersionInfo v;
  v.projectSeq = projectSeq;
  v.versionSeq = Int(reply, row, 0);
  v.version = Text(reply, row, 1);
  v.description = Text(reply, row, 2);
  v.cell3Number = Int(reply, row, 3);
  v.isDeploy = Text(reply, row, 4);
  v.cell5Number = Int(reply, row, 5);
  v.cell6Text = Text(reply, row, 6);
  v.startPage = Int(reply, row, 7);
  v.updateMethod = Int(reply, row, 8);
  v.isGPS = Text(reply, row, 9);
  v.uisLoaded = uisLoaded;
  return v;
}

// Both seqs come from the caller; columns 0 to 6 give the screen's own fields, ending with its
// parent's UI number.
DBUIInfo UIRow(const DBReply& reply, int row, int projectSeq, int versionSeq) {
  DBUIInfo ui;
  ui.projectSeq = projectSeq;
  ui.versionSeq = versionSeq;
  ui.uiSeq = Int(reply, row, 0);
  ui.uiNumber = Int(reply, row, 1);
  ui.name = Text(reply, row, 2);
  ui.description = Text(reply, row, 3);
  ui.kind = Text(reply, row, 4);
  ui.depth = Int(reply, row, 5);
  ui.parentUiNumber = Int(reply, row, 6);
  return ui;
}

// Image and video rows share these five leading columns, so any Resource used here needs these
// five fields.
template <typename Resource>
Resource ResourceRow(const DBReply& reply, int row) {
  Resource resource;
  resource.resourceSeq = Int(reply, row, 0);
  resource.resourceNumber = Int(reply, row, 1);
  resource.name = Text(reply, row, 2);
  resource.description = Text(reply, row, 3);
  resource.url = Text(reply, row, 4);
  return resource;
}

DBResourceImageInfo ImageRow(const DBReply& reply, int row) { return ResourceRow<DBResourceImageInfo>(reply, row); }

DBResourceVideoInfo VideoRow(const DBReply& reply, int row) { return ResourceRow<DBResourceVideoInfo>(reply, row); }

// Column 4 is not read and the url comes from column 5. fileName joins the safe form of the name
// with the extension SafeExtensionOfUrl takes from the url.
DBTemplateResourceInfo TemplateResourceRow(const DBReply& reply, int row) {
  DBTemplateResourceInfo resource;
  resource.resourceSeq = Int(reply, row, 0);
  resource.cell1Number = Int(reply, row, 1);
  resource.resourceKind = Int(reply, row, 2);
  resource.name = Text(reply, row, 3);
  resource.url = Text(reply, row, 5);
  resource.fileName = SafeFileNameComponent(resource.name) + SafeExtensionOfUrl(resource.url);
  return resource;
}

}  // namespace dbcalls

// Returns the connection's code unchanged. m_nLastError is written only on failure, so a success
// leaves the earlier error in place.
int CDBManager::Query(CDBConnection& connection, const std::string& url) {
  int code = connection.RequestGet(m_loginInfo.serverIp, m_loginInfo.serverPort, url);
  if (code != 0) m_nLastError = code;
  return code;
}

namespace {

// A reply the service parsed and refused, as opposed to a failed exchange.
bool IsRefusal(const CDBConnection& connection, int code) {
  // All four must hold: a nonzero code, no table, a nonempty result code text, and that text's
  // number equal to the code. For example, code 3 with result code "3" and no table is a refusal.
  return code != 0 && !connection.HasTable() && !connection.m_szResultCode.empty() &&
         connection.ResultCodeValue() == code;
}

}  // namespace

// NewRows means the reply carries a table. KeepRows means a refusal, or a success without a table.
// Failed means any other failure.
CDBManager::ListReply CDBManager::QueryList(CDBConnection& connection, const std::string& url) {
  dbcalls::Range(1000);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  int code = Query(connection, url);
  // m_nLastError already holds the code, set by Query.
  if (code != 0 && !IsRefusal(connection, code)) return ListReply::Failed;
  // A refusal never has a table, so this branch is reached only when code is 0.
  if (connection.HasTable()) return ListReply::NewRows;
  // Without a table the earlier rows stay and the code tells why.
  m_nLastError = code;
  // When code is 0 (a success without a table), the line above also resets m_nLastError to 0.
  return ListReply::KeepRows;
}

// True only for a success that carries a table. A success without one stores the reply's numeric
// result code as the error.
bool CDBManager::QueryTable(CDBConnection& connection, const std::string& url) {
  if (Query(connection, url) != 0) return false;
  if (connection.HasTable()) return true;
  m_nLastError = connection.ResultCodeValue();
  return false;
}

// Returns 1 or 0. A failure skips the final progress position and the pause.
int CDBManager::SendCommand(const std::string& url, const CommandStyle& style) {
  CDBConnection connection;
  if (style.progress) dbcalls::Range(1000);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (int code = Query(connection, url); code != 0) {
    if (style.logFailure) PLOG_PLAIN(0, "return code = %d\n", code);
    return 0;
  }
  if (style.progress) dbcalls::Position(1000);
  // The pause comes only after a successful command.
  Pause(style.pauseMs);
  return 1;
}

// A failed login leaves m_bLoggedIn false, so the next call tries Login again.
bool CDBManager::EnsureLoggedIn() {
  if (!m_bLoggedIn) m_bLoggedIn = Login();
  return m_bLoggedIn != 0;
}
