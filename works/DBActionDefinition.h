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

// A stored head read back, empty fields dropped. The table's name and the
// action's, as an older editor stored them, may hold "#": the number is the
// last field and the board the number that parts the two names. False with
// fewer than four fields.
struct DBActionHeadFields {
  std::wstring table;
  std::wstring boardSeq;
  std::wstring actionName;
  std::wstring number;
};
bool ReadDBActionHead(const std::wstring& head, DBActionHeadFields* fields);

// The column parts of a stored definition, split at "#" with empty parts
// dropped. A part that starts with the name of one of the table's columns
// holding a separator, and ":" after it, is read with that name whole
// (column is then the name, else empty): an older editor stored such names
// as they stand.
struct DBColumnPart {
  std::wstring text;
  std::wstring column;
};
std::vector<DBColumnPart> SplitDBColumnParts(const std::wstring& columns, const std::vector<std::wstring>& tableColumns);

// The column parts as the script reads them, fields kept as written
// ("name:sourceType:value:condition", the value may be empty). False when
// some part is not so, as when a column's name holds "#" or ":": without
// the table's column names nothing tells which column such a part means.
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
struct DBTableColumns {
  std::wstring table;
  std::vector<std::wstring> columns;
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
