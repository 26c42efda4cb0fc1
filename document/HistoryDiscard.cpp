// A document's records when its changes are discarded or stored: a discard
// takes back what its ID changes did to the screen's works and drops its
// records, so nothing in the list acts on the screen opened again.
#include <deque>
#include <new>

#include "components/UIComponent.h"
#include "document/HistoryModel.h"
#include "document/ScreenDocuments.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "works/ComponentWorks.h"
#include "works/RecordWorks.h"

void HistoryDlg::ForgetDocument(CVerraneDoc& doc) {
  const unsigned long long serial = doc.GetSerial();
  // The copy gives each unsaved ID back as well, so that the later changes
  // of other resolutions, made again, see the IDs the screen opened again
  // will have.
  const auto giveIdBack = [&doc](const HistoryRecord& r) {
    if (!doc.m_pComponentList) return;
    if (CUIComponent* renamed = FindInList(*doc.m_pComponentList, r.after.ID)) renamed->SetID(r.before.ID);
  };
  WorksTable* works = g_pDBManager ? &WorksOf(*g_pDBManager) : nullptr;
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    // Newest first: each change is taken back over what the later ones left.
    for (size_t k = entry->records.size(); k-- > 0;) {
      const HistoryRecord& r = entry->records[k];
      if (r.document != serial || r.changeCode != HISTORY_ID || r.group == -1 || r.stored) continue;
      if (!works || r.works.empty()) {
        giveIdBack(r);
        continue;
      }
      UndoRenameWorks(
          r, &doc,
          [&] {
            UndoComponentRename(*works, r.works);
            giveIdBack(r);
            MarkOtherResolutions(doc);
          },
          false);
    }
  }
  // Those the lists no longer hold: nothing later of them is known.
  for (auto it = m_unstoredRenames.rbegin(); it != m_unstoredRenames.rend(); ++it) {
    if (it->document != serial) continue;
    if (works) UndoComponentRename(*works, it->works);
    giveIdBack(*it);
    MarkOtherResolutions(doc);
  }
  std::erase_if(m_unstoredRenames, [serial](const HistoryRecord& r) { return r.document == serial; });
  bool dropped = false;
  for (int i = m_listScreens.GetCount() - 1; i >= 0; --i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    const size_t before = entry->records.size();
    std::erase_if(entry->records, [serial](const HistoryRecord& r) { return r.document == serial; });
    if (entry->records.size() == before) continue;
    dropped = true;
    if (entry->records.empty()) m_listScreens.DeleteString(i);
  }
  if (!dropped) return;
  ++m_nClears;  // an undo under way holds records that may be gone
  m_nListedEntry = -1;
  m_listRecords.ResetContent();
  if (m_listScreens.GetCurSel() >= 0)
    OnSelchangeScreenList();
  else
    ListsChanged();
}

void HistoryDlg::HoldUnstoredRenames() {
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    const HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (const HistoryRecord& r : entry->records) {
      if (r.document == 0 || r.changeCode != HISTORY_ID || r.group == -1 || r.stored || r.works.empty()) continue;
      try {
        m_unstoredRenames.push_back(r);
      } catch (const std::bad_alloc&) {
        return;  // what is not held is cleared with the lists
      }
    }
  }
}

void HistoryDlg::NoteDocumentStored(unsigned long long document) {
  if (document == 0) return;
  std::erase_if(m_unstoredRenames, [document](const HistoryRecord& r) { return r.document == document; });
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (HistoryRecord& r : entry->records)
      if (r.document == document) r.stored = true;
  }
}
