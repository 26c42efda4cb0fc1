// Copy and paste of components on the canvas through the clipboard: what
// the formats hold, where a paste places its copies, and what a damaged or
// partial clipboard gives.
#include <string>

#include "components/ComponentClipRecord.h"
#include "tests/canvas/EditingViewFixture.h"

namespace {

using ClipboardTest = EditingViewTest;

// Collects the names of the clipboard blocks in the order the copy wrote them, so a test can
// compare the formats as one vector.
std::vector<std::string> Names(const RecordingUi& ui) {
  std::vector<std::string> names;
  for (const auto& block : ui.clipboard) names.push_back(block.name);
  return names;
}

// Reads the component record back from the block's bytes and returns its parent link. The tests
// expect -1 for a component copied on its own and the List's position in the component list for a
// List and each of its cells.
int ParentLink(const pellora::ui::ClipboardBlock& block) {
  return ReadComponentClipRecord(block.bytes, 1).parentLink;
}

// A Button copied at (20, 40) pastes ten pixels right and down, at (30, 50). It takes the next
// free ID, Button2, and its Text follows that ID. Its position lock is cleared, and the selection
// and current index move from the original to the copy.
TEST_F(ClipboardTest, APastedButtonLiesTenPixelsAwayUnderANewIdInAGroupOfItsOwn) {
  CUIComponent* button = Add(UI_BUTTON, 20, 40, 86, 30);
  button->Text = L"Go";
  button->positionLock = 1;
  button->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  EXPECT_EQ(Names(ui), (std::vector<std::string>{"CF_UICOMPONENT 0"}));
  EXPECT_EQ(ParentLink(ui.clipboard[0]), -1);

  view->PasteBesideOriginals();
  ASSERT_EQ(List().GetCount(), 2);
  CUIComponent* copy = List().GetAt(1);
  EXPECT_EQ(copy->type, UI_BUTTON);
  EXPECT_EQ((std::pair{copy->x, copy->y}), (std::pair{30, 50}));
  EXPECT_EQ(copy->ID, L"Button2");
  EXPECT_EQ(copy->Text, copy->ID);
  EXPECT_EQ(copy->positionLock, 0);
  EXPECT_EQ(copy->selected, 1);
  EXPECT_EQ(button->selected, 0);
  EXPECT_EQ(List().currentIndex, 1);

  // The paste leaves exactly one history record, a creation, whose after-state carries the copy's
  // new ID and position.
  std::vector<HistoryRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].changeCode, HISTORY_COMPONENT_CREATED);
  EXPECT_EQ(records[0].after.ID, L"Button2");
  EXPECT_EQ((std::pair{records[0].after.x, records[0].after.y}), (std::pair{30, 50}));

  // The clipboard is unchanged: a second paste lands at the same place.
  view->PasteBesideOriginals();
  // The second copy lands at (30, 50) too, not ten pixels further on. Its record sits in a
  // different group, so each paste undoes on its own.
  ASSERT_EQ(List().GetCount(), 3);
  EXPECT_EQ((std::pair{List().GetAt(2)->x, List().GetAt(2)->y}), (std::pair{30, 50}));
  records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].group, records[1].group);
}

// The Button added first puts the List at position 1. That is why every one of the four blocks,
// the List's and its three cells', carries parent link 1.
TEST_F(ClipboardTest, AListTravelsBeforeItsCellsAndPastesWhole) {
  Add(UI_BUTTON, 0, 300, 50, 20);  // position 0: the List is at 1
  CUIComponent* list = Add(UI_LIST, 10, 60, 300, 200);
  for (int i = 0; i < 3; ++i) AddCell(list, UI_LABEL, 20 + 50 * i, 70, 40, 20);
  list->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  ASSERT_EQ(Names(ui), (std::vector<std::string>{"CF_UICOMPONENT 0", "CF_UICOMPONENT 1", "CF_UICOMPONENT 2",
                                                 "CF_UICOMPONENT 3"}));
  for (const auto& block : ui.clipboard) EXPECT_EQ(ParentLink(block), 1) << block.name;

  // The List at (10, 60) pastes at (20, 70) and its cells keep their offsets: cell i moves from
  // (20+50i, 70) to (30+50i, 80). The count is 3, not 6, because the cells are the copy's
  // children, not entries of the list.
  view->PasteBesideOriginals();
  ASSERT_EQ(List().GetCount(), 3);
  CUIComponent* copy = List().GetAt(2);
  EXPECT_EQ(copy->type, UI_LIST);
  EXPECT_EQ((std::pair{copy->x, copy->y}), (std::pair{20, 70}));
  ASSERT_EQ(copy->children.size(), 3u);
  EXPECT_EQ(copy->hasChildren, 1);
  for (int i = 0; i < 3; ++i) {
    const CUIComponent* cell = copy->children[i];
    EXPECT_EQ(cell->parent, copy);
    EXPECT_EQ((std::pair{cell->x, cell->y}), (std::pair{30 + 50 * i, 80}));
    EXPECT_EQ(cell->selected, 0);
    EXPECT_EQ(cell->Text, cell->ID);
    EXPECT_NE(cell->ID, list->children[i]->ID);
  }
  // Four records: the List and its three cells.
  EXPECT_EQ(Records().size(), 4u) << "one record per pasted component";
}

// Stacked copies step down by the List's height 100 plus 10, so copy k sits at y = 50 + 110k,
// which gives 160 and 270, with x unchanged. Each cell keeps its offset of (20, 10) from its List.
TEST_F(ClipboardTest, StackedCopiesGoBelowTheOriginalByItsHeightAndTen) {
  CUIComponent* list = Add(UI_LIST, 10, 50, 300, 100);
  AddCell(list, UI_LABEL, 30, 60, 40, 20);
  list->selected = 1;
  view->PasteStacked(2);
  ASSERT_EQ(List().GetCount(), 3);
  for (int k = 1; k <= 2; ++k) {
    const CUIComponent* copy = List().GetAt(k);
    EXPECT_EQ((std::pair{copy->x, copy->y}), (std::pair{10, 50 + 110 * k})) << k;
    ASSERT_EQ(copy->children.size(), 1u);
    EXPECT_EQ(copy->children[0]->x - copy->x, 20);
    EXPECT_EQ(copy->children[0]->y - copy->y, 10);
  }
  // Afterwards the stacked mode is off and the paste offset is back to (10, 10), so a later
  // ordinary paste is not affected.
  EXPECT_EQ(view->m_bPasteStacked, FALSE);
  EXPECT_EQ((std::pair{view->m_nPasteOffsetX, view->m_nPasteOffsetY}), (std::pair{10, 10}));
}

// Three labels at y 100, 140 and 180 are copied, and block 1 is removed. Then come a truncated
// record, a record with an altered kind byte, a block named with a leading zero, and a foreign
// text format.
TEST_F(ClipboardTest, GapsForeignFormatsAndDamagedRecordsAreSkipped) {
  for (int i = 0; i < 3; ++i) Add(UI_LABEL, 10, 100 + 40 * i, 80, 30)->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  ASSERT_EQ(ui.clipboard.size(), 3u);
  ui.clipboard.erase(ui.clipboard.begin() + 1);  // record 1 failed
  std::vector<std::uint8_t> cut = ui.clipboard[0].bytes;
  cut.resize(cut.size() / 2);
  std::vector<std::uint8_t> unknownType = ui.clipboard[0].bytes;
  unknownType[4] = 36;  // a kind without a class
  ui.clipboard.push_back({"CF_UICOMPONENT 7", cut});
  ui.clipboard.push_back({"CF_UICOMPONENT 8", unknownType});
  ui.clipboard.push_back({"CF_UICOMPONENT 09", ui.clipboard[0].bytes});  // not a name the copy writes
  ui.clipboard.push_back({"UTF8_STRING", {'h', 'i'}});

  // Only blocks 0 and 2 paste, at 100+10 = 110 and 180+10 = 190. The count is 3 originals plus 2
  // copies.
  view->PasteBesideOriginals();
  ASSERT_EQ(List().GetCount(), 5);
  EXPECT_EQ(List().GetAt(3)->y, 110);
  EXPECT_EQ(List().GetAt(4)->y, 190);
}

// A cell selected alone is not copied, yet the copy still returns true and leaves the clipboard
// empty, including the text block that was there before.
TEST_F(ClipboardTest, WhatIsNotCopied) {
  CUIComponent* list = Add(UI_LIST, 10, 60, 300, 200);
  AddCell(list, UI_LABEL, 20, 70, 40, 20)->selected = 1;
  ui.clipboard.push_back({"UTF8_STRING", {'h', 'i'}});
  ASSERT_TRUE(view->CopyToClipboard());
  EXPECT_TRUE(ui.clipboard.empty()) << "a cell travels only with its List";

  // Text of another program: nothing is pasted.
  ui.clipboard.push_back({"UTF8_STRING", {'h', 'i'}});
  view->PasteBesideOriginals();
  EXPECT_EQ(List().GetCount(), 1);
  EXPECT_EQ(list->children.size(), 1u);
  EXPECT_TRUE(Records().empty());

  // When the clipboard refuses the data, the copy reports failure.
  ui.clipboardRefuses = true;
  EXPECT_FALSE(view->CopyToClipboard());
}

// The clipboard outlives the document it was copied from. The SelectBox at x 40 pastes into the
// other screen at x 50, and its record lands in the shared history.
TEST_F(ClipboardTest, ACopyPastesIntoAnotherScreenAfterItsOwnClosed) {
  Add(UI_SELECTBOX, 40, 40, 120, 30)->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  CVerraneDoc* other = Open();
  docs->CloseDocument(doc);
  auto* otherView = static_cast<CVerraneView*>(other->GetView());
  otherView->PasteBesideOriginals();
  ASSERT_EQ(List(other).GetCount(), 1);
  EXPECT_EQ(List(other).GetAt(0)->type, UI_SELECTBOX);
  EXPECT_EQ(List(other).GetAt(0)->x, 50);
  ASSERT_EQ(Records().size(), 1u);
  doc = other;  // the fixture's doc is gone
}

}  // namespace
