// The works table: append-only merging, deletion by marker, lookups per
// screen with exact names, the seq rule of new works, and works carried to
// a component's new ID.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/ComponentWorks.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

class WorksTableTest : public ::testing::Test {
 protected:
  CDBManager db;
  int Count() const { return static_cast<int>(WorksOf(db).size()); }
  // The seq the editor gives the next new work of the test screen.
  int NextSeq() { return RecordWorks(db).GetWorkCount(kProject, kVersion, kUi) > 0 ? RecordWorks(db).GetMaxWorkSeq(kProject, kVersion, kUi) + 1 : 0; }
};

TEST_F(WorksTableTest, EmptyTableAnswersNothing) {
  EXPECT_EQ(RecordWorks(db).FindWorkByName(kProject, kVersion, kUi, L"a"), nullptr);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentId(kProject, kVersion, kUi, L"btn1"), nullptr);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentEvent(L"btn1", 0, kProject, kVersion, kUi), nullptr);
  EXPECT_FALSE(RecordWorks(db).ContainsWork(Work(0, L"a")));
  EXPECT_FALSE(RecordWorks(db).HasOtherWorkForEvent(-1, Work(0, L"a")));
  EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion, kUi), 0);
  EXPECT_EQ(RecordWorks(db).GetMaxWorkSeq(kProject, kVersion, kUi), -1);
  RecordWorks(db).DeleteWork(Work(0, L"a"));
  RecordWorks(db).DeleteWorksOfUI(kProject, kVersion, kUi);
  EXPECT_EQ(Count(), 0);
}

TEST_F(WorksTableTest, TwinsOfLiveAndDeletedEntries) {
  RecordWorks(db).AddWork(Work(0, L"a"));
  EXPECT_EQ(Count(), 1);
  // Same keys, seq and name as a live entry: skipped, even with other actions.
  WorkRecord twin = Work(0, L"a");
  AddTrue(twin, Action(WORK_ACTION_EXITAPP));
  RecordWorks(db).AddWork(twin);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(WorksOf(db)[0].trueCount, 0);
  // A different name or seq is another work.
  RecordWorks(db).AddWork(Work(0, L"A"));
  RecordWorks(db).AddWork(Work(1, L"a"));
  EXPECT_EQ(Count(), 3);

  RecordWorks(db).DeleteWork(Work(0, L"a"));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(WorksOf(db)[0].seq, -1);
  EXPECT_EQ(WorksOf(db)[0].name, L"a");
  EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion, kUi), 2);
  EXPECT_EQ(RecordWorks(db).FindWorkByName(kProject, kVersion, kUi, L"a"), &WorksOf(db)[2]);  // seq 1 is still live
  // The twin of a deleted entry is appended as a new entry.
  RecordWorks(db).AddWork(Work(0, L"a"));
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(WorksOf(db)[3].seq, 0);
}

// The duplicate check answers as a scan of the table does after every way
// the table changes: adds, a delete and its undo, a rename in place, an
// undone add, a screen's works dropped and read again, the table cut back,
// copied and emptied. Names are compared with their case.
TEST_F(WorksTableTest, TheDuplicateCheckHoldsOnEveryPathIntoTheTable) {
  auto scan = [&](const WorkRecord& w) {
    for (const WorkRecord& row : WorksOf(db))
      if (row.seq != -1 && row.projectSeq == w.projectSeq && row.versionSeq == w.versionSeq &&
          row.uiSeq == w.uiSeq && row.seq == w.seq && row.name == w.name)
        return true;
    return false;
  };
  WorkRecord otherScreen = Work(0, L"a");
  otherScreen.uiSeq = kUi + 1;
  WorkRecord otherVersion = Work(1, L"b");
  otherVersion.versionSeq = kVersion + 1;
  const WorkRecord probes[] = {Work(0, L"a"), Work(0, L"A"), Work(1, L"a"), Work(1, L"b"), Work(0, L"b"),
                               Work(-1, L"a"), Work(2, L"c"), otherScreen, otherVersion};
  CDBManager source;
  RecordWorks(source).AddWork(Work(2, L"c"));
  RecordWorks(source).AddWork(otherScreen);
  struct Step {
    const char* what;
    std::function<void()> change;
    int count;  // rows after the step
  };
  const Step steps[] = {
      {"adds", [&] { for (const WorkRecord& w : {Work(0, L"a"), Work(1, L"b"), otherScreen, otherVersion}) RecordWorks(db).AddWork(w); }, 4},
      {"twins added", [&] { RecordWorks(db).AddWork(Work(0, L"a")); RecordWorks(db).AddWork(otherScreen); }, 4},
      {"another case is another name", [&] { RecordWorks(db).AddWork(Work(0, L"A")); }, 5},
      {"a delete", [&] { RecordWorks(db).DeleteWork(Work(0, L"a")); }, 5},
      {"its undo", [&] { WorksOf(db)[0].seq = 0; }, 5},
      {"a twin after the undo", [&] { RecordWorks(db).AddWork(Work(0, L"a")); }, 5},
      {"a rename in place", [&] { WorksOf(db)[0].name = L"c"; }, 5},
      {"the old name added again", [&] { RecordWorks(db).AddWork(Work(0, L"a")); }, 6},
      {"an undone add", [&] { WorksOf(db).back().seq = -1; }, 6},
      {"the screen's works dropped", [&] { RecordWorks(db).DeleteWorksOfUI(kProject, kVersion, kUi); }, 6},
      {"and read again", [&] { RecordWorks(db).AddWork(Work(0, L"a")); RecordWorks(db).AddWork(Work(1, L"b")); RecordWorks(db).AddWork(Work(0, L"a")); }, 8},
      {"the table cut back", [&] { WorksOf(db).resize(3); }, 3},
      {"an add after the cut", [&] { RecordWorks(db).AddWork(otherVersion); RecordWorks(db).AddWork(Work(1, L"b")); }, 5},
      {"copied from another table", [&] { WorksOf(db).assign(WorksOf(source).begin(), WorksOf(source).end()); }, 2},
      {"a twin of a copied row", [&] { RecordWorks(db).AddWork(Work(2, L"c")); }, 2},
      {"emptied", [&] { WorksOf(db).clear(); }, 0},
      {"filled again", [&] { RecordWorks(db).AddWork(Work(0, L"a")); RecordWorks(db).AddWork(Work(0, L"a")); }, 1},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(Count(), step.count) << step.what;
    for (const WorkRecord& p : probes)
      EXPECT_EQ(RecordWorks(db).ContainsWork(p), scan(p)) << step.what << ": seq " << p.seq << " of screen " << p.uiSeq;
  }
}

TEST_F(WorksTableTest, SeqRuleAfterDeletions) {
  EXPECT_EQ(NextSeq(), 0);
  for (int seq = 0; seq < 3; ++seq) RecordWorks(db).AddWork(Work(seq, L"w" + std::to_wstring(seq)));
  EXPECT_EQ(NextSeq(), 3);
  RecordWorks(db).DeleteWork(Work(2, L"w2"));
  EXPECT_EQ(NextSeq(), 2);  // the highest number is given again
  RecordWorks(db).DeleteWork(Work(0, L"w0"));
  RecordWorks(db).DeleteWork(Work(1, L"w1"));
  EXPECT_EQ(NextSeq(), 0);
}

TEST_F(WorksTableTest, LookupsAreExactAndPerScreen) {
  RecordWorks(db).AddWork(Work(0, L"Open"));
  WorkRecord other = Work(0, L"Open");
  other.versionSeq = kVersion + 1;  // the same uiSeq in another version
  other.componentId = L"btn2";
  RecordWorks(db).AddWork(other);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(RecordWorks(db).FindWorkByName(kProject, kVersion, kUi, L"open"), nullptr);
  EXPECT_EQ(RecordWorks(db).FindWorkByName(kProject, kVersion, kUi, L"Open"), &WorksOf(db)[0]);
  EXPECT_EQ(RecordWorks(db).FindWorkByName(kProject, kVersion + 1, kUi, L"Open"), &WorksOf(db)[1]);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentId(kProject, kVersion, kUi, L"btn2"), nullptr);
  EXPECT_EQ(RecordWorks(db).GetWorkCount(kProject, kVersion + 1, kUi), 1);

  // Two works of one component: the first added is found, whatever its event.
  RecordWorks(db).AddWork(Work(1, L"Second", 0, L"btn1", 1));
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentId(kProject, kVersion, kUi, L"btn1"), &WorksOf(db)[0]);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentEvent(L"btn1", 1, kProject, kVersion, kUi), &WorksOf(db)[2]);
  EXPECT_EQ(RecordWorks(db).FindWorkByComponentEvent(L"BTN1", 1, kProject, kVersion, kUi), nullptr);

  // Deleting a screen's works touches deleted entries too and no other screen.
  RecordWorks(db).DeleteWork(Work(1, L"Second"));
  RecordWorks(db).DeleteWorksOfUI(kProject, kVersion, kUi);
  EXPECT_EQ(WorksOf(db)[0].seq, -1);
  EXPECT_EQ(WorksOf(db)[2].seq, -1);
  EXPECT_EQ(WorksOf(db)[1].seq, 0);
}

TEST_F(WorksTableTest, OtherWorkForEventExcludesItsOwnSeq) {
  WorkRecord stored = Work(4, L"Click");
  RecordWorks(db).AddWork(stored);
  EXPECT_FALSE(RecordWorks(db).HasOtherWorkForEvent(4, stored));
  EXPECT_TRUE(RecordWorks(db).HasOtherWorkForEvent(-1, stored));
  WorkRecord otherEvent = stored;
  otherEvent.eventNumber = 1;
  EXPECT_FALSE(RecordWorks(db).HasOtherWorkForEvent(-1, otherEvent));
  RecordWorks(db).DeleteWork(stored);
  EXPECT_FALSE(RecordWorks(db).HasOtherWorkForEvent(-1, stored));
}

// A component's new ID carries only its own screen's live component works:
// not the screen's works (a component may be called "onLoad"), not the DB
// results, not a deleted work, not another screen's.
TEST_F(WorksTableTest, ANewComponentIdCarriesOnlyThatComponentsLiveWorks) {
  struct Case {
    const char* what;
    WorkRecord work;
    bool carried;
  };
  WorkRecord otherScreen = Work(4, L"elsewhere", 0, L"onLoad");
  otherScreen.uiSeq = kUi + 1;
  WorkRecord deleted = Work(5, L"gone", 0, L"onLoad");
  deleted.seq = -1;
  const Case cases[] = {
      {"the component's click", Work(0, L"tap", 0, L"onLoad"), true},
      {"its popup's second button", Work(1, L"second", 35, L"onLoad", 1), true},
      {"the screen's load", Work(2, L"start", WORK_SOURCE_SCREEN, L"onLoad"), false},
      {"a DB result", Work(3, L"result", WORK_SOURCE_DB_RESULT, L"onLoad", 50), false},
      {"another screen's", otherScreen, false},
      {"a deleted work", deleted, false},
      {"another component's", Work(6, L"other", 0, L"onLoad2"), false},
  };
  for (const Case& c : cases) WorksOf(db).push_back(c.work);
  // The number of works whose source moved.
  auto carry = [&](const std::wstring& from) {
    const ComponentWorksRename rename = PlanComponentRename(WorksOf(db), kProject, kVersion, kUi, from, L"Start", OldIdUse::kFree);
    ApplyComponentRename(WorksOf(db), rename);
    return std::count_if(rename.texts.begin(), rename.texts.end(),
                         [](const WorkTextChange& c) { return c.slot.field == WorkTextField::ComponentId; });
  };
  EXPECT_EQ(carry(L"onLoad"), 2);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(WorksOf(db)[i].componentId, cases[i].carried ? L"Start" : cases[i].work.componentId) << cases[i].what;
  EXPECT_EQ(carry(L""), 0) << "no ID, no component";
}

}  // namespace

// The stored screen still holds what the table deleted after reading it (a
// rename's Yes drops the new ID's work until the screen is saved): reading
// it again, as the works manager's opening and every works save do, brings
// none of it back and adds only what the table never held. A template's
// works replace the screen's, whatever the deleted rows were called.
TEST_F(WorksTableTest, AStoredCopyReadAgainBringsBackNothingTheTableDeleted) {
  struct Case {
    const char* what;
    std::function<void()> change;  // after the first read
    std::vector<std::pair<int, std::wstring>> live;  // seq and name after the second
  };
  const Case cases[] = {
      {"nothing changed", [] {}, {{0, L"a"}, {1, L"b"}}},
      {"one deleted", [&] { RecordWorks(db).DeleteWork(Work(1, L"b")); }, {{0, L"a"}}},
      {"both deleted", [&] { RecordWorks(db).DeleteWorksOfUI(kProject, kVersion, kUi); }, {}},
      {"deleted and its seq given to a new work", [&] {
         RecordWorks(db).DeleteWork(Work(1, L"b"));
         RecordWorks(db).AddWork(Work(1, L"c"));
       }, {{0, L"a"}, {1, L"c"}}},
      {"a deleted one brought back by its undo", [&] {
         RecordWorks(db).DeleteWork(Work(1, L"b"));
         WorksOf(db)[1].seq = 1;
       }, {{0, L"a"}, {1, L"b"}}},
  };
  CDBManager stored;
  RecordWorks(stored).AddWork(Work(0, L"a"));
  RecordWorks(stored).AddWork(Work(1, L"b"));
  std::wstring section = L"<HEAD></HEAD>\r\n";
  ASSERT_TRUE(RecordWorks(stored).BuildWorkManagerSection(section, kProject, kVersion, kUi));
  // Another writer's work, stored after the first read.
  RecordWorks(stored).AddWork(Work(2, L"new"));
  std::wstring later = L"<HEAD></HEAD>\r\n";
  ASSERT_TRUE(RecordWorks(stored).BuildWorkManagerSection(later, kProject, kVersion, kUi));
  const auto live = [&] {
    std::vector<std::pair<int, std::wstring>> rows;
    for (const WorkRecord& w : WorksOf(db))
      if (w.seq != -1) rows.emplace_back(w.seq, w.name);
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(db).clear();
    std::wstring first = section;
    RecordWorks::ParseWorks(first, &db, kProject, kVersion, kUi);
    c.change();
    std::wstring again = section;
    RecordWorks::ParseWorks(again, &db, kProject, kVersion, kUi);
    EXPECT_EQ(live(), c.live);
    std::wstring withNew = later;
    RecordWorks::ParseWorks(withNew, &db, kProject, kVersion, kUi);
    std::vector<std::pair<int, std::wstring>> expected = c.live;
    expected.emplace_back(2, L"new");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(live(), expected) << "another writer's new work is taken";
    std::wstring replacing = section;
    RecordWorks::ReplaceWorksOfUI(replacing, &db, kProject, kVersion, kUi);
    EXPECT_EQ(live(), (std::vector<std::pair<int, std::wstring>>{{0, L"a"}, {1, L"b"}})) << "replaced";
  }
}

namespace {

// Live seqs and names of the test screen's works, sorted.
std::vector<std::pair<int, std::wstring>> LiveOf(const CDBManager& db) {
  std::vector<std::pair<int, std::wstring>> rows;
  for (const WorkRecord& w : WorksOf(db))
    if (w.seq != -1) rows.emplace_back(w.seq, w.name);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The WORKMANAGER section of a table holding those works.
std::wstring SectionOf(const std::vector<WorkRecord>& works) {
  CDBManager writer;
  for (const WorkRecord& w : works) RecordWorks(writer).AddWork(w);
  std::wstring text = L"<HEAD></HEAD>\r\n";
  EXPECT_TRUE(RecordWorks(writer).BuildWorkManagerSection(text, kProject, kVersion, kUi));
  return text;
}

}  // namespace

// A read skips a deleted work only when the stored work is the very copy
// the table read, or stored, before it deleted it: another writer's work
// that reuses the seq and name is taken.
TEST_F(WorksTableTest, AReadSkipsOnlyTheVeryCopyTheTableDeleted) {
  WorkRecord mine = Work(1, L"lbl");
  mine.componentId = L"Label1";
  WorkRecord theirs = Work(1, L"lbl");
  theirs.componentId = L"Button2";
  AddTrue(theirs, Action(WORK_ACTION_EXITAPP));
  WorkRecord made = Work(2, L"made");  // made here, stored, deleted
  struct Case {
    const char* what;
    WorkRecord stored;
    bool taken;
  };
  const Case cases[] = {
      {"the copy read here", mine, false},
      {"another writer's of the same seq and name", theirs, true},
      {"the copy stored here", made, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(db).clear();
    std::wstring first = SectionOf({Work(0, L"a"), mine});
    RecordWorks::ParseWorks(first, &db, kProject, kVersion, kUi);
    RecordWorks(db).AddWork(made);
    WorksOf(db).NoteStored(kProject, kVersion, kUi);
    RecordWorks(db).DeleteWork(mine);
    RecordWorks(db).DeleteWork(made);
    std::wstring again = SectionOf({Work(0, L"a"), c.stored});
    RecordWorks::ParseWorks(again, &db, kProject, kVersion, kUi);
    std::vector<std::pair<int, std::wstring>> expected = {{0, L"a"}};
    if (c.taken) expected.emplace_back(c.stored.seq, c.stored.name);
    EXPECT_EQ(LiveOf(db), expected);
    const WorkRecord* live = RecordWorks(db).FindWorkByName(kProject, kVersion, kUi, c.stored.name);
    if (c.taken && live) EXPECT_EQ(live->componentId, L"Button2");
  }
}
