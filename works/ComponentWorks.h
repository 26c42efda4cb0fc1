// A work names its component by the component's ID alone, and so do the
// operands that read a component's property ("Button1.text") or name a
// component ("Popup1"). When an ID changes, the screen's works follow it:
// what changes is planned first, kept by the history record of the ID
// change, then applied; its undo puts back exactly what it changed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "works/WorkRecord.h"

class WorksTable;

// Which text of a work.
enum class WorkTextField : int {
  ComponentId,
  EventParam1,
  EventParam2,
  FirstOperand,   // of condition row index
  SecondOperand,  // of condition row index
  TrueActionParam,   // params[param] of true action index
  FalseActionParam,  // params[param] of false action index
};

struct WorkTextSlot {
  WorkTextField field = WorkTextField::ComponentId;
  int index = 0;
  int param = 0;
};

// One text of the works table that a rename rewrote.
struct WorkTextChange {
  size_t row = 0;  // the work's place in the table
  WorkTextSlot slot;
  std::wstring before;
  std::wstring after;
};

// What a component's new ID does to its screen's works.
struct ComponentWorksRename {
  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;
  // Rewritten in place: the component's own works and every component
  // operand of the screen's works that named the old ID.
  std::vector<WorkTextChange> texts;
  // When the old ID is still in use elsewhere (another resolution of the
  // screen): new works for the new ID, appended from firstCopyRow on, in
  // place of moving the component's own works; the rest stays as it was.
  std::vector<WorkRecord> copies;
  size_t firstCopyRow = 0;
  // Works the new ID already had for an event that the component's own
  // work takes over (a copy an earlier rename made, or a deleted
  // component's leftover): deleted, since a component has one work per
  // event. Each is kept by its place and seq so that the undo brings it back.
  struct Dropped {
    size_t row = 0;
    int seq = -1;
    std::wstring name;
  };
  std::vector<Dropped> dropped;

  bool empty() const { return texts.empty() && copies.empty() && dropped.empty(); }
};

// The works that follow a component of the screen from ID from to ID to.
// Its own works are the live works of the screen whose source is the
// component named from (the screen's own works and the DB results have no
// component, whatever their componentId reads). Without keepOld they move
// to the new ID, and every component operand of the screen's live works
// that names from ("from." at the start of a property text, or the ID
// alone where an action names a component) names to; a work the new ID
// already had for the same event gives way to the moved one. With keepOld
// each of them gets a copy on the new ID (a free seq, a name of its own,
// its operands renamed), except for an event the new ID already has a
// work for, and every other work is left alone. Either way the new ID
// ends with one work per event. Typed values are never touched. Nothing
// for an empty from or an unchanged ID.
ComponentWorksRename PlanComponentRename(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq,
                                         const std::wstring& from, const std::wstring& to, bool keepOld);
// Makes the planned change, right after it was planned.
void ApplyComponentRename(WorksTable& works, const ComponentWorksRename& rename);
// Puts back what the change did: each rewritten text that still reads as
// the change left it, each copy still in place is deleted, and each work
// it deleted comes back while its seq, name and event are still free.
// Works that the change did not touch stay as they are.
void UndoComponentRename(WorksTable& works, const ComponentWorksRename& rename);
