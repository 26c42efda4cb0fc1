// The store of project tree item data: entries keep their fields and
// addresses, a released entry is heard of once and its place used again,
// and an address the store did not hand out is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "server/ProjectTreeItemData.h"

namespace {

TEST(ProjectTreeItemStore, ReleasesAreHeardOnceAndStrangersAreIgnored) {
  ProjectTreeItemStore store;
  std::vector<ProjectTreeItemData*> released;
  store.onRelease = [&](ProjectTreeItemData* data) { released.push_back(data); };
  std::vector<ProjectTreeItemData*> entries;
  for (int i = 0; i < 10000; ++i)
    entries.push_back(store.Allocate(ProjectTreeItemData{NODE_SCREEN, i, 100 + i, i % 2}));
  ASSERT_EQ(store.Size(), 10000u);
  for (int i = 0; i < 10000; ++i) {
    ASSERT_EQ(entries[i]->index, i);
    ASSERT_EQ(entries[i]->nServerSeq, 100 + i);
    ASSERT_TRUE(store.Owns(entries[i]));
  }
  ProjectTreeItemStore other;
  ProjectTreeItemData* foreign = other.Allocate(ProjectTreeItemData{NODE_APP, 0, 1, 1});
  ProjectTreeItemData local{};
  // Inside an entry but not at its start.
  auto* inside = reinterpret_cast<ProjectTreeItemData*>(&entries[3]->index);
  for (ProjectTreeItemData* stranger : {foreign, &local, inside, static_cast<ProjectTreeItemData*>(nullptr)}) {
    EXPECT_FALSE(store.Owns(stranger));
    store.Release(stranger);
  }
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(store.Size(), 10000u);

  store.Release(entries[5000]);
  store.Release(entries[5000]);
  EXPECT_EQ(released, std::vector<ProjectTreeItemData*>{entries[5000]});
  EXPECT_FALSE(store.Owns(entries[5000]));
  EXPECT_EQ(store.Size(), 9999u);
  ProjectTreeItemData* again = store.Allocate(ProjectTreeItemData{NODE_VERSION, 1, 2, 3});
  EXPECT_EQ(again, entries[5000]) << "the released place is used again";
  EXPECT_EQ(again->nodeType, NODE_VERSION);
  EXPECT_TRUE(store.Owns(again));

  released.clear();
  store.ReleaseAll();
  EXPECT_EQ(released.size(), 10000u);
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_FALSE(store.Owns(entries[0]));
  EXPECT_TRUE(other.Owns(foreign));
}

}  // namespace
