// Copies of components: everything of the source, base and class, except
// ID, cells, parent and selection; and the kind checks of the copy.
#include <gtest/gtest.h>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "components/UILabels.h"
#include "tests/components/drawing_support.h"

namespace {

template <class T>
std::unique_ptr<T> CloneAs(const CUIComponent& source) {
  CUIComponent* copy = CloneComponent(&source);
  EXPECT_NE(copy, nullptr);
  T* typed = dynamic_cast<T*>(copy);
  EXPECT_NE(typed, nullptr);
  if (!typed) delete copy;
  return std::unique_ptr<T>(typed);
}

// Gives every base member a value other than its default.
void SetEveryBaseMember(CUIComponent& c, CUIComponent* parent) {
  c.x = 11, c.y = 12, c.width = 130, c.height = 40;
  c.ID = L"Source1";
  c.Text = L"Caption";
  c.hasChildren = 1;
  c.children.push_back(new CUILabel(0, 0, 30, 15));
  c.parent = parent;
  c.dragOffsetX = 3, c.dragOffsetY = 4;
  c.selected = 1;
  c.Visible = 0;
  c.Enable = 0;
  c.alpha = 128;
  c.SetFontColor(RGB(1, 2, 3));
  c.BackgroundColor = RGB(9, 8, 7);
  c.SetFontSize(22);
  c.HorizontalTextAlign = 2;
  c.VerticalTextAlign = 0;
  c.BackgroundMode = 0;
  c.clipboardIndex = 5;
  c.columnName = L"title";
  c.positionLock = 1;
  c.boardBound = 1;
  c.SetImageNumber(7);
  c.secondImageSeq = 8;
}

void ExpectBaseCopied(const CUIComponent& copy, const CUIComponent& source) {
  EXPECT_EQ(copy.x, 11);
  EXPECT_EQ(copy.y, 12);
  EXPECT_EQ(copy.width, 130);
  EXPECT_EQ(copy.height, 40);
  EXPECT_EQ(copy.minWidth, source.minWidth);
  EXPECT_EQ(copy.minHeight, source.minHeight);
  EXPECT_EQ(copy.Text, L"Caption");
  EXPECT_EQ(copy.dragOffsetX, 3);
  EXPECT_EQ(copy.Visible, 0);
  EXPECT_EQ(copy.Enable, 0);
  EXPECT_EQ(copy.alpha, 128);
  EXPECT_EQ(copy.FontColor, RGB(1, 2, 3));
  EXPECT_EQ(copy.brush->GetColor(), source.brush->GetColor());
  EXPECT_EQ(copy.BackgroundColor, RGB(9, 8, 7));
  EXPECT_EQ(copy.FontSize, 22);
  EXPECT_EQ(copy.font->GetSize(), 22);
  EXPECT_NE(copy.font.get(), source.font.get());
  EXPECT_EQ(copy.HorizontalTextAlign, 2);
  EXPECT_EQ(copy.VerticalTextAlign, 0);
  EXPECT_EQ(copy.BackgroundMode, 0);
  EXPECT_EQ(copy.clipboardIndex, 5);
  EXPECT_EQ(copy.columnName, L"title");
  EXPECT_EQ(copy.positionLock, 1);
  EXPECT_EQ(copy.boardBound, 1);
  EXPECT_EQ(copy.ImageSeq, 7);
  EXPECT_TRUE(copy.image);
  EXPECT_EQ(copy.imageWidth, 3);
  EXPECT_EQ(copy.secondImageSeq, 8);
  // Not copied: the copy is its own component.
  EXPECT_EQ(copy.ID, L"");
  EXPECT_TRUE(copy.children.empty());
  EXPECT_EQ(copy.hasChildren, 0);
  EXPECT_EQ(copy.parent, nullptr);
  EXPECT_EQ(copy.selected, 0);
}

struct Copies : ::testing::Test {
  Copies() { images.images[7] = SolidPng(3, 3, pellora::gfx::Color(0xFFFF0000)); }
  FakeImageSource images;
  CUILabel holder{0, 0, 300, 300};
};

}  // namespace

TEST_F(Copies, ButtonCopyKeepsEveryMember) {
  CUIBadgeButton badge(0, 0, 1, 1);
  SetEveryBaseMember(badge, &holder);
  badge.badge = L"9";
  badge.disableImageSeq = 3;
  auto copy = CloneAs<CUIBadgeButton>(badge);
  ASSERT_TRUE(copy);
  ExpectBaseCopied(*copy, badge);
  EXPECT_EQ(copy->type, UI_BADGEBUTTON);
  EXPECT_EQ(copy->badge, L"9");
  EXPECT_EQ(copy->disableImageSeq, 3);
}

TEST_F(Copies, ClassMembersOfEveryButtonKindAreCopied) {
  CUIToggleButton toggle(0, 0, 1, 1);
  toggle.check = L"1";
  EXPECT_EQ(CloneAs<CUIToggleButton>(toggle)->GetCheck(), L"1");
  CUIImageButton image(0, 0, 1, 1);
  image.foregroundImageSeq = 4;
  EXPECT_EQ(CloneAs<CUIImageButton>(image)->foregroundImageSeq, 4);
  CUISMSButton sms(0, 0, 1, 1);
  sms.SetPhoneNum(L"010");
  EXPECT_EQ(CloneAs<CUISMSButton>(sms)->GetPhoneNum(), L"010");
  CUICallButton call(0, 0, 1, 1);
  call.SetPhoneNum(L"112");
  EXPECT_EQ(CloneAs<CUICallButton>(call)->GetPhoneNum(), L"112");
  CUIMailButton mail(0, 0, 1, 1);
  mail.SetAddress(L"a@b.c");
  EXPECT_EQ(CloneAs<CUIMailButton>(mail)->GetAddress(), L"a@b.c");
}

TEST_F(Copies, LabelCopyKeepsEveryMember) {
  CUITwinkleLabel twinkle(0, 0, 1, 1);
  SetEveryBaseMember(twinkle, nullptr);
  twinkle.shadow = 1;
  twinkle.shadowWidth = 5;
  twinkle.shadowColor = 0x123456;
  twinkle.ScrollBar = 1;
  twinkle.MultiLine = L"1";
  twinkle.ellipsize = L"1";
  twinkle.marquee = L"1";
  twinkle.interval = 250;
  auto copy = CloneAs<CUITwinkleLabel>(twinkle);
  ASSERT_TRUE(copy);
  ExpectBaseCopied(*copy, twinkle);
  EXPECT_EQ(copy->shadow, 1);
  EXPECT_EQ(copy->shadowWidth, 5);
  EXPECT_EQ(copy->shadowColor, 0x123456u);
  EXPECT_EQ(copy->ScrollBar, 1);
  EXPECT_EQ(copy->MultiLine, L"1");
  EXPECT_EQ(copy->ellipsize, L"1");
  EXPECT_EQ(copy->marquee, L"1");
  EXPECT_EQ(copy->interval, 250);
  CUIBadgeLabel badge(0, 0, 1, 1);
  badge.badge = L"3";
  EXPECT_EQ(CloneAs<CUIBadgeLabel>(badge)->GetBadge(), L"3");
}

TEST_F(Copies, ACopyDrawsLikeItsSource) {
  CUIButton source(5, 5, 100, 30);
  SetEveryBaseMember(source, nullptr);
  source.positionLock = 0;
  auto copy = CloneAs<CUIButton>(source);
  TestCanvas a(200, 100), b(200, 100);
  DrawContext context{100, {0, 0}};
  source.Draw(&a.graphics, &context);
  copy->Draw(&b.graphics, &context);
  EXPECT_EQ(a.surface.EncodePng(), b.surface.EncodePng());
}

TEST(CopyKinds, TheTypeFieldMustNameTheObjectsClass) {
  CUITwinkleLabel twinkle(0, 0, 30, 15);
  twinkle.type = UI_LABEL;
  EXPECT_EQ(GetComponentObjectSize(&twinkle), 0);
  EXPECT_EQ(CloneComponent(&twinkle), nullptr);
  twinkle.type = UI_TWINKLELABEL;
  EXPECT_EQ(GetComponentObjectSize(&twinkle), static_cast<int>(sizeof(CUITwinkleLabel)));
  CUIButton button(0, 0, 30, 30);
  for (int type : std::initializer_list<int>{UI_CHECKGROUP, UI_KIND36, UI_DBRESULT, UI_SHADOWLABEL, UI_TEXTAREA, -1, 46, UI_NO_KIND}) {
    SCOPED_TRACE(type);
    button.type = type;
    EXPECT_EQ(CloneComponent(&button), nullptr);
    EXPECT_EQ(GetComponentObjectSize(&button), 0);
  }
  EXPECT_EQ(CloneComponent(nullptr), nullptr);
  EXPECT_EQ(GetComponentObjectSize(nullptr), 0);
}
