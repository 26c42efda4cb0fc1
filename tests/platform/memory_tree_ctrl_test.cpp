// The in-memory tree keeps every item's text, links and data through
// renames, deletions and items made again in freed places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryTreeCtrl.h"
#include "tests/support/TreeShape.h"

namespace {

TEST(MemoryTreeCtrl, RenamesKeepEveryOtherText) {
  // A text longer than a block of the shared text store is kept apart.
  const std::wstring huge(70000, L'x');
  struct Case {
    std::wstring rename;
    std::wstring shown;
  } cases[] = {{L"B", L"B"}, {L"Bravo longer than before", L"Bravo longer than before"}, {L"", L""}, {huge, huge},
               {L"back", L"back"}};
  MemoryTreeCtrl tree;
  HTREEITEM a = tree.InsertItem(L"Alpha", 0, 0, nullptr);
  HTREEITEM b = tree.InsertItem(L"Bravo", 0, 0, nullptr);
  HTREEITEM c = tree.InsertItem(L"Charlie", 0, 0, a);
  for (const Case& each : cases) {
    tree.SetItemText(b, each.rename);
    EXPECT_EQ(tree.GetItemText(b), each.shown);
    EXPECT_EQ(tree.GetItemText(a), L"Alpha");
    EXPECT_EQ(tree.GetItemText(c), L"Charlie");
  }
  HTREEITEM d = tree.InsertItem(huge + L"!", 0, 0, c);
  EXPECT_EQ(tree.GetItemText(d), huge + L"!");
  EXPECT_EQ(TreeShape(tree), L"Alpha(Charlie(" + huge + L"!)) back");
}

TEST(MemoryTreeCtrl, ADeletedSubtreeLeavesItsSiblingsLinkedAndItsPlacesToNewItems) {
  MemoryTreeCtrl tree;
  HTREEITEM first = tree.InsertItem(L"First", 1, 2, nullptr);
  HTREEITEM middle = tree.InsertItem(L"Middle", 0, 0, nullptr);
  HTREEITEM inner = tree.InsertItem(L"Inner", 0, 0, middle);
  tree.InsertItem(L"Deep", 0, 0, inner);
  HTREEITEM last = tree.InsertItem(L"Last", 0, 0, nullptr);
  tree.SetItemData(first, 7);
  tree.SelectItem(inner);
  tree.SelectDropTarget(inner);
  ASSERT_TRUE(tree.DeleteItem(middle));
  EXPECT_EQ(TreeShape(tree), L"First Last");
  EXPECT_EQ(tree.GetCount(), 2);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
  // New items take the freed places and start blank.
  HTREEITEM again = tree.InsertItem(L"Again", 3, 3, last);
  HTREEITEM fresh = tree.InsertItem(L"Fresh", 0, 0, nullptr);
  EXPECT_EQ(TreeShape(tree), L"First Last(Again) Fresh");
  EXPECT_EQ(tree.GetParentItem(again), last);
  EXPECT_EQ(tree.GetParentItem(fresh), nullptr);
  EXPECT_EQ(tree.GetItemData(again), 0u);
  EXPECT_EQ(tree.GetItemState(again, ~0u), 0u);
  EXPECT_EQ(tree.GetItemData(first), 7u);
  int image = 0, selected = 0;
  tree.GetItemImage(first, image, selected);
  EXPECT_EQ(image, 1);
  EXPECT_EQ(selected, 2);
  // The first and the last child go as well as a middle one.
  tree.DeleteItem(first);
  tree.DeleteItem(fresh);
  EXPECT_EQ(TreeShape(tree), L"Last(Again)");
  EXPECT_EQ(tree.GetRootItem(), last);
  EXPECT_EQ(tree.GetNextSiblingItem(last), nullptr);
}

TEST(MemoryTreeCtrl, ManyItemsAndRenamesKeepTheirTexts) {
  // Enough items and renames that the texts fill several blocks of the
  // store and the space of old texts is taken back.
  auto name = [](size_t i) { return L"Screen " + std::to_wstring(i) + std::wstring(i % 7, L'.'); };
  auto renamed = [](int round, size_t i) {
    return L"Renamed " + std::to_wstring(round) + L" " + std::to_wstring(i) + std::wstring(round * 5, L'-');
  };
  MemoryTreeCtrl tree;
  std::vector<HTREEITEM> items;
  HTREEITEM folder = nullptr;
  for (size_t i = 0; i < 20000; ++i) {
    HTREEITEM item = tree.InsertItem(name(i), 0, 0, i % 100 == 0 ? nullptr : folder);
    if (i % 100 == 0) folder = item;
    items.push_back(item);
  }
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < items.size(); i += 3) tree.SetItemText(items[i], renamed(round, i));
  for (size_t i = 0; i < items.size(); ++i) ASSERT_EQ(tree.GetItemText(items[i]), i % 3 ? name(i) : renamed(2, i)) << i;
  EXPECT_EQ(tree.GetCount(), 20000);
  tree.DeleteAllItems();
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  HTREEITEM one = tree.InsertItem(L"One", 0, 0, nullptr);
  EXPECT_EQ(TreeShape(tree), L"One");
  EXPECT_EQ(tree.GetItemText(one), L"One");
}

}  // namespace
