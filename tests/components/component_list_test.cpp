// The component list of a screen: unique IDs, hit testing and selection,
// deleting, z-order moves, fitting under the status bar.
#include "components/UIComponentList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "components/UILabels.h"
#include "appbase/AppGlobals.h"
#include "tests/support/RecordingUi.h"

namespace {

// A user interface whose left Ctrl key the test holds down, and that counts
// how often the clipboard was emptied.
class KeyboardUi : public RecordingUi {
 public:
  // Tests flip this field between clicks to decide whether SelectAtPoint adds to the selection or
  // replaces it.
  bool IsLeftControlDown() override { return leftControl; }
  // Counting instead of emptying lets a test check how many times a delete emptied the clipboard.
  void EmptyClipboard() override { ++clipboardEmptied; }
  bool leftControl = false;
  int clipboardEmptied = 0;
};

// Assigns the ID field directly rather than through SetID, and returns the same pointer so a
// component can be named inline inside Add.
CUIComponent* Named(CUIComponent* c, const wchar_t* id) {
  c->ID = id;
  return c;
}

// Collects only top-level IDs, in list order, which is the stacking order the z-order tests
// compare; cells inside a List are not included.
std::vector<std::wstring> Ids(const CUIComponentList& list) {
  std::vector<std::wstring> ids;
  for (const CUIComponent* c : list.components) ids.push_back(c->ID);
  return ids;
}

// A List holding cells: the base marks a List by its kind.
CUIComponent* MakeList(int x, int y, int w, int h) {
  // Any concrete class serves as the holder, since only its type field is switched to UI_LIST.
  CUIComponent* list = new CUIButton(x, y, w, h);
  list->type = UI_LIST;
  return list;
}

// Attaches a cell by hand: it goes last in children, points back to its list, and the holder's
// hasChildren flag is raised. Add is bypassed, so no ID is generated for the cell.
void AddCell(CUIComponent* list, CUIComponent* cell) {
  list->children.push_back(cell);
  cell->parent = list;
  list->hasChildren = 1;
}

// Each test gets a fresh KeyboardUi and an empty list. Components handed to Add are never freed by
// the tests themselves.
class ComponentList : public ::testing::Test {
 protected:
  KeyboardUi ui;
  CUIComponentList list;
};

}  // namespace

// Numbering ignores case: Button1 and button2 are both taken, so the first free number is 3. An
// empty ID is named even when keepId is TRUE, and the empty caption then copies that ID.
TEST_F(ComponentList, NewIdsTakeTheFirstFreeNumberWithoutCase) {
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button1"), TRUE);
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"button2"), TRUE);
  auto* b = new CUIButton(0, 0, 30, 30);
  ASSERT_TRUE(list.Add(b, TRUE));  // an empty ID is named even with keepId
  EXPECT_EQ(b->ID, L"Button3");
  EXPECT_EQ(b->Text, L"Button3");  // an empty caption takes the ID
  EXPECT_EQ(Ids(list), (std::vector<std::wstring>{L"Button1", L"button2", L"Button3"}));
}

// Button1 and Button3 leave 2 free for the new button. The Label2 cell inside List1 counts as
// taken, so the new labels get 1 and then 3.
TEST_F(ComponentList, GapsAreFilledAndCellsCount) {
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button1"), TRUE);
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button3"), TRUE);
  CUIComponent* holder = MakeList(0, 100, 200, 50);
  list.Add(Named(holder, L"List1"), TRUE);
  AddCell(holder, Named(new CUILabel(0, 100, 30, 15), L"Label2"));
  auto* b = new CUIButton(0, 0, 30, 30);
  auto* l1 = new CUILabel(0, 0, 30, 15);
  auto* l3 = new CUILabel(0, 0, 30, 15);
  list.Add(b, FALSE);
  list.Add(l1, FALSE);
  list.Add(l3, FALSE);
  EXPECT_EQ(b->ID, L"Button2");
  EXPECT_EQ(l1->ID, L"Label1");
  EXPECT_EQ(l3->ID, L"Label3");
}

// With keepId a duplicate ID stays as it is. Without keepId, an ID already present is replaced by
// the next free number (Button2 here), while the caption is left untouched.
TEST_F(ComponentList, KeepIdKeepsAnyIdAndPasteRenames) {
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button1"), TRUE);
  auto* same = Named(new CUIButton(0, 0, 30, 30), L"Button1");
  list.Add(same, TRUE);
  EXPECT_EQ(same->ID, L"Button1");  // no uniqueness test for a kept ID
  auto* pasted = Named(new CUIButton(0, 0, 30, 30), L"Button1");
  pasted->Text = L"Caption";
  list.Add(pasted, FALSE);
  EXPECT_EQ(pasted->ID, L"Button2");
  EXPECT_EQ(pasted->Text, L"Caption");
}

// The shadow label preset is given its class's prefix, Label. Its ID starts empty, so it is named
// even with keepId.
TEST_F(ComponentList, PresetKindIsNamedAfterItsClass) {
  CUIComponent* shadow = CreateComponent(UI_SHADOWLABEL, 0, 0, 480, 800);
  ASSERT_TRUE(shadow);
  list.Add(shadow, TRUE);
  EXPECT_EQ(shadow->ID, L"Label1");
}

// A kind without an ID prefix is still added, with Add returning true, but keeps an empty ID. Only
// a null component makes Add fail.
TEST_F(ComponentList, UnknownKindIsLoggedAndLeftUnnamed) {
  auto* odd = new CUIButton(0, 0, 30, 30);
  odd->type = UI_KIND36;
  EXPECT_TRUE(list.Add(odd, FALSE));
  EXPECT_EQ(odd->ID, L"");
  EXPECT_FALSE(list.Add(nullptr, FALSE));
}

// (55, 12) lies inside List1 and inside the second cell, which spans x 50 to 80. The cell is
// selected, currentIndex is 1 (its place among the children), and the list stays unselected. The
// click at (150, 80) hits only the list, which becomes selected and clears the cell.
TEST_F(ComponentList, ClickOnACellSelectsTheCellNotTheList) {
  CUIComponent* holder = MakeList(0, 0, 200, 100);
  list.Add(Named(holder, L"List1"), TRUE);
  AddCell(holder, Named(new CUILabel(10, 10, 30, 15), L"Label1"));
  AddCell(holder, Named(new CUILabel(50, 10, 30, 15), L"Label2"));
  EXPECT_TRUE(list.SelectAtPoint(55, 12));
  EXPECT_EQ(list.currentIndex, 1);
  EXPECT_TRUE(holder->children[1]->selected);
  EXPECT_FALSE(holder->selected);
  EXPECT_EQ(list.GetFirstSelected(), holder->children[1]);
  EXPECT_EQ(list.CountSelectedChildren(), 1);
  EXPECT_TRUE(list.SelectAtPoint(150, 80));
  EXPECT_TRUE(holder->selected);
  EXPECT_FALSE(holder->children[1]->selected);
}

// The third button spans x 120 to 170, overlapping the second button, which spans 100 to 150.
TEST_F(ComponentList, MissKeepsTheSelectionAndOnlyLeftCtrlAdds) {
  list.Add(new CUIButton(0, 0, 50, 50), FALSE);
  list.Add(new CUIButton(100, 0, 50, 50), FALSE);
  list.Add(new CUIButton(120, 0, 50, 50), FALSE);  // over the second
  ASSERT_TRUE(list.SelectAtPoint(10, 10));
  // A click on empty space returns false and sets currentIndex to -1 but leaves the earlier
  // selection in place.
  EXPECT_FALSE(list.SelectAtPoint(300, 300));
  EXPECT_EQ(list.currentIndex, -1);
  EXPECT_EQ(list.CountSelected(), 1);
  // The topmost of two overlapping is hit.
  ui.leftControl = true;
  // With left Ctrl down, (130, 10) hits both the second and third buttons. The third, added last,
  // is chosen and joins the selection, so both CountSelected and the cached selectedCount become
  // 2.
  EXPECT_TRUE(list.SelectAtPoint(130, 10));
  EXPECT_EQ(list.currentIndex, 2);
  EXPECT_EQ(list.CountSelected(), 2);
  EXPECT_EQ(list.selectedCount, 2);
  // A click on what is selected keeps everything, and finds the lowest hit.
  ui.leftControl = false;
  EXPECT_TRUE(list.SelectAtPoint(10, 10));
  EXPECT_EQ(list.CountSelected(), 2);
  EXPECT_TRUE(list.SelectAtPoint(110, 10));  // the unselected second button
  // (110, 10) lies only inside the second button, which is unselected, so without Ctrl the
  // selection is replaced by that button alone.
  EXPECT_EQ(list.CountSelected(), 1);
}

// GetAt returns null for negative or past-the-end indexes. IndexOfId, unlike ID numbering, is
// case-sensitive, so button1 is not found.
TEST_F(ComponentList, GetAtAndIndexOfId) {
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button1"), TRUE);
  for (int bad : {-1, -2, 1}) EXPECT_EQ(list.GetAt(bad), nullptr);
  EXPECT_NE(list.GetAt(0), nullptr);
  EXPECT_EQ(list.IndexOfId(L"Button1"), 0);
  EXPECT_EQ(list.IndexOfId(L"button1"), -1);
}

// FindListAtPoint returns the List under the point and clears its selection, but returns null
// where another component lies on top, as Button1 does at (160, 60). GetTopmostAtPoint returns
// that top component, or null over empty space.
TEST_F(ComponentList, FindListAtPointSeesWhatLiesOnTop) {
  CUIComponent* holder = MakeList(0, 0, 200, 100);
  list.Add(Named(holder, L"List1"), TRUE);
  list.Add(Named(new CUIButton(150, 50, 100, 100), L"Button1"), TRUE);
  holder->selected = 1;
  EXPECT_EQ(list.FindListAtPoint(20, 20), holder);
  EXPECT_FALSE(holder->selected);  // the selection is cleared
  EXPECT_EQ(list.FindListAtPoint(160, 60), nullptr);
  EXPECT_EQ(list.GetTopmostAtPoint(160, 60)->ID, L"Button1");
  EXPECT_EQ(list.GetTopmostAtPoint(500, 500), nullptr);
}

// Deleting a selected cell removes only that cell and leaves the clipboard alone. Deleting two
// selected top-level components empties the clipboard exactly once.
TEST_F(ComponentList, DeleteSelectedTakesComponentsAndCells) {
  CUIComponent* holder = MakeList(0, 0, 200, 100);
  list.Add(Named(holder, L"List1"), TRUE);
  AddCell(holder, Named(new CUILabel(10, 10, 30, 15), L"Label1"));
  AddCell(holder, Named(new CUILabel(50, 10, 30, 15), L"Label2"));
  AddCell(holder, Named(new CUILabel(90, 10, 30, 15), L"Label3"));
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button1"), TRUE);
  list.Add(Named(new CUIButton(0, 0, 30, 30), L"Button2"), TRUE);
  holder->children[1]->selected = 1;
  EXPECT_TRUE(list.DeleteSelected());
  EXPECT_EQ(ui.clipboardEmptied, 0);  // deleting cells only leaves the clipboard alone
  ASSERT_EQ(holder->children.size(), 2u);
  EXPECT_EQ(holder->children[1]->ID, L"Label3");
  // Indexes 1 and 2 are Button1 and Button2, the two components added after List1.
  list.components[1]->selected = 1;
  list.components[2]->selected = 1;
  list.DeleteSelected();
  EXPECT_EQ(Ids(list), (std::vector<std::wstring>{L"List1"}));
  EXPECT_EQ(ui.clipboardEmptied, 1) << "emptied once for the two";
}

// run clears g_arrMovedComponentIDs, which records what the current command has already moved,
// then calls MoveSelectedZOrder once per selected component.
TEST_F(ComponentList, ThreeSelectedGoToTheFrontInOrderAndToTheBackReversed) {
  for (const wchar_t* id : {L"A", L"B", L"C", L"D", L"E"}) list.Add(Named(new CUIButton(0, 0, 30, 30), id), TRUE);
  auto select = [&](std::initializer_list<const wchar_t*> ids) {
    list.ClearSelection();
    for (const wchar_t* id : ids) list.components[list.IndexOfId(id)]->selected = 1;
  };
  auto run = [&](BOOL toBack) {
    g_arrMovedComponentIDs.clear();
    int n = list.CountSelected();
    for (int i = 0; i < n; ++i) list.MoveSelectedZOrder(toBack);
  };
  // Bringing A, C and D to the front keeps their order at the end: B, E, A, C, D. Sending them to
  // the back then puts them first in reverse order: D, C, A.
  select({L"A", L"C", L"D"});
  run(FALSE);
  EXPECT_EQ(Ids(list), (std::vector<std::wstring>{L"B", L"E", L"A", L"C", L"D"}));
  run(TRUE);
  EXPECT_EQ(Ids(list), (std::vector<std::wstring>{L"D", L"C", L"A", L"B", L"E"}));
  // Clearing the global keeps moved IDs from leaking into later tests.
  g_arrMovedComponentIDs.clear();
}

// A cell moves only among its own list's children, and a cell already recorded as moved is not
// moved again until the record is cleared.
TEST_F(ComponentList, SelectedCellsMoveWithinTheirList) {
  CUIComponent* holder = MakeList(0, 0, 200, 100);
  list.Add(Named(holder, L"List1"), TRUE);
  for (const wchar_t* id : {L"a", L"b", L"c"}) AddCell(holder, Named(new CUILabel(0, 0, 30, 15), id));
  holder->children[0]->selected = 1;
  g_arrMovedComponentIDs.clear();
  // Bringing a to the front puts it last among the three cells.
  holder->MoveSelectedChildZOrder(FALSE);
  EXPECT_EQ(holder->children[2]->ID, L"a");
  holder->MoveSelectedChildZOrder(FALSE);  // already moved by this command
  EXPECT_EQ(holder->children[2]->ID, L"a");
  g_arrMovedComponentIDs.clear();
  holder->MoveSelectedChildZOrder(TRUE);
  EXPECT_EQ(holder->children[0]->ID, L"a");
  g_arrMovedComponentIDs.clear();
}

// Expected results with screenHeight 800 and 38 passed in: top at y 10 moves to 0; tall, 790 high,
// is cut to 762 (800 less 38); fine, at y 40 and 100 high, is left as it is.
TEST_F(ComponentList, FitToScreenKeepsComponentsBelowTheStatusBar) {
  list.screenHeight = 800;
  auto* top = new CUIButton(0, 10, 30, 30);
  auto* tall = new CUIButton(0, 100, 30, 790);
  auto* fine = new CUIButton(0, 40, 30, 100);
  list.Add(top, FALSE);
  list.Add(tall, FALSE);
  list.Add(fine, FALSE);
  list.FitToScreen(38);
  EXPECT_EQ(top->y, 0);
  EXPECT_EQ(tall->height, 762);
  EXPECT_EQ(fine->y, 40);
  EXPECT_EQ(fine->height, 100);
}

// ResetClipboardIndex sets each component's clipboardIndex back to -1, and DeleteAll leaves the
// count at 0.
TEST_F(ComponentList, ResetClipboardIndexAndDeleteAll) {
  auto* b = new CUIButton(0, 0, 30, 30);
  b->clipboardIndex = 4;
  list.Add(b, FALSE);
  list.ResetClipboardIndex();
  EXPECT_EQ(b->clipboardIndex, -1);
  list.DeleteAll();
  EXPECT_EQ(list.GetCount(), 0);
}

// A listing of the IDs (the object combo's) is taken again only when the
// revision moved: every path that changes an ID, adds, removes or
// restacks one moves it; edits that leave the IDs as they are do not.
TEST_F(ComponentList, TheIdRevisionMovesWithEveryChangeOfTheIdsOnly) {
  // Each case names one edit, says whether it should move IdRevision, and performs the edit given
  // the screen, List1 and List1's first cell.
  struct Case {
    const char* what;
    bool changesIds;
    std::function<void(CUIComponentList&, CUIComponent* holder, CUIComponent* cell)> change;
  } cases[] = {
      {"a component added", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         l.Add(new CUIButton(0, 0, 30, 30), FALSE);
       }},
      {"a component renamed", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         l.components[0]->SetID(L"Renamed");
       }},
      {"a cell renamed", true, [](CUIComponentList&, CUIComponent*, CUIComponent* cell) { cell->SetID(L"Renamed"); }},
      {"a component deleted", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         l.components[0]->selected = 1;
         l.DeleteSelected();
       }},
      {"a cell deleted by its List", true, [](CUIComponentList&, CUIComponent* holder, CUIComponent* cell) {
         cell->selected = 1;
         holder->DeleteSelectedChildren();
       }},
      {"a cell added", true, [](CUIComponentList& l, CUIComponent* holder, CUIComponent*) {
         holder->Add(new CUILabel(0, 0, 30, 15), FALSE, &l);
       }},
      {"a component sent to the back", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         g_arrMovedComponentIDs.clear();
         l.components[2]->selected = 1;
         l.MoveSelectedZOrder(TRUE);
       }},
      {"a cell brought to the front", true, [](CUIComponentList&, CUIComponent* holder, CUIComponent* cell) {
         g_arrMovedComponentIDs.clear();
         cell->selected = 1;
         holder->MoveSelectedChildZOrder(FALSE);
       }},
      {"a component put in directly", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         // Pushing straight into components, bypassing Add, must still move the revision.
         l.components.push_back(Named(new CUIButton(0, 0, 30, 30), L"Direct"));
       }},
      {"all deleted", true, [](CUIComponentList& l, CUIComponent*, CUIComponent*) { l.DeleteAll(); }},
      {"a component moved and widened", false, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         // Geometry and selection changes leave the IDs alone, so the revision must stay where it
         // was.
         l.components[0]->x += 5;
         l.components[0]->width += 5;
       }},
      {"a component and a cell selected", false, [](CUIComponentList& l, CUIComponent*, CUIComponent* cell) {
         l.components[1]->selected = 1;
         cell->selected = 1;
       }},
      {"a text changed", false, [](CUIComponentList& l, CUIComponent*, CUIComponent*) {
         // Changing the caption, unlike the ID, must not move the revision.
         l.components[0]->SetText(L"Other");
       }},
  };
  // Each case builds a fresh screen: buttons A and B around List1, whose cells a and b are added
  // through holder->Add with the screen passed in. The revision is read twice to show that reading
  // alone does not move it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUIComponentList screen;
    screen.Add(Named(new CUIButton(0, 0, 30, 30), L"A"), TRUE);
    CUIComponent* holder = MakeList(0, 0, 200, 100);
    screen.Add(Named(holder, L"List1"), TRUE);
    holder->Add(Named(new CUILabel(0, 0, 30, 15), L"a"), TRUE, &screen);
    holder->Add(Named(new CUILabel(0, 0, 30, 15), L"b"), TRUE, &screen);
    screen.Add(Named(new CUIButton(0, 0, 30, 30), L"B"), TRUE);
    const unsigned long long before = screen.IdRevision();
    EXPECT_EQ(screen.IdRevision(), before) << "asking again changes nothing";
    c.change(screen, holder, holder->children[0]);
    // Only whether the value changed is compared, not by how much it changed.
    EXPECT_EQ(screen.IdRevision() != before, c.changesIds);
  }
  // Some cases moved components, so the global record is cleared for later tests.
  g_arrMovedComponentIDs.clear();
}

// Three lists holding equal IDs, plus the fixture's list, must all report different IdRevision
// values.
TEST_F(ComponentList, NoTwoListsShowTheSameIdRevision) {
  std::vector<unsigned long long> seen;
  for (int i = 0; i < 3; ++i) {
    // Each made where the one before was freed, with the same IDs.
    auto screen = std::make_unique<CUIComponentList>();
    screen->Add(Named(new CUIButton(0, 0, 30, 30), L"A"), TRUE);
    seen.push_back(screen->IdRevision());
  }
  seen.push_back(list.IdRevision());
  // Sorting puts equal values side by side, so adjacent_find returns end only when all four values
  // differ.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}
