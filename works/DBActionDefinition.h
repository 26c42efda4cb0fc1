// The two texts that define a DB action (insert, select, update, delete),
// stored as the action's two parameter values. The format has no escaping:
// names and typed values must hold neither "#" nor ":". The screen's works
// section writes both texts with XML references (the names are the
// service's), so in the record they are as the service spelled them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DBActionDefinition {
  // "table#boardSeq#actionName#number"
  std::wstring head;
  // One part per column, joined by "#": "name:sourceType:value:condition".
  std::wstring columns;

  static std::wstring MakeHead(const std::wstring& tableName, int boardSeq, const std::wstring& actionName,
                               int number);
  // Appends one column part (sourceType a WorkOperandType, condition 0 or 1).
  void AddColumn(const std::wstring& name, int sourceType, const std::wstring& value, int condition);
};

// Where the definition would split a name the service gave: at "#" in a
// table's name (the head's separator), at "#" or ":" in a column's. npos
// when the name can be stored.
size_t FindTableNameSeparator(std::wstring_view name);
size_t FindColumnNameSeparator(std::wstring_view name);

// A data table of the app as the service lists it.
struct DBTableColumns {
  std::wstring table;
  std::vector<std::wstring> columns;
  int boardSeq = 0;
};

// A stored head read back. Its fields are the runs between "#": the table,
// the board, the action's name and, last, the number. An older editor
// stored names as they stood, so the table's name and the action's may
// hold "#": the board is field 2 unless the table's name holds "#", which
// one of the tables tells (its name's fields and then its board lead the
// head) or else the first field after the table's first that is a number;
// the action's name is all between the board and the number, so it never
// moves the board. False with fewer than four fields.
struct DBActionHeadFields {
  std::wstring table;
  std::wstring boardSeq;
  std::wstring actionName;
  std::wstring number;
  // Where the action's name starts in the stored head: what follows the
  // table and the board stays as stored when those are rewritten.
  size_t actionNameAt = 0;
};
bool ReadDBActionHead(const std::wstring& head, const std::vector<DBTableColumns>& tables, DBActionHeadFields* fields);
// Read against the tables the server record holds (works/CachedDbTables).
bool ReadDBActionHead(const std::wstring& head, DBActionHeadFields* fields);

// One column part read back: "name:sourceType:value:condition". valueAt
// and valueLength place the value in the stored column text.
struct DBColumnField {
  std::wstring name;
  std::wstring sourceType;
  std::wstring value;
  std::wstring condition;
  size_t valueAt = 0;
  size_t valueLength = 0;
};
// The column parts read whole: each part starts with a column's name and
// its source type ("name:3:") and ends with its condition flag (":1")
// before the next part's "#". A typed value (source type 3) may hold ":"
// and "#" as an older editor stored them ("url:3:http://x.kr:1",
// "memo:3:a#b:1"); another value holds neither, nor does a name unless it
// is one of tableColumns. False when the text is not so, as when a column's
// name holds "#" or ":" and tableColumns do not tell it.
bool ReadDBColumns(const std::wstring& columns, const std::vector<std::wstring>& tableColumns,
                   std::vector<DBColumnField>* fields);
// The column parts as the editors read them: whole when the text reads
// whole, else part by part, split at "#" and then at ":" (a name of
// tableColumns holding a separator read as one): as written when all four
// fields are there, else with empty fields dropped and a missing value
// taken as empty. Parts left with fewer than three fields are dropped.
std::vector<DBColumnField> ReadDBColumnFields(const std::wstring& columns, const std::vector<std::wstring>& tableColumns);

// The column parts as the script reads them: whole (each name then free of
// "#" and ":"), or each of four fields split at ":". False when not:
// without the table's column names nothing tells which column such a part
// means.
bool IsDBColumnsReadWhole(const std::wstring& columns);

// A DB read (get data of a select list, get select data) stores
// "table#column". Split at "#" with empty fields dropped it reads whole
// as exactly two fields; with more, a name holds "#" and the column is
// told only by the tables' column names. tables gives each table's name
// and columns; the stored text is read against them when it is not whole.
struct DBReadSource {
  std::wstring table;
  std::wstring column;
};
bool ReadDBReadSource(const std::wstring& value, DBReadSource* source);
bool ReadDBReadSource(const std::wstring& value, const std::vector<DBTableColumns>& tables, DBReadSource* source);
// True when the stored read has more than two fields: one of its names
// holds "#" (fewer is a read never chosen).
bool IsDBReadSplit(const std::wstring& value);
// Where the stored read would split a table's or a column's name: at "#".
size_t FindDBReadNameSeparator(std::wstring_view name);

// The first and the last DB action number of each kind; the base is one
// below the first. 0 for an action type that is not a DB action.
int GetDbActionBase(int actionType);
int GetDbActionLast(int actionType);
