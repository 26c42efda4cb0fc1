// The works table: appends only; the duplicate check through its index,
// the other lookups by scans in array order.
#include <new>
#include <string>
#include <string_view>

#include "server/DBManager.h"
#include "works/RecordWorks.h"

namespace {

// A deleted row keeps its place with seq -1; every lookup below except DeleteWorksOfUI skips such
// rows.
bool IsLive(const WorkRecord& w) { return w.seq != -1; }

bool OfScreen(const WorkRecord& w, int projectSeq, int versionSeq, int uiSeq) {
  return w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq;
}

// Keys, seq and name: what makes two records the same work.
bool SameWork(const WorkRecord& a, const WorkRecord& b) {
  // Other fields are not compared, so a row edited in place still matches a record of the same
  // screen, seq and name.
  return OfScreen(a, b.projectSeq, b.versionSeq, b.uiSeq) && a.seq == b.seq && a.name == b.name;
}

// Every field mixed in, a whole number at a step, texts by their lengths
// and the library's hash of their units (eight bytes at a step), so that no
// two different works run together into one stream.
class PrintStream {
 public:
  void Number(long long n) {
    m_hash = (m_hash ^ static_cast<std::uint64_t>(n)) * 0x9E3779B97F4A7C15ull;
    m_hash ^= m_hash >> 29;
  }
  void Text(const std::wstring& text) {
    // The length goes in before the text's hash, so moving characters between neighbouring texts,
    // such as name "ab" with description "c" against "a" with "bc", changes the stream.
    Number(static_cast<long long>(text.size()));
    Number(static_cast<long long>(std::hash<std::wstring_view>()(text)));
  }
  std::uint64_t Value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

}  // namespace

WorksTable::Print WorksTable::PrintOf(const WorkRecord& w) {
  PrintStream p;
  for (long long n : {w.projectSeq, w.versionSeq, w.uiSeq, w.seq}) p.Number(n);
  p.Text(w.name);
  p.Text(w.description);
  p.Number(w.uiType);
  p.Text(w.componentId);
  for (long long n : {w.eventNumber, w.eventParam1Type}) p.Number(n);
  p.Text(w.eventParam1);
  p.Number(w.eventParam2Type);
  p.Text(w.eventParam2);
  for (long long n : {static_cast<long long>(w.useIf), static_cast<long long>(w.ifCount)}) p.Number(n);
  // Every condition slot, and below every action row, is mixed in, not only the counted ones, so
  // leftover values in unused slots also tell two copies apart.
  for (const WorkCondition& c : w.conditions) {
    for (long long n : {static_cast<long long>(c.useStatement), static_cast<long long>(c.type),
                        static_cast<long long>(c.firstOperandType)})
      p.Number(n);
    p.Text(c.firstOperand);
    p.Number(c.secondOperandType);
    p.Text(c.secondOperand);
  }
  const auto actions = [&](int count, const auto& rows) {
    p.Number(count);
    for (const WorkAction& a : rows) {
      for (long long n : {static_cast<long long>(a.bUseAction), static_cast<long long>(a.uiActionType),
                          static_cast<long long>(a.useParameter)})
        p.Number(n);
      for (const WorkActionParam& param : a.params) {
        p.Number(param.type);
        p.Text(param.value);
      }
    }
  };
  actions(w.trueCount, w.trueActions);
  actions(w.falseCount, w.falseActions);
  const Print print = p.Value();
  // A print of 0 would read as kNoPrint, no stored copy known, so it is moved to 1.
  return print == kNoPrint ? 1 : print;
}

bool WorksTable::TakeStoredWork(WorkRecord work) {
  const Print print = PrintOf(work);
  // A work with seq -1 never has a twin: it skips both searches and is appended.
  if (work.seq != -1) {
    const auto range = m_added.equal_range(KeyOf(work));
    for (auto it = range.first; it != range.second; ++it) {
      const WorkRecord& row = m_rows[it->second];
      // The index holds each row's key as added; comparing the row's current key leaves out rows
      // deleted since, whose seq is now -1.
      if (KeyOf(row) == KeyOf(work) && row.name == work.name) {
        m_storedPrints[it->second] = print;
        return true;
      }
    }
    // What this table deleted after it read or stored it stays deleted (a
    // rename's Yes, an undo, a discard); only that very copy.
    for (auto it = range.first; it != range.second; ++it) {
      const WorkRecord& row = m_rows[it->second];
      // Example: row seq 3 "Login" was deleted here; a re-read giving it with every field as last
      // stored stays deleted, while one another writer changed has another print and is appended.
      if (row.seq == -1 && row.name == work.name && m_storedPrints[it->second] == print) return true;
    }
  }
  try {
    // Append undoes its own push when the index insert throws, so a bad_alloc leaves the table as
    // it was.
    Append(std::move(work), print);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Deleted rows keep the print they had, so a later re-read of their old copy still matches them.
void WorksTable::NoteStored(int projectSeq, int versionSeq, int uiSeq) {
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (IsLive(m_rows[i]) && OfScreen(m_rows[i], projectSeq, versionSeq, uiSeq)) m_storedPrints[i] = PrintOf(m_rows[i]);
}

void RecordWorks::AddWork(WorkRecord work) {
  // A live row with the same screen, seq and name makes this a no-op; OnOK detects that by
  // comparing the table's size. Rows added here get no stored print.
  if (ContainsWork(work)) return;
  try {
    m_works.push_back(std::move(work));
  } catch (const std::bad_alloc&) {
    // The table keeps its entries; the work is lost.
  }
}

bool RecordWorks::ContainsWork(const WorkRecord& work) { return m_works.HasLiveTwin(work); }

void RecordWorks::DeleteWork(WorkRecord work) {
  for (WorkRecord& w : m_works) {
    // Only the first live match is marked; its index entry stays, so TakeStoredWork can still find
    // the deleted row.
    if (IsLive(w) && SameWork(w, work)) {
      w.seq = -1;
      return;
    }
  }
}

void RecordWorks::DeleteWorksOfUI(int projectSeq, int versionSeq, int uiSeq) {
  for (WorkRecord& w : m_works)
    if (OfScreen(w, projectSeq, versionSeq, uiSeq)) w.seq = -1;
}

WorkRecord* RecordWorks::FindWorkByName(int projectSeq, int versionSeq, int uiSeq, const std::wstring& name) {
  for (WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.name == name) return &w;
  return nullptr;
}

WorkRecord* RecordWorks::FindWorkByComponentId(int projectSeq, int versionSeq, int uiSeq,
                                              const std::wstring& componentId) {
  for (WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.componentId == componentId) return &w;
  return nullptr;
}

WorkRecord* RecordWorks::FindWorkByComponentEvent(const std::wstring& componentId, int eventNumber, int projectSeq,
                                                 int versionSeq, int uiSeq) {
  for (WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.componentId == componentId &&
        w.eventNumber == eventNumber)
      return &w;
  return nullptr;
}

bool RecordWorks::HasOtherWorkForEvent(int excludeSeq, WorkRecord work) {
  // A live row never has seq -1, so excludeSeq -1, as a new work passes, excludes nothing.
  for (const WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, work.projectSeq, work.versionSeq, work.uiSeq) && w.seq != excludeSeq &&
        w.componentId == work.componentId && w.eventNumber == work.eventNumber)
      return true;
  return false;
}

int RecordWorks::GetWorkCount(int projectSeq, int versionSeq, int uiSeq) {
  int count = 0;
  for (const WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq)) ++count;
  return count;
}

int RecordWorks::GetMaxWorkSeq(int projectSeq, int versionSeq, int uiSeq) {
  // Stays -1 without a live row; deleted seqs are not counted, so live seqs 0 and 2 with 5 deleted
  // give 2, and the new work gets seq 3.
  int highest = -1;
  for (const WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.seq > highest) highest = w.seq;
  return highest;
}
