// The history against a fake canvas: adding records per app and screen,
// the record list, undo group by group, and what an undo writes back.
#include <gtest/gtest.h>

#include <functional>

#include "canvas/view/DragSnapshotStore.h"
#include "components/ComponentClasses.h"
#include "components/ComponentFactory.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "server/DBManager.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/support/RecordingUi.h"

namespace {

// Both screens have project 7 and version 70 but different ui seqs. Records on them therefore land
// in separate screen entries, and only kScreenA matches the fixture's canvas.
const HistoryScreen kScreenA{7, 70, 700, L"1.0", L"Main"};
const HistoryScreen kScreenB{7, 70, 701, L"1.0", L"Second"};

CUIComponent* AddComponent(CUIComponentList& list, int kind, const std::wstring& id, int x = 0, int y = 0) {
  // Every component made here is 50 by 40 at the given position; tests look it up later only by
  // the ID set next.
  CUIComponent* c = NewComponentOfKind(kind, x, y, 50, 40);
  c->ID = id;
  list.Add(c, TRUE);
  return c;
}

// The main frame's undo command: the newest group, then the one before.
void EditUndo(HistoryDlg& history) {
  // Mirrors the main frame: with no group left it does nothing. Otherwise it undoes the newest
  // group, drops it, and lowers the counter, so the next call reaches the group before.
  if (history.m_nGroupCounter <= 0) return;
  history.UndoGroup(history.m_nGroupCounter);
  history.DiscardGroup(history.m_nGroupCounter);
  --history.m_nGroupCounter;
}

// A change of x made the way the property rows make it.
void MoveX(HistoryDlg& history, const HistoryScreen& screen, CUIComponent& c, int x, int group = -1) {
  // The old x and the unchanged y are captured before recording. The state callback writes the
  // after or before x with the same y, and the changed flag is false when x does not move. In
  // these tests a group of -1 opens a new group: two calls leave the counter at 2.
  const int oldX = c.x, y = c.y;
  RecordModifiedChange(
      &history, screen, c, HISTORY_POSITION, group, oldX != x,
      [&](ComponentState& s, bool after) {
        s.x = after ? x : oldX;
        s.y = y;
      },
      [&] { c.x = x; });
}

void AddCreated(HistoryDlg& history, const HistoryScreen& screen, const CUIComponent& c, int group = -1) {
  history.AddHistory(screen.projectSeq, screen.versionSeq, screen.uiSeq, screen.versionName, screen.screenName,
                     MakeCreatedRecord(c), group);
}

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Activating the canvas lets the history find components by ID. Seq 7 appears twice so the
    // title test can check that the first matching name wins.
    canvas.Activate();
    g_pDBManager->m_projects = {{6, "Other app"}, {7, "Shop"}, {7, "Shop again"}};
  }
  void TearDown() override {
    // The DB manager is global; clearing its lists keeps one test's projects, images, videos and
    // tables out of the next.
    g_pDBManager->m_projects.clear();
    g_pDBManager->m_images.clear();
    g_pDBManager->m_videos.clear();
    g_pDBManager->m_tables.clear();
  }
  RecordingUi ui;
  // Version 70 and ui seq 700 match kScreenA, so records for that screen apply to this canvas.
  FakeCanvas canvas{70, 700};
  HistoryDlg history;
};

// Trace: x goes 10 to 20 to 30 in groups 1 and 2. The first undo gives 20 and the second gives 10,
// with one repaint each. The third finds the counter at 0 and leaves the hand-set 55 alone.
TEST_F(HistoryTest, TwoChangesAreUndoneLastFirstAndAThirdUndoDoesNothing) {
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"Button1", 10);
  MoveX(history, kScreenA, *b, 20);
  MoveX(history, kScreenA, *b, 30);
  EXPECT_EQ(history.m_nGroupCounter, 2);
  EXPECT_EQ(history.GetWindowText(), L"History View - Shop") << "the first app of that seq";

  EditUndo(history);
  EXPECT_EQ(b->x, 20);
  EXPECT_EQ(history.m_listRecords.GetCount(), 1) << "an undone record leaves the list";
  EXPECT_EQ(canvas.invalidates, 1);
  EXPECT_EQ(canvas.refreshPosts, 1);
  EXPECT_EQ(canvas.modified, TRUE);
  EditUndo(history);
  EXPECT_EQ(b->x, 10);
  EXPECT_EQ(history.m_listRecords.GetCount(), 0);
  EXPECT_EQ(history.m_nGroupCounter, 0);
  b->x = 55;
  EditUndo(history);
  EXPECT_EQ(b->x, 55);
  EXPECT_EQ(canvas.invalidates, 2);
  // The screen entry still holds both records after they are undone, although the record list no
  // longer shows them.
  EXPECT_EQ(history.m_listScreens.GetItemData(0)->GetRecordCount(), 2) << "undone records keep their place";
}

TEST_F(HistoryTest, OneUndoTakesBackAThreeComponentDrag) {
  history.m_nCurrentProjectSeq = 7;
  std::vector<CUIComponent*> moved;
  for (const wchar_t* id : {L"A", L"B", L"C"}) moved.push_back(AddComponent(canvas.list(), UI_LABEL, id, 10, 10));
  DragSnapshotStore store;
  // Snapshots are taken before the move, and the commit compares against them. All three position
  // records therefore join one group, and the counter reaches only 1.
  store.TakeSnapshots(canvas.list());
  for (CUIComponent* c : moved) c->x = 90, c->y = 80;
  store.CommitDragHistory(canvas.list(), &history, kScreenA);
  EXPECT_EQ(history.m_nGroupCounter, 1);
  EditUndo(history);
  for (CUIComponent* c : moved) {
    EXPECT_EQ(c->x, 10);
    EXPECT_EQ(c->y, 10);
  }
  // The canvas counters show that undoing a three-record group repaints, posts a refresh and marks
  // the document once each, not once per component.
  EXPECT_EQ(canvas.invalidates, 1) << "one repaint for the whole gesture";
  EXPECT_EQ(canvas.refreshPosts, 1);
  EXPECT_EQ(canvas.modifiedMarks, 1);
}

TEST_F(HistoryTest, AddedRecordsListAsARebuildOfTheirScreenWouldList) {
  CUIComponent* a = AddComponent(canvas.list(), UI_BUTTON, L"A");
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"B");
  // What the record list shows, and what choosing its screen again shows.
  auto listed = [&] {
    std::vector<std::pair<std::wstring, int>> items;
    for (int i = 0; i < history.m_listRecords.GetCount(); ++i)
      items.emplace_back(history.m_listRecords.GetText(i), history.m_listRecords.GetItemData(i));
    return std::pair{items, history.m_listRecords.GetCurSel()};
  };
  auto expectRebuilt = [&](const char* when) {
    const auto shown = listed();
    // Choosing the screen again rebuilds the record list from the selected entry. The listing kept
    // up record by record must equal that rebuild.
    history.OnSelchangeScreenList();
    EXPECT_EQ(shown, listed()) << when;
  };
  MoveX(history, kScreenA, *a, 1);
  MoveX(history, kScreenA, *a, 2);
  expectRebuilt("two on A");
  MoveX(history, kScreenB, *b, 3);
  expectRebuilt("the first on B");
  // The counter is raised by hand and passed to both moves, so they form one group, just as a
  // gesture does.
  const int group = ++history.m_nGroupCounter;
  MoveX(history, kScreenB, *b, 4, group);
  MoveX(history, kScreenB, *b, 5, group);
  expectRebuilt("a gesture on B");
  EditUndo(history);
  MoveX(history, kScreenB, *b, 6);
  expectRebuilt("after an undo");
  // Moves 4 and 5 were undone and left the list, so B shows move 3 and move 6.
  EXPECT_EQ(history.m_listRecords.GetCount(), 2);
  MoveX(history, kScreenA, *a, 7);
  expectRebuilt("back on A");
  // A now lists moves 1, 2 and 7, and the screen selection has followed the record back to A.
  EXPECT_EQ(history.m_listRecords.GetCount(), 3);
  EXPECT_EQ(history.m_listScreens.GetCurSel(), 0);
}

TEST_F(HistoryTest, ARecordAfterARenameInItsGroupFindsTheComponentByTheNameGivenBack) {
  CUIComponent* c = AddComponent(canvas.list(), UI_BUTTON, L"New", 10);
  AddComponent(canvas.list(), UI_BUTTON, L"Other", 90);
  const int group = ++history.m_nGroupCounter;
  // Undone in the order made: the rename goes back to "Old" first, then the
  // record that names "Old" finds it.
  RecordModifiedChange(
      &history, kScreenA, *c, HISTORY_ID, group, true,
      [](ComponentState& s, bool after) { s.ID = after ? L"New" : L"Old"; }, [] {});
  // This record names "Old". It can only find the component once the rename in the same group has
  // been undone.
  HistoryRecord move = MakeModifiedRecord(*c, HISTORY_POSITION);
  move.after.ID = L"Old";
  move.before.x = 5;
  move.after.x = 10;
  // This overload takes the HistoryScreen whole rather than its five fields.
  history.AddHistory(kScreenA, move, group);
  EditUndo(history);
  EXPECT_EQ(c->ID, L"Old");
  EXPECT_EQ(c->x, 5);
  // The second component is "Other" at x 90; neither record names it.
  EXPECT_EQ(canvas.list().GetAt(1)->x, 90) << "the other component is untouched";
}

TEST_F(HistoryTest, ANewAppRestartsAtGroupOneAndItsFirstGestureIsUndoneAtOnce) {
  const HistoryScreen other{6, 60, 600, L"2.0", L"Old"};
  CUIComponent* old = AddComponent(canvas.list(), UI_BUTTON, L"Old", 1);
  // Three single-record groups on project 6 bring the counter to 3.
  for (int x : {2, 3, 4}) MoveX(history, other, *old, x);
  ASSERT_EQ(history.m_nGroupCounter, 3);

  // A drag of two components on a screen of another app.
  CUIComponent* a = AddComponent(canvas.list(), UI_BUTTON, L"A", 10, 10);
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"B", 20, 20);
  DragSnapshotStore store;
  store.TakeSnapshots(canvas.list());
  a->x = 11;
  b->x = 21;
  store.CommitDragHistory(canvas.list(), &history, kScreenA);
  // A gesture on project 7 drops project 6's history and starts counting again, so the drag is
  // group 1, not 4.
  EXPECT_EQ(history.m_nGroupCounter, 1);
  ASSERT_EQ(history.m_listScreens.GetCount(), 1) << "the other app's history is gone";
  for (const HistoryRecord& r : history.m_listScreens.GetItemData(0)->records) EXPECT_EQ(r.group, 1);
  EXPECT_EQ(history.GetWindowText(), L"History View - Shop");

  EditUndo(history);
  EXPECT_EQ(a->x, 10);
  EXPECT_EQ(b->x, 20);
  // The old app's records were dropped, so this undo never reaches them, and its component keeps x
  // 4.
  EXPECT_EQ(old->x, 4) << "records of the old app are gone";

  // The next gesture opens group 1 again, not mistaken for the old one.
  MoveX(history, kScreenA, *a, 50, ++history.m_nGroupCounter);
  EXPECT_EQ(history.m_listScreens.GetItemData(0)->records.back().group, 1);
}

TEST_F(HistoryTest, PasteAndDropAreUndoneAtTopLevelAndAsACell) {
  history.m_nCurrentProjectSeq = 7;
  CUIComponent* dropped = AddComponent(canvas.list(), UI_BUTTON, L"Button1");
  AddCreated(history, kScreenA, *dropped);
  CUIComponent* listBox = AddComponent(canvas.list(), UI_LIST, L"List1");
  // The cell is attached by hand to the list component: parent pointer, children vector and
  // hasChildren flag. It never enters the canvas list.
  CUIComponent* cell = NewComponentOfKind(UI_LABEL, 5, 5, 20, 20);
  cell->ID = L"Label1";
  cell->parent = listBox;
  listBox->children.push_back(cell);
  listBox->hasChildren = 1;
  AddCreated(history, kScreenA, *cell);

  // The cell's record is newest, so it is undone first. It leaves the list component's children
  // while the canvas list keeps both top-level components.
  EditUndo(history);
  EXPECT_TRUE(listBox->children.empty()) << "the pasted cell is deleted";
  EXPECT_EQ(canvas.list().GetCount(), 2);
  EXPECT_EQ(canvas.refreshProperties, 1);
  // The second undo removes the dropped button, leaving List1 unselected. Each undo refreshes the
  // properties once.
  EditUndo(history);
  EXPECT_EQ(canvas.list().GetCount(), 1);
  EXPECT_EQ(canvas.list().GetAt(0)->ID, L"List1");
  EXPECT_EQ(canvas.list().GetAt(0)->selected, 0);
  EXPECT_EQ(canvas.refreshProperties, 2);
}

TEST_F(HistoryTest, ARecordOfScreenAIsNotAppliedOnB) {
  FakeCanvas screenB{70, 701};
  CUIComponent* onA = AddComponent(canvas.list(), UI_BUTTON, L"Button1", 10);
  CUIComponent* onB = AddComponent(screenB.list(), UI_BUTTON, L"Button1", 10);
  MoveX(history, kScreenA, *onA, 40);
  // Screen B is now the active canvas, while the record names screen A.
  screenB.Activate();
  EditUndo(history);
  EXPECT_EQ(onB->x, 10) << "B's component of the same ID is untouched";
  EXPECT_EQ(onA->x, 40);
  EXPECT_EQ(screenB.invalidates, 0);
  EXPECT_EQ(screenB.modifiedMarks, 0);
  // The record is not applied, but its group is still removed and the counter lowered.
  EXPECT_EQ(history.m_nGroupCounter, 0) << "the group is still discarded";
  // screenB is a local that ends with the test, so the fixture's canvas is made active again
  // first.
  canvas.Activate();
}

TEST_F(HistoryTest, ARenameIsUndoneByTheNewIdAndALaterRenameHidesTheComponent) {
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"Button1");
  auto rename = [&](const std::wstring& to) {
    // The old ID is read before recording, so the before state carries it and the after state
    // carries the new name.
    const std::wstring from = b->ID;
    RecordModifiedChange(
        &history, kScreenA, *b, HISTORY_ID, -1, true, [&](ComponentState& s, bool after) { s.ID = after ? to : from; },
        [&] { b->ID = to; });
  };
  rename(L"Ok");
  EditUndo(history);
  EXPECT_EQ(b->ID, L"Button1");

  MoveX(history, kScreenA, *b, 30);
  // After this unrecorded rename the move's record names "Button1", which no component now has.
  b->ID = L"Renamed";  // a later change that was not recorded
  EditUndo(history);
  EXPECT_EQ(b->x, 30) << "a component that now has another ID is not found";
  // Only the rename's undo wrote a value; the move's undo found nothing and left the document
  // unmarked.
  EXPECT_EQ(canvas.modifiedMarks, 1) << "only the undo that wrote something marks the document";
}

TEST_F(HistoryTest, ScreenRecordsRestoreFullScreenAndBackground) {
  canvas.screen.m_bFullScreen = 1;
  canvas.screen.m_crBackground = 0x0000FF;
  HistoryRecord full;
  // A kind of -1 makes this a record of the screen itself rather than of a component.
  InitHistoryRecord(-1, HISTORY_MODIFIED, HISTORY_FULL_SCREEN, full);
  full.before.fullScreen = 0;
  full.after.fullScreen = 1;
  history.AddHistory(7, 70, 700, L"1.0", L"Main", full, -1);
  HistoryRecord colour;
  InitHistoryRecord(-1, HISTORY_MODIFIED, HISTORY_SCREEN_BACKGROUND_COLOR, colour);
  colour.before.BackgroundColor = L"102030";
  history.AddHistory(7, 70, 700, L"1.0", L"Main", colour, -1);
  // The colour record is newer, so it is undone first. "102030" is read as red 0x10, green 0x20,
  // blue 0x30, and no relayout follows.
  EditUndo(history);
  EXPECT_EQ(canvas.screen.m_crBackground, RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(canvas.relayouts, 0);
  canvas.fullScreen = 1;
  // Undoing full screen sets both the screen flag and the canvas flag back to 0 and relays the
  // canvas out once.
  EditUndo(history);
  EXPECT_EQ(canvas.screen.m_bFullScreen, 0);
  EXPECT_EQ(canvas.fullScreen, 0);
  EXPECT_EQ(canvas.relayouts, 1);
}

TEST_F(HistoryTest, WithoutAnActiveCanvasNothingIsUndoneButTheGroupIsDiscarded) {
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"Button1", 10);
  MoveX(history, kScreenA, *b, 20);
  // With no active canvas, lookups by ID find nothing, so the undo writes nothing. The group still
  // leaves the record list.
  SetActiveCanvasSource(nullptr);
  EXPECT_EQ(history.FindComponentByID(L"Button1"), nullptr);
  EditUndo(history);
  EXPECT_EQ(b->x, 20);
  EXPECT_EQ(history.m_listRecords.GetCount(), 0);
  canvas.Activate();
}

TEST_F(HistoryTest, RecordsGoToTheirScreensEntryAndTheListShowsTheLastAdded) {
  // Before any record, the title has no project name.
  history.OnInitDialog();
  EXPECT_EQ(history.GetWindowText(), L"History View");
  CUIComponent* a = AddComponent(canvas.list(), UI_BUTTON, L"A");
  MoveX(history, kScreenA, *a, 1);
  MoveX(history, kScreenB, *a, 2);
  MoveX(history, kScreenA, *a, 3);
  ASSERT_EQ(history.m_listScreens.GetCount(), 2);
  // The screen list row shows the version name; the screen name stays in the entry's data.
  EXPECT_EQ(history.m_listScreens.GetText(1), L"1.0");
  EXPECT_EQ(history.m_listScreens.GetItemData(1)->screenName, L"Second");
  // The last record went to A, so A is selected, with its two records listed and the newer one
  // current.
  EXPECT_EQ(history.m_listScreens.GetCurSel(), 0);
  EXPECT_EQ(history.m_listRecords.GetCount(), 2);
  EXPECT_EQ(history.m_listRecords.GetCurSel(), 1);
  EXPECT_EQ(history.GetListedRecord(1)->after.x, 3);

  history.m_listScreens.SetCurSel(1);
  history.OnSelchangeScreenList();
  EXPECT_EQ(history.m_listRecords.GetCount(), 1);

  // A project seq of -1 means no app; the record is not added anywhere.
  history.AddHistory(-1, 70, 700, L"1.0", L"Main", HistoryRecord(), -1);
  EXPECT_EQ(history.m_listScreens.GetItemData(0)->GetRecordCount(), 2) << "no app: nothing recorded";

  history.ClearAll();
  EXPECT_EQ(history.m_listScreens.GetCount(), 0);
  EXPECT_EQ(history.m_listRecords.GetCount(), 0);
  // After ClearAll, asking for a listed record by index gives null rather than a stale record.
  EXPECT_EQ(history.GetListedRecord(0), nullptr);
}

TEST_F(HistoryTest, EntryNamesAreCutTo255ButRecordTextsAreKeptWhole) {
  const std::wstring longName(300, L'v');
  HistoryRecord r;
  InitHistoryRecord(UI_LABEL, HISTORY_MODIFIED, HISTORY_TEXT, r);
  r.before.Text = std::wstring(5000, L'x');
  // Version and screen names are 300 characters long, and the record text is 5000.
  history.AddHistory(7, 1, 2, longName, longName, r, -1);
  const HistoryScreenEntry& entry = *history.m_listScreens.GetItemData(0);
  EXPECT_EQ(entry.versionName.size(), 255u);
  EXPECT_EQ(entry.screenName.size(), 255u);
  EXPECT_EQ(entry.records[0].before.Text.size(), 5000u);
}

TEST_F(HistoryTest, TheListsTakeThreeTenthsAndTheRest) {
  pellora::gfx::Rect screens, records;
  // Trace: three tenths of 605 is 181.5, which becomes 181. The record list starts at 181 and
  // takes the remaining 424.
  HistoryDlg::LayoutLists(605, 400, screens, records);
  EXPECT_EQ(screens, (pellora::gfx::Rect{0, 0, 181, 400}));
  EXPECT_EQ(records, (pellora::gfx::Rect{181, 0, 424, 400}));
}

TEST_F(HistoryTest, GroupsArePaddedToTheCountersDigits) {
  // The group text is padded to the digit count of the second argument. A counter of 123 has three
  // digits, so 5 becomes "005"; 9 needs no padding; 12 already has two digits; -1 gives no
  // padding.
  EXPECT_EQ(HistoryDlg::FormatGroupText(5, 123), L"005");
  EXPECT_EQ(HistoryDlg::FormatGroupText(5, 9), L"5");
  EXPECT_EQ(HistoryDlg::FormatGroupText(12, 10), L"12");
  EXPECT_EQ(HistoryDlg::FormatGroupText(3, -1), L"3");
}

TEST_F(HistoryTest, ValueTexts) {
  // The value texts look images, videos and tables up in the DB manager's lists. Seq 77 is in none
  // of them, so the foreground image text is empty.
  g_pDBManager->m_images = {{1, 41, "sky.png"}};
  g_pDBManager->m_videos = {{2, 52, "intro.mp4"}};
  DBTableInfo table;
  table.boardSeq = 9;
  table.name = "Orders";
  g_pDBManager->m_tables = {table};
  ComponentState s;
  s.x = 10, s.y = 20, s.Width = 100, s.Height = 50;
  s.Enable = 1;
  s.imageSeq = 41;
  s.foregroundImageSeq = 77;
  s.mediaSeq = 52;
  s.boardSeq = 9;
  s.BackgroundColor = L"FF0000";
  s.Text = L"Hello";
  s.popupType = 2;
  s.HorizontalTextAlign = 2;
  s.InputMode = 1;
  struct Case {
    int code;
    const wchar_t* text;
  } cases[] = {
      {HISTORY_POSITION, L"(10, 20)"},
      {HISTORY_SIZE, L"(100 X 50)"},
      {HISTORY_ORIGINAL_IMAGE_SIZE, L"(100 X 50)"},
      {HISTORY_TWINKLE_INTERVAL, L"1000(ms)"},
      {HISTORY_COMPONENT_CREATED, L"(10, 20), (100 X 50)"},
      {HISTORY_DISABLE, L"No Settings"},
      {HISTORY_IMAGE, L"sky.png"},
      {HISTORY_FOREGROUND_IMAGE, L""},
      {HISTORY_MEDIA_RESOURCE, L"intro.mp4"},
      {HISTORY_DATA_TABLE, L"Orders"},
      {HISTORY_BACKGROUND_COLOR, L"FF0000"},
      {HISTORY_TEXT, L"Hello"},
      {HISTORY_FULL_SCREEN, L"No Settings"},
      {HISTORY_AUTOTEXT, L"Settings"},
      {HISTORY_VISIBLE, L"Visible"},
      {HISTORY_BACKGROUND_MODE, L"Opaque"},
      {HISTORY_FONT_SIZE, L"16"},
      {HISTORY_HORIZONTAL_ALIGN, L"Right"},
      {HISTORY_VERTICAL_ALIGN, L"Center"},
      {HISTORY_INPUT_MODE, L"alphanumeric"},
      {HISTORY_AUTOPLAY, L"None"},
      {HISTORY_INITIAL_STATE, L"Unchecked"},
      {HISTORY_POPUP_TYPE, L"Yes/No/Cancel Popup"},
      {8999, L""},
      {9052, L""},
  };
  for (const Case& c : cases) EXPECT_EQ(history.FormatStateValue(c.code, s), c.text) << c.code;
  // Codes 8999 and 9052 are expected to give an empty text. The disable row reads inverted: Enable
  // 1 gives "No Settings", and Enable 0 gives "Settings".
  s.Enable = 0;
  EXPECT_EQ(history.FormatStateValue(HISTORY_DISABLE, s), L"Settings");
}

// One row per change code: a component of a listed kind gets the before
// value back; one of a kind the code does not list is left alone.
struct RestoreCase {
  // Some codes have several rows, one per component kind that carries the value in a different
  // member.
  int code;
  int listedKind;
  int unlistedKind;  // -1: the code applies to every kind
  // setBefore fills only the record's before state; restored checks the matching member on the
  // component after the restore.
  std::function<void(ComponentState&)> setBefore;
  std::function<bool(CUIComponent&)> restored;
};

// A reference dynamic_cast throws std::bad_cast on the wrong kind, so a mismatched row fails
// loudly instead of reading another type's member.
template <class T>
T& As(CUIComponent& c) {
  return dynamic_cast<T&>(c);
}

const std::vector<RestoreCase>& RestoreCases() {
  // The table is a function-local static, built on first use and shared by every call.
  static const std::vector<RestoreCase> cases = {
      {9003, UI_LABEL, -1, [](ComponentState& s) { s.Text = L"old"; }, [](CUIComponent& c) { return c.Text == L"old"; }},
      {9004, UI_BUTTON, -1, [](ComponentState& s) { s.x = 3, s.y = 4; },
       [](CUIComponent& c) { return c.x == 3 && c.y == 4; }},
      {9005, UI_BUTTON, -1, [](ComponentState& s) { s.Width = 3, s.Height = 4; },
       [](CUIComponent& c) { return c.width == 3 && c.height == 4; }},
      {9006, UI_IMAGE, -1, [](ComponentState& s) { s.Visible = 0; }, [](CUIComponent& c) { return c.Visible == 0; }},
      {9007, UI_IMAGE, -1, [](ComponentState& s) { s.Enable = 0; }, [](CUIComponent& c) { return c.Enable == 0; }},
      {9008, UI_LABEL, -1, [](ComponentState& s) { s.BackgroundMode = 0; },
       [](CUIComponent& c) { return c.BackgroundMode == 0; }},
      {9009, UI_LABEL, -1, [](ComponentState& s) { s.BackgroundColor = L"0000FF"; },
       [](CUIComponent& c) { return c.BackgroundColor == RGB(0, 0, 255); }},
      {9010, UI_IMAGE, UI_BUTTON, [](ComponentState& s) { s.imageSeq = -1; },
       [](CUIComponent& c) { return c.ImageSeq == -1; }},
      {9010, UI_SELECTBOX, UI_BUTTON, [](ComponentState& s) { s.imageSeq = -1; },
       [](CUIComponent& c) { return As<CUISelectBox>(c).ImageSeq == -1; }},
      {9011, UI_TOGGLEBUTTON, UI_BUTTON, [](ComponentState& s) { s.offImageSeq = -1; },
       [](CUIComponent& c) { return c.ImageSeq == -1; }},
      {9012, UI_WIFIBUTTON, UI_BUTTON, [](ComponentState& s) { s.onImageSeq = 12; },
       [](CUIComponent& c) { return c.secondImageSeq == 12; }},
      {9013, UI_HOMEBUTTON, UI_LABEL, [](ComponentState& s) { s.disableImageSeq = 13; },
       [](CUIComponent& c) { return GetButtonMembers(&c)->disableImageSeq == 13; }},
      {9013, UI_CHECKBOX, UI_LABEL, [](ComponentState& s) { s.disableImageSeq = 13; },
       [](CUIComponent& c) { return As<CUICheckBox>(c).disabledImageSeq == 13; }},
      {9014, UI_BUTTON, UI_TOGGLEBUTTON, [](ComponentState& s) { s.defaultButtonImageSeq = -1; },
       [](CUIComponent& c) { return c.ImageSeq == -1; }},
      {9015, UI_CALLBUTTON, UI_TOGGLEBUTTON, [](ComponentState& s) { s.selectButtonImageSeq = 15; },
       [](CUIComponent& c) { return c.secondImageSeq == 15; }},
      {9015, UI_CHECKBOX, UI_TOGGLEBUTTON, [](ComponentState& s) { s.selectButtonImageSeq = 15; },
       [](CUIComponent& c) { return c.secondImageSeq == 15; }},
      {9016, UI_SCALEIMAGE, UI_IMAGE, [](ComponentState& s) { s.backgroundImageSeq = -1; },
       [](CUIComponent& c) { return c.ImageSeq == -1; }},
      {9017, UI_SCALEIMAGE, UI_IMAGE, [](ComponentState& s) { s.foregroundImageSeq = 17; },
       [](CUIComponent& c) { return c.secondImageSeq == 17; }},
      {9017, UI_IMAGEBUTTON, UI_IMAGE, [](ComponentState& s) { s.foregroundImageSeq = 17; },
       [](CUIComponent& c) { return As<CUIImageButton>(c).foregroundImageSeq == 17; }},
      {9018, UI_LABEL, -1, [](ComponentState& s) { s.FontSize = 30; }, [](CUIComponent& c) { return c.FontSize == 30; }},
      {9019, UI_LABEL, -1, [](ComponentState& s) { s.FontColor = L"00FF00"; },
       [](CUIComponent& c) { return c.FontColor == RGB(0, 255, 0); }},
      {9020, UI_LABEL, -1, [](ComponentState& s) { s.HorizontalTextAlign = 2; },
       [](CUIComponent& c) { return c.HorizontalTextAlign == 2; }},
      {9021, UI_LABEL, -1, [](ComponentState& s) { s.VerticalTextAlign = 0; },
       [](CUIComponent& c) { return c.VerticalTextAlign == 0; }},
      {9022, UI_TWINKLELABEL, UI_BUTTON, [](ComponentState& s) { s.MultiLine = 1; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->MultiLine == L"1"; }},
      {9022, UI_TEXTBOX, UI_BUTTON, [](ComponentState& s) { s.MultiLine = 1; },
       [](CUIComponent& c) { return As<CUITextBox>(c).MultiLine == 1; }},
      {9023, UI_AUTOSCALELABEL, UI_TEXTBOX, [](ComponentState& s) { s.ellipsize = 1; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->ellipsize == L"1"; }},
      {9024, UI_BADGELABEL, UI_TEXTBOX, [](ComponentState& s) { s.marquee = 1; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->marquee == L"1"; }},
      {9025, UI_TWINKLELABEL, UI_LABEL, [](ComponentState& s) { s.interval = 250; },
       [](CUIComponent& c) { return As<CUITwinkleLabel>(c).interval == 250; }},
      {9026, UI_BADGELABEL, UI_LABEL, [](ComponentState& s) { s.badge = L"3"; },
       [](CUIComponent& c) { return As<CUIBadgeLabel>(c).badge == L"3"; }},
      {9026, UI_BADGEBUTTON, UI_LABEL, [](ComponentState& s) { s.badge = L"4"; },
       [](CUIComponent& c) { return As<CUIBadgeButton>(c).badge == L"4"; }},
      {9027, UI_TEXTBOX, UI_LABEL, [](ComponentState& s) { s.password = 1; },
       [](CUIComponent& c) { return As<CUITextBox>(c).password == 1; }},
      {9028, UI_TEXTBOX, UI_LABEL, [](ComponentState& s) { s.InputMode = 2; },
       [](CUIComponent& c) { return As<CUITextBox>(c).InputMode == 2; }},
      {9029, UI_TEXTBOX, UI_LABEL, [](ComponentState& s) { s.autoText = 1; },
       [](CUIComponent& c) { return As<CUITextBox>(c).autoText == 1; }},
      {9030, UI_TEXTBOX, UI_LABEL, [](ComponentState& s) { s.hint = L"name"; },
       [](CUIComponent& c) { return As<CUITextBox>(c).hint == L"name"; }},
      {9031, UI_IMAGE, UI_VIDEO, [](ComponentState& s) { s.url = L"u"; },
       [](CUIComponent& c) { return As<CUIImage>(c).url == L"u"; }},
      {9031, UI_ROUNDEDIMAGE, UI_VIDEO, [](ComponentState& s) { s.url = L"u"; },
       [](CUIComponent& c) { return As<CUIRoundedImage>(c).url == L"u"; }},
      {9031, UI_WEBPAGE, UI_VIDEO, [](ComponentState& s) { s.url = L"u"; },
       [](CUIComponent& c) { return As<CUIWebPage>(c).url == L"u"; }},
      {9031, UI_AUDIO, UI_VIDEO, [](ComponentState& s) { s.url = L"u"; },
       [](CUIComponent& c) { return As<CUIAudio>(c).url == L"u"; }},
      {9032, UI_ROUNDEDIMAGE, UI_IMAGE, [](ComponentState& s) { s.roundRadius = 7; },
       [](CUIComponent& c) { return As<CUIRoundedImage>(c).roundRadius == L"7"; }},
      {9033, UI_AUDIO, UI_IMAGE, [](ComponentState& s) { s.mediaSeq = 33; },
       [](CUIComponent& c) { return As<CUIAudio>(c).AudioSeq == 33; }},
      {9033, UI_VIDEO, UI_IMAGE, [](ComponentState& s) { s.mediaSeq = 33; },
       [](CUIComponent& c) { return As<CUIVideo>(c).VideoSeq == 33; }},
      {9034, UI_AUDIO, UI_IMAGE, [](ComponentState& s) { s.autoStart = 1; },
       [](CUIComponent& c) { return As<CUIAudio>(c).autoStart == 1; }},
      {9034, UI_VIDEO, UI_IMAGE, [](ComponentState& s) { s.autoStart = 1; },
       [](CUIComponent& c) { return As<CUIVideo>(c).autoStart == 1; }},
      {9035, UI_CHECKBOX, UI_RADIO, [](ComponentState& s) { s.check = 1; },
       [](CUIComponent& c) { return As<CUICheckBox>(c).check == L"1"; }},
      {9035, UI_TOGGLEBUTTON, UI_RADIO, [](ComponentState& s) { s.check = 1; },
       [](CUIComponent& c) { return As<CUIToggleButton>(c).check == L"1"; }},
      {9036, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.popupType = 2; },
       [](CUIComponent& c) { return As<CUIPopup>(c).type == L"2"; }},
      {9037, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.title = L"t"; },
       [](CUIComponent& c) { return As<CUIPopup>(c).title == L"t"; }},
      {9038, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.message = L"m"; },
       [](CUIComponent& c) { return As<CUIPopup>(c).message == L"m"; }},
      {9039, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.buttonText1 = L"1"; },
       [](CUIComponent& c) { return As<CUIPopup>(c).buttonText1 == L"1"; }},
      {9040, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.buttonText2 = L"2"; },
       [](CUIComponent& c) { return As<CUIPopup>(c).buttonText2 == L"2"; }},
      {9041, UI_POPUP, UI_LABEL, [](ComponentState& s) { s.buttonText3 = L"3"; },
       [](CUIComponent& c) { return As<CUIPopup>(c).buttonText3 == L"3"; }},
      {9042, UI_LIST, UI_LABEL, [](ComponentState& s) { s.viewCount = 9; },
       [](CUIComponent& c) { return As<CUIList>(c).viewCount == 9; }},
      {9043, UI_LIST, UI_LABEL, [](ComponentState& s) { s.count = 9; },
       [](CUIComponent& c) { return As<CUIList>(c).count == 9; }},
      {9044, UI_LIST, UI_LABEL, [](ComponentState& s) { s.boardSeq = 9; },
       [](CUIComponent& c) { return As<CUIList>(c).boardSeq == 9; }},
      {9045, UI_LABEL, UI_BUTTON, [](ComponentState& s) { s.shadow = 1; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->shadow == 1; }},
      {9046, UI_LABEL, UI_BUTTON, [](ComponentState& s) { s.shadowWidth = 8; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->shadowWidth == 8; }},
      {9047, UI_LABEL, UI_BUTTON, [](ComponentState& s) { s.shadowColor = L"010203"; },
       [](CUIComponent& c) { return GetLabelMembers(&c)->shadowColor == RGB(1, 2, 3); }},
      {9048, UI_SMSBUTTON, UI_MAILBUTTON, [](ComponentState& s) { s.phoneNum = L"010"; },
       [](CUIComponent& c) { return As<CUISMSButton>(c).phoneNum == L"010"; }},
      {9048, UI_CALLBUTTON, UI_MAILBUTTON, [](ComponentState& s) { s.phoneNum = L"010"; },
       [](CUIComponent& c) { return As<CUICallButton>(c).phoneNum == L"010"; }},
      {9049, UI_MAILBUTTON, UI_CALLBUTTON, [](ComponentState& s) { s.address = L"a@b"; },
       [](CUIComponent& c) { return As<CUIMailButton>(c).address == L"a@b"; }},
      {9050, UI_IMAGE, -1, [](ComponentState& s) { s.Width = 64, s.Height = 32; },
       [](CUIComponent& c) { return c.width == 64 && c.height == 32; }},
  };
  // The reference stays valid for the whole run, since the vector is static.
  return cases;
}

TEST_F(HistoryTest, RestoreSnapshotWritesTheCodesValueOnlyIntoTheKindsThatHaveIt) {
  // Each row starts from an empty canvas list. The listed component sits at (100, 100), and the
  // record is found by its ID and must report a write. If the row names an unlisted kind, the same
  // record is aimed at that component and must report no write.
  for (const RestoreCase& rc : RestoreCases()) {
    SCOPED_TRACE(testing::Message() << "code " << rc.code << " kind " << rc.listedKind);
    canvas.list().DeleteAll();
    CUIComponent* listed = AddComponent(canvas.list(), rc.listedKind, L"Listed", 100, 100);
    listed->ImageSeq = 5;  // image rows restore -1: the picture goes
    HistoryRecord record;
    // The record carries the listed component's kind and keeps that kind when it is retargeted
    // below. Only the component it names changes.
    InitHistoryRecord(listed->type, HISTORY_MODIFIED, rc.code, record);
    rc.setBefore(record.before);
    record.after.ID = L"Listed";
    EXPECT_TRUE(history.RestoreSnapshot(record));
    EXPECT_TRUE(rc.restored(*listed));
    if (rc.unlistedKind < 0) continue;
    CUIComponent* unlisted = AddComponent(canvas.list(), rc.unlistedKind, L"Unlisted", 100, 100);
    // The clone keeps the unlisted component's values from before the restore, so the image seqs
    // can be compared afterwards.
    const std::unique_ptr<CUIComponent> copy(CloneComponent(unlisted));
    record.after.ID = L"Unlisted";
    EXPECT_FALSE(history.RestoreSnapshot(record)) << "nothing written that the kind lacks";
    EXPECT_EQ(unlisted->ImageSeq, copy->ImageSeq);
    EXPECT_EQ(unlisted->secondImageSeq, copy->secondImageSeq);
  }
}

// The list component at (50, 60) is restored to (40, 40), a move of (-10, -20). Its cell at (55,
// 70) must move by the same amount to (45, 50).
TEST_F(HistoryTest, RestoringAListsPositionMovesItsCells) {
  CUIComponent* listBox = AddComponent(canvas.list(), UI_LIST, L"List1", 50, 60);
  CUIComponent* cell = NewComponentOfKind(UI_LABEL, 55, 70, 10, 10);
  cell->ID = L"Cell";
  listBox->children.push_back(cell);
  listBox->hasChildren = 1;
  HistoryRecord record;
  InitHistoryRecord(UI_LIST, HISTORY_MODIFIED, HISTORY_POSITION, record);
  record.before.x = 40, record.before.y = 40;
  record.after.ID = L"List1";
  history.RestoreSnapshot(record);
  EXPECT_EQ(cell->x, 45);
  EXPECT_EQ(cell->y, 50);
  // Lookup reaches cells inside a list component. It is case sensitive, so "cell" finds nothing.
  EXPECT_EQ(history.FindComponentByID(L"Cell"), cell);
  EXPECT_EQ(history.FindComponentByID(L"cell"), nullptr);
}

TEST_F(HistoryTest, UnknownCodesAndTheIdRowAreHandled) {
  CUIComponent* b = AddComponent(canvas.list(), UI_BUTTON, L"Now");
  HistoryRecord record;
  // The ID row restores the before ID, "Was", onto the component found by the after ID, "Now".
  InitHistoryRecord(UI_BUTTON, HISTORY_MODIFIED, HISTORY_ID, record);
  record.before.ID = L"Was";
  record.after.ID = L"Now";
  EXPECT_TRUE(history.RestoreSnapshot(record));
  EXPECT_EQ(b->ID, L"Was");
  record.after.ID = L"Was";
  // Code 9060 has no restore, and the created code is not restored as a modification; both return
  // false.
  record.changeCode = 9060;
  EXPECT_FALSE(history.RestoreSnapshot(record));
  record.changeCode = HISTORY_COMPONENT_CREATED;
  EXPECT_FALSE(history.RestoreSnapshot(record));

  // A Created record of another code is skipped by the undo, nothing repainted.
  HistoryRecord created;
  // A created record whose code is not the component-created code: the undo skips it and leaves x
  // at 0. There is no repaint, and the component count stays at one.
  InitHistoryRecord(UI_BUTTON, HISTORY_CREATED, HISTORY_POSITION, created);
  created.after.ID = L"Was";
  created.before.x = 77;
  history.AddHistory(7, 70, 700, L"1.0", L"Main", created, -1);
  EditUndo(history);
  EXPECT_EQ(b->x, 0);
  EXPECT_EQ(canvas.invalidates, 0);
  EXPECT_EQ(canvas.list().GetCount(), 1);
}

}  // namespace
