// A work names its component by the component's ID alone, and so do the
// operands that read a component's property ("Button1.text") or name a
// component ("Popup1"). When an ID changes, the screen's works follow it:
// what changes is planned first, kept by the history record of the ID
// change, then applied; its undo puts back what it changed, except what
// the user edited since.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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
  Name,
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

// The ID of the component an operand names: of a component property
// ("ID.property"), what stands in front of the first "."; empty for an
// operand of another type.
std::wstring_view OperandComponentId(int type, std::wstring_view text);
// Calls fn with the ID of every component the action names through its
// parameters, as the work editor stores them.
void ForEachNamedComponent(const WorkAction& action, const std::function<void(std::wstring_view)>& fn);
// Whether the generated script can name every component the operand or
// the action names. What names a component the script cannot name is left
// out of the script until the component is renamed.
bool ScriptCanNameOperand(int type, std::wstring_view text);
bool ScriptCanNameAction(const WorkAction& action);
// Whether an event's value is stored where the work's event parameter
// says: a variable or a component property, named, that the script can name.
bool StoresEventValue(int type, std::wstring_view name);

// Whether another resolution of the screen may still have the old ID.
enum class OldIdUse {
  kFree,       // none has it: the component's works move to the new ID
  kHeld,       // one has it: the old ID keeps its works, the new ID gets copies
  kMaybeHeld,  // the service did not tell: as kHeld, except that a copy an
               // earlier rename made moves on, so a component renamed again
               // and again has one copy of each work
};

// A work of the new ID for an event that one of the component's works also
// answers, which the rename may not take over without the user's word: a
// work the user wrote, or a rename's copy edited since.
struct WorkClash {
  size_t row = 0;  // the new ID's work
  std::wstring name;
  int uiType = 0;
  int eventNumber = 0;
  std::wstring ownName;  // the component's own work for that event
  // True when the rename deletes it for the component's own work; false
  // when the component, once renamed, runs it and its own work stays with
  // the old ID.
  bool replaced = false;
};

// What a component's new ID does to its screen's works.
struct ComponentWorksRename {
  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;
  std::wstring from, to;
  OldIdUse use = OldIdUse::kFree;
  // Rewritten in place: the component's works that move and, when the old
  // ID is free, every component operand of the screen's works naming it.
  std::vector<WorkTextChange> texts;
  // New works for the new ID, appended from firstCopyRow on, where the old
  // ID keeps the component's works.
  std::vector<WorkRecord> copies;
  size_t firstCopyRow = 0;
  // Works deleted, since a component has one work per event: the new ID's
  // works that a moved one replaces, and a copy that moves back onto the
  // work it was copied from. Each is kept by its place, seq and name so
  // that the undo brings it back.
  struct Dropped {
    size_t row = 0;
    int seq = -1;
    std::wstring name;
  };
  std::vector<Dropped> dropped;
  // What the user is to be asked before the change is made; when the answer
  // is no, nothing of it is made.
  std::vector<WorkClash> clashes;

  bool empty() const { return texts.empty() && copies.empty() && dropped.empty(); }
};

// The works that follow a component of the screen from ID from to ID to.
// Its own works are the live works of the screen whose source is the
// component named from (the screen's own works and the DB results have no
// component, whatever their componentId reads). With a free old ID they
// move to the new ID, and every component operand of the screen's live
// works that names from ("from." at the start of a property text, or the
// ID alone where an action names a component) names to. Otherwise the new
// ID gets a copy of each (a free seq, a name of its own, its operands
// renamed), made from the work an earlier rename copied when it is such an
// unedited copy, and every other work is left alone. Either way the new ID
// ends with one work per event: where it already has one, an unedited copy
// an earlier rename made gives way (or stays in place of a second copy);
// any other is a clash for the user to decide. Typed values are never
// touched. Nothing for an empty from or an unchanged ID.
ComponentWorksRename PlanComponentRename(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq,
                                         const std::wstring& from, const std::wstring& to, OldIdUse use);
// Makes the planned change, right after it was planned.
void ApplyComponentRename(WorksTable& works, const ComponentWorksRename& rename);
// Puts back what the change did: each rewritten text that still reads as
// the change left it, each copy still as it was made is deleted (an edited
// one stays), and each work it deleted comes back while its seq, name and
// event are still free. Works that the change did not touch stay as they
// are.
void UndoComponentRename(WorksTable& works, const ComponentWorksRename& rename);
// The row of the work that the live work at row is an unedited copy of: a
// live work of another component of the screen, for the same event, that a
// rename onto row's component copies to exactly row's work under row's
// name; npos when there is none. Kept by nothing but the table, so a copy
// is known as one also after a save and a reopen.
size_t UneditedCopyOrigin(const WorksTable& works, size_t row);
