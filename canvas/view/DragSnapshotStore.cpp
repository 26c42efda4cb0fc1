/*
 * Notes each gesture component's ID and box in reusable slots when a drag or resize starts, then
 * compares them with the components at release to add history records. Both ends walk the list
 * through GestureComponent, so a selected cell inside an unselected parent is matched by ID on
 * both. Slots persist between gestures, and only those written since the last reset are cleared.
 */
#include "canvas/view/DragSnapshotStore.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "components/UIComponentList.h"
#include "document/HistoryModel.h"

namespace {

// A slot as a new one is, keeping the room its ID had.
void ClearSlot(DragSnapshotStore::Snapshot& slot) {
  slot.ID.clear();
  slot.x = slot.y = slot.Width = slot.Height = 0;
}

}  // namespace

void DragSnapshotStore::ResetSnapshots() {
  // A store already grown past kInitialSlots keeps its size.
  if (m_arrSnapshots.size() < static_cast<size_t>(kInitialSlots)) m_arrSnapshots.resize(kInitialSlots);
  for (int i = 0; i < m_nSlotsUsed; ++i) ClearSlot(m_arrSnapshots[static_cast<size_t>(i)]);
  m_nSlotsUsed = 0;
  m_nSnapshotCount = 0;
}

CUIComponent* DragSnapshotStore::GestureComponent(CUIComponent* component) {
  if (!component || component->selected || !component->hasChildren) return component;
  for (CUIComponent* cell : component->children) {
    if (cell && cell->selected) return cell;
  }
  return component;
}

void DragSnapshotStore::TakeSnapshots(const CUIComponentList& list) {
  m_nSnapshotCount = 0;
  // A screen of more components than slots grows the store, so every
  // component of the gesture is recorded.
  if (m_arrSnapshots.size() < list.components.size()) m_arrSnapshots.resize(list.components.size());
  for (CUIComponent* top : list.components) {
    CUIComponent* component = GestureComponent(top);
    if (!component) continue;
    // Slots fill in list order, skipping nulls, so the count never passes the list size the vector
    // was grown to.
    Snapshot& slot = m_arrSnapshots[m_nSnapshotCount++];
    ClearSlot(slot);
    slot.ID = component->ID;
    // For any other code only the ID is kept, and CommitDragHistory records nothing for it.
    if (m_nSnapshotCode == HISTORY_POSITION) {
      slot.x = component->x;
      slot.y = component->y;
    } else if (m_nSnapshotCode == HISTORY_SIZE) {
      // A handle may move the component as it sizes it.
      slot.x = component->x;
      slot.y = component->y;
      slot.Width = component->width;
      slot.Height = component->height;
    }
  }
  // A high-water mark, so ResetSnapshots clears every slot any gesture wrote, even one longer than
  // the last.
  m_nSlotsUsed = std::max(m_nSlotsUsed, m_nSnapshotCount);
}

int DragSnapshotStore::FindSnapshot(const std::wstring& id) const {
  for (int i = 0; i < m_nSnapshotCount; ++i) {
    if (m_arrSnapshots[i].ID == id) return i;
  }
  return -1;
}

void DragSnapshotStore::CommitDragHistory(const CUIComponentList& list, HistoryDlg* history,
                                          const HistoryScreen& screen) {
  if (!history) return;
  const HistoryDlg::Batch batch(history);
  // The first slot of each ID, as FindSnapshot finds it, looked up once per
  // component: a gesture over thousands costs what it touched.
  std::unordered_map<std::wstring_view, int> firstSlot;
  firstSlot.reserve(static_cast<size_t>(m_nSnapshotCount));
  // emplace keeps the first index of a repeated ID; the views point into slot strings, which must
  // stay unchanged until the loop ends.
  for (int i = 0; i < m_nSnapshotCount; ++i) firstSlot.emplace(m_arrSnapshots[i].ID, i);
  int group = -1;
  for (CUIComponent* top : list.components) {
    CUIComponent* component = GestureComponent(top);
    if (!component) continue;
    const auto found = firstSlot.find(component->ID);
    if (found == firstSlot.end()) continue;
    const int slot = found->second;
    const Snapshot& was = m_arrSnapshots[slot];
    const bool position = m_nSnapshotCode == HISTORY_POSITION;
    if (!position && m_nSnapshotCode != HISTORY_SIZE) continue;
    const bool moved = was.x != component->x || was.y != component->y;
    // A resize taking x from 10 to 8 and width from 50 to 52 is not the same and gets a record.
    const bool same = position ? !moved : (!moved && was.Width == component->width && was.Height == component->height);
    if (same) continue;
    HistoryRecord record = MakeModifiedRecord(*component, m_nSnapshotCode);
    if (position) {
      record.before.x = was.x;
      record.before.y = was.y;
      record.after.x = component->x;
      record.after.y = component->y;
    } else {
      record.before.withPosition = record.after.withPosition = 1;
      record.before.x = was.x;
      record.before.y = was.y;
      record.after.x = component->x;
      record.after.y = component->y;
      record.before.Width = was.Width;
      record.before.Height = was.Height;
      record.after.Width = component->width;
      record.after.Height = component->height;
    }
    // A gesture that changed nothing takes no number from m_nGroupCounter.
    if (group == -1) group = ++history->m_nGroupCounter;
    history->AddHistory(screen, std::move(record), group);
  }
}
