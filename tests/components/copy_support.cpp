/*
 * Sets every base member of a component away from its default and checks that a copy carries those
 * members. A test calls SetEveryBaseMember on a source, copies it, then runs ExpectBaseCopied
 * against the source or ExpectBaseValues against the fixed values. ExpectBaseCopied also requires
 * that the copy is detached, with no ID, cells, parent or selection, and has a font object
 * distinct from the source's. The constants below are shared by the setter and the value check, so
 * the two stay in step; the values that vary per test come from BaseValues.
 */
#include "tests/components/copy_support.h"

#include <gtest/gtest.h>

#include "components/UILabels.h"
#include "tests/components/drawing_support.h"

namespace {

// Written by SetEveryBaseMember and read back by ExpectBaseValues, so changing one of these
// changes both sides at once.
constexpr const wchar_t* kCaption = L"Caption";
constexpr const wchar_t* kColumn = L"title";
constexpr COLORREF kFontColor = RGB(1, 2, 3);
constexpr COLORREF kBackground = RGB(9, 8, 7);
constexpr int kHorizontalAlign = 2;
constexpr int kVerticalAlign = 0;
constexpr int kImageSeq = 7;

}  // namespace

// Font colour, font size and image go through setters rather than raw fields, so the members
// derived from them follow; ExpectBaseValues confirms the font through font->GetSize().
void SetEveryBaseMember(CUIComponent& c, CUIComponent* parent, const BaseValues& values) {
  c.x = values.x, c.y = values.y, c.width = values.width, c.height = values.height;
  c.minWidth = 3, c.minHeight = 4;
  c.ID = L"Source1";
  c.Text = kCaption;
  c.hasChildren = 1;
  // The source gets a cell and a parent so that the copy's checks for no children and a null
  // parent can actually fail.
  c.children.push_back(new CUILabel(0, 0, 30, 15));
  c.parent = parent;
  c.dragOffsetX = values.dragOffsetX, c.dragOffsetY = values.dragOffsetY;
  c.selected = 1;
  // Visible and, further down, BackgroundMode are flipped from whatever the constructor chose, so
  // they differ from the default for any class.
  c.Visible = c.Visible ? 0 : 1;
  c.Enable = 0;
  c.alpha = values.alpha;
  c.logFont.lfWeight = 700;
  c.SetFontColor(kFontColor);
  c.BackgroundColor = kBackground;
  c.SetFontSize(values.fontSize);
  c.HorizontalTextAlign = kHorizontalAlign;
  c.VerticalTextAlign = kVerticalAlign;
  c.penColor = pellora::gfx::Color(0xFF102030);
  c.BackgroundMode = c.BackgroundMode ? 0 : 1;
  c.clipboardIndex = values.clipboardIndex;
  c.columnName = kColumn;
  c.positionLock = 1;
  c.boardBound = 1;
  // The picture is image kImageSeq of the test app's image source; ExpectBaseValues only requires
  // that the copy has some image.
  c.SetImageNumber(kImageSeq, kTestApp);
  c.secondImageSeq = values.secondImageSeq;
}

// When sharedPicture is true, the copy must hold the same image pointer. Otherwise it may hold its
// own image, as long as both have or both lack one and the heights match.
void ExpectBaseCopied(const CUIComponent& copy, const CUIComponent& source, bool sharedPicture) {
  EXPECT_EQ(copy.type, source.type);
  EXPECT_EQ(copy.x, source.x);
  EXPECT_EQ(copy.y, source.y);
  EXPECT_EQ(copy.width, source.width);
  EXPECT_EQ(copy.height, source.height);
  EXPECT_EQ(copy.minWidth, source.minWidth);
  EXPECT_EQ(copy.minHeight, source.minHeight);
  EXPECT_EQ(copy.Text, source.Text);
  EXPECT_EQ(copy.dragOffsetX, source.dragOffsetX);
  EXPECT_EQ(copy.dragOffsetY, source.dragOffsetY);
  EXPECT_EQ(copy.Visible, source.Visible);
  EXPECT_EQ(copy.Enable, source.Enable);
  EXPECT_EQ(copy.alpha, source.alpha);
  EXPECT_EQ(copy.logFont.lfWeight, source.logFont.lfWeight);
  EXPECT_EQ(copy.logFont.lfFaceName, source.logFont.lfFaceName);
  EXPECT_EQ(copy.fontColorArgb, source.fontColorArgb);
  EXPECT_EQ(copy.FontColor, source.FontColor);
  // The brush and font are compared by value, while the font must also be a different object from
  // the source's.
  EXPECT_EQ(copy.brush->GetColor(), source.brush->GetColor());
  EXPECT_EQ(copy.BackgroundColor, source.BackgroundColor);
  EXPECT_EQ(copy.FontSize, source.FontSize);
  EXPECT_EQ(copy.font->GetSize(), source.FontSize);
  EXPECT_NE(copy.font.get(), source.font.get());
  EXPECT_EQ(copy.HorizontalTextAlign, source.HorizontalTextAlign);
  EXPECT_EQ(copy.VerticalTextAlign, source.VerticalTextAlign);
  EXPECT_EQ(copy.penColor, source.penColor);
  EXPECT_EQ(copy.BackgroundMode, source.BackgroundMode);
  EXPECT_EQ(copy.clipboardIndex, source.clipboardIndex);
  EXPECT_EQ(copy.columnName, source.columnName);
  EXPECT_EQ(copy.positionLock, source.positionLock);
  EXPECT_EQ(copy.boardBound, source.boardBound);
  EXPECT_EQ(copy.ImageSeq, source.ImageSeq);
  if (sharedPicture) {
    EXPECT_EQ(copy.image, source.image);
  } else {
    ASSERT_EQ(copy.image != nullptr, source.image != nullptr);
    if (copy.image) EXPECT_EQ(copy.image->GetHeight(), source.image->GetHeight());
  }
  EXPECT_EQ(copy.imageWidth, source.imageWidth);
  EXPECT_EQ(copy.secondImageSeq, source.secondImageSeq);
  // The copy is a component of its own.
  EXPECT_EQ(copy.ID, L"");
  EXPECT_TRUE(copy.children.empty());
  EXPECT_EQ(copy.hasChildren, 0);
  EXPECT_EQ(copy.parent, nullptr);
  EXPECT_EQ(copy.selected, 0);
}

// Needs no source object and checks a subset: minimum size, dragOffsetY, Visible, font weight,
// penColor and BackgroundMode are not checked here.
void ExpectBaseValues(const CUIComponent& copy, const BaseValues& values) {
  EXPECT_EQ(copy.x, values.x);
  EXPECT_EQ(copy.y, values.y);
  EXPECT_EQ(copy.width, values.width);
  EXPECT_EQ(copy.height, values.height);
  EXPECT_EQ(copy.Text, kCaption);
  EXPECT_EQ(copy.dragOffsetX, values.dragOffsetX);
  EXPECT_EQ(copy.Enable, 0);
  EXPECT_EQ(copy.alpha, values.alpha);
  EXPECT_EQ(copy.FontColor, kFontColor);
  EXPECT_EQ(copy.BackgroundColor, kBackground);
  EXPECT_EQ(copy.FontSize, values.fontSize);
  EXPECT_EQ(copy.font->GetSize(), values.fontSize);
  EXPECT_EQ(copy.HorizontalTextAlign, kHorizontalAlign);
  EXPECT_EQ(copy.VerticalTextAlign, kVerticalAlign);
  EXPECT_EQ(copy.clipboardIndex, values.clipboardIndex);
  EXPECT_EQ(copy.columnName, kColumn);
  EXPECT_EQ(copy.positionLock, 1);
  EXPECT_EQ(copy.boardBound, 1);
  EXPECT_EQ(copy.ImageSeq, kImageSeq);
  EXPECT_TRUE(copy.image);
  EXPECT_EQ(copy.secondImageSeq, values.secondImageSeq);
}
