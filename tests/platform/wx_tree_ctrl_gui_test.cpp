// The tree seam's wx form over a real control: an item's data can be set
// again and again without leaving the wrappers it replaced behind.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include "platform/gui/WxTreeCtrl.h"
#include "tests/support/WxTestApp.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORA_HAS_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PELLORA_HAS_LSAN 1
#endif
#ifdef PELLORA_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class WxTreeCtrlGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_platform_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "tree");
    control = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    tree = std::make_unique<WxTreeCtrl>(control);
  }
  void TearDown() override {
    tree.reset();
    frame->Destroy();
    PumpWxEvents(50);
  }
  wxFrame* frame = nullptr;
  wxTreeCtrl* control = nullptr;
  std::unique_ptr<WxTreeCtrl> tree;
};

TEST_F(WxTreeCtrlGuiTest, DataSetAgainReplacesTheValueAndClearsToNone) {
  HTREEITEM item = tree->InsertItem(L"App", 1, 1, nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(tree->GetItemData(item), 0u);
  const DWORD_PTR values[] = {11, 22, 0, 33, 0, 0, 44};
  for (DWORD_PTR value : values) {
    tree->SetItemData(item, value);
    EXPECT_EQ(tree->GetItemData(item), value);
  }
  EXPECT_TRUE(tree->DeleteItem(item));
}

#ifdef PELLORA_HAS_LSAN
// With the tree still open, every wrapper set before must already be gone:
// the leak check sees only what nothing points to any more.
TEST_F(WxTreeCtrlGuiTest, ReplacedWrappersAreFreedWhileTheTreeLives) {
  HTREEITEM item = tree->InsertItem(L"Version", 2, 2, nullptr);
  HTREEITEM child = tree->InsertItem(L"Screen", 4, 4, item);
  for (DWORD_PTR value = 1; value <= 50; ++value) {
    tree->SetItemData(item, value);
    tree->SetItemData(child, value + 100);
  }
  tree->SetItemData(child, 0);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "a replaced item wrapper was not freed";
  EXPECT_EQ(tree->GetItemData(item), 50u);
}
#endif

}  // namespace
