// The move's state machine over the in-memory tree: Escape, a lost
// capture, empty space, a button, hovering and scrolling.
#include <gtest/gtest.h>

#include "platform/MemoryTreeCtrl.h"
#include "panes/core/ProjectDrag.h"

namespace {

// A 200 by 100 tree: version 0.1 holds A and the folder F, F holds I; the version is expanded but
// F is not, and each test starts with A being dragged.
class ProjectDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.SetClientRect(TreeRect{0, 0, 200, 100});
    version = tree.InsertItem(L"0.1", 2, 2, nullptr);
    a = tree.InsertItem(L"A", 4, 4, version);
    folder = tree.InsertItem(L"F", 3, 3, version);
    inner = tree.InsertItem(L"I", 4, 4, folder);
    tree.Expand(version);
    ASSERT_TRUE(drag.Begin(tree, a));
  }
  // A point on the row of the item.
  std::pair<int, int> On(HTREEITEM item) {
    TreeRect rect;
    EXPECT_TRUE(tree.GetItemRect(item, &rect, false));
    return {rect.left + 5, rect.top + 5};
  }
  // The actions the machine asks the caller to take for a move onto the item.
  DragActions MoveOnto(HTREEITEM item) {
    auto [x, y] = On(item);
    return drag.OnMouseMove(x, y);
  }

  MemoryTreeCtrl tree;
  ProjectDragMachine drag;
  HTREEITEM version, a, folder, inner;
};

TEST_F(ProjectDragTest, AButtonDropsOnTheHighlightedItem) {
  EXPECT_FALSE(drag.Begin(tree, folder)) << "one drag at a time";
  // The first move onto a new item highlights it and asks for the hover timer.
  DragActions moved = MoveOnto(folder);
  EXPECT_TRUE(moved.startHoverTimer);
  EXPECT_FALSE(moved.ended);
  EXPECT_EQ(tree.GetDropHilightItem(), folder);
  // The same item again restarts nothing.
  EXPECT_FALSE(MoveOnto(folder).startHoverTimer);
  // The button drops on the highlighted item, kills both timers and clears the highlight.
  DragActions dropped = drag.OnButton();
  EXPECT_TRUE(dropped.ended);
  EXPECT_EQ(dropped.target, folder);
  EXPECT_TRUE(dropped.killHoverTimer && dropped.killScrollTimer);
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
  EXPECT_FALSE(drag.IsDragging());
}

TEST_F(ProjectDragTest, EscapeAndALostCaptureCancel) {
  MoveOnto(folder);
  EXPECT_FALSE(drag.OnKeyDown('A').ended) << "other keys are swallowed";
  // Escape ends the drag with no target.
  DragActions cancelled = drag.OnKeyDown(ProjectDragMachine::VK_ESCAPE);
  EXPECT_TRUE(cancelled.ended);
  EXPECT_EQ(cancelled.target, nullptr);
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);

  ASSERT_TRUE(drag.Begin(tree, a));
  MoveOnto(folder);
  // A lost capture ends it the same way as Escape.
  DragActions lost = drag.OnCaptureLost();
  EXPECT_TRUE(lost.ended);
  EXPECT_EQ(lost.target, nullptr);
}

TEST_F(ProjectDragTest, EmptySpaceDropsOnTheLastHighlight) {
  // A point past the visible rows: with nothing highlighted yet the drag ends with no target.
  EXPECT_TRUE(drag.OnMouseMove(50, 90).ended) << "nothing highlighted yet: no target";
  ASSERT_TRUE(drag.Begin(tree, a));
  MoveOnto(version);
  // After a highlight, empty space drops on the last highlighted item, here the version.
  DragActions ended = drag.OnMouseMove(50, 90);
  EXPECT_TRUE(ended.ended);
  EXPECT_EQ(ended.target, version);
}

TEST_F(ProjectDragTest, HoveringExpandsAndTheEdgesScroll) {
  MoveOnto(folder);
  EXPECT_FALSE(tree.GetItemState(folder, TVIS_EXPANDED));
  // The hover tick expands the highlighted folder and asks for its own timer to stop.
  DragActions hovered = drag.OnHoverTimer();
  EXPECT_TRUE(hovered.killHoverTimer);
  EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));

  // Scrolled down two lines first, so a tick above the top has room to scroll up.
  tree.ScrollLines(2);
  // Just above the top, within the width: the scroll timer starts, the
  // drag goes on, and each tick scrolls a line up.
  DragActions above = drag.OnMouseMove(50, -5);
  EXPECT_TRUE(above.startScrollTimer);
  EXPECT_FALSE(above.ended);
  EXPECT_FALSE(drag.OnScrollTimer(50, -5).killScrollTimer);
  EXPECT_EQ(tree.GetScrollLine(), 1);
  // A tick below the 100-high client area scrolls a line down, back to 2.
  drag.OnScrollTimer(50, 150);
  EXPECT_EQ(tree.GetScrollLine(), 2) << "below the bottom: a line down";
  // Inside the client area, or beside it past x 200, the scroll timer is asked to stop.
  EXPECT_TRUE(drag.OnScrollTimer(50, 50).killScrollTimer) << "inside: the timer stops";
  EXPECT_TRUE(drag.OnScrollTimer(500, -5).killScrollTimer) << "beside the tree: the timer stops";
}

}  // namespace
