// The cached table of the works of every screen read so far, in the order
// they were added, a deleted work kept in its place with seq -1. Beside the
// rows it keeps where each screen-and-seq was added, so that the duplicate
// check of an add does not scan the whole table: loading the works of a
// screen stays linear however many other screens are cached.
//
// Rows may be changed in place (a rename, an edited work), except their
// screen and seq, which change only to -1 (a delete) and back to what they
// were (its undo).
//
// Each row also remembers the print of its stored copy: the work as the
// service last gave it to this table or was last sent it by this table. A
// re-read of the stored screen skips a work only when it is that very copy
// of a row this table holds or deleted; another writer's work that merely
// reuses a deleted work's seq and name is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "works/WorkRecord.h"

class WorksTable {
 public:
  using iterator = std::vector<WorkRecord>::iterator;
  using const_iterator = std::vector<WorkRecord>::const_iterator;

  iterator begin() { return m_rows.begin(); }
  iterator end() { return m_rows.end(); }
  const_iterator begin() const { return m_rows.begin(); }
  const_iterator end() const { return m_rows.end(); }
  size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }
  WorkRecord& operator[](size_t i) { return m_rows[i]; }
  const WorkRecord& operator[](size_t i) const { return m_rows[i]; }
  WorkRecord& back() { return m_rows.back(); }
  const WorkRecord& back() const { return m_rows.back(); }
  // The rows as a list, for a reader that keeps a copy of them.
  operator const std::vector<WorkRecord>&() const { return m_rows; }

  void push_back(WorkRecord work) { Append(std::move(work), kNoPrint); }
  void clear() {
    m_rows.clear();
    m_storedPrints.clear();
    m_added.clear();
  }
  // Rows past count are dropped; new rows are empty works.
  void resize(size_t count) {
    if (count < m_rows.size()) {
      m_rows.resize(count);
      m_storedPrints.resize(count);
      Reindex();
      return;
    }
    while (m_rows.size() < count) push_back(WorkRecord{});
  }
  template <typename It>
  void assign(It first, It last) {
    m_rows.assign(first, last);
    m_storedPrints.assign(m_rows.size(), kNoPrint);
    Reindex();
  }

  // Whether a live row has the work's screen, seq and name.
  bool HasLiveTwin(const WorkRecord& work) const {
    if (work.seq == -1) return false;
    const auto range = m_added.equal_range(KeyOf(work));
    for (auto it = range.first; it != range.second; ++it) {
      const WorkRecord& row = m_rows[it->second];
      if (KeyOf(row) == KeyOf(work) && row.name == work.name) return true;
    }
    return false;
  }

  // A work read from the stored screen. A live row with its screen, seq and
  // name speaks for it (the stored copy is remembered as that row's); a row
  // added with them and deleted since whose stored copy this very work is
  // stays deleted; anything else is appended, remembered as stored. False
  // when memory ran out (the work is lost, the table unchanged).
  bool TakeStoredWork(WorkRecord work);
  // The screen's live rows were sent to the service as they stand now.
  void NoteStored(int projectSeq, int versionSeq, int uiSeq);

 private:
  // What tells one stored copy from another: every field of the work.
  using Print = std::uint64_t;
  static constexpr Print kNoPrint = 0;
  static Print PrintOf(const WorkRecord& work);

  void Append(WorkRecord work, Print stored) {
    m_rows.push_back(std::move(work));
    try {
      m_storedPrints.push_back(stored);
      m_added.emplace(KeyOf(m_rows.back()), m_rows.size() - 1);
    } catch (...) {
      // A row the index does not know would be missed.
      if (m_storedPrints.size() == m_rows.size()) m_storedPrints.pop_back();
      m_rows.pop_back();
      throw;
    }
  }

  struct Key {
    int projectSeq, versionSeq, uiSeq, seq;
    bool operator==(const Key& o) const {
      return projectSeq == o.projectSeq && versionSeq == o.versionSeq && uiSeq == o.uiSeq && seq == o.seq;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      size_t h = std::hash<int>()(k.projectSeq);
      for (int part : {k.versionSeq, k.uiSeq, k.seq}) h = h * 1000003u ^ std::hash<int>()(part);
      return h;
    }
  };
  static Key KeyOf(const WorkRecord& w) { return {w.projectSeq, w.versionSeq, w.uiSeq, w.seq}; }

  void Reindex() {
    m_added.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) m_added.emplace(KeyOf(m_rows[i]), i);
  }

  std::vector<WorkRecord> m_rows;
  // Beside each row, the print of its stored copy (kNoPrint: none known).
  std::vector<Print> m_storedPrints;
  // Screen and seq of each row as it was added, to its position.
  std::unordered_multimap<Key, size_t, KeyHash> m_added;
};
