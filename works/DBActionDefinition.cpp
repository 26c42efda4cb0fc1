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

// The length of the run of digits at `at`.
size_t DigitsAt(std::wstring_view text, size_t at) {
  const size_t end = std::min(text.find_first_not_of(L"0123456789", at), text.size());
  return at < end ? end - at : 0;
}

// Where a part's name and source type end ("name:3:" starts the part):
// the lengths of both, 0 when no part starts at `at`. A name holds neither
// "#" nor ":" unless it is one of tableColumns, the longest of which wins.
struct PartStart {
  size_t nameLength = 0;
  size_t typeLength = 0;
};
PartStart PartStartAt(std::wstring_view text, size_t at, const std::vector<std::wstring>& tableColumns) {
  const auto typed = [&](size_t nameLength) {
    const size_t colon = at + nameLength;
    if (colon >= text.size() || text[colon] != L':') return PartStart{};
    const size_t digits = DigitsAt(text, colon + 1);
    if (!digits || colon + 1 + digits >= text.size() || text[colon + 1 + digits] != L':') return PartStart{};
    return PartStart{nameLength, digits};
  };
  PartStart named;
  for (const std::wstring& name : tableColumns) {
    if (name.size() <= named.nameLength || FindColumnNameSeparator(name) == std::wstring::npos ||
        text.substr(at, name.size()) != name)
      continue;
    if (const PartStart start = typed(name.size()); start.nameLength) named = start;
  }
  if (named.nameLength) return named;
  const size_t end = std::min(text.find_first_of(L"#:", at), text.size());
  return end > at ? typed(end - at) : PartStart{};
}

// The length of the condition flag (":" and digits) that ends text[from,
// end), its ":" at from or after; 0 when the text does not end so.
size_t FlagBefore(std::wstring_view text, size_t from, size_t end) {
  size_t digits = end;
  while (digits > from && text[digits - 1] >= L'0' && text[digits - 1] <= L'9') --digits;
  if (digits == end || digits == from || text[digits - 1] != L':') return 0;
  return end - digits + 1;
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
    const PartStart start = PartStartAt(text, at, tableColumns);
    if (!start.nameLength) return false;
    const size_t typeAt = at + start.nameLength + 1;
    const std::wstring type(text.substr(typeAt, start.typeLength));
    const size_t valueAt = typeAt + start.typeLength + 1;
    // A variable's or a component's value holds no separator; a typed one
    // may, and runs to the condition flag before the next part.
    size_t end;
    if (type == L"3") {
      end = std::min(text.find(L'#', valueAt), n);
      while (end < n) {
        const size_t next = nextPart(end);
        if (next == n || PartStartAt(text, next, tableColumns).nameLength) break;
        end = std::min(text.find(L'#', next), n);
      }
    } else {
      end = std::min(text.find(L'#', valueAt), n);
      const std::wstring_view valueAndFlag = text.substr(valueAt, end - valueAt);
      if (valueAndFlag.find(L':') != valueAndFlag.rfind(L':')) return false;
    }
    // The flag's ":" stands right behind the type's when the value is empty.
    const size_t flag = FlagBefore(text, valueAt, end);
    if (!flag) return false;
    const size_t valueLength = end - flag - valueAt;
    read.push_back({std::wstring(text.substr(at, start.nameLength)), type,
                    std::wstring(text.substr(valueAt, valueLength)), std::wstring(text.substr(end - flag + 1, flag - 1)),
                    valueAt, valueLength});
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

bool IsDBColumnsReadWhole(const std::wstring& columns) {
  if (ReadDBColumns(columns, {}, nullptr)) return true;
  // Four fields to every part, as the editor writes them, whatever they
  // hold: each part names its column.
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
