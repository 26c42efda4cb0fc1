// Copies of components: everything of the source, base and class, except
// ID, cells, parent and selection; and the kind checks of the copy.
#include <gtest/gtest.h>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "components/UILabels.h"
#include "tests/components/copy_support.h"
#include "tests/components/drawing_support.h"

namespace {

// Clones and downcasts in one step. When the cast fails, the copy is deleted so nothing leaks and
// null is returned; the EXPECTs record the failure without stopping the test.
template <class T>
std::unique_ptr<T> CloneAs(const CUIComponent& source) {
  CUIComponent* copy = CloneComponent(&source);
  EXPECT_NE(copy, nullptr);
  T* typed = dynamic_cast<T*>(copy);
  EXPECT_NE(typed, nullptr);
  if (!typed) delete copy;
  return std::unique_ptr<T>(typed);
}

// The values this file's sources are given.
constexpr BaseValues kValues{.height = 40, .dragOffsetX = 3, .dragOffsetY = 4, .alpha = 128, .fontSize = 22,
                             .clipboardIndex = 5, .secondImageSeq = 8};

// The base must match both the source and the fixed kValues, plus the flags listed below.
void ExpectCopied(const CUIComponent& copy, const CUIComponent& source) {
  ExpectBaseCopied(copy, source);
  ExpectBaseValues(copy, kValues);
  // The flags turned from a button's and a label's defaults, and image 7 of the fixture.
  EXPECT_EQ(copy.Visible, 0);
  EXPECT_EQ(copy.BackgroundMode, 0);
  EXPECT_EQ(copy.imageWidth, 3);
}

struct Copies : ::testing::Test {
  // Image 7 of the fake source is 3 x 3, and ExpectCopied checks that width.
  Copies() { images.images[7] = SolidPng(3, 3, pellora::gfx::Color(0xFFFF0000)); }
  FakeImageSource images;
  CUILabel holder{0, 0, 300, 300};
};

}  // namespace

TEST_F(Copies, ButtonCopyKeepsEveryMember) {
  CUIBadgeButton badge(0, 0, 1, 1);
  // Base members are set with the fixture's holder label as the second argument; the label test
  // passes nullptr there.
  SetEveryBaseMember(badge, &holder, kValues);
  badge.badge = L"9";
  badge.disableImageSeq = 3;
  auto copy = CloneAs<CUIBadgeButton>(badge);
  ASSERT_TRUE(copy);
  ExpectCopied(*copy, badge);
  EXPECT_EQ(copy->type, UI_BADGEBUTTON);
  EXPECT_EQ(copy->badge, L"9");
  EXPECT_EQ(copy->disableImageSeq, 3);
}

// Each kind's own member is checked through its getter on a temporary copy, which is freed at the
// end of its statement.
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

// A twinkle label is checked for the label members it shares with every label, and for its own
// interval.
TEST_F(Copies, LabelCopyKeepsEveryMember) {
  CUITwinkleLabel twinkle(0, 0, 1, 1);
  SetEveryBaseMember(twinkle, nullptr, kValues);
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
  ExpectCopied(*copy, twinkle);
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

// A button with every base member set must draw pixel for pixel like its copy.
TEST_F(Copies, ACopyDrawsLikeItsSource) {
  CUIButton source(5, 5, 100, 30);
  SetEveryBaseMember(source, nullptr, kValues);
  source.positionLock = 0;
  auto copy = CloneAs<CUIButton>(source);
  TestCanvas a(200, 100), b(200, 100);
  DrawContext context{100, {0, 0}};
  source.Draw(&a.graphics, &context);
  copy->Draw(&b.graphics, &context);
  EXPECT_EQ(a.surface.EncodePng(), b.surface.EncodePng());
}

// The type field must name the object's own class: a twinkle label whose type says UI_LABEL
// reports size 0 and cannot be cloned.
TEST(CopyKinds, TheTypeFieldMustNameTheObjectsClass) {
  CUITwinkleLabel twinkle(0, 0, 30, 15);
  twinkle.type = UI_LABEL;
  EXPECT_EQ(GetComponentObjectSize(&twinkle), 0);
  EXPECT_EQ(CloneComponent(&twinkle), nullptr);
  twinkle.type = UI_TWINKLELABEL;
  EXPECT_EQ(GetComponentObjectSize(&twinkle), static_cast<int>(sizeof(CUITwinkleLabel)));
  CUIButton button(0, 0, 30, 30);
  // Kinds with no class, -1, 46 and UI_NO_KIND all give a null clone and size 0.
  for (int type : std::initializer_list<int>{UI_CHECKGROUP, UI_KIND36, UI_DBRESULT, UI_SHADOWLABEL, UI_TEXTAREA, -1, 46, UI_NO_KIND}) {
    SCOPED_TRACE(type);
    button.type = type;
    EXPECT_EQ(CloneComponent(&button), nullptr);
    EXPECT_EQ(GetComponentObjectSize(&button), 0);
  }
  // A null source gives a null clone and size 0.
  EXPECT_EQ(CloneComponent(nullptr), nullptr);
  EXPECT_EQ(GetComponentObjectSize(nullptr), 0);
}
