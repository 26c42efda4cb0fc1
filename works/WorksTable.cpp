// The works table: appends only; the duplicate check through its index,
// the other lookups by scans in array order.
#include <new>

#include "server/DBManager.h"
#include "works/RecordWorks.h"

namespace {

bool IsLive(const WorkRecord& w) { return w.seq != -1; }

bool OfScreen(const WorkRecord& w, int projectSeq, int versionSeq, int uiSeq) {
  return w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq;
}

// Keys, seq and name: what makes two records the same work.
bool SameWork(const WorkRecord& a, const WorkRecord& b) {
  return OfScreen(a, b.projectSeq, b.versionSeq, b.uiSeq) && a.seq == b.seq && a.name == b.name;
}

}  // namespace

void RecordWorks::AddWork(WorkRecord work) {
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
  int highest = -1;
  for (const WorkRecord& w : m_works)
    if (IsLive(w) && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.seq > highest) highest = w.seq;
  return highest;
}
