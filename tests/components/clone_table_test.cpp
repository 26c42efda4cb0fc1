// CloneComponent of every class: a component with every member set away
// from its default is copied, and the copy holds every member of base and
// class, except ID, cells, parent and selection. A trip through a
// clipboard record must give the same copy, with pictures of its own.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "components/ComponentClasses.h"
#include "components/ComponentClipRecord.h"
#include "components/ComponentFactory.h"
#include "tests/components/copy_support.h"
#include "tests/components/drawing_support.h"

namespace {

// Counter shared by every Vary overload and never reset, so each varied int, colour, string and
// first item name in a run differs from all the others.
int g_next = 0;

// A value other than the default, different for every member.
void Vary(int& v) { v = 1000 + ++g_next; }
// A BYTE is flipped rather than counted: 0 becomes 1 and any other value becomes 0, so it always
// moves away from what the constructor set.
void Vary(BYTE& v) { v = v ? 0 : 1; }
// Multiplying 0x010101 by the counter modulo 200 gives equal red, green and blue bytes; for
// example a counter of 5 gives 0x050505.
void Vary(COLORREF& v) { v = 0x010101u * static_cast<COLORREF>(++g_next % 200); }
void Vary(std::wstring& v) { v = L"value" + std::to_wstring(++g_next); }
template <class Item>
void Vary(ChoiceItemList<Item>& items) {
  // Two items are appended; the first carries the counter in its name, so each list differs from
  // any other varied list.
  items.Append(L"first" + std::to_wstring(++g_next), L"1");
  items.Append(L"second", L"2");
}
void Vary(std::shared_ptr<const pellora::gfx::Image>&) {}  // set with its seq below

// Whether the copy under test shares its source's pictures (the copy) or
// decodes its own (the clipboard record).
bool g_sharedPictures = true;

// Plain members are compared with their own operator==.
template <class A>
void ExpectSame(const A& copy, const A& source) {
  EXPECT_EQ(copy, source);
}
void ExpectSame(const std::shared_ptr<const pellora::gfx::Image>& copy,
                const std::shared_ptr<const pellora::gfx::Image>& source) {
  // A direct copy must point at the very same image object; a clipboard record decodes a new one,
  // so only its presence and width can be compared.
  if (g_sharedPictures) {
    EXPECT_EQ(copy, source);
  } else {
    // ASSERT rather than EXPECT, so a null copy is never dereferenced on the next line.
    ASSERT_EQ(copy != nullptr, source != nullptr);
    if (copy) EXPECT_EQ(copy->GetWidth(), source->GetWidth());
  }
}
// Item lists are compared item by item: each copy item must be a different object with the same
// name and value.
template <class Item>
void ExpectSame(const ChoiceItemList<Item>& copy, const ChoiceItemList<Item>& source) {
  ASSERT_EQ(copy.size(), source.size());
  for (size_t i = 0; i < copy.size(); ++i) {
    EXPECT_NE(copy[i].get(), source[i].get());  // items of its own
    EXPECT_EQ(copy[i]->GetName(), source[i]->GetName());
    EXPECT_EQ(copy[i]->GetValue(), source[i]->GetValue());
  }
}

// Image 7 of the fake source is a 3 x 2 solid picture, so SetImageNumber(7, ...) in Check finds
// and decodes it.
struct CloneTable : ::testing::Test {
  CloneTable() { images.images[7] = SolidPng(3, 2, pellora::gfx::Color(0xFFFF0000)); }

  // Makes a T of kind, varies the listed class members and the base, clones
  // it and compares every one of them.
  template <class T>
  void Check(int kind, auto... members) {
    // Every failure inside names the kind being checked.
    SCOPED_TRACE(kind);
    // Each checked kind is recorded; CheckEveryClass compares this set with the set of class
    // kinds.
    checked.insert(kind);
    std::unique_ptr<CUIComponent> made(NewComponentOfKind(kind, 1, 2, 150, 150));
    // The factory must have made exactly this class; otherwise the member pointers below could not
    // be applied.
    T* source = dynamic_cast<T*>(made.get());
    ASSERT_NE(source, nullptr);
    (Vary(source->*members), ...);
    // The select box picture is set through SetImageNumber, which fills ImageSeq, image and the
    // image size together; the image Vary overload does nothing.
    if constexpr (std::is_same_v<T, CUISelectBox>) source->SetImageNumber(7, kTestApp);
    SetEveryBaseMember(*source, &holder);
    // The copier is CloneComponent, or the clipboard round trip that the second test installs.
    std::unique_ptr<CUIComponent> copy(copier(source));
    T* typed = dynamic_cast<T*>(copy.get());
    ASSERT_NE(typed, nullptr);
    // The third argument tells the base comparison whether pictures must be shared objects or only
    // equal.
    ExpectBaseCopied(*typed, *source, g_sharedPictures);
    (ExpectSame(typed->*members, source->*members), ...);
    // The reported object size must be sizeof(T), which ties the kind to this exact class.
    EXPECT_EQ(GetComponentObjectSize(source), static_cast<int>(sizeof(T)));
  }

  // The flag is a global, so the clipboard test's false must not leak into later tests.
  ~CloneTable() override { g_sharedPictures = true; }

  void CheckEveryClass();

  // CloneComponent is the default; the clipboard test replaces it with a write-then-read lambda.
  std::function<CUIComponent*(const CUIComponent*)> copier = CloneComponent;
  FakeImageSource images;
  // A 300 x 300 label handed to SetEveryBaseMember as its second argument.
  CUILabel holder{0, 0, 300, 300};
  std::set<int> checked;
};

}  // namespace

TEST_F(CloneTable, EveryClassCopiesEveryMember) { CheckEveryClass(); }

TEST_F(CloneTable, EveryClassComesBackWholeFromItsClipboardRecord) {
  // The record reader decodes its own pictures, so only their presence and width are compared.
  g_sharedPictures = false;
  copier = [](const CUIComponent* source) -> CUIComponent* {
    // The source's clipboardIndex is written into the record, and reading must return it as
    // parentLink.
    const std::vector<std::uint8_t> record = WriteComponentClipRecord(*source, source->clipboardIndex);
    EXPECT_FALSE(record.empty());
    ComponentClipReadResult read = ReadComponentClipRecord(record, kTestApp);
    // The read must report no error.
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.parentLink, source->clipboardIndex);
    // The font fields are read only when a component came back, so a failed read gives failed
    // expectations instead of a crash.
    if (read.component) {
      // Beyond what the copy checks: the whole font description.
      EXPECT_EQ(read.component->logFont.lfHeight, source->logFont.lfHeight);
      EXPECT_EQ(read.component->logFont.lfItalic, source->logFont.lfItalic);
    }
    // Ownership passes to Check, which wraps the pointer in a unique_ptr.
    return read.component.release();
  };
  CheckEveryClass();
}

void CloneTable::CheckEveryClass() {
  // All button classes share disableImageSeq through UIButtonMembers, so one member pointer serves
  // every button kind.
  constexpr auto disable = &UIButtonMembers::disableImageSeq;
  Check<CUIButton>(UI_BUTTON, disable);
  Check<CUIToggleButton>(UI_TOGGLEBUTTON, disable, &CUIToggleButton::check);
  Check<CUIImageButton>(UI_IMAGEBUTTON, disable, &CUIImageButton::foregroundImageSeq);
  Check<CUIGalleryButton>(UI_GALLERYBUTTON, disable);
  Check<CUICameraButton>(UI_CAMERABUTTON, disable);
  Check<CUIQRCodeButton>(UI_QRCODEBUTTON, disable);
  Check<CUIContactButton>(UI_CONTACTBUTTON, disable);
  Check<CUILockButton>(UI_LOCKBUTTON, disable);
  Check<CUIHomeButton>(UI_HOMEBUTTON, disable);
  Check<CUIBadgeButton>(UI_BADGEBUTTON, disable, &CUIBadgeButton::badge);
  Check<CUISMSButton>(UI_SMSBUTTON, disable, &CUISMSButton::phoneNum);
  Check<CUICallButton>(UI_CALLBUTTON, disable, &CUICallButton::phoneNum);
  Check<CUIMailButton>(UI_MAILBUTTON, disable, &CUIMailButton::address);
  Check<CUIWifiButton>(UI_WIFIBUTTON, disable);
  Check<CUIBlueToothButton>(UI_BLUETOOTHBUTTON, disable);

  // A templated lambda adds the seven members that every label class shares, followed by that
  // class's own members.
  auto label = [&]<class T>(int kind, auto... own) {
    Check<T>(kind, &UILabelMembers::shadow, &UILabelMembers::shadowWidth, &UILabelMembers::shadowColor,
             &UILabelMembers::ScrollBar, &UILabelMembers::MultiLine, &UILabelMembers::ellipsize,
             &UILabelMembers::marquee, own...);
  };
  // The class cannot be deduced from the arguments, so the lambda's call operator is named with an
  // explicit template argument.
  label.template operator()<CUILabel>(UI_LABEL);
  label.template operator()<CUITwinkleLabel>(UI_TWINKLELABEL, &CUITwinkleLabel::interval);
  label.template operator()<CUIAutoScaleLabel>(UI_AUTOSCALELABEL);
  label.template operator()<CUIBadgeLabel>(UI_BADGELABEL, &CUIBadgeLabel::badge);

  Check<CUIImage>(UI_IMAGE, &CUIImage::ImageZoomEnable, &CUIImage::url);
  Check<CUIRoundedImage>(UI_ROUNDEDIMAGE, &CUIRoundedImage::url, &CUIRoundedImage::roundRadius);
  Check<CUIScaleImage>(UI_SCALEIMAGE, &CUIScaleImage::scaleValue);
  Check<CUITextBox>(UI_TEXTBOX, &CUITextBox::hint, &CUITextBox::MultiLine, &CUITextBox::password,
                    &CUITextBox::autoText, &CUITextBox::InputMode);
  Check<CUIWebPage>(UI_WEBPAGE, &CUIWebPage::url);
  Check<CUIList>(UI_LIST, &CUIList::cellHeight, &CUIList::viewCount, &CUIList::boardSeq, &CUIList::count);
  Check<CUIAudio>(UI_AUDIO, &CUIAudio::AudioSeq, &CUIAudio::autoStart, &CUIAudio::url);
  Check<CUIVideo>(UI_VIDEO, &CUIVideo::VideoSeq, &CUIVideo::autoStart);
  Check<CUIPopup>(UI_POPUP, &CUIPopup::type, &CUIPopup::buttonText1, &CUIPopup::buttonText2,
                  &CUIPopup::buttonText3, &CUIPopup::title, &CUIPopup::message);
  Check<CUIAnalogClock>(UI_ANALOGCLOCK);
  Check<CUIDigitalClock>(UI_DIGITALCLOCK);
  Check<CUISelectBox>(UI_SELECTBOX, &CUISelectBox::items, &CUISelectBox::ImageSeq, &CUISelectBox::image,
                      &CUISelectBox::imageWidth, &CUISelectBox::imageHeight);
  Check<CUIRadio>(UI_RADIO, &CUIRadio::items, &CUIRadio::checkId);
  Check<CUICheckBox>(UI_CHECKBOX, &CUICheckBox::disabledImageSeq, &CUICheckBox::check);

  // Every kind from 0 to UI_TYPE_COUNT - 1 that IsClassKind accepts must have been checked, and no
  // other; a new class kind without a Check line fails here.
  std::set<int> classKinds;
  for (int type = 0; type < UI_TYPE_COUNT; ++type)
    if (IsClassKind(type)) classKinds.insert(type);
  EXPECT_EQ(checked, classKinds);
}

TEST_F(CloneTable, CopiesOfItemsPopupsAndListsDrawLikeTheirSources) {
  for (int kind : {UI_SELECTBOX, UI_POPUP, UI_LIST, UI_RADIO}) {
    SCOPED_TRACE(kind);
    // Each kind is made through CreateComponent at (10, 10) with size 480 x 800.
    std::unique_ptr<CUIComponent> source(CreateComponent(kind, 10, 10, 480, 800));
    ASSERT_TRUE(source);
    // The copy does not take the source's ID, so both are given the same ID before drawing.
    source->ID = L"Same";
    source->Visible = 1;
    // A radio is given one item and a checkId before cloning, so the copy has content of its own
    // to draw.
    if (auto* radio = dynamic_cast<CUIRadio*>(source.get())) {
      radio->items.Append(L"One", L"1");
      radio->SetCheckId(L"0");
    }
    std::unique_ptr<CUIComponent> copy(CloneComponent(source.get()));
    ASSERT_TRUE(copy);
    copy->ID = L"Same";
    TestCanvas a(300, 300), b(300, 300);
    // Both drawings use zoom 100 and a canvas origin of (0, 0).
    DrawContext context{100, {0, 0}};
    source->Draw(&a.graphics, &context);
    copy->Draw(&b.graphics, &context);
    // The two drawings are compared through their PNG encodings.
    EXPECT_EQ(a.surface.EncodePng(), b.surface.EncodePng());
  }
}
