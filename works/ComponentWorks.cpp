#include "works/ComponentWorks.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "works/ScriptedScreen.h"
#include "works/WorkSource.h"
#include "works/WorkText.h"
#include "works/WorksTable.h"
#include "xml/ScreenXmlValues.h"

namespace {

// How a text names a component.
enum class Names {
  Nothing,
  Property,  // "ID.property", whatever the parameter's type says
  Operand,   // "ID.property" when the operand's type is the component kind
  Id,        // the ID alone
  DbColumns, // "column:type:value:flag" parts joined by "#"
};

struct ActionNames {
  int type;
  Names first, second;
};

// What each action keeps in its two parameters, as the work editor stores
// them; actions not listed name no component.
constexpr ActionNames kActionNames[] = {
    {WORK_ACTION_CALL, Names::Nothing, Names::Operand},
    {WORK_ACTION_SETGV, Names::Nothing, Names::Operand},
    {WORK_ACTION_SETLV, Names::Nothing, Names::Operand},
    {WORK_ACTION_URL, Names::Operand, Names::Nothing},
    {WORK_ACTION_SETPROPERTY, Names::Property, Names::Operand},
    {WORK_ACTION_POPUP, Names::Id, Names::Nothing},
    {WORK_ACTION_URL_MOVE, Names::Id, Names::Operand},
    {WORK_ACTION_AUDIO_CONTROL, Names::Id, Names::Nothing},
    {WORK_ACTION_VIDEO_CONTROL, Names::Id, Names::Nothing},
    {WORK_ACTION_RADIO_GET_DATA, Names::Id, Names::Operand},
    {WORK_ACTION_RADIO_GET_VALUE, Names::Id, Names::Operand},
    {WORK_ACTION_DB_INSERT, Names::Nothing, Names::DbColumns},
    {WORK_ACTION_DB_SELECT, Names::Nothing, Names::DbColumns},
    {WORK_ACTION_DB_UPDATE, Names::Nothing, Names::DbColumns},
    {WORK_ACTION_DB_DELETE, Names::Nothing, Names::DbColumns},
    {WORK_ACTION_DB_GET_DATA, Names::Operand, Names::Nothing},
    {WORK_ACTION_DB_SELECT_DATA, Names::Operand, Names::Nothing},
};

// The component a property text names, whatever its type.
std::wstring_view PropertyComponentId(std::wstring_view text) { return text.substr(0, text.find(L'.')); }

// What one parameter names, through fn.
void ForEachNamedIn(Names names, const WorkActionParam& param, const std::function<void(std::wstring_view)>& fn) {
  switch (names) {
    case Names::Property: fn(PropertyComponentId(param.value)); return;
    case Names::Operand:
      if (param.type == WORK_OPERAND_COMPONENT) fn(PropertyComponentId(param.value));
      return;
    case Names::Id: fn(param.value); return;
    case Names::DbColumns:
      // Split as the DB call is written: "column:type:value:flag".
      works::ForEachField(param.value, L'#', [&](std::wstring_view item) {
        // An item of fewer than four fields is not written.
        std::wstring_view f[4];
        size_t count = 0;
        works::ForEachField(item, L':', [&](std::wstring_view field) {
          if (count < 4) f[count] = field;
          ++count;
        });
        if (count >= 4 && ReadXmlInt(f[1]) == WORK_OPERAND_COMPONENT) fn(PropertyComponentId(f[2]));
      });
      return;
    case Names::Nothing: return;
  }
}

// An empty ID names nothing: its text is written as it was.
bool ScriptCanNameNamed(std::wstring_view id) { return id.empty() || ScriptNamesComponent(id); }

bool OfScreen(const WorkRecord& w, int projectSeq, int versionSeq, int uiSeq) {
  return w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq;
}

bool IsOwnWork(const WorkRecord& w, const std::wstring& id) { return IsComponentWork(w) && w.componentId == id; }

int ClampedCount(int count, int most) { return std::clamp(count, 0, most); }

// "from.rest" as "to.rest"; false when the text does not start with "from.".
bool RenameProperty(const std::wstring& text, const std::wstring& from, const std::wstring& to, std::wstring& out) {
  if (text.size() <= from.size() || text.compare(0, from.size(), from) != 0 || text[from.size()] != L'.')
    return false;
  out = to + text.substr(from.size());
  return true;
}

// The parts whose source is a component property naming from; the rest of
// the text stays character for character.
bool RenameDbColumns(const std::wstring& text, const std::wstring& from, const std::wstring& to,
                     std::wstring& out) {
  bool renamed = false;
  std::wstring result;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find(L'#', start), text.size());
    std::wstring part = text.substr(start, end - start);
    const size_t kindEnd = part.find(L':');
    const size_t valueEnd = kindEnd == std::wstring::npos ? kindEnd : part.find(L':', kindEnd + 1);
    if (valueEnd != std::wstring::npos && part.compare(kindEnd + 1, valueEnd - kindEnd - 1, L"2") == 0) {
      const size_t valueStart = valueEnd + 1;
      const size_t valueStop = std::min(part.find(L':', valueStart), part.size());
      std::wstring renamedValue;
      if (RenameProperty(part.substr(valueStart, valueStop - valueStart), from, to, renamedValue)) {
        part = part.substr(0, valueStart) + renamedValue + part.substr(valueStop);
        renamed = true;
      }
    }
    result += part;
    if (end >= text.size()) break;
    result += L'#';
    start = end + 1;
  }
  if (renamed) out = std::move(result);
  return renamed;
}

bool Rename(Names names, int type, const std::wstring& text, const std::wstring& from, const std::wstring& to,
            std::wstring& out) {
  switch (names) {
    case Names::Property: return RenameProperty(text, from, to, out);
    case Names::Operand: return type == WORK_OPERAND_COMPONENT && RenameProperty(text, from, to, out);
    case Names::Id:
      if (text != from) return false;
      out = to;
      return true;
    case Names::DbColumns: return RenameDbColumns(text, from, to, out);
    case Names::Nothing: break;
  }
  return false;
}

// The text at the slot, null for a slot the record does not have; const
// for a const record.
template <typename Record>
auto TextAt(Record& w, const WorkTextSlot& slot) -> decltype(&w.componentId) {
  const auto inRange = [](int i, size_t size) { return i >= 0 && static_cast<size_t>(i) < size; };
  switch (slot.field) {
    case WorkTextField::ComponentId: return &w.componentId;
    case WorkTextField::Name: return &w.name;
    case WorkTextField::EventParam1: return &w.eventParam1;
    case WorkTextField::EventParam2: return &w.eventParam2;
    case WorkTextField::FirstOperand:
    case WorkTextField::SecondOperand:
      if (!inRange(slot.index, w.conditions.size())) return nullptr;
      return slot.field == WorkTextField::FirstOperand ? &w.conditions[slot.index].firstOperand
                                                       : &w.conditions[slot.index].secondOperand;
    case WorkTextField::TrueActionParam:
    case WorkTextField::FalseActionParam: {
      auto& actions = slot.field == WorkTextField::TrueActionParam ? w.trueActions : w.falseActions;
      if (!inRange(slot.index, actions.size()) || !inRange(slot.param, actions[slot.index].params.size()))
        return nullptr;
      return &actions[slot.index].params[slot.param].value;
    }
  }
  return nullptr;
}

// Calls renamed(slot, new text) for every operand of the work that names
// from as a component.
template <typename Fn>
void ForEachRenamedOperand(const WorkRecord& w, const std::wstring& from, const std::wstring& to, Fn renamed) {
  std::wstring out;
  if (Rename(Names::Operand, w.eventParam1Type, w.eventParam1, from, to, out))
    renamed(WorkTextSlot{WorkTextField::EventParam1}, out);
  if (Rename(Names::Operand, w.eventParam2Type, w.eventParam2, from, to, out))
    renamed(WorkTextSlot{WorkTextField::EventParam2}, out);
  for (int i = 0; i < ClampedCount(w.ifCount, WorkRecord::kMaxConditions); ++i) {
    const WorkCondition& c = w.conditions[i];
    if (Rename(Names::Operand, c.firstOperandType, c.firstOperand, from, to, out))
      renamed(WorkTextSlot{WorkTextField::FirstOperand, i}, out);
    if (Rename(Names::Operand, c.secondOperandType, c.secondOperand, from, to, out))
      renamed(WorkTextSlot{WorkTextField::SecondOperand, i}, out);
  }
  const auto actions = [&](const auto& list, int count, WorkTextField field) {
    for (int i = 0; i < ClampedCount(count, WorkRecord::kMaxActions); ++i) {
      const WorkAction& a = list[i];
      const auto found = std::find_if(std::begin(kActionNames), std::end(kActionNames),
                                      [&](const ActionNames& n) { return n.type == a.uiActionType; });
      if (found == std::end(kActionNames)) continue;
      const Names names[2] = {found->first, found->second};
      for (int p = 0; p < 2; ++p)
        if (Rename(names[p], a.params[p].type, a.params[p].value, from, to, out))
          renamed(WorkTextSlot{field, i, p}, out);
    }
  };
  actions(w.trueActions, w.trueCount, WorkTextField::TrueActionParam);
  actions(w.falseActions, w.falseCount, WorkTextField::FalseActionParam);
}

// A name no live work of the screen has: the original's, marked with the
// component it now belongs to.
std::wstring CopyName(const std::wstring& name, const std::wstring& to, std::unordered_set<std::wstring>& taken) {
  const std::wstring base = name + L" (" + to + L")";
  std::wstring candidate = base;
  for (int n = 2; taken.count(candidate); ++n) candidate = base + L" " + std::to_wstring(n);
  taken.insert(candidate);
  return candidate;
}

// Whether name is one CopyName gives the original's name for component to.
bool IsCopyName(const std::wstring& name, const std::wstring& original, const std::wstring& to) {
  const std::wstring base = original + L" (" + to + L")";
  if (name.compare(0, base.size(), base) != 0) return false;
  if (name.size() == base.size()) return true;
  if (name.size() < base.size() + 2 || name[base.size()] != L' ') return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(),
                     [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The work with its source and every operand naming from on to; the rest
// as it is.
WorkRecord Moved(const WorkRecord& w, const std::wstring& from, const std::wstring& to) {
  WorkRecord moved = w;
  moved.componentId = to;
  ForEachRenamedOperand(w, from, to, [&](const WorkTextSlot& slot, const std::wstring& renamed) {
    *TextAt(moved, slot) = renamed;
  });
  return moved;
}

constexpr size_t kNone = static_cast<size_t>(-1);

}  // namespace

std::wstring_view OperandComponentId(int type, std::wstring_view text) {
  return type == WORK_OPERAND_COMPONENT ? PropertyComponentId(text) : std::wstring_view();
}

void ForEachNamedComponent(const WorkAction& action, const std::function<void(std::wstring_view)>& fn) {
  for (const ActionNames& names : kActionNames) {
    if (names.type != action.uiActionType) continue;
    ForEachNamedIn(names.first, action.params[0], fn);
    ForEachNamedIn(names.second, action.params[1], fn);
    return;
  }
}

bool ScriptCanNameOperand(int type, std::wstring_view text) {
  return ScriptCanNameNamed(OperandComponentId(type, text));
}

bool StoresEventValue(int type, std::wstring_view name) {
  return type != WORK_OPERAND_VALUE && !name.empty() && ScriptCanNameOperand(type, name);
}

bool ScriptCanNameAction(const WorkAction& action) {
  bool nameable = true;
  ForEachNamedComponent(action, [&](std::wstring_view id) { nameable = nameable && ScriptCanNameNamed(id); });
  return nameable;
}

size_t UneditedCopyOrigin(const WorksTable& works, size_t row) {
  if (row >= works.size()) return kNone;
  const WorkRecord& copy = works[row];
  if (copy.seq == -1 || !IsComponentWork(copy)) return kNone;
  for (size_t at = 0; at < works.size(); ++at) {
    const WorkRecord& o = works[at];
    if (at == row || o.seq == -1 || !OfScreen(o, copy.projectSeq, copy.versionSeq, copy.uiSeq)) continue;
    if (!IsOwnWork(o, o.componentId) || o.componentId.empty() || o.componentId == copy.componentId) continue;
    if (o.uiType != copy.uiType || o.eventNumber != copy.eventNumber) continue;
    if (!IsCopyName(copy.name, o.name, copy.componentId)) continue;
    WorkRecord expected = Moved(o, o.componentId, copy.componentId);
    expected.seq = copy.seq;
    expected.name = copy.name;
    if (expected == copy) return at;
  }
  return kNone;
}

ComponentWorksRename PlanComponentRename(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq,
                                         const std::wstring& from, const std::wstring& to, OldIdUse use) {
  ComponentWorksRename plan;
  plan.projectSeq = projectSeq;
  plan.versionSeq = versionSeq;
  plan.uiSeq = uiSeq;
  plan.from = from;
  plan.to = to;
  plan.use = use;
  plan.firstCopyRow = works.size();
  if (from.empty() || from == to) return plan;
  // The screen's live works, the new ID's by event, the component's own,
  // the names in use and the highest seq.
  std::vector<size_t> screen, own;
  std::unordered_map<int, size_t> toEvents;
  std::unordered_set<std::wstring> names;
  int highestSeq = -1;
  for (size_t row = 0; row < works.size(); ++row) {
    const WorkRecord& w = works[row];
    if (w.seq == -1 || !OfScreen(w, projectSeq, versionSeq, uiSeq)) continue;
    screen.push_back(row);
    names.insert(w.name);
    highestSeq = std::max(highestSeq, w.seq);
    if (IsOwnWork(w, to)) toEvents.emplace(w.eventNumber, row);
    if (IsOwnWork(w, from)) own.push_back(row);
  }
  std::unordered_set<size_t> dropped, moving;
  const auto drop = [&](size_t row) {
    if (!dropped.insert(row).second) return;
    plan.dropped.push_back({row, works[row].seq, works[row].name});
  };
  for (size_t row : own) {
    const WorkRecord& w = works[row];
    const size_t origin = UneditedCopyOrigin(works, row);
    const auto held = toEvents.find(w.eventNumber);
    if (held != toEvents.end() && held->second == kNone) continue;  // copied already
    const size_t there = held == toEvents.end() ? kNone : held->second;
    if (use == OldIdUse::kFree || (use == OldIdUse::kMaybeHeld && origin != kNone)) {
      if (origin != kNone && origin == there) {
        drop(row);  // back onto the work it was copied from
        continue;
      }
      moving.insert(row);
      if (there == kNone) continue;
      if (UneditedCopyOrigin(works, there) == kNone)
        plan.clashes.push_back({there, works[there].name, works[there].uiType, w.eventNumber, w.name, true});
      drop(there);
      continue;
    }
    // The old ID keeps it; the new ID gets a copy unless it has a work for
    // the event already.
    const size_t source = origin != kNone ? origin : row;
    if (there != kNone) {
      const size_t thereOrigin = UneditedCopyOrigin(works, there);
      if (there != source && thereOrigin != source && thereOrigin != row)
        plan.clashes.push_back({there, works[there].name, works[there].uiType, w.eventNumber, w.name, false});
      continue;
    }
    WorkRecord copy = Moved(works[source], works[source].componentId, to);
    copy.seq = ++highestSeq;
    copy.name = CopyName(works[source].name, to, names);
    toEvents.emplace(copy.eventNumber, kNone);
    plan.copies.push_back(std::move(copy));
  }
  for (size_t row : screen) {
    if (dropped.count(row)) continue;
    const WorkRecord& w = works[row];
    const bool moves = moving.count(row) != 0;
    if (!moves && use != OldIdUse::kFree) continue;
    if (moves) {
      plan.texts.push_back({row, WorkTextSlot{WorkTextField::ComponentId}, from, to});
      // A copy keeps the name a rename gives it, so that it is known as one.
      const size_t origin = UneditedCopyOrigin(works, row);
      if (origin != kNone)
        plan.texts.push_back({row, WorkTextSlot{WorkTextField::Name}, w.name, CopyName(works[origin].name, to, names)});
    }
    ForEachRenamedOperand(w, from, to, [&](const WorkTextSlot& slot, const std::wstring& renamed) {
      plan.texts.push_back({row, slot, *TextAt(w, slot), renamed});
    });
  }
  std::sort(plan.dropped.begin(), plan.dropped.end(),
            [](const ComponentWorksRename::Dropped& a, const ComponentWorksRename::Dropped& b) { return a.row < b.row; });
  return plan;
}

void ApplyComponentRename(WorksTable& works, const ComponentWorksRename& rename) {
  for (const WorkTextChange& change : rename.texts) {
    if (change.row >= works.size()) continue;
    if (std::wstring* text = TextAt(works[change.row], change.slot)) *text = change.after;
  }
  for (const WorkRecord& copy : rename.copies) {
    try {
      works.push_back(copy);
    } catch (const std::bad_alloc&) {
      return;  // the rest are not made; the undo checks every row it deletes
    }
  }
  for (const ComponentWorksRename::Dropped& d : rename.dropped)
    if (d.row < works.size() && works[d.row].seq == d.seq) works[d.row].seq = -1;
}

void UndoComponentRename(WorksTable& works, const ComponentWorksRename& rename) {
  for (const WorkTextChange& change : rename.texts) {
    if (change.row >= works.size()) continue;
    WorkRecord& w = works[change.row];
    if (!OfScreen(w, rename.projectSeq, rename.versionSeq, rename.uiSeq)) continue;
    std::wstring* text = TextAt(w, change.slot);
    // A text edited since (in the work editor) is the user's newer choice.
    if (text && *text == change.after) *text = change.before;
  }
  for (size_t k = 0; k < rename.copies.size(); ++k) {
    const size_t row = rename.firstCopyRow + k;
    // A copy edited since is the user's work now: it stays.
    if (row < works.size() && works[row] == rename.copies[k]) works[row].seq = -1;
  }
  for (const ComponentWorksRename::Dropped& d : rename.dropped) {
    if (d.row >= works.size()) continue;
    WorkRecord& back = works[d.row];
    if (back.seq != -1 || back.name != d.name || !OfScreen(back, rename.projectSeq, rename.versionSeq, rename.uiSeq))
      continue;
    // A work made since that holds its seq, name or event stays; this one
    // stays deleted.
    const bool taken = std::any_of(works.begin(), works.end(), [&](const WorkRecord& w) {
      return w.seq != -1 && OfScreen(w, rename.projectSeq, rename.versionSeq, rename.uiSeq) &&
             (w.seq == d.seq || w.name == d.name ||
              (IsOwnWork(w, back.componentId) && w.eventNumber == back.eventNumber));
    });
    if (!taken) back.seq = d.seq;
  }
}
