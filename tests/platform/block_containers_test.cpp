// The block-backed containers: records keep their places as the array
// grows, an address is told as one of its records only when it is one, and
// the int index keeps the first value of a key through growth.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/BlockArray.h"
#include "platform/BlockCache.h"
#include "platform/IntKeyIndex.h"

namespace {

struct Record {
  int a;
  int b;
};

TEST(BlockArray, RecordsKeepTheirPlacesAndAddressesAreToldApart) {
  pellora::BlockArray<Record> records;
  constexpr size_t kCount = pellora::BlockArray<Record>::kPerBlock * 3 + 5;
  std::vector<const Record*> places;
  for (size_t i = 0; i < kCount; ++i) {
    const Record* made = records.Append(Record{static_cast<int>(i), -static_cast<int>(i)});
    ASSERT_NE(made, nullptr);
    places.push_back(made);
  }
  ASSERT_EQ(records.size(), kCount);
  for (size_t i = 0; i < kCount; ++i) {
    ASSERT_EQ(&records[i], places[i]);
    ASSERT_EQ(records[i].a, static_cast<int>(i));
    ASSERT_EQ(records.IndexOf(places[i]), i);
  }
  const Record outside{};
  const auto npos = pellora::BlockArray<Record>::npos;
  EXPECT_EQ(records.IndexOf(&outside), npos);
  EXPECT_EQ(records.IndexOf(nullptr), npos);
  // Past the last record, though inside its block.
  EXPECT_EQ(records.IndexOf(places.back() + 1), npos);
  pellora::BlockArray<Record> other;
  other.Append(Record{});
  EXPECT_EQ(records.IndexOf(&other[0]), npos);
  records.Truncate(2);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(records.IndexOf(places[5]), npos);
  EXPECT_EQ(records[1].b, -1);
}

TEST(BlockArray, ARunThatDoesNotFitTheLastBlockStartsTheNext) {
  pellora::BlockArray<wchar_t> text;
  constexpr size_t kPer = pellora::BlockArray<wchar_t>::kPerBlock;
  ASSERT_NE(text.AppendRun(kPer - 3), nullptr);
  wchar_t* run = text.AppendRun(10);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run, &text[kPer]);
  EXPECT_EQ(text.size(), kPer + 10);
  EXPECT_EQ(text.AppendRun(kPer + 1), nullptr) << "longer than a block";
  EXPECT_EQ(text.AppendRun(0), nullptr);
  EXPECT_EQ(text.size(), kPer + 10);
}

TEST(BlockCache, ABlockGivenBackServesTheNextTakeOnThatThreadOnly) {
  void* block = pellora::TakeCachedBlock();
  ASSERT_NE(block, nullptr);
  pellora::GiveBackCachedBlock(block);
  void* elsewhere = nullptr;
  std::thread([&] {
    elsewhere = pellora::TakeCachedBlock();
    pellora::GiveBackCachedBlock(elsewhere);
  }).join();
  EXPECT_NE(elsewhere, block);
  void* again = pellora::TakeCachedBlock();
  EXPECT_EQ(again, block);
  pellora::GiveBackCachedBlock(again);
  pellora::GiveBackCachedBlock(nullptr);
}

TEST(IntKeyIndex, TheFirstValueOfAKeyStaysThroughGrowth) {
  // Past what it was made for, with keys that differ only in their high
  // bits, negative ones and the extremes.
  pellora::IntKeyIndex index(4);
  std::vector<int> keys = {0, -1, 1, INT32_MIN, INT32_MAX};
  for (int i = 1; i < 2048; ++i) keys.push_back(i << 20);
  for (int i = 0; i < 3000; ++i) keys.push_back(-7 * i - 2);
  for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(index.Insert(keys[i], static_cast<std::uint32_t>(i)), i);
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(index.Insert(keys[i], 999999u), i) << "a repeated key keeps its first value";
    ASSERT_EQ(index.Find(keys[i]), i);
  }
  EXPECT_EQ(index.Find(2), pellora::IntKeyIndex::kNone);
  EXPECT_EQ(index.Find(-3), pellora::IntKeyIndex::kNone);
}

}  // namespace
