// Change records: descriptions and defaults, the Modified recipe, and the
// drag snapshots that record a mouse gesture.
#include <gtest/gtest.h>

#include <memory>

#include "canvas/view/DragSnapshotStore.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"

namespace {

const HistoryScreen kScreen{7, 70, 700, L"1.0", L"Main"};

// Builds a component of the given kind at (x, y), 50 by 40 unless a size is given, sets its ID and
// adds it to the list. The pointer is returned so a test can move, resize or select the component
// after it is in the list.
CUIComponent* AddComponent(CUIComponentList& list, int kind, const std::wstring& id, int x, int y, int w = 50,
                           int h = 40) {
  CUIComponent* c = NewComponentOfKind(kind, x, y, w, h);
  c->ID = id;
  list.Add(c, TRUE);
  return c;
}

// Every record the history holds, in entry and array order.
std::vector<HistoryRecord> AllRecords(HistoryDlg& history) {
  // Copies each record out, so later changes to the history do not show in the returned vector.
  std::vector<HistoryRecord> all;
  for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
    for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
  return all;
}

// The expected texts show a Modified record ending in " Modified" after the property's text; the
// background-colour case expects nothing before that suffix, only the leading space.
TEST(ChangeRecordsTest, DescriptionsFollowTheCodeAndKind) {
  struct Case {
    int kind, code;
    const wchar_t* text;
  } cases[] = {
      {HISTORY_MODIFIED, HISTORY_POSITION, L"Position Property Modified"},
      {HISTORY_CREATED, HISTORY_COMPONENT_CREATED, L"Component Created"},
      {HISTORY_MODIFIED, HISTORY_BACKGROUND_COLOR, L" Modified"},
      {HISTORY_MODIFIED, HISTORY_FULL_SCREEN, L"Full Screen Property Modified"},
      {HISTORY_MODIFIED, HISTORY_ORIGINAL_IMAGE_SIZE, L"Set Original Image Size Modified"},
  };
  for (const Case& c : cases) {
    HistoryRecord record;
    // The group is set to 0 first, so the last check can see that InitHistoryRecord leaves it as
    // it was.
    record.group = 0;
    // Only the Created case passes a real component type (UI_BUTTON); the Modified cases pass -1.
    InitHistoryRecord(c.kind == HISTORY_CREATED ? UI_BUTTON : -1, c.kind, c.code, record);
    EXPECT_EQ(record.description, c.text) << c.code;
    EXPECT_EQ(record.changeCode, c.code);
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_EQ(record.group, 0) << "the builder never sets the group";
  }
}

TEST(ChangeRecordsTest, BothStatesStartAtTheDefaults) {
  HistoryRecord record;
  // Leftover values are planted so the checks below show that InitHistoryRecord overwrites both
  // states rather than keeping what was there.
  record.before.FontSize = 99;
  record.after.ID = L"left over";
  InitHistoryRecord(UI_LABEL, HISTORY_MODIFIED, HISTORY_TEXT, record);
  EXPECT_EQ(record.componentType, UI_LABEL);
  for (const ComponentState* s : {&record.before, &record.after}) {
    EXPECT_EQ(s->fullScreen, 0);
    EXPECT_TRUE(s->ID.empty());
    EXPECT_EQ(s->Visible, 1);
    EXPECT_EQ(s->Enable, 1);
    EXPECT_EQ(s->BackgroundMode, 0);
    // Every image and media sequence starts at -1.
    for (int seq : {s->imageSeq, s->offImageSeq, s->onImageSeq, s->defaultButtonImageSeq, s->selectButtonImageSeq,
                    s->disableImageSeq, s->backgroundImageSeq, s->foregroundImageSeq, s->mediaSeq})
      EXPECT_EQ(seq, -1);
    EXPECT_EQ(s->FontSize, 16);
    EXPECT_EQ(s->HorizontalTextAlign, 1);
    EXPECT_EQ(s->VerticalTextAlign, 1);
    EXPECT_EQ(s->interval, 1000);
    EXPECT_EQ(s->autoText, 1);
    EXPECT_EQ(s->roundRadius, 15);
    EXPECT_EQ(s->viewCount, 5);
    EXPECT_EQ(s->count, 20);
    EXPECT_EQ(s->boardSeq, 0);
    EXPECT_EQ(s->shadowWidth, 3);
  }
}

TEST(ChangeRecordsTest, TheRecipeRecordsThenAppliesAndSkipsAnUnchangedValue) {
  HistoryDlg history;
  CUIComponentList list;
  CUIComponent* label = AddComponent(list, UI_LABEL, L"Label1", 10, 10);
  // The old text is read before the call so it can serve both as the changed flag (old != text)
  // and as the before state. The filler writes the new text into the after state and the old into
  // the before state, and the last lambda applies the change to the label.
  auto changeText = [&](const std::wstring& text, HistoryDlg* to) {
    const std::wstring old = label->Text;
    return RecordModifiedChange(
        to, kScreen, *label, HISTORY_TEXT, -1, old != text,
        [&](ComponentState& s, bool after) { s.Text = after ? text : old; }, [&] { label->SetText(text); });
  };
  label->Text = L"a";
  // "a" equals the current text, so the changed flag is false: the call returns false and nothing
  // is recorded or applied.
  EXPECT_FALSE(changeText(L"a", &history));
  EXPECT_EQ(history.m_nGroupCounter, 0) << "an unchanged value opens no group";
  EXPECT_TRUE(changeText(L"b", &history));
  EXPECT_EQ(label->Text, L"b");
  ASSERT_EQ(AllRecords(history).size(), 1u);
  const HistoryRecord r = AllRecords(history)[0];
  EXPECT_EQ(r.before.Text, L"a");
  EXPECT_EQ(r.after.Text, L"b");
  // Only the after state takes the component's ID here; the before state keeps its empty default
  // ID because the filler does not set it.
  EXPECT_EQ(r.after.ID, L"Label1");
  EXPECT_TRUE(r.before.ID.empty());
  // The group counter started at 0, so the first recorded change opens group 1.
  EXPECT_EQ(r.group, 1);

  // With a null history the call still applies the change and returns true, and the history keeps
  // its one record.
  EXPECT_TRUE(changeText(L"c", nullptr)) << "without a history the change is still made";
  EXPECT_EQ(label->Text, L"c");
  EXPECT_EQ(AllRecords(history).size(), 1u);
}

// The filler sets the ID in both states, so the record holds the old ID before and the new one
// after.
TEST(ChangeRecordsTest, ARenameCarriesTheOldIdBeforeAndTheNewAfter) {
  HistoryDlg history;
  CUIComponentList list;
  CUIComponent* button = AddComponent(list, UI_BUTTON, L"Button1", 0, 0);
  RecordModifiedChange(
      &history, kScreen, *button, HISTORY_ID, -1, true,
      [&](ComponentState& s, bool after) { s.ID = after ? L"Ok" : L"Button1"; }, [&] { button->ID = L"Ok"; });
  const HistoryRecord r = AllRecords(history).at(0);
  EXPECT_EQ(r.before.ID, L"Button1");
  EXPECT_EQ(r.after.ID, L"Ok");
}

// MakeCreatedRecord fills only the after state with the new component's ID, place and size; the
// before state stays at its defaults (empty ID, width 0).
TEST(ChangeRecordsTest, ACreatedRecordCarriesTheNewComponentsPlace) {
  CUIComponentList list;
  CUIComponent* c = AddComponent(list, UI_LIST, L"List1", 5, 6, 70, 80);
  const HistoryRecord r = MakeCreatedRecord(*c);
  EXPECT_EQ(r.kind, HISTORY_CREATED);
  EXPECT_EQ(r.changeCode, HISTORY_COMPONENT_CREATED);
  EXPECT_EQ(r.componentType, UI_LIST);
  EXPECT_EQ(r.description, L"Component Created");
  EXPECT_EQ(r.after.ID, L"List1");
  EXPECT_EQ(r.after.x, 5);
  EXPECT_EQ(r.after.y, 6);
  EXPECT_EQ(r.after.Width, 70);
  EXPECT_EQ(r.after.Height, 80);
  EXPECT_TRUE(r.before.ID.empty());
  EXPECT_EQ(r.before.Width, 0);
}

// Each test gets a fresh history, component list and snapshot store.
class DragSnapshotTest : public ::testing::Test {
 protected:
  HistoryDlg history;
  CUIComponentList list;
  DragSnapshotStore store;
};

// The snapshot holds x = 10 and the component ends at x = 10 again, so the commit finds no
// difference: no group is opened and no record is written.
TEST_F(DragSnapshotTest, ADragEndingWhereItBeganRecordsNothing) {
  CUIComponent* a = AddComponent(list, UI_BUTTON, L"A", 10, 10);
  a->selected = 1;
  store.m_nSnapshotCode = HISTORY_POSITION;
  // ResetSnapshots empties the store before snapshots are taken; the last test shows the count
  // back at 0 and lookups failing after a reset.
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  a->x = 30;
  a->x = 10;  // and back
  store.CommitDragHistory(list, &history, kScreen);
  EXPECT_EQ(history.m_nGroupCounter, 0);
  EXPECT_TRUE(AllRecords(history).empty());
}

// Four components are snapshotted, the unmoved label among them, but only the three that moved get
// records. The counter starts at 4, so the commit opens group 5, puts all three records in it and
// leaves the counter at 5.
TEST_F(DragSnapshotTest, AMoveOfThreeGivesThreeRecordsInOneGroup) {
  std::vector<CUIComponent*> moved;
  for (const wchar_t* id : {L"A", L"B", L"C"}) moved.push_back(AddComponent(list, UI_BUTTON, id, 10, 20));
  AddComponent(list, UI_LABEL, L"Still", 200, 200);
  history.m_nGroupCounter = 4;
  history.m_nCurrentProjectSeq = kScreen.projectSeq;
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  EXPECT_EQ(store.m_nSnapshotCount, 4);
  // Each moved component goes from (10, 20) to (15, 27).
  for (CUIComponent* c : moved) c->x += 5, c->y += 7;
  store.CommitDragHistory(list, &history, kScreen);
  const auto records = AllRecords(history);
  ASSERT_EQ(records.size(), 3u);
  // Records come out in list order, so record i belongs to moved[i].
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].group, 5);
    EXPECT_EQ(records[i].changeCode, HISTORY_POSITION);
    EXPECT_EQ(records[i].description, L"Position Property Modified");
    EXPECT_EQ(records[i].before.x, 10);
    EXPECT_EQ(records[i].before.y, 20);
    EXPECT_EQ(records[i].after.x, 15);
    EXPECT_EQ(records[i].after.y, 27);
    EXPECT_EQ(records[i].after.ID, moved[i]->ID);
  }
  EXPECT_EQ(history.m_nGroupCounter, 5);
}

// Only the width changes (100 to 120), yet the record carries both sizes, with the height at 50
// before and after.
TEST_F(DragSnapshotTest, AResizeRecordsWidthAndHeight) {
  CUIComponent* a = AddComponent(list, UI_IMAGE, L"Pic", 0, 0, 100, 50);
  store.m_nSnapshotCode = HISTORY_SIZE;
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  a->width = 120;
  store.CommitDragHistory(list, &history, kScreen);
  const auto r = AllRecords(history).at(0);
  EXPECT_EQ(r.changeCode, HISTORY_SIZE);
  EXPECT_EQ(r.before.Width, 100);
  EXPECT_EQ(r.before.Height, 50);
  EXPECT_EQ(r.after.Width, 120);
  EXPECT_EQ(r.after.Height, 50);
  EXPECT_EQ(r.before.x, 0) << "a resize carries no position";
}

// The cells are built by hand: each gets the List as parent and is pushed into its children, and
// hasChildren is set afterwards. Only Cell2 is selected, and TakeSnapshots puts it in slot 0.
TEST_F(DragSnapshotTest, ASelectedCellOfAnUnselectedListIsRecorded) {
  CUIComponent* listBox = AddComponent(list, UI_LIST, L"List1", 0, 0, 300, 300);
  for (const wchar_t* id : {L"Cell1", L"Cell2"}) {
    CUIComponent* cell = NewComponentOfKind(UI_LABEL, 10, 10, 40, 20);
    cell->ID = id;
    cell->parent = listBox;
    listBox->children.push_back(cell);
  }
  listBox->hasChildren = 1;
  listBox->children[1]->selected = 1;
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  EXPECT_EQ(store.m_arrSnapshots[0].ID, L"Cell2");
  listBox->children[1]->y = 60;
  store.CommitDragHistory(list, &history, kScreen);
  EXPECT_EQ(AllRecords(history).at(0).after.ID, L"Cell2");
}

// FindSnapshot returns the first slot whose ID matches, here slot 0 with x = 1. It compares with
// case and returns -1 when no slot matches.
TEST_F(DragSnapshotTest, DuplicateIdsUseTheFirstSlot) {
  AddComponent(list, UI_BUTTON, L"Twin", 1, 1);
  AddComponent(list, UI_BUTTON, L"Twin", 2, 2);
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  EXPECT_EQ(store.FindSnapshot(L"Twin"), 0);
  EXPECT_EQ(store.m_arrSnapshots[0].x, 1);
  EXPECT_EQ(store.FindSnapshot(L"twin"), -1) << "IDs are compared with case";
  EXPECT_EQ(store.FindSnapshot(L"None"), -1);
}

// All 150 components are snapshotted, and after each one's y is set from 0 to 9, all 150 records
// share one group. The last record keeps its own before x of 149.
TEST_F(DragSnapshotTest, AScreenOfMoreComponentsThanSlotsRecordsThemAll) {
  for (int i = 0; i < 150; ++i) AddComponent(list, UI_BUTTON, L"B" + std::to_wstring(i), i, 0);
  store.ResetSnapshots();
  store.TakeSnapshots(list);
  EXPECT_EQ(store.m_nSnapshotCount, 150);
  for (CUIComponent* c : list.components) c->y = 9;
  store.CommitDragHistory(list, &history, kScreen);
  const auto records = AllRecords(history);
  ASSERT_EQ(records.size(), 150u);
  EXPECT_EQ(records[149].after.ID, L"B149");
  EXPECT_EQ(records[149].before.x, 149);
  EXPECT_EQ(records[149].group, records[0].group);
  store.ResetSnapshots();
  EXPECT_EQ(store.m_nSnapshotCount, 0);
  EXPECT_EQ(store.FindSnapshot(L"B0"), -1);
}

}  // namespace
