// What the canvas keeps of a mouse drag or resize so that, once the button
// is released, each component that changed is recorded with where it was.
// The canvas view embeds one and calls these in order: ResetSnapshots and
// TakeSnapshots when the gesture starts, CommitDragHistory when it ends.
#pragma once

#include <string>
#include <vector>

#include "document/HistoryRecord.h"
#include "document/HistoryRecorder.h"

class CUIComponent;
class CUIComponentList;
class HistoryDlg;

class DragSnapshotStore {
 public:
  // The store starts with this many slots and grows with the screen.
  static constexpr int kInitialSlots = 100;

  DragSnapshotStore() { ResetSnapshots(); }

  // Every slot back to the defaults.
  void ResetSnapshots();
  // One slot per top-level component in list order (see GestureComponent),
  // with its ID and, for 9004, x and y, for 9005 x, y, width and height.
  void TakeSnapshots(const CUIComponentList& list);
  // The first slot taken with exactly this ID; -1 when none.
  int FindSnapshot(const std::wstring& id) const;
  // A Modified record of m_nSnapshotCode for every component whose values
  // differ from its slot's; the first such record opens a group that the
  // rest share. Nothing without a history.
  void CommitDragHistory(const CUIComponentList& list, HistoryDlg* history, const HistoryScreen& screen);

  // The component of a top-level one that a gesture records: itself, or,
  // when it is not selected but one of its cells is, its first selected cell.
  static CUIComponent* GestureComponent(CUIComponent* component);

  // What a gesture notes of a component: its ID and box, all a record of a
  // move or a size takes from it.
  struct Snapshot {
    std::wstring ID;
    int x = 0;
    int y = 0;
    int Width = 0;
    int Height = 0;
  };
  std::vector<Snapshot> m_arrSnapshots;
  int m_nSnapshotCode = HISTORY_POSITION;  // 9004 for a drag, 9005 for a resize
  int m_nSnapshotCount = 0;

 private:
  int m_nSlotsUsed = 0;  // slots a gesture wrote since the last reset
};
