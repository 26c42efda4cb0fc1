// The cells of a List: adding with a name from the screen's list, finding,
// selection among siblings.
#include <gtest/gtest.h>

#include "components/UIButtons.h"
#include "components/UIComponentList.h"
#include "components/UILabels.h"

namespace {

// The holder is a CUIButton whose type is set to UI_LIST, and it is added to the screen's list
// with TRUE.
struct Screen : ::testing::Test {
  Screen() {
    holder = new CUIButton(0, 0, 200, 100);
    holder->type = UI_LIST;
    holder->ID = L"List1";
    list.Add(holder, TRUE);
  }
  // Add is given the screen list, which is where the cell's name comes from; the test then sets
  // parent and hasChildren itself.
  CUIComponent* AddCell(CUIComponent* cell) {
    EXPECT_TRUE(holder->Add(cell, FALSE, &list));
    cell->parent = holder;
    holder->hasChildren = 1;
    return cell;
  }
  CUIComponentList list;
  CUIComponent* holder;
};

}  // namespace

TEST_F(Screen, AddNamesTheCellInTheScreensList) {
  CUIComponent* a = AddCell(new CUILabel(0, 0, 30, 15));
  CUIComponent* b = AddCell(new CUILabel(0, 0, 30, 15));
  // Names are numbered per class within the screen's list: the first label is Label1 and the next
  // is Label2.
  EXPECT_EQ(a->ID, L"Label1");
  EXPECT_EQ(b->ID, L"Label2");
  EXPECT_EQ(holder->children.back(), b);
}

TEST_F(Screen, AddToALabelIsRefusedButTheChildIsNamed) {
  CUILabel label(0, 0, 75, 30);
  CUIButton child(0, 0, 30, 30);
  // A label refuses the child, yet the child is still named Button1 from the screen's list.
  EXPECT_FALSE(label.Add(&child, FALSE, &list));
  EXPECT_EQ(child.ID, L"Button1");
  EXPECT_TRUE(label.children.empty());
  // A null cell is refused, and so is a cell with no screen list to name it in.
  EXPECT_FALSE(holder->Add(nullptr, FALSE, &list));
  CUIButton orphan(0, 0, 30, 30);
  EXPECT_FALSE(holder->Add(&orphan, FALSE, nullptr));  // no screen to name it in
}

TEST_F(Screen, FindByIdMatchesWithCaseCellsFirst) {
  CUIComponent* cell = AddCell(new CUILabel(0, 0, 30, 15));
  // The lookup is case-sensitive: label1 finds nothing, and the holder's own ID finds the holder.
  EXPECT_EQ(holder->FindById(L"Label1"), cell);
  EXPECT_EQ(holder->FindById(L"label1"), nullptr);
  EXPECT_EQ(holder->FindById(L"List1"), holder);
}

TEST_F(Screen, SiblingSelection) {
  CUIComponent* a = AddCell(new CUILabel(0, 0, 30, 15));
  CUIComponent* b = AddCell(new CUILabel(0, 0, 30, 15));
  AddCell(new CUILabel(0, 0, 30, 15));
  a->selected = 1;
  EXPECT_TRUE(a->IsOnlySelectedChild());
  EXPECT_EQ(a->CountSelectedSiblings(), 1);
  b->selected = 1;
  EXPECT_FALSE(a->IsOnlySelectedChild());
  // With a and b both selected, each counts the selected cells among its parent's children, itself
  // included.
  EXPECT_EQ(b->CountSelectedSiblings(), 2);
  EXPECT_FALSE(holder->IsOnlySelectedChild());  // no parent
  EXPECT_EQ(holder->CountSelectedSiblings(), 0);
  CStringArray ids;
  holder->FillIdCombo(ids);
  // FillIdCombo lists the cell IDs in the order the cells were added.
  EXPECT_EQ(ids, (CStringArray{L"Label1", L"Label2", L"Label3"}));
  holder->ClearChildSelection();
  EXPECT_EQ(a->CountSelectedSiblings(), 0);
  a->selected = 1;
  // Only a is selected, so it alone is removed, leaving Label2 first.
  holder->DeleteSelectedChildren();
  ASSERT_EQ(holder->children.size(), 2u);
  EXPECT_EQ(holder->children[0]->ID, L"Label2");
}
