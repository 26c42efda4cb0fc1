#include "works/DBActionDefinition.h"

#include <algorithm>

#include "appbase/DisplayTexts.h"
#include "platform/text/TextFunctions.h"
#include "works/CachedDbTables.h"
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

bool IsWrittenNumber(std::wstring_view text) {
  const size_t digits = !text.empty() && text[0] == L'-' ? 1 : 0;
  return text.size() > digits && text.find_first_not_of(L"0123456789", digits) == std::wstring_view::npos;
}

// A run of text between separators, by its place in the whole text.
struct Run {
  size_t at = 0;
  size_t length = 0;
};

// The runs of text[from, to) between the separators; empty runs kept or
// dropped.
std::vector<Run> Runs(std::wstring_view text, size_t from, size_t to, wchar_t separator, bool keepEmpty) {
  std::vector<Run> runs;
  size_t start = from;
  for (size_t k = from; k <= to; ++k) {
    if (k < to && text[k] != separator) continue;
    if (keepEmpty || k > start) runs.push_back({start, k - start});
    start = k + 1;
  }
  return runs;
}

std::wstring TextOf(std::wstring_view text, const Run& run) { return std::wstring(text.substr(run.at, run.length)); }

// The text from the first run through the last, as stored.
std::wstring TextOf(std::wstring_view text, const Run& first, const Run& last) {
  return std::wstring(text.substr(first.at, last.at + last.length - first.at));
}

// Whether the head's runs from the first on are those of the table's name,
// then its board.
bool LeadsHead(std::wstring_view head, const std::vector<Run>& runs, const DBTableColumns& table) {
  const std::vector<Run> name = Runs(table.table, 0, table.table.size(), L'#', false);
  if (name.size() < 2 || name.size() + 3 > runs.size()) return false;
  for (size_t k = 0; k < name.size(); ++k)
    if (head.substr(runs[k].at, runs[k].length) != std::wstring_view(table.table).substr(name[k].at, name[k].length))
      return false;
  return head.substr(runs[name.size()].at, runs[name.size()].length) == Dec(table.boardSeq);
}

}  // namespace

bool ReadDBActionHead(const std::wstring& head, const std::vector<DBTableColumns>& tables, DBActionHeadFields* fields) {
  const std::vector<Run> runs = Runs(head, 0, head.size(), L'#', false);
  const size_t n = runs.size();
  if (n < 4) return false;
  // The run of the board; the table's name is all before it, the action's
  // name all after it but the number.
  size_t board = 1;
  size_t longest = 0;
  for (const DBTableColumns& table : tables) {
    if (table.table.size() <= longest || !LeadsHead(head, runs, table)) continue;
    longest = table.table.size();
    board = Runs(table.table, 0, table.table.size(), L'#', false).size();
  }
  // Else the first number after the table's first field: field 2, unless
  // the table's name holds "#" (a board is never stored otherwise).
  if (!longest) {
    size_t first = 1;
    while (first + 2 < n && !IsWrittenNumber(std::wstring_view(head).substr(runs[first].at, runs[first].length)))
      ++first;
    if (first + 2 < n) board = first;
  }
  fields->table = TextOf(head, runs[0], runs[board - 1]);
  fields->boardSeq = TextOf(head, runs[board]);
  fields->actionName = TextOf(head, runs[board + 1], runs[n - 2]);
  fields->number = TextOf(head, runs[n - 1]);
  fields->actionNameAt = runs[board + 1].at;
  return true;
}

bool ReadDBActionHead(const std::wstring& head, DBActionHeadFields* fields) {
  // Of four fields no name holds "#": the tables need not be asked.
  static const std::vector<DBTableColumns> none;
  const bool split = Runs(head, 0, head.size(), L'#', false).size() > 4;
  return ReadDBActionHead(head, split ? CachedDbTables() : none, fields);
}

namespace {

bool IsSourceTypeDigit(wchar_t c) { return c >= L'0' && c <= L'3'; }
bool IsConditionDigit(wchar_t c) { return c == L'0' || c == L'1'; }

// The length of the column name a part starting at `at` begins with
// ("name:3:" follows it), 0 when none does. A name holds neither "#" nor
// ":" unless it is one of tableColumns, the longest of which wins.
size_t PartNameLength(std::wstring_view text, size_t at, const std::vector<std::wstring>& tableColumns) {
  const auto typed = [&](size_t length) {
    const size_t colon = at + length;
    return colon + 2 < text.size() && text[colon] == L':' && IsSourceTypeDigit(text[colon + 1]) &&
           text[colon + 2] == L':';
  };
  size_t named = 0;
  for (const std::wstring& name : tableColumns)
    if (name.size() > named && FindColumnNameSeparator(name) != std::wstring::npos &&
        text.substr(at, name.size()) == name && typed(name.size()))
      named = name.size();
  if (named) return named;
  const size_t end = std::min(text.find_first_of(L"#:", at), text.size());
  return end > at && typed(end - at) ? end - at : 0;
}

}  // namespace

bool ReadDBColumns(const std::wstring& columns, const std::vector<std::wstring>& tableColumns,
                   std::vector<DBColumnField>* fields) {
  const std::wstring_view text(columns);
  const size_t n = text.size();
  std::vector<DBColumnField> read;
  // The next part after the "#"s from `at` on: the end, or a part's start.
  const auto nextPart = [&](size_t at) {
    while (at < n && text[at] == L'#') ++at;
    return at;
  };
  size_t at = nextPart(0);
  while (at < n) {
    const size_t nameLength = PartNameLength(text, at, tableColumns);
    if (!nameLength) return false;
    const size_t typeAt = at + nameLength + 1;
    const size_t valueAt = typeAt + 2;
    // A variable's or a component's value holds no separator; a typed one
    // may, and runs to the ":0" or ":1" before the next part.
    size_t end = std::min(text.find_first_of(text[typeAt] == L'3' ? L"#" : L"#:", valueAt), n);
    if (text[typeAt] == L'3') {
      while (end < n) {
        const size_t next = nextPart(end);
        if (next == n || PartNameLength(text, next, tableColumns)) break;
        end = std::min(text.find(L'#', next), n);
      }
      const size_t flagColon = end >= valueAt + 2 ? end - 2 : std::wstring_view::npos;
      if (flagColon == std::wstring_view::npos || text[flagColon] != L':' || !IsConditionDigit(text[end - 1]))
        return false;
      read.push_back({std::wstring(text.substr(at, nameLength)), L"3",
                      std::wstring(text.substr(valueAt, flagColon - valueAt)), std::wstring(1, text[end - 1]),
                      valueAt, flagColon - valueAt});
    } else {
      if (end + 1 >= n || text[end] != L':' || !IsConditionDigit(text[end + 1]) ||
          (end + 2 < n && text[end + 2] != L'#'))
        return false;
      read.push_back({std::wstring(text.substr(at, nameLength)), std::wstring(1, text[typeAt]),
                      std::wstring(text.substr(valueAt, end - valueAt)), std::wstring(1, text[end + 1]), valueAt,
                      end - valueAt});
      end += 2;
    }
    at = nextPart(end);
  }
  if (fields) *fields = std::move(read);
  return true;
}

namespace {

// One part split as the editors always read it: all four fields as written
// (`count` of them after a name read whole), or with empty fields dropped
// and a missing value taken as empty.
std::vector<Run> PartFieldRuns(std::wstring_view text, size_t from, size_t to, size_t count) {
  std::vector<Run> runs = Runs(text, from, to, L':', true);
  const bool written = runs.size() == count && std::none_of(runs.begin(), runs.begin() + (count - 2),
                                                            [](const Run& r) { return r.length == 0; });
  if (written) return runs;
  runs = Runs(text, from, to, L':', false);
  if (runs.size() == count - 2) runs.push_back({to, 0});
  return runs;
}

}  // namespace

std::vector<DBColumnField> ReadDBColumnFields(const std::wstring& columns,
                                              const std::vector<std::wstring>& tableColumns) {
  std::vector<DBColumnField> fields;
  if (ReadDBColumns(columns, tableColumns, &fields)) return fields;
  fields.clear();
  const std::wstring_view text(columns);
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == L'#') {
      ++at;
      continue;
    }
    // A name of the table holding a separator, ":" after it, is one name;
    // the longest such name wins: "a#b" is read before "a".
    const std::wstring* named = nullptr;
    for (const std::wstring& name : tableColumns) {
      if (FindColumnNameSeparator(name) == std::wstring::npos || text.substr(at, name.size()) != name ||
          at + name.size() >= text.size() || text[at + name.size()] != L':')
        continue;
      if (!named || name.size() > named->size()) named = &name;
    }
    const size_t end = std::min(text.find(L'#', named ? at + named->size() : at), text.size());
    std::vector<Run> runs = named ? PartFieldRuns(text, at + named->size() + 1, end, 3)
                                  : PartFieldRuns(text, at, end, 4);
    if (named) runs.insert(runs.begin(), Run{at, named->size()});
    at = end;
    if (runs.size() < 3) continue;
    DBColumnField& field = fields.emplace_back();
    field.name = TextOf(text, runs[0]);
    field.sourceType = TextOf(text, runs[1]);
    field.value = TextOf(text, runs[2]);
    field.valueAt = runs[2].at;
    field.valueLength = runs[2].length;
    if (runs.size() >= 4) field.condition = TextOf(text, runs[3]);
  }
  return fields;
}

bool IsDBColumnsReadWhole(const std::wstring& columns) { return ReadDBColumns(columns, {}, nullptr); }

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
