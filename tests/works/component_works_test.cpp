// A component's new ID in its screen's works: which operands name the
// component and follow it, which texts merely hold its characters and stay,
// what the undo puts back, and the copies made while the old ID is still
// in use elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "components/UIComponentType.h"
#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/ComponentWorks.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

// One text of a work, read through a getter so that a case names it.
struct Operand {
  const char* what;
  WorkRecord work;
  std::wstring (*read)(const WorkRecord&);
  std::wstring renamed;  // what the text reads after Button1 became OkButton
};

std::wstring FirstOperand(const WorkRecord& w) { return w.conditions[0].firstOperand; }
std::wstring SecondOperand(const WorkRecord& w) { return w.conditions[0].secondOperand; }
std::wstring TrueValue1(const WorkRecord& w) { return w.trueActions[0].params[0].value; }
std::wstring TrueValue2(const WorkRecord& w) { return w.trueActions[0].params[1].value; }
std::wstring FalseValue2(const WorkRecord& w) { return w.falseActions[0].params[1].value; }
std::wstring EventParam1(const WorkRecord& w) { return w.eventParam1; }
std::wstring Source(const WorkRecord& w) { return w.componentId; }

WorkRecord WithCondition(int seq, int firstType, const std::wstring& first, int secondType,
                         const std::wstring& second) {
  WorkRecord w = Work(seq, L"if" + std::to_wstring(seq), WORK_SOURCE_SCREEN, L"onLoad");
  w.useIf = 1;
  w.ifCount = 1;
  w.conditions[0] = Condition(WORK_OP_EQUAL, firstType, first, secondType, second);
  return w;
}

WorkRecord WithAction(int seq, const WorkAction& action, bool onFalse = false) {
  WorkRecord w = Work(seq, L"do" + std::to_wstring(seq), WORK_SOURCE_SCREEN, L"CallByWork", WORK_SCREEN_CALL_BY_WORK);
  if (onFalse) {
    w.useIf = 1;
    AddFalse(w, action);
  } else {
    AddTrue(w, action);
  }
  return w;
}

std::vector<Operand> Operands() {
  WorkRecord selectBox = Work(20, L"picked", 31, L"Select1");
  selectBox.eventParam1Type = WORK_OPERAND_COMPONENT;
  selectBox.eventParam1 = L"Button1.text";
  WorkRecord literalEvent = Work(21, L"picked2", 31, L"Select2");
  literalEvent.eventParam1Type = WORK_OPERAND_VALUE;
  literalEvent.eventParam1 = L"Button1.text";
  WorkRecord otherScreen = WithCondition(22, 2, L"Button1.text", 3, L"go");
  otherScreen.uiSeq = kUi + 1;
  WorkRecord deleted = WithCondition(23, 2, L"Button1.text", 3, L"go");
  deleted.seq = -1;
  return {
      {"the button's own click", Work(0, L"tap", UI_BUTTON, L"Button1"), Source, L"OkButton"},
      {"a condition on its text", WithCondition(1, 2, L"Button1.text", 3, L"go"), FirstOperand, L"OkButton.text"},
      {"its text on the right", WithCondition(2, 3, L"go", 2, L"Button1.enable"), SecondOperand, L"OkButton.enable"},
      {"a typed value that reads like it", WithCondition(3, 2, L"Label1.text", 3, L"Button1.text"), SecondOperand,
       L"Button1.text"},
      {"another button whose ID starts alike", WithCondition(4, 2, L"Button10.text", 3, L"go"), FirstOperand,
       L"Button10.text"},
      {"a property to set", WithAction(5, Action(WORK_ACTION_SETPROPERTY, L"Button1.text", L"hi", 0, 3)),
       TrueValue1, L"OkButton.text"},
      {"an action value read from it",
       WithAction(6, Action(WORK_ACTION_SETLV, L"title", L"Button1.text", 0, WORK_OPERAND_COMPONENT)), TrueValue2,
       L"OkButton.text"},
      {"a message that merely holds the characters",
       WithAction(7, Action(WORK_ACTION_SETLV, L"title", L"Button1.text is nice", 0, WORK_OPERAND_VALUE)),
       TrueValue2, L"Button1.text is nice"},
      {"a false action value",
       WithAction(8, Action(WORK_ACTION_SETGV, L"g", L"Button1.text", 0, WORK_OPERAND_COMPONENT), true),
       FalseValue2, L"OkButton.text"},
      {"a popup to show, by ID", WithAction(9, Action(WORK_ACTION_POPUP, L"Button1")), TrueValue1, L"OkButton"},
      {"a page action's number stays", WithAction(10, Action(WORK_ACTION_PAGEMOVE, L"Button1")), TrueValue1,
       L"Button1"},
      {"a DB column read from it",
       WithAction(11, Action(WORK_ACTION_DB_INSERT, L"t#4#save#3", L"name:2:Button1.text:1#note:3:Button1.text:0")),
       TrueValue2, L"name:2:OkButton.text:1#note:3:Button1.text:0"},
      {"an event value into its text", selectBox, EventParam1, L"OkButton.text"},
      {"an event value of no component", literalEvent, EventParam1, L"Button1.text"},
      {"another screen's work", otherScreen, FirstOperand, L"Button1.text"},
      {"a deleted work", deleted, FirstOperand, L"Button1.text"},
  };
}

class ComponentWorksTest : public ::testing::Test {
 protected:
  ComponentWorksRename Rename(const std::wstring& from, const std::wstring& to, OldIdUse use = OldIdUse::kFree) {
    ComponentWorksRename rename = PlanComponentRename(WorksOf(db), kProject, kVersion, kUi, from, to, use);
    ApplyComponentRename(WorksOf(db), rename);
    return rename;
  }
  CDBManager db;
};

TEST_F(ComponentWorksTest, EveryOperandNamingTheComponentFollowsItAndTheUndoPutsEachBack) {
  const std::vector<Operand> cases = Operands();
  for (const Operand& c : cases) WorksOf(db).push_back(c.work);
  const ComponentWorksRename rename = Rename(L"Button1", L"OkButton");
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].read(WorksOf(db)[i]), cases[i].renamed) << cases[i].what;
  EXPECT_TRUE(rename.copies.empty());

  UndoComponentRename(WorksOf(db), rename);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].read(WorksOf(db)[i]), cases[i].read(cases[i].work)) << cases[i].what;
}

// Button2 was deleted and its work stayed on "Button2"; Button1 renamed to
// Button2 and back: the deleted button's work stays where it was.
TEST_F(ComponentWorksTest, TheUndoMovesBackOnlyWhatTheRenameMoved) {
  WorksOf(db).push_back(Work(0, L"tap1", UI_BUTTON, L"Button1"));
  WorksOf(db).push_back(Work(1, L"tap2", UI_BUTTON, L"Button2"));
  WorksOf(db).push_back(WithCondition(2, 2, L"Button2.text", 3, L"x"));
  WorksOf(db).push_back(WithCondition(3, 2, L"Button1.text", 3, L"y"));
  const ComponentWorksRename rename = Rename(L"Button1", L"Button2");
  EXPECT_EQ(WorksOf(db)[0].componentId, L"Button2");
  EXPECT_EQ(WorksOf(db)[1].componentId, L"Button2");
  EXPECT_EQ(WorksOf(db)[3].conditions[0].firstOperand, L"Button2.text");
  UndoComponentRename(WorksOf(db), rename);
  EXPECT_EQ(WorksOf(db)[0].componentId, L"Button1");
  EXPECT_EQ(WorksOf(db)[1].componentId, L"Button2") << "the deleted button's work";
  EXPECT_EQ(WorksOf(db)[2].conditions[0].firstOperand, L"Button2.text");
  EXPECT_EQ(WorksOf(db)[3].conditions[0].firstOperand, L"Button1.text");
}

TEST_F(ComponentWorksTest, ATextChangedSinceTheRenameIsLeftToTheUndo) {
  WorksOf(db).push_back(Work(0, L"tap", UI_BUTTON, L"Button1"));
  WorksOf(db).push_back(WithCondition(1, 2, L"Button1.text", 3, L"go"));
  const ComponentWorksRename rename = Rename(L"Button1", L"OkButton");
  WorksOf(db)[1].conditions[0].firstOperand = L"Label1.text";  // edited in the work editor
  UndoComponentRename(WorksOf(db), rename);
  EXPECT_EQ(WorksOf(db)[0].componentId, L"Button1");
  EXPECT_EQ(WorksOf(db)[1].conditions[0].firstOperand, L"Label1.text");
}

// Another resolution still has Button1: its works stay whole, and OkButton
// gets copies of Button1's own works with free seqs and names, their
// operands on OkButton. The undo deletes the copies.
TEST_F(ComponentWorksTest, WhileTheOldIdIsInUseTheComponentsWorksAreCopied) {
  WorkRecord tap = Work(0, L"tap", UI_BUTTON, L"Button1");
  AddTrue(tap, Action(WORK_ACTION_SETPROPERTY, L"Button1.text", L"Button1.text is nice", 0, WORK_OPERAND_VALUE));
  WorksOf(db).push_back(tap);
  WorksOf(db).push_back(WithCondition(4, 2, L"Button1.text", 3, L"go"));
  WorksOf(db).push_back(Work(1, L"tap (OkButton)", UI_BUTTON, L"Other"));
  WorksOf(db).push_back(Work(7, L"held", UI_BUTTON, L"Button1"));
  WorksOf(db).back().seq = -1;  // deleted: not copied
  const std::vector<WorkRecord> before = WorksOf(db);

  const ComponentWorksRename rename = Rename(L"Button1", L"OkButton", OldIdUse::kHeld);
  EXPECT_TRUE(rename.texts.empty());
  ASSERT_EQ(WorksOf(db).size(), before.size() + 1);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(WorksOf(db)[i].componentId, before[i].componentId) << i;
    EXPECT_EQ(WorksOf(db)[i].conditions[0].firstOperand, before[i].conditions[0].firstOperand) << i;
  }
  const WorkRecord& copy = WorksOf(db).back();
  EXPECT_EQ(copy.componentId, L"OkButton");
  EXPECT_EQ(copy.seq, 5) << "above every live seq of the screen";
  EXPECT_EQ(copy.name, L"tap (OkButton) 2") << "a name no live work has";
  EXPECT_EQ(copy.trueActions[0].params[0].value, L"OkButton.text");
  EXPECT_EQ(copy.trueActions[0].params[1].value, L"Button1.text is nice");
  EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion, kUi), 4);

  UndoComponentRename(WorksOf(db), rename);
  EXPECT_EQ(WorksOf(db).back().seq, -1);
  EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion, kUi), 3);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentId(kProject, kVersion, kUi, L"OkButton"), nullptr);
}

// The new ID already has a work for the renamed component's event: a copy
// an earlier rename made in another resolution, or a deleted component's
// leftover. Whether the old ID is still in use or not, the new ID ends
// with one work per event; the undo brings back what was there.
TEST_F(ComponentWorksTest, TheNewIdEndsWithOneWorkPerEvent) {
  struct Case {
    const char* what;
    OldIdUse use;
    const wchar_t* liveOnNewId;  // the one click work of OkButton after the rename
    const wchar_t* onOldId;      // what Button1 still has, "" for nothing
  };
  const Case cases[] = {
      {"no other copy holds Button1: the button's own work moves, the copy gives way", OldIdUse::kFree, L"tap", L""},
      {"another copy still holds Button1: no second copy is made", OldIdUse::kHeld, L"tap (OkButton)", L"tap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(db).clear();
    WorkRecord tap = Work(0, L"tap", UI_BUTTON, L"Button1");
    AddTrue(tap, Action(WORK_ACTION_SETPROPERTY, L"Button1.text", L"done", 0, WORK_OPERAND_VALUE));
    WorksOf(db).push_back(tap);
    WorkRecord copy = Work(1, L"tap (OkButton)", UI_BUTTON, L"OkButton");
    AddTrue(copy, Action(WORK_ACTION_SETPROPERTY, L"OkButton.text", L"done", 0, WORK_OPERAND_VALUE));
    WorksOf(db).push_back(copy);
    WorksOf(db).push_back(Work(2, L"long", UI_BUTTON, L"Button1", 1));  // another event: follows as always
    const std::vector<WorkRecord> before = WorksOf(db);

    const ComponentWorksRename rename = Rename(L"Button1", L"OkButton", c.use);
    std::vector<const WorkRecord*> clicks;
    for (const WorkRecord& w : WorksOf(db))
      if (w.seq != -1 && w.componentId == L"OkButton" && w.eventNumber == 0) clicks.push_back(&w);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->name, c.liveOnNewId);
    EXPECT_EQ(clicks[0]->trueActions[0].params[0].value, L"OkButton.text");
    const WorkRecord* old = RecordWorks(db).FindWorkByComponentId(kProject, kVersion, kUi, L"Button1");
    EXPECT_EQ(old ? old->name : L"", c.onOldId);
    int longs = 0;
    for (const WorkRecord& w : WorksOf(db))
      if (w.seq != -1 && w.componentId == L"OkButton" && w.eventNumber == 1) ++longs;
    EXPECT_EQ(longs, 1) << "the other event's work is on OkButton once";

    UndoComponentRename(WorksOf(db), rename);
    ASSERT_GE(WorksOf(db).size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(WorksOf(db)[i].seq, before[i].seq) << i;
      EXPECT_EQ(WorksOf(db)[i].componentId, before[i].componentId) << i;
      EXPECT_EQ(WorksOf(db)[i].trueActions[0].params[0].value, before[i].trueActions[0].params[0].value) << i;
    }
    EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion, kUi), 3);
  }
}

// A work the editor made for the freed event after the rename keeps it:
// the work the rename deleted stays deleted rather than make a second one.
TEST_F(ComponentWorksTest, TheUndoLeavesDeletedAWorkWhoseEventWasTakenSince) {
  WorksOf(db).push_back(Work(0, L"tap", UI_BUTTON, L"Button1"));
  WorksOf(db).push_back(Work(1, L"tap (OkButton)", UI_BUTTON, L"OkButton"));
  const ComponentWorksRename rename = Rename(L"Button1", L"OkButton");
  ASSERT_EQ(WorksOf(db)[1].seq, -1);
  WorksOf(db)[0].componentId = L"Label1";  // moved in the work editor
  WorksOf(db).push_back(Work(2, L"fresh", UI_BUTTON, L"OkButton"));
  UndoComponentRename(WorksOf(db), rename);
  EXPECT_EQ(WorksOf(db)[1].seq, -1);
  EXPECT_EQ(WorksOf(db)[2].seq, 2);
}

// A click work of the button that sets its own text, and what a rename
// onto another ID makes of it.
WorkRecord Tap(int seq, const std::wstring& name, const std::wstring& id, const std::wstring& textOf) {
  WorkRecord w = Work(seq, name, UI_BUTTON, id);
  AddTrue(w, Action(WORK_ACTION_SETPROPERTY, textOf + L".text", L"done", 0, WORK_OPERAND_VALUE));
  return w;
}

using Live = std::vector<std::pair<std::wstring, std::wstring>>;  // name, component

Live LiveWorks(const WorksTable& works) {
  Live live;
  for (const WorkRecord& w : works)
    if (w.seq != -1) live.emplace_back(w.name, w.componentId);
  std::sort(live.begin(), live.end());
  return live;
}

// Which work of the new ID a rename may take over without a word: only a
// copy an earlier rename made, as it made it; every other asks, and the
// undo gives the table back as it was.
TEST_F(ComponentWorksTest, OnlyAnUneditedCopyGivesWayWithoutAQuestion) {
  WorkRecord edited = Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton");
  edited.trueActions[0].params[1].value = L"edited";
  WorkRecord renamedCopy = Tap(1, L"mine", L"OkButton", L"OkButton");
  struct Clash {
    std::wstring name;
    bool replaced;
  };
  struct Case {
    const char* what;
    std::vector<WorkRecord> works;
    std::wstring from, to;
    OldIdUse use;
    Live after;
    std::vector<Clash> clashes;
  };
  const Case cases[] = {
      {"an unedited copy gives way to the work it was made from",
       {Tap(0, L"tap", L"Button1", L"Button1"), Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton")}, L"Button1",
       L"OkButton", OldIdUse::kFree, {{L"tap", L"OkButton"}}, {}},
      {"an edited copy asks", {Tap(0, L"tap", L"Button1", L"Button1"), edited}, L"Button1", L"OkButton",
       OldIdUse::kFree, {{L"tap", L"OkButton"}}, {{L"tap (OkButton)", true}}},
      {"a copy given a name of the user's asks", {Tap(0, L"tap", L"Button1", L"Button1"), renamedCopy}, L"Button1",
       L"OkButton", OldIdUse::kFree, {{L"tap", L"OkButton"}}, {{L"mine", true}}},
      {"the user's own work asks",
       {Tap(0, L"tap", L"Button1", L"Button1"), Work(1, L"buy", UI_BUTTON, L"OkButton")}, L"Button1", L"OkButton",
       OldIdUse::kFree, {{L"tap", L"OkButton"}}, {{L"buy", true}}},
      {"the old ID held: the user's work stays and is run, after a question",
       {Tap(0, L"tap", L"Button1", L"Button1"), Work(1, L"buy", UI_BUTTON, L"OkButton")}, L"Button1", L"OkButton",
       OldIdUse::kHeld, {{L"buy", L"OkButton"}, {L"tap", L"Button1"}}, {{L"buy", false}}},
      {"the old ID held and the copy there: no second copy",
       {Tap(0, L"tap", L"Button1", L"Button1"), Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton")}, L"Button1",
       L"OkButton", OldIdUse::kHeld, {{L"tap", L"Button1"}, {L"tap (OkButton)", L"OkButton"}}, {}},
      {"a copy renamed while the answer is missing moves on under its new name",
       {Tap(0, L"tap", L"Button1", L"Button1"), Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton")}, L"OkButton",
       L"Second", OldIdUse::kMaybeHeld, {{L"tap", L"Button1"}, {L"tap (Second)", L"Second"}}, {}},
      {"the user's work while the answer is missing is copied",
       {Tap(0, L"tap", L"Button1", L"Button1")}, L"Button1", L"Second", OldIdUse::kMaybeHeld,
       {{L"tap", L"Button1"}, {L"tap (Second)", L"Second"}}, {}},
      {"a copy of a held ID is made from the work it copies",
       {Tap(0, L"tap", L"Button1", L"Button1"), Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton")}, L"OkButton",
       L"Second", OldIdUse::kHeld,
       {{L"tap", L"Button1"}, {L"tap (OkButton)", L"OkButton"}, {L"tap (Second)", L"Second"}}, {}},
      {"a copy renamed back onto the work it copies goes",
       {Tap(0, L"tap", L"Button1", L"Button1"), Tap(1, L"tap (OkButton)", L"OkButton", L"OkButton")}, L"OkButton",
       L"Button1", OldIdUse::kFree, {{L"tap", L"Button1"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(db).clear();
    for (const WorkRecord& w : c.works) WorksOf(db).push_back(w);
    const Live before = LiveWorks(WorksOf(db));
    const ComponentWorksRename rename = Rename(c.from, c.to, c.use);
    EXPECT_EQ(LiveWorks(WorksOf(db)), c.after);
    ASSERT_EQ(rename.clashes.size(), c.clashes.size());
    for (size_t i = 0; i < c.clashes.size(); ++i) {
      EXPECT_EQ(rename.clashes[i].name, c.clashes[i].name);
      EXPECT_EQ(rename.clashes[i].replaced, c.clashes[i].replaced);
      EXPECT_EQ(rename.clashes[i].ownName, L"tap");
      EXPECT_EQ(rename.clashes[i].eventNumber, 0);
    }
    for (const WorkRecord& w : WorksOf(db))
      if (w.seq != -1 && w.uiType == UI_BUTTON && w.trueCount > 0 &&
          w.trueActions[0].params[1].value == L"done")
        EXPECT_EQ(w.trueActions[0].params[0].value, w.componentId + L".text") << "its action follows it";
    UndoComponentRename(WorksOf(db), rename);
    EXPECT_EQ(LiveWorks(WorksOf(db)), before) << "undone";
  }
}

// A copy is known from the table alone, as a reopened screen holds it, and
// only while it reads as the rename made it.
TEST_F(ComponentWorksTest, ACopyIsKnownByItsNameAndItsWorkAlone) {
  WorksOf(db).push_back(Tap(0, L"tap", L"Button1", L"Button1"));
  WorksOf(db).push_back(Tap(1, L"tap (OkButton) 3", L"OkButton", L"OkButton"));
  WorksOf(db).push_back(Tap(2, L"tap (OkButton) x", L"Cancel", L"Cancel"));
  WorksOf(db).push_back(Tap(3, L"tap (Cancel)", L"Cancel", L"Button1"));  // its action left on Button1
  WorksOf(db).push_back(Tap(4, L"tap (Menu)", L"Menu", L"Menu"));
  WorksOf(db).back().eventNumber = 1;  // another event
  EXPECT_EQ(UneditedCopyOrigin(WorksOf(db), 1), 0u);
  EXPECT_EQ(UneditedCopyOrigin(WorksOf(db), 0), static_cast<size_t>(-1));
  EXPECT_EQ(UneditedCopyOrigin(WorksOf(db), 2), static_cast<size_t>(-1));
  EXPECT_EQ(UneditedCopyOrigin(WorksOf(db), 3), static_cast<size_t>(-1));
  EXPECT_EQ(UneditedCopyOrigin(WorksOf(db), 4), static_cast<size_t>(-1));
}

// The undo takes away only a copy that still reads as it was made: one
// edited since is the user's work.
TEST_F(ComponentWorksTest, TheUndoKeepsACopyEditedSince) {
  WorksOf(db).push_back(Tap(0, L"tap", L"Button1", L"Button1"));
  const ComponentWorksRename rename = Rename(L"Button1", L"OkButton", OldIdUse::kHeld);
  ASSERT_EQ(rename.copies.size(), 1u);
  WorksOf(db).back().trueActions[0].params[1].value = L"edited";
  UndoComponentRename(WorksOf(db), rename);
  EXPECT_EQ(LiveWorks(WorksOf(db)), (Live{{L"tap", L"Button1"}, {L"tap (OkButton)", L"OkButton"}}));
}

}  // namespace
