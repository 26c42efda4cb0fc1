/*
 * Checks lookups by id: known ids give English text, newline kept; unknown or negative ids and a
 * null type give empty results.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

TEST(Resources, EnglishStringTable) {
  EXPECT_EQ(pellora::LoadResourceString(7140), L"Left");
  EXPECT_EQ(pellora::LoadResourceString(7011), L"My App\nDescription");
  EXPECT_TRUE(pellora::LoadResourceString(123456).empty());
  EXPECT_FALSE(pellora::HasResourceString(123456));
  EXPECT_TRUE(pellora::FindResourceData("PNG", -5).empty());
  EXPECT_TRUE(pellora::FindResourceData(nullptr, 1).empty());
}
