// The captions shaped for every thread: a caption is found by its text,
// settings and drawing context at each width kept of it, with the one kept
// last and its text unwrapped; it keeps the widths it was sized through
// last, the store the captions used last, and threads keeping and finding
// captions at once each find what was kept for that caption and width.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/LayoutCache.h"
#include "platform/gfx/SharedShapes.h"

namespace {

using pellora::gfx::FindCaption;
using pellora::gfx::KeepShaped;
using pellora::gfx::ShapedText;
using pellora::gfx::ShapeKey;
using pellora::gfx::UnwrappedText;

// A caption's key as the canvas makes one: text, NUL, what follows.
std::string KeyOf(const std::string& text, const std::string& rest) { return text + '\0' + rest; }

// A shaping that tells what it was kept for.
std::shared_ptr<const ShapedText> Shaping(const std::string& key, int width) {
  auto shaped = std::make_shared<ShapedText>();
  shaped->text = key;
  shaped->wrapWidth = width;
  return shaped;
}

}  // namespace

// Captions of one text in two contexts, and of two texts, each kept at
// widths of its own: each is found at its widths only, and at any other
// with its latest and its text unwrapped.
TEST(SharedShapes, ACaptionIsFoundAtTheWidthsKeptOfItOnly) {
  pellora::gfx::ForgetSharedShapes();
  const std::string plain = KeyOf("Caption 1", "Arial 12|context A");
  const std::string otherContext = KeyOf("Caption 1", "Arial 12|context B");
  const std::string otherText = KeyOf("Caption 2", "Arial 12|context A");
  const auto unwrapped = std::make_shared<const UnwrappedText>();
  const auto plain60 = Shaping(plain, 60), plain67 = Shaping(plain, 67);
  const auto other60 = Shaping(otherContext, 60), text74 = Shaping(otherText, 74);
  KeepShaped(ShapeKey(plain), 60, plain60, unwrapped);
  KeepShaped(ShapeKey(plain), 67, plain67);
  KeepShaped(ShapeKey(otherContext), 60, other60);
  KeepShaped(ShapeKey(otherText), 74, text74);
  struct Case {
    const std::string& key;
    int width;
    std::shared_ptr<const ShapedText> shaped, latest;
    int latestWidth;
    bool withUnwrapped;
  };
  // Found at its width, the caption is that alone.
  const Case cases[] = {
      {plain, 60, plain60, nullptr, 0, false},         {plain, 67, plain67, nullptr, 0, false},
      {plain, 74, nullptr, plain67, 67, true},         {otherContext, 60, other60, nullptr, 0, false},
      {otherContext, 67, nullptr, other60, 60, false}, {otherText, 74, text74, nullptr, 0, false},
      {otherText, 60, nullptr, text74, 74, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key.substr(0, 9) << c.key.substr(c.key.size() - 1) << " at " << c.width);
    const pellora::gfx::KeptCaption found = FindCaption(ShapeKey(c.key), c.width);
    EXPECT_EQ(found.shaped, c.shaped);
    EXPECT_EQ(found.latest, c.latest);
    EXPECT_EQ(found.latestWidth, c.latestWidth);
    EXPECT_EQ(found.unwrapped != nullptr, c.withUnwrapped);
  }
  const auto none = FindCaption(ShapeKey(KeyOf("Caption 3", "Arial 12|context A")), 60);
  EXPECT_FALSE(none.shaped || none.latest || none.unwrapped);
  // Kept again at a width it has (another thread shaped it too): the one
  // kept first stays, and is the latest.
  KeepShaped(ShapeKey(plain), 60, Shaping(plain, 60));
  EXPECT_EQ(FindCaption(ShapeKey(plain), 60).shaped, plain60);
  const auto again = FindCaption(ShapeKey(plain), 81);
  EXPECT_EQ(again.latest, plain60);
  EXPECT_EQ(again.latestWidth, 60);
  pellora::gfx::ForgetSharedShapes();
  EXPECT_FALSE(FindCaption(ShapeKey(plain), 60).shaped);
}

// A caption sized through more widths than are kept of one keeps the last
// ones; a store fuller than it keeps lets go of the captions unused
// longest, and of nothing it still holds a use for.
TEST(SharedShapes, ACaptionKeepsItsLastWidthsAndAFullStoreTheCaptionsUsedLast) {
  using pellora::gfx::kWidthsOfOneCaption;
  pellora::gfx::ForgetSharedShapes();
  const std::string sized = KeyOf("Sized", "rest");
  const int widths = static_cast<int>(kWidthsOfOneCaption) + 3;
  for (int w = 0; w < widths; ++w) KeepShaped(ShapeKey(sized), w, Shaping(sized, w));
  for (int w = 0; w < widths; ++w)
    EXPECT_EQ(FindCaption(ShapeKey(sized), w).shaped != nullptr, w >= 3) << "width " << w;
  const std::string early = KeyOf("Early", "rest");
  std::weak_ptr<const ShapedText> earlyShaped;
  {
    const auto shaped = Shaping(early, 1);
    earlyShaped = shaped;
    KeepShaped(ShapeKey(early), 1, shaped);
  }
  // Twice as many captions as are kept, "Sized" used all along.
  for (size_t i = 0; i < 2 * pellora::gfx::kMostKeptLayouts; ++i) {
    const std::string key = KeyOf("Label" + std::to_string(i), "rest");
    KeepShaped(ShapeKey(key), 60, Shaping(key, 60));
    ASSERT_TRUE(FindCaption(ShapeKey(sized), widths - 1).shaped) << "used last, dropped after " << i;
  }
  EXPECT_FALSE(FindCaption(ShapeKey(early), 1).latest) << "unused longest";
  EXPECT_TRUE(earlyShaped.expired()) << "what is dropped is let go of";
  const size_t most = 2 * pellora::gfx::kMostKeptLayouts - 1;
  // Found after all the captions let go of before them and after.
  for (size_t i = most - 2000; i <= most; ++i)
    ASSERT_TRUE(FindCaption(ShapeKey(KeyOf("Label" + std::to_string(i), "rest")), 60).shaped) << "kept late: " << i;
  size_t kept = 0;
  for (size_t i = 0; i < 2 * pellora::gfx::kMostKeptLayouts; ++i)
    kept += FindCaption(ShapeKey(KeyOf("Label" + std::to_string(i), "rest")), 60).shaped ? 1 : 0;
  EXPECT_LE(kept, pellora::gfx::kMostKeptLayouts) << "no more than the store keeps";
  EXPECT_GE(kept, pellora::gfx::kMostKeptLayouts / 2) << "most of what the store keeps";
  pellora::gfx::ForgetSharedShapes();
}

// Threads that draw a screen keep and find the same captions at once, at
// widths of their own and shared: each finds, for a caption and width,
// only what was kept for it.
TEST(SharedShapes, ThreadsKeepingAndFindingAtOnceFindWhatWasKeptForEach) {
  pellora::gfx::ForgetSharedShapes();
  constexpr int kThreads = 4, kCaptions = 300, kWidths = 12;
  std::vector<std::thread> threads;
  std::vector<int> wrong(kThreads, 0);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &wrong] {
      for (int round = 0; round < 3; ++round)
        for (int c = 0; c < kCaptions; ++c) {
          const std::string key = KeyOf("Caption " + std::to_string(c), "ctx" + std::to_string(c % 3));
          const ShapeKey shapeKey(key);
          for (int w = 0; w < kWidths; ++w) {
            const int width = 40 + (w + t * round) % kWidths;
            const pellora::gfx::KeptCaption found = FindCaption(shapeKey, width);
            if (found.shaped && (found.shaped->text != key || found.shaped->wrapWidth != width)) ++wrong[t];
            if (found.latest && (found.latest->text != key || found.latest->wrapWidth != found.latestWidth))
              ++wrong[t];
            if (!found.shaped) KeepShaped(shapeKey, width, Shaping(key, width), std::make_shared<UnwrappedText>());
          }
        }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  pellora::gfx::ForgetSharedShapes();
}
