// The text layouts a thread keeps between frames: a screen with more
// captions than were ever kept before draws its next frame without shaping
// them again, and a full cache lets go of the layouts unused longest only.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <thread>

#include "platform/gfx/LayoutCache.h"

using pellora::gfx::FindLayout;
using pellora::gfx::KeptLayout;
using pellora::gfx::kMostKeptLayouts;

namespace {

// Each thread keeps its own layouts: every test starts with none and its
// layouts go with its thread.
template <typename Body>
void OnFreshThread(Body body) {
  std::thread thread([&] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(surface);
    body(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  });
  thread.join();
}

// Looks the caption up as a frame does; true when it had to be made.
bool Made(cairo_t* cr, const std::string& caption, PangoLayout** keep = nullptr) {
  bool made = false;
  const KeptLayout found = FindLayout(cr, caption, [&] {
    made = true;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, caption.c_str(), -1);
    return layout;
  });
  if (keep)
    *keep = found.layout;
  else
    g_object_unref(found.layout);
  return made;
}

std::string Caption(size_t n) { return "Label" + std::to_string(n); }

}  // namespace

TEST(LayoutCache, EveryCaptionOfAScreenOfSixteenThousandIsKeptAtTwoZooms) {
  OnFreshThread([](cairo_t* cr) {
    constexpr size_t kCaptions = 16000;
    for (int round = 0; round < 2; ++round) {
      size_t made = 0;
      for (double zoom : {1.0, 1.5}) {
        cairo_identity_matrix(cr);
        cairo_scale(cr, zoom, zoom);
        for (size_t i = 0; i < kCaptions; ++i) made += Made(cr, Caption(i)) ? 1 : 0;
      }
      EXPECT_EQ(made, round == 0 ? 2 * kCaptions : 0) << "frame " << round;
    }
  });
}

TEST(LayoutCache, AFullCacheDropsTheLayoutUnusedLongestAndOnlyThat) {
  OnFreshThread([](cairo_t* cr) {
    PangoLayout* second = nullptr;
    for (size_t i = 0; i < kMostKeptLayouts; ++i) ASSERT_TRUE(Made(cr, Caption(i), i == 1 ? &second : nullptr));
    EXPECT_FALSE(Made(cr, Caption(0))) << "full, not emptied";
    // One more: Label1 was used longest ago, Label0 just now.
    EXPECT_TRUE(Made(cr, "More"));
    EXPECT_EQ(G_OBJECT(second)->ref_count, 1u) << "the dropped layout is let go of";
    g_object_unref(second);
    for (size_t i : {size_t{0}, size_t{2}, kMostKeptLayouts / 2, kMostKeptLayouts - 1})
      EXPECT_FALSE(Made(cr, Caption(i))) << Caption(i);
    EXPECT_FALSE(Made(cr, "More"));
    EXPECT_TRUE(Made(cr, Caption(1)));
  });
}

// A thread that only helps draw first frames keeps a few layouts, the ones
// used last, and lets go of what it kept before: screen after screen, the
// helpers' layouts do not pile up.
TEST(LayoutCache, AHelperThreadKeepsOnlyTheFewUsedLast) {
  using pellora::gfx::KeepFewLayoutsOnThisThread;
  using pellora::gfx::kFewKeptLayouts;
  OnFreshThread([](cairo_t* cr) {
    PangoLayout* early = nullptr;
    for (size_t i = 0; i < 2 * kFewKeptLayouts; ++i) ASSERT_TRUE(Made(cr, Caption(i), i == 0 ? &early : nullptr));
    KeepFewLayoutsOnThisThread();
    EXPECT_EQ(G_OBJECT(early)->ref_count, 1u) << "what was kept past the few is let go of";
    g_object_unref(early);
    EXPECT_FALSE(Made(cr, Caption(2 * kFewKeptLayouts - 1))) << "the last used stays kept";
    for (size_t i = 0; i < 4 * kFewKeptLayouts; ++i) Made(cr, "More" + std::to_string(i));
    size_t kept = 0;
    for (size_t i = 0; i < 4 * kFewKeptLayouts; ++i) kept += Made(cr, "More" + std::to_string(i)) ? 0 : 1;
    EXPECT_EQ(kept, 0u) << "more captions than the few, looked up again in turn, are each shaped again";
    for (size_t i = 0; i < kFewKeptLayouts; ++i) Made(cr, "Last" + std::to_string(i));
    for (size_t i = 0; i < kFewKeptLayouts; ++i) EXPECT_FALSE(Made(cr, "Last" + std::to_string(i))) << i;
  });
}
