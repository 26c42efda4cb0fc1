// New component IDs on a screen that the user edits by every path that adds,
// removes or renames components: each new ID is the one a search over the
// whole screen gives (the first free "<prefix><n>", without case).
#include <string>
#include <vector>

#include "components/UIComponentType.h"
#include "platform/text/CompareNoCase.h"
#include "tests/canvas/PropertyChangesFixture.h"

namespace {

using propertytest::PropertyChangesFixture;
namespace rows = property_rows;

class ComponentIdsTest : public PropertyChangesFixture {
 protected:
  CUIComponentList& List() { return *doc->m_pComponentList; }

  // The first free ID, searched over the whole screen.
  std::wstring Reference(int kind) {
    const std::wstring prefix = GetComponentIdPrefix(kind);
    for (int n = 1;; ++n) {
      const std::wstring candidate = prefix + std::to_wstring(n);
      if (List().IsIdUnique(candidate)) return candidate;
    }
  }
  // A palette drop of that kind (or a cell of the List) gets the reference ID.
  CUIComponent* ExpectNewId(int kind, CUIComponent* into = nullptr) {
    const std::wstring expected = Reference(kind);
    CUIComponent* c = into ? AddCell(into, kind) : CanvasGridTest::Add(kind);
    EXPECT_EQ(c->ID, expected);
    return c;
  }
  void UndoLast() {
    history.UndoGroup(history.m_nGroupCounter);
    history.DiscardGroup(history.m_nGroupCounter);
    --history.m_nGroupCounter;
  }
  void ExpectNoDuplicates() {
    std::vector<std::wstring> ids;
    for (const CUIComponent* c : List().components) {
      ids.push_back(c->ID);
      for (const CUIComponent* cell : c->children) ids.push_back(cell->ID);
    }
    for (size_t i = 0; i < ids.size(); ++i)
      for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_FALSE(EqualsNoCase(ids[i], ids[j])) << i << " " << j;
  }
};

TEST_F(ComponentIdsTest, EveryPathThatChangesTheScreenLeavesTheNextIdFree) {
  CUIComponent* first = ExpectNewId(UI_BUTTON);
  CUIComponent* second = ExpectNewId(UI_BUTTON);
  ExpectNewId(UI_BUTTON);
  ExpectNewId(UI_LABEL);

  // A rename through the grid frees the old number and takes the new one.
  Rename(second, L"button5");
  CUIComponent* again = ExpectNewId(UI_BUTTON);  // Button2
  ExpectNewId(UI_BUTTON);                        // Button4
  ExpectNewId(UI_BUTTON);                        // Button6: button5 is taken without case
  Select(again);
  view->DeleteSelection();
  // Undoing the rename takes Button2 back and frees button5.
  UndoLast();
  EXPECT_EQ(second->ID, L"Button2");
  ExpectNewId(UI_BUTTON);
  ExpectNoDuplicates();

  // A delete frees its number.
  Select(first);
  view->DeleteSelection();
  ExpectNewId(UI_BUTTON);

  // Cells count, and a deleted cell frees its number.
  CUIComponent* board = ExpectNewId(UI_LIST);
  CUIComponent* cell = ExpectNewId(UI_LABEL, board);
  ExpectNewId(UI_LABEL, board);
  ExpectNewId(UI_LABEL);
  Select(cell);
  view->DeleteSelection();
  ASSERT_EQ(board->children.size(), 1u);
  ExpectNewId(UI_LABEL);

  // A paste names its copy as a drop would; undoing it frees the name.
  const std::wstring pasted = Reference(UI_BUTTON);
  Select(List().GetAt(0));
  ASSERT_TRUE(view->CopyToClipboard());
  view->PasteBesideOriginals();
  EXPECT_EQ(List().components.back()->ID, pasted);
  ExpectNoDuplicates();
  UndoLast();
  EXPECT_NE(List().components.back()->ID, pasted);
  ExpectNewId(UI_BUTTON);

  // A List pasted with its cells, then a pasted cell undone.
  Select(board);
  ASSERT_TRUE(view->CopyToClipboard());
  view->PasteBesideOriginals();
  ExpectNoDuplicates();
  ExpectNewId(UI_LABEL);
  ExpectNewId(UI_LIST);
  ExpectNoDuplicates();
}

}  // namespace
