// The object combo: IDs of the active screen sorted without case, and a
// choice that selects its component (a List's cells before what follows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "panes/core/ObjectComboBox.h"

namespace {

// Records each canvas call by name, in order, so the tests can compare whole sequences.
struct FakeCanvas : ObjectComboCanvas {
  CUIComponentList* GetComponentList() override { return list; }
  void InitProperty() override { calls.push_back("init"); }
  void RefreshProperties() override { calls.push_back("refresh"); }
  void Invalidate() override { calls.push_back("invalidate"); }
  CUIComponentList* list = nullptr;
  std::vector<std::string> calls;
};

struct FakeCombo : ObjectComboWindow {
  // Inserts at the index the combo gives, so shown matches the combo's own order only if every
  // insertion position is right.
  void InsertEntry(int index, const std::wstring& text) override { shown.insert(shown.begin() + index, text); }
  // Each clearing is counted in emptied, so a test can tell whether the combo listed the screen
  // again.
  void RemoveAllEntries() override {
    shown.clear();
    chosen = -1;
    ++emptied;
  }
  void ShowChosenEntry(int index) override { chosen = index; }
  std::vector<std::wstring> shown;
  int chosen = -1;
  int emptied = 0;
};

// Puts a top-level component straight into components, keeping the given ID.
CUIComponent* Add(CUIComponentList& list, int kind, const std::wstring& id) {
  CUIComponent* c = NewComponentOfKind(kind, 0, 0, 10, 10);
  c->ID = id;
  list.components.push_back(c);
  return c;
}

// Links the cell to its parent both ways and sets hasChildren, making the parent a container of
// cells.
CUIComponent* AddCell(CUIComponent& parent, int kind, const std::wstring& id) {
  CUIComponent* c = NewComponentOfKind(kind, 0, 0, 10, 10);
  c->ID = id;
  c->parent = &parent;
  parent.children.push_back(c);
  parent.hasChildren = 1;
  return c;
}

class ObjectComboTest : public ::testing::Test {
 protected:
  ObjectComboTest() {
    combo.SetWindow(&window);
    // With active false the combo gets no canvas, as when no screen is open.
    combo.SetCanvasSource([this] { return active ? &canvas : nullptr; });
  }
  // Walks the top-level components and one level of their cells, in list order.
  std::vector<std::wstring> SelectedIds() const {
    std::vector<std::wstring> ids;
    for (CUIComponent* c : list.components) {
      if (c->selected) ids.push_back(c->ID);
      for (CUIComponent* cell : c->children)
        if (cell->selected) ids.push_back(cell->ID);
    }
    return ids;
  }

  CUIComponentList list;
  FakeCanvas canvas;
  FakeCombo window;
  CObjectComboBox combo;
  bool active = true;
};

TEST_F(ObjectComboTest, ListsIdsSortedWithoutCaseWithAListsCells) {
  combo.AddString(L"Property Window");
  combo.AddString(L"Application Software");
  combo.SetCurSel(0);
  active = false;
  // Refreshing with no canvas leaves the hand-added entries and their sorted order alone.
  combo.RefreshComponentList();
  EXPECT_EQ(window.shown, (std::vector<std::wstring>{L"Application Software", L"Property Window"}))
      << "without a canvas the combo stays as it was";
  // Sorted, index 0 is Application Software, which was chosen before the refresh and is still
  // chosen.
  EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), L"Application Software");

  active = true;
  canvas.list = &list;
  Add(list, UI_BUTTON, L"b2");
  Add(list, UI_LABEL, L"A1");
  CUIComponent* board = Add(list, UI_LIST, L"a3");
  AddCell(*board, UI_LABEL, L"Z9");
  AddCell(*board, UI_IMAGE, L"_x");
  combo.RefreshComponentList();
  // A1 before a3 shows that case is ignored, as a1 sorts before a3; the List's cells Z9 and _x are
  // listed too.
  const std::vector<std::wstring> expected = {L"A1", L"a3", L"b2", L"Z9", L"_x"};
  EXPECT_EQ(combo.GetItems(), expected);
  EXPECT_EQ(window.shown, expected);
  // A refresh from a canvas leaves no entry chosen.
  EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(ObjectComboTest, EqualWithoutCaseKeepsTheOrderOfAdding) {
  for (const wchar_t* id : {L"abc", L"ABC", L"Abc", L"ab"}) combo.AddString(id);
  // Equal without case, abc, ABC and Abc keep the order they were added in; ab sorts first as a
  // shorter prefix.
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"ab", L"abc", L"ABC", L"Abc"}));
}

TEST_F(ObjectComboTest, ChoosingSelectsTheComponentAndAListsCellComesFirst) {
  canvas.list = &list;
  CUIComponent* board = Add(list, UI_LIST, L"List1");
  // The cell and a later top-level component share the ID Button1.
  AddCell(*board, UI_BUTTON, L"Button1");
  Add(list, UI_BUTTON, L"Button1");
  Add(list, UI_LABEL, L"Label1")->selected = 1;
  combo.RefreshComponentList();

  // Choosing Button1 selects only the cell and drops the selection of Label1.
  combo.SelectComponent(L"Button1");
  EXPECT_EQ(SelectedIds(), std::vector<std::wstring>{L"Button1"});
  EXPECT_EQ(board->children[0]->selected, 1) << "the List's cell, not the later component";
  // Selecting a cell calls InitProperty, while selecting a top-level component below calls
  // RefreshProperties; both end with Invalidate.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"init", "invalidate"}));

  canvas.calls.clear();
  combo.SelectComponent(L"List1");
  EXPECT_EQ(SelectedIds(), std::vector<std::wstring>{L"List1"});
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"refresh", "invalidate"}));
}

// The canvas is told before the selection changes and after, so that it
// repaints where the selection was and where it is.
TEST_F(ObjectComboTest, AChoiceIsBracketedForTheCanvasToRepaintBothSelections) {
  // Records which IDs are selected at the moment of each hook, to show that the hooks bracket the
  // change.
  struct Bracketing : FakeCanvas {
    void SelectionChanging() override { calls.push_back("changing " + Selected()); }
    void SelectionChanged() override { calls.push_back("changed " + Selected()); }
    std::string Selected() const {
      std::string ids;
      for (const CUIComponent* c : list->components) {
        if (c->selected) ids += std::string(c->ID.begin(), c->ID.end());
        for (const CUIComponent* cell : c->children)
          if (cell->selected) ids += std::string(cell->ID.begin(), cell->ID.end());
      }
      return ids;
    }
  } bracketing;
  bracketing.list = &list;
  combo.SetCanvasSource([&bracketing] { return &bracketing; });
  CUIComponent* board = Add(list, UI_LIST, L"List1");
  AddCell(*board, UI_BUTTON, L"Cell1");
  Add(list, UI_LABEL, L"Label1")->selected = 1;
  combo.RefreshComponentList();

  combo.SelectComponent(L"Cell1");
  // Label1 is still selected when changing is called, and Cell1 is selected by the time changed is
  // called.
  EXPECT_EQ(bracketing.calls, (std::vector<std::string>{"changing Label1", "init", "changed Cell1"}));
  bracketing.calls.clear();
  combo.SelectComponent(L"List1");
  EXPECT_EQ(bracketing.calls, (std::vector<std::string>{"changing Cell1", "refresh", "changed List1"}));
  bracketing.calls.clear();
  combo.OnWindowSelChange(-1);
  // Choosing no entry deselects everything, with no property call between the two hooks.
  EXPECT_EQ(bracketing.calls, (std::vector<std::string>{"changing List1", "changed "}));
}

TEST_F(ObjectComboTest, AChoiceWhoseComponentIsGoneDeselectsAllAndRebuildsNothing) {
  canvas.list = &list;
  Add(list, UI_BUTTON, L"Button1")->selected = 1;
  Add(list, UI_BUTTON, L"Button2");
  combo.RefreshComponentList();
  // Button2 is deleted without the combo being told, so entry 1 now names no component.
  delete list.components[1];
  list.components.pop_back();

  combo.OnWindowSelChange(1);  // "Button2", as the user picks it
  EXPECT_TRUE(SelectedIds().empty());
  // Only Invalidate is called: nothing is left selected, so no property call follows.
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"invalidate"}) << "the tracker of Button1 goes";
}

TEST_F(ObjectComboTest, SelectByTextShowsTheLastEqualEntryWithoutNotifying) {
  canvas.list = &list;
  for (const wchar_t* id : {L"a", L"A", L"b"}) combo.AddString(id);
  combo.AddString(L"a");  // a damaged screen's duplicate
  combo.SelectByText(L"a");
  // Sorted without case, the entries are a, A, a, b, so the last exact match for a is index 2.
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(window.chosen, 2);
  combo.SelectByText(L"B");
  // Matching is exact: B equals no entry, since only b exists.
  EXPECT_EQ(combo.GetCurSel(), 2) << "no equal entry: the choice stays";
  combo.SelectComponent(L"missing");
  EXPECT_EQ(combo.GetCurSel(), 2);
  // Neither SelectByText nor the missing ID reached the canvas.
  EXPECT_TRUE(canvas.calls.empty());
}

// After each paint the combo follows the active screen: its IDs after any
// change of them, and another screen's as soon as that one is active, also
// when both hold the same number of components; the chosen entry is the
// first selected component's.
TEST_F(ObjectComboTest, AfterAPaintTheComboFollowsTheActiveScreensIdsAndEverySwitchOfScreen) {
  canvas.list = &list;
  // These components get no ID here; the listing below expects Button1, Label1 and List1 for them.
  list.Add(NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10), FALSE);
  CUIComponent* board = NewComponentOfKind(UI_LIST, 0, 0, 10, 10);
  list.Add(board, FALSE);
  list.Add(NewComponentOfKind(UI_LABEL, 0, 0, 10, 10), FALSE);
  CUIComponentList other;
  for (const wchar_t* id : {L"Home", L"Next", L"Back"}) {
    CUIComponent* c = NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10);
    c->ID = id;
    other.Add(c, TRUE);
  }
  // Each follow also checks that the window shows exactly the combo's items.
  auto follow = [&] {
    combo.FollowActiveScreen();
    EXPECT_EQ(window.shown, combo.GetItems());
  };
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Button1", L"Label1", L"List1"}));
  // The count of clearings is kept so that the next, unchanged follow can show nothing was listed
  // again.
  const int listings = window.emptied;
  follow();
  EXPECT_EQ(window.emptied, listings) << "nothing changed: nothing is listed again";

  // A new cell in the List changes the IDs, so the next follow lists Label2.
  board->Add(NewComponentOfKind(UI_LABEL, 0, 0, 10, 10), FALSE, &list);
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Button1", L"Label1", L"Label2", L"List1"}));
  // Renaming Button1 to Zed moves it to the end of the sorted entries.
  list.components[0]->SetID(L"Zed");
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Label1", L"Label2", L"List1", L"Zed"}));
  board->children[0]->selected = 1;
  // Deleting the selected cell removes Label2.
  board->DeleteSelectedChildren();
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Label1", L"List1", L"Zed"}));
  // components[2] is Label1, whose selection makes it the chosen entry.
  list.components[2]->selected = 1;
  follow();
  EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), L"Label1");
  // With Label1 gone nothing is selected, so no entry is chosen.
  list.DeleteSelected();
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"List1", L"Zed"}));
  EXPECT_EQ(combo.GetCurSel(), -1);

  // The other screen becomes active, and then this one again.
  list.Add(NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10), FALSE);
  // list now holds three top-level components (Zed, List1 and the new Button1), as many as other,
  // so the switch is made with equal counts.
  canvas.list = &other;
  // Next is selected, so it becomes the chosen entry.
  other.components[1]->selected = 1;
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Back", L"Home", L"Next"}));
  EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), L"Next");
  canvas.list = &list;
  follow();
  // Back on list, the Button1 added before the switch is now listed.
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Button1", L"List1", L"Zed"}));
  EXPECT_EQ(combo.GetCurSel(), -1);

  // Listed by hand meanwhile: the next paint lists the screen again.
  combo.AddString(L"Extra");
  // The hand-added Extra makes the entries differ from the screen, so this follow lists the screen
  // afresh.
  follow();
  EXPECT_EQ(combo.GetItems(), (std::vector<std::wstring>{L"Button1", L"List1", L"Zed"}));
}

}  // namespace
