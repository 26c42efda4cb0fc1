#include "works/DBActionDefinition.h"

#include <algorithm>

#include "appbase/DisplayTexts.h"
#include "platform/text/TextFunctions.h"
#include "works/WorkText.h"

using works::Dec;

std::wstring DBActionDefinition::MakeHead(const std::wstring& tableName, int boardSeq,
                                          const std::wstring& actionName, int number) {
  return tableName + L"#" + Dec(boardSeq) + L"#" + actionName + L"#" + Dec(number);
}

void DBActionDefinition::AddColumn(const std::wstring& name, int sourceType, const std::wstring& value,
                                   int condition) {
  if (!columns.empty()) columns += L"#";
  columns += name + L":" + Dec(sourceType) + L":" + value + L":" + Dec(condition);
}

size_t FindTableNameSeparator(std::wstring_view name) { return name.find(L'#'); }

size_t FindColumnNameSeparator(std::wstring_view name) { return name.find_first_of(L"#:"); }

namespace {

bool IsWrittenNumber(const std::wstring& text) {
  const size_t digits = !text.empty() && text[0] == L'-' ? 1 : 0;
  return text.size() > digits && text.find_first_not_of(L"0123456789", digits) == std::wstring::npos;
}

std::wstring Joined(const CStringArray& parts, size_t from, size_t to) {
  std::wstring text = parts[from];
  for (size_t k = from + 1; k < to; ++k) text += L"#" + parts[k];
  return text;
}

}  // namespace

bool ReadDBActionHead(const std::wstring& head, DBActionHeadFields* fields) {
  CStringArray parts;
  SplitByDelimiters(head, L"#", &parts);
  if (parts.size() < 4) return false;
  const size_t n = parts.size();
  // The board's number stands between the table and the action's name; an
  // older editor stored either as it stood, "#" and all. The board is the
  // last number before the name's last field (the third from the end
  // when neither holds "#").
  size_t board = n - 3;
  while (board > 1 && !IsWrittenNumber(parts[board])) --board;
  if (!IsWrittenNumber(parts[board])) board = n - 3;
  fields->table = Joined(parts, 0, board);
  fields->boardSeq = parts[board];
  fields->actionName = Joined(parts, board + 1, n - 1);
  fields->number = parts[n - 1];
  return true;
}

std::vector<DBColumnPart> SplitDBColumnParts(const std::wstring& columns,
                                             const std::vector<std::wstring>& tableColumns) {
  std::vector<DBColumnPart> parts;
  size_t at = 0;
  while (at < columns.size()) {
    if (columns[at] == L'#') {
      ++at;
      continue;
    }
    // The longest such name wins: "a#b" is read before "a".
    const std::wstring* named = nullptr;
    for (const std::wstring& name : tableColumns) {
      if (FindColumnNameSeparator(name) == std::wstring::npos || columns.compare(at, name.size(), name) != 0 ||
          at + name.size() >= columns.size() || columns[at + name.size()] != L':')
        continue;
      if (!named || name.size() > named->size()) named = &name;
    }
    const size_t end = std::min(columns.find(L'#', named ? at + named->size() : at), columns.size());
    parts.push_back({columns.substr(at, end - at), named ? *named : std::wstring()});
    at = end;
  }
  return parts;
}

bool IsDBColumnsReadWhole(const std::wstring& columns) {
  CStringArray parts;
  SplitByDelimiters(columns, L"#", &parts);
  return std::all_of(parts.begin(), parts.end(), [](const std::wstring& part) {
    CStringArray fields;
    SplitBySeparator(part, L":", &fields);
    return fields.size() == 4 && !fields[0].empty();
  });
}

bool ReadDBReadSource(const std::wstring& value, DBReadSource* source) {
  CStringArray fields;
  SplitByDelimiters(value, L"#", &fields);
  if (fields.size() != 2) return false;
  *source = {fields[0], fields[1]};
  return true;
}

bool ReadDBReadSource(const std::wstring& value, const std::vector<DBTableColumns>& tables, DBReadSource* source) {
  if (ReadDBReadSource(value, source)) return true;
  // As the editor wrote it: the table's name, "#", the column's name.
  for (const DBTableColumns& t : tables) {
    if (value.size() <= t.table.size() || value.compare(0, t.table.size(), t.table) != 0 ||
        value[t.table.size()] != L'#')
      continue;
    const std::wstring column = value.substr(t.table.size() + 1);
    if (std::find(t.columns.begin(), t.columns.end(), column) == t.columns.end()) continue;
    *source = {t.table, column};
    return true;
  }
  return false;
}

bool IsDBReadSplit(const std::wstring& value) {
  CStringArray fields;
  SplitByDelimiters(value, L"#", &fields);
  return fields.size() > 2;
}

size_t FindDBReadNameSeparator(std::wstring_view name) { return FindTableNameSeparator(name); }

int GetDbActionBase(int actionType) {
  switch (actionType) {
    case WORK_ACTION_DB_INSERT: return -1;
    case WORK_ACTION_DB_SELECT: return 49;
    case WORK_ACTION_DB_UPDATE: return 99;
    case WORK_ACTION_DB_DELETE: return 149;
    default: return 0;
  }
}

int GetDbActionLast(int actionType) { return GetDbActionBase(actionType) + 50; }
