// Pictures by image seq: found in the image list of the server record,
// decoded once, or the default face while there is none.
#include <gtest/gtest.h>

#include "components/UIButtons.h"
#include "components/UIChoices.h"
#include "tests/components/drawing_support.h"

namespace {

// A fake image source and a 150 x 35 button shared by the tests.
struct ImageSeqs : ::testing::Test {
  FakeImageSource images;
  CUIButton button{0, 0, 150, 35};
};

}  // namespace

// Seq 12 is in the fake list, so the picture is decoded and its width and height recorded.
TEST_F(ImageSeqs, AFoundSeqDecodesThePictureAndItsSize) {
  images.images[12] = SolidPng(6, 4, pellora::gfx::Color(0xFF102030));
  button.SetImageNumber(12, kTestApp);
  EXPECT_EQ(button.ImageSeq, 12);
  ASSERT_TRUE(button.image);
  EXPECT_EQ(button.imageWidth, 6);
  EXPECT_EQ(button.imageHeight, 4);
}

TEST_F(ImageSeqs, ASeqTheLoadedListLacksBecomesMinusOne) {
  images.images[12] = SolidPng(6, 4, pellora::gfx::Color(0xFF102030));
  button.SetImageNumber(12, kTestApp);
  // Seq 13 is missing from a loaded list, so the seq becomes -1 and the picture and its size are
  // cleared.
  button.SetImageNumber(13, kTestApp);
  EXPECT_EQ(button.ImageSeq, -1);
  EXPECT_FALSE(button.image);
  EXPECT_EQ(button.imageWidth, 0);
  images.images.clear();
  // Seq 0 against an empty list also becomes -1.
  button.SetImageNumber(0, kTestApp);  // an empty list
  EXPECT_EQ(button.ImageSeq, -1);
}

TEST_F(ImageSeqs, WithoutALoadedListTheSeqIsKeptForLater) {
  // While the list is not loaded, the seq is kept with no picture, so it can be resolved once a
  // list is present.
  images.loaded = false;
  button.SetImageNumber(12, kTestApp);
  EXPECT_EQ(button.ImageSeq, 12);
  EXPECT_FALSE(button.image);
  SetComponentImageSource(nullptr);  // no server record at all
  button.SetImageNumber(14, kTestApp);
  EXPECT_EQ(button.ImageSeq, 14);
  // The fake source is put back for the tests that follow.
  SetComponentImageSource(&images);
}

TEST_F(ImageSeqs, AFailedDecodeClearsTheOldPicture) {
  images.images[12] = SolidPng(6, 4, pellora::gfx::Color(0xFF102030));
  // Bytes that are not a picture keep their seq but fail to decode.
  images.images[13] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  button.SetImageNumber(12, kTestApp);
  ASSERT_TRUE(button.image);
  button.SetImageNumber(13, kTestApp);
  EXPECT_EQ(button.ImageSeq, 13);
  // The failed decode removes the old picture of seq 12 instead of leaving it in place.
  EXPECT_FALSE(button.image);
  EXPECT_EQ(button.imageWidth, 0);
}

// Seqs below 1 always become -1. An unknown seq is dropped only when the loaded list belongs to
// the screen's own app; a picture appears only for a known seq in that list.
TEST_F(ImageSeqs, SeqsBelowOneAreNoneAndOnlyTheScreensOwnAppListDropsUnknownOnes) {
  enum class List { None, ScreensApp, AnotherApp };
  struct Case {
    int seq;
    List list;
    int expectedSeq;
    bool picture;
  };
  constexpr int kKnown = 12, kUnknown = 13;
  const Case cases[] = {
      {0, List::None, -1, false},        {-5, List::None, -1, false},
      {-1, List::None, -1, false},       {kUnknown, List::None, kUnknown, false},
      {kKnown, List::None, kKnown, false},
      {0, List::ScreensApp, -1, false},  {-5, List::ScreensApp, -1, false},
      {-1, List::ScreensApp, -1, false}, {kUnknown, List::ScreensApp, -1, false},
      {kKnown, List::ScreensApp, kKnown, true},
      {0, List::AnotherApp, -1, false},  {-5, List::AnotherApp, -1, false},
      {-1, List::AnotherApp, -1, false}, {kUnknown, List::AnotherApp, kUnknown, false},
      {kKnown, List::AnotherApp, kKnown, false},
  };
  images.images[kKnown] = SolidPng(6, 4, pellora::gfx::Color(0xFF102030));
  CUISelectBox select(0, 0, 100, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seq " << c.seq << ", list " << static_cast<int>(c.list));
    // Each starts from a picture, which must not outlive its seq.
    images.loaded = true;
    images.app = kTestApp;
    button.SetImageNumber(kKnown, kTestApp);
    select.SetImageNumber(kKnown, kTestApp);
    ASSERT_TRUE(button.image && select.image);
    // Then the list state of the case is applied: not loaded, or loaded for the same app or for
    // the next app number.
    images.loaded = c.list != List::None;
    images.app = c.list == List::AnotherApp ? kTestApp + 1 : kTestApp;

    button.SetImageNumber(c.seq, kTestApp);
    EXPECT_EQ(button.ImageSeq, c.expectedSeq);
    EXPECT_EQ(button.image != nullptr, c.picture);
    EXPECT_EQ(button.imageWidth, c.picture ? 6 : 0);
    // The select box must follow the same rules as the button.
    select.SetImageNumber(c.seq, kTestApp);
    EXPECT_EQ(select.ImageSeq, c.expectedSeq);
    EXPECT_EQ(select.image != nullptr, c.picture);
    // The second image seq keeps any seq of 1 or more, whatever the list.
    button.SetHighlightedImageSeq(c.seq);
    EXPECT_EQ(button.secondImageSeq, c.seq < 1 ? -1 : c.seq);
  }
}
