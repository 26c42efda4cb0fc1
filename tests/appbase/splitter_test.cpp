// The splitter's layout arithmetic, its drag, its limits and Esc, and the
// bottom height kept in the settings.
#include <gtest/gtest.h>

#include "appbase/Settings.h"
#include "appbase/Splitter.h"
#include "tests/support/TempSettings.h"

namespace {

class SplitterTest : public TempSettingsTest {};

TEST_F(SplitterTest, StartsWithABottomOf60AndKeepsItWhenGrown) {
  CSSplitter splitter;
  splitter.SetHorizontal(200, 400);
  // Bar at 400 - 1 - 60 = 339.
  EXPECT_EQ(splitter.BottomPane().top, 340);
  EXPECT_EQ(splitter.BottomPane().bottom, 400);
  // The top pane ends two above the bar at 337. IsOverBar counts 337 as on the bar but not 330.
  EXPECT_EQ(splitter.TopPane().bottom, 337);
  EXPECT_TRUE(splitter.IsOverBar(10, 337));
  EXPECT_FALSE(splitter.IsOverBar(10, 330));
  splitter.OnSize(200, 600);
  EXPECT_EQ(splitter.BottomPane().Height(), 60) << "growth goes to the top pane";
  // Growing by 200 leaves the bottom at 60, so the top pane's end moves from 337 to 537.
  EXPECT_EQ(splitter.TopPane().bottom, 537);
}

TEST_F(SplitterTest, DragsStopAt30FromEitherEdgeAndAreKept) {
  CSSplitter splitter;
  splitter.SetHorizontal(200, 400);
  ASSERT_TRUE(splitter.OnLButtonDown(10, 339));
  splitter.OnMouseMove(10, 5);
  // The band is clamped to 30, and releasing there puts the bottom pane at 31, giving a height of
  // 400 - 31 = 369.
  EXPECT_EQ(splitter.GetBandY(), 30);
  splitter.OnLButtonUp(10, 5);
  EXPECT_EQ(splitter.BottomPane().top, 31);
  EXPECT_EQ(splitter.GetBottomHeight(), 369);

  ASSERT_TRUE(splitter.OnLButtonDown(10, 30));
  splitter.OnLButtonUp(10, 399);
  // Releasing at 399 clamps the bar to 370 (400 - 30), which leaves a bottom pane 29 high.
  EXPECT_EQ(splitter.BottomPane().top, 371);
  EXPECT_EQ(splitter.BottomPane().Height(), 29);

  // OnDestroy stores the bottom height under the horizontal splitter setting for kControlId, and
  // the next splitter reads it from there.
  splitter.OnDestroy();
  CSSplitter next;
  next.SetHorizontal(200, 400);
  EXPECT_EQ(next.BottomPane().Height(), 29) << "the next start reads it back";
  EXPECT_EQ(ReadSettingNumber(SplitterPositionSetting(false, CSSplitter::kControlId).Def()), 29);
}

TEST_F(SplitterTest, EscapeChangesNothing) {
  CSSplitter splitter;
  splitter.SetHorizontal(200, 400);
  EXPECT_FALSE(splitter.OnLButtonDown(10, 100)) << "off the bar";
  EXPECT_FALSE(splitter.OnEscape());
  ASSERT_TRUE(splitter.OnLButtonDown(10, 339));
  splitter.OnMouseMove(10, 100);
  EXPECT_TRUE(splitter.OnEscape());
  EXPECT_FALSE(splitter.IsDragging());
  // The drag was already cancelled, so this button-up leaves the bar where it was.
  splitter.OnLButtonUp(10, 100);
  EXPECT_EQ(splitter.BottomPane().top, 340);
  EXPECT_EQ(splitter.GetBottomHeight(), 60);
}

}  // namespace
