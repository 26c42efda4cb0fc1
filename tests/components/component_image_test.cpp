// Pictures by image seq: found in the image list of the server record,
// decoded once, or the default face while there is none.
#include <gtest/gtest.h>

#include "components/UIButtons.h"
#include "tests/components/drawing_support.h"

namespace {

struct ImageSeqs : ::testing::Test {
  FakeImageSource images;
  CUIButton button{0, 0, 150, 35};
};

}  // namespace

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
  button.SetImageNumber(13, kTestApp);
  EXPECT_EQ(button.ImageSeq, -1);
  EXPECT_FALSE(button.image);
  EXPECT_EQ(button.imageWidth, 0);
  images.images.clear();
  button.SetImageNumber(0, kTestApp);  // an empty list
  EXPECT_EQ(button.ImageSeq, -1);
}

TEST_F(ImageSeqs, WithoutALoadedListTheSeqIsKeptForLater) {
  images.loaded = false;
  button.SetImageNumber(12, kTestApp);
  EXPECT_EQ(button.ImageSeq, 12);
  EXPECT_FALSE(button.image);
  SetComponentImageSource(nullptr);  // no server record at all
  button.SetImageNumber(14, kTestApp);
  EXPECT_EQ(button.ImageSeq, 14);
  SetComponentImageSource(&images);
}

TEST_F(ImageSeqs, AFailedDecodeClearsTheOldPicture) {
  images.images[12] = SolidPng(6, 4, pellora::gfx::Color(0xFF102030));
  images.images[13] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  button.SetImageNumber(12, kTestApp);
  ASSERT_TRUE(button.image);
  button.SetImageNumber(13, kTestApp);
  EXPECT_EQ(button.ImageSeq, 13);
  EXPECT_FALSE(button.image);
  EXPECT_EQ(button.imageWidth, 0);
}
