// The frame's record of its screen pages while pages come, are shown and
// go: the page shown is always one the record holds, never one being
// removed, and nothing is shown once the last one went.
#include <gtest/gtest.h>

#include "shell/core/ScreenPageRecord.h"

namespace {

struct Page {
  int number;
};
using Record = pellora::shell::ScreenPageRecord<Page>;

TEST(ScreenPageRecord, ShowsOnlyPagesItHoldsAndNotOneBeingRemoved) {
  Page a{1}, b{2}, c{3}, stranger{4};
  Record record;
  EXPECT_EQ(record.GetShown(), nullptr);
  record.Add(&a);
  EXPECT_EQ(record.Show(&a), nullptr);
  record.Add(&b);
  record.Add(&c);
  record.Add(&c);
  EXPECT_EQ(record.GetCount(), 3u);
  EXPECT_EQ(record.Show(&c), &a);
  EXPECT_EQ(record.GetShown(), &c);
  // A page it does not hold is not taken.
  EXPECT_EQ(record.Show(&stranger), &c);
  EXPECT_EQ(record.GetShown(), &c);
  EXPECT_EQ(record.Show(nullptr), &c);
  EXPECT_EQ(record.GetShown(), &c);
}

// The notebook may report any page as selected while one goes: the one
// going is never shown again, another one is.
TEST(ScreenPageRecord, WhileAPageIsRemovedItIsNotShownAndAnotherMayBe) {
  Page a{1}, b{2}, c{3};
  struct Step {
    Page* removed;
    Page* reportedMeanwhile;  // what the notebook selects during the removal
    Page* shownMeanwhile;
    Page* shownAfter;
  };
  Record record;
  for (Page* p : {&a, &b, &c}) record.Add(p);
  record.Show(&c);
  const Step steps[] = {
      {&c, &c, nullptr, nullptr},  // the page shown goes; the notebook still names it
      {&b, &a, &a, &a},            // a page in the back goes; the notebook shows another
      {&a, &a, nullptr, nullptr},  // the last one
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.removed->number);
    const bool wasShown = record.GetShown() == step.removed;
    EXPECT_EQ(record.BeginRemove(step.removed), wasShown);
    EXPECT_NE(record.GetShown(), step.removed);
    EXPECT_TRUE(record.IsRemoving(step.removed));
    record.Show(step.reportedMeanwhile);
    EXPECT_EQ(record.GetShown(), step.shownMeanwhile);
    record.EndRemove(step.removed);
    EXPECT_FALSE(record.Holds(step.removed));
    EXPECT_FALSE(record.IsRemoving(step.removed));
    EXPECT_EQ(record.GetShown(), step.shownAfter);
  }
  EXPECT_EQ(record.GetCount(), 0u);
}

}  // namespace
