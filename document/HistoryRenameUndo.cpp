// Undoing an ID change while another resolution of the screen changed the
// same IDs since. The works are the screen's, shared by its resolutions,
// so the later changes are taken off the table first, this one is undone,
// and the later ones are made again for what the copies now hold.
#include <functional>
#include <unordered_set>
#include <vector>

#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/ScreenDocuments.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "works/ComponentWorks.h"
#include "works/RecordWorks.h"

namespace {

// The later change made again: its old ID is held elsewhere when it was
// then, or when another open copy holds it now. It deletes no more than it
// deleted by the user's word then; else it copies, which deletes nothing.
ComponentWorksRename Replan(const WorksTable& works, const HistoryRecord& later, const CVerraneDoc& doc) {
  const ComponentWorksRename& was = later.works;
  OldIdUse use = was.use;
  if (use == OldIdUse::kFree && OpenResolutionHasId(doc, later.resolution, was.from)) use = OldIdUse::kHeld;
  const auto plan = [&](OldIdUse how) {
    return PlanComponentRename(works, was.projectSeq, was.versionSeq, was.uiSeq, was.from, was.to, how);
  };
  ComponentWorksRename again = plan(use);
  for (const WorkClash& clash : again.clashes) {
    if (!clash.replaced) continue;
    bool agreed = false;
    for (const ComponentWorksRename::Dropped& d : was.dropped)
      agreed = agreed || (d.row == clash.row && d.name == clash.name);
    if (!agreed) {
      again = plan(OldIdUse::kHeld);
      break;
    }
  }
  again.clashes.clear();
  return again;
}

}  // namespace

void HistoryDlg::UndoRenameWorks(const HistoryRecord& record, ActiveCanvas& canvas) {
  UndoRenameWorks(record, dynamic_cast<CVerraneDoc*>(canvas.GetScreenData()),
                  [&] { canvas.UndoComponentWorks(record.works); }, true);
}

void HistoryDlg::UndoRenameWorks(const HistoryRecord& record, CVerraneDoc* doc, const std::function<void()>& undo,
                                 bool markDocument) {
  WorksTable* works = g_pDBManager ? &WorksOf(*g_pDBManager) : nullptr;
  // The later ID changes of the screen in its other resolutions, still in
  // force, that reach this one's IDs, one through another.
  std::vector<HistoryRecord*> later;
  for (int i = 0; doc && works && i < m_listScreens.GetCount(); ++i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    size_t at = 0;
    while (at < entry->records.size() && &entry->records[at] != &record) ++at;
    if (at == entry->records.size()) continue;
    std::unordered_set<std::wstring> ids = {record.works.from, record.works.to};
    for (size_t k = at + 1; k < entry->records.size(); ++k) {
      HistoryRecord& r = entry->records[k];
      if (r.changeCode != HISTORY_ID || r.group == -1 || r.resolution == record.resolution) continue;
      if (r.works.from.empty() || (!ids.count(r.works.from) && !ids.count(r.works.to))) continue;
      ids.insert(r.works.from);
      ids.insert(r.works.to);
      later.push_back(&r);
    }
    break;
  }
  for (auto it = later.rbegin(); it != later.rend(); ++it) UndoComponentRename(*works, (*it)->works);
  undo();
  for (HistoryRecord* r : later) {
    r->works = Replan(*works, *r, *doc);
    ApplyComponentRename(*works, r->works);
  }
  if (!later.empty() && doc) {
    MarkOtherResolutions(*doc);
    if (markDocument && !doc->IsLoadRefused()) doc->SetModifiedFlag(TRUE);
  }
}
