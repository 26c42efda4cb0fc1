#include "works/ComponentWorks.h"

int CarryComponentWorks(WorksTable& works, int projectSeq, int versionSeq, int uiSeq, const std::wstring& from,
                        const std::wstring& to) {
  if (from.empty() || from == to) return 0;
  int carried = 0;
  for (WorkRecord& w : works) {
    if (w.seq == -1 || w.projectSeq != projectSeq || w.versionSeq != versionSeq || w.uiSeq != uiSeq) continue;
    if (w.uiType == WORK_SOURCE_SCREEN || w.uiType == WORK_SOURCE_DB_RESULT || w.componentId != from) continue;
    w.componentId = to;
    ++carried;
  }
  return carried;
}
