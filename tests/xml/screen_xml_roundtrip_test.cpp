// A screen holding one fully set component of every kind, written and read
// back, gives equal components, member by member.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "components/UIChoices.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "components/UIMedia.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

// Sets every member the kind stores to a value its constructor does not give.
void FillMembers(CUIComponent* c, int n) {
  // Each component gets values from its own n, so a component compared with the wrong one in the
  // copy fails.
  c->ID = L"Id" + std::to_wstring(n);
  // The text holds a double quote, <, & and >, a backslash-n pair and apostrophes, so every escape
  // the writer makes has to be read back.
  c->Text = L"Text \"" + std::to_wstring(n) + L"\" <&>\\n'2'";
  c->x = 10 + n;
  c->y = 20 + n;
  c->width = 60 + n;
  c->height = 40 + n;
  c->Visible = 0;
  c->Enable = 0;
  c->SetFontColor(RGB(1, 2, n));
  // n % 5 keeps the size between 11 and 15; n 7 gives 13.
  c->SetFontSize(11 + n % 5);
  c->BackgroundColor = RGB(n, 9, 8);
  c->BackgroundMode = 0;
  c->HorizontalTextAlign = 2;
  c->VerticalTextAlign = 0;
  c->ImageSeq = 100 + n;
  c->secondImageSeq = 200 + n;
  // Each dynamic_cast fills the members of one class, so one call serves every kind and skips
  // members a kind lacks.
  if (auto* b = dynamic_cast<UIButtonMembers*>(c)) b->disableImageSeq = 300 + n;
  if (auto* l = GetLabelMembers(c)) {
    l->shadow = 1;
    l->shadowWidth = 7;
    l->shadowColor = RGB(3, 4, 5);
    l->ScrollBar = 1;
    l->ellipsize = L"1";
  }
  if (auto* t = dynamic_cast<CUIToggleButton*>(c)) t->check = L"1";
  if (auto* t = dynamic_cast<CUIImageButton*>(c)) t->foregroundImageSeq = 77;
  if (auto* t = dynamic_cast<CUIBadgeButton*>(c)) t->badge = L"b&";
  if (auto* t = dynamic_cast<CUISMSButton*>(c)) t->phoneNum = L"010";
  if (auto* t = dynamic_cast<CUICallButton*>(c)) t->phoneNum = L"011";
  if (auto* t = dynamic_cast<CUIMailButton*>(c)) t->address = L"a@b";
  if (auto* t = dynamic_cast<CUITwinkleLabel*>(c)) t->interval = 250;
  if (auto* t = dynamic_cast<CUIBadgeLabel*>(c)) t->badge = L"9";
  if (auto* t = dynamic_cast<CUIImage*>(c)) {
    t->ImageZoomEnable = 1;
    t->url = L"u'1";
  }
  if (auto* t = dynamic_cast<CUIRoundedImage*>(c)) {
    t->url = L"u2";
    t->roundRadius = L"7";
  }
  if (auto* t = dynamic_cast<CUITextBox*>(c)) {
    t->hint = L"h>";
    t->MultiLine = 1;
    t->password = 1;
    t->autoText = 1;
    t->InputMode = 1;
  }
  if (auto* t = dynamic_cast<CUIWebPage*>(c)) t->url = L"w";
  if (auto* t = dynamic_cast<CUIList*>(c)) {
    t->viewCount = 2;
    t->boardSeq = 4;
    t->count = 9;
    // The writer stores a List's Height as the row height times viewCount, and the reader divides
    // it back. Keeping cellHeight equal to height lets both come back unchanged.
    t->cellHeight = t->height;
  }
  if (auto* t = dynamic_cast<CUIAudio*>(c)) {
    t->AudioSeq = 5;
    t->autoStart = 1;
    t->url = L"a";
  }
  if (auto* t = dynamic_cast<CUIVideo*>(c)) {
    t->VideoSeq = 6;
    t->autoStart = 1;
  }
  if (auto* t = dynamic_cast<CUISelectBox*>(c)) {
    t->ImageSeq = 55;
    t->items.Append(L"n1", L"v1");
    // The second item has an empty value and a < in its name.
    t->items.Append(L"n<2", L"");
  }
  if (auto* t = dynamic_cast<CUIRadio*>(c)) {
    t->checkId = L"1";
    t->items.Append(L"r", L"&");
  }
  if (auto* t = dynamic_cast<CUICheckBox*>(c)) {
    t->check = L"1";
    t->disabledImageSeq = 400 + n;
  }
  if (auto* t = dynamic_cast<CUIPopup*>(c)) {
    t->type = L"2";
    t->title = L"T";
    t->message = L"M";
    t->buttonText1 = L"1";
    t->buttonText2 = L"2";
    t->buttonText3 = L"3";
  }
}

// The members each kind stores, compared one by one.
void ExpectSameStoredMembers(const CUIComponent* a, const CUIComponent* b) {
  // One test covers all kinds, so the kind labels every failure below.
  SCOPED_TRACE("kind " + std::to_string(a->type));
  // On failure, ASSERT_NE returns from this helper only; the caller goes on to the next component.
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->type, b->type);
  EXPECT_EQ(a->ID, b->ID);
  const int k = a->type;
  // IMAGE, LIST, AUDIO and VIDEO store no Text, so theirs is not compared.
  if (k != UI_IMAGE && k != UI_LIST && k != UI_AUDIO && k != UI_VIDEO) {
    EXPECT_EQ(a->Text, b->Text);
  }
  EXPECT_EQ(a->x, b->x);
  EXPECT_EQ(a->y, b->y);
  EXPECT_EQ(a->width, b->width);
  EXPECT_EQ(a->height, b->height);
  EXPECT_EQ(a->Visible, b->Visible);
  EXPECT_EQ(a->Enable, b->Enable);
  // font is false for the kinds that store neither FontColor nor FontSize. AUTOSCALELABEL stores
  // the colour but not the size, hence the second condition below.
  const bool font = !(k == UI_IMAGEBUTTON || k == UI_IMAGE || k == UI_ROUNDEDIMAGE || k == UI_SCALEIMAGE ||
                      k == UI_WEBPAGE || k == UI_LIST || k == UI_AUDIO || k == UI_VIDEO || k == UI_SELECTBOX ||
                      k == UI_POPUP || k == UI_ANALOGCLOCK || k == UI_DIGITALCLOCK);
  if (font) {
    EXPECT_EQ(a->FontColor, b->FontColor);
  }
  if (font && k != UI_AUTOSCALELABEL) {
    EXPECT_EQ(a->FontSize, b->FontSize);
  }
  if (auto* x = dynamic_cast<const UIButtonMembers*>(a)) {
    EXPECT_EQ(x->disableImageSeq, dynamic_cast<const UIButtonMembers*>(b)->disableImageSeq);
    EXPECT_EQ(a->ImageSeq, b->ImageSeq);
    EXPECT_EQ(a->secondImageSeq, b->secondImageSeq);
  }
  // GetLabelMembers takes a non-const pointer, hence the const_cast. The members are only read
  // here.
  if (auto* x = GetLabelMembers(const_cast<CUIComponent*>(a))) {
    auto* y = GetLabelMembers(const_cast<CUIComponent*>(b));
    EXPECT_EQ(a->HorizontalTextAlign, b->HorizontalTextAlign);
    EXPECT_EQ(a->VerticalTextAlign, b->VerticalTextAlign);
    EXPECT_EQ(a->BackgroundMode, b->BackgroundMode);
    EXPECT_EQ(a->BackgroundColor, b->BackgroundColor);
    EXPECT_EQ(x->ScrollBar, y->ScrollBar);
    EXPECT_EQ(x->MultiLine, y->MultiLine);
    EXPECT_EQ(x->ellipsize, y->ellipsize);
    EXPECT_EQ(x->marquee, y->marquee);
    EXPECT_EQ(x->shadow, y->shadow);
    EXPECT_EQ(x->shadowWidth, y->shadowWidth);
    EXPECT_EQ(x->shadowColor, y->shadowColor);
    EXPECT_EQ(a->ImageSeq, b->ImageSeq);
  }
// SAME compares one member of one class when a is of that class, and names the class and member in
// the failure message. b is cast to the same class, since both have the same type.
#define SAME(Class, member)                                                                  \
  if (auto* x = dynamic_cast<const Class*>(a)) {                                             \
    EXPECT_EQ(x->member, dynamic_cast<const Class*>(b)->member) << #Class "::" #member;      \
  }
  SAME(CUIToggleButton, check)
  SAME(CUICheckBox, disabledImageSeq)
  SAME(CUIImageButton, foregroundImageSeq)
  SAME(CUIBadgeButton, badge)
  SAME(CUISMSButton, phoneNum)
  SAME(CUICallButton, phoneNum)
  SAME(CUIMailButton, address)
  SAME(CUITwinkleLabel, interval)
  SAME(CUIBadgeLabel, badge)
  SAME(CUIImage, ImageZoomEnable)
  SAME(CUIImage, url)
  SAME(CUIImage, ImageSeq)
  SAME(CUIRoundedImage, url)
  SAME(CUIRoundedImage, roundRadius)
  SAME(CUIScaleImage, ImageSeq)
  SAME(CUIScaleImage, secondImageSeq)
  SAME(CUIScaleImage, BackgroundColor)
  SAME(CUITextBox, hint)
  SAME(CUITextBox, MultiLine)
  SAME(CUITextBox, password)
  SAME(CUITextBox, autoText)
  SAME(CUITextBox, InputMode)
  SAME(CUITextBox, BackgroundColor)
  SAME(CUITextBox, HorizontalTextAlign)
  SAME(CUIWebPage, url)
  SAME(CUIList, viewCount)
  SAME(CUIList, boardSeq)
  SAME(CUIList, count)
  SAME(CUIList, cellHeight)
  SAME(CUIList, BackgroundMode)
  SAME(CUIList, ImageSeq)
  SAME(CUIAudio, AudioSeq)
  SAME(CUIAudio, autoStart)
  SAME(CUIAudio, url)
  SAME(CUIVideo, VideoSeq)
  SAME(CUIVideo, autoStart)
  SAME(CUISelectBox, ImageSeq)
  SAME(CUIRadio, checkId)
  SAME(CUICheckBox, check)
  SAME(CUICheckBox, ImageSeq)
  SAME(CUICheckBox, secondImageSeq)
  SAME(CUIPopup, type)
  SAME(CUIPopup, title)
  SAME(CUIPopup, message)
  SAME(CUIPopup, buttonText1)
  SAME(CUIPopup, buttonText2)
  SAME(CUIPopup, buttonText3)
#undef SAME
  auto sameItems = [](const auto& x, const auto& y) {
    // A generic lambda, so one body serves the SelectBox and Radio item lists. On unequal sizes,
    // ASSERT_EQ returns from the lambda before indexing.
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i) {
      EXPECT_EQ(x[i]->GetName(), y[i]->GetName());
      EXPECT_EQ(x[i]->GetValue(), y[i]->GetValue());
    }
  };
  if (auto* x = dynamic_cast<const CUISelectBox*>(a)) sameItems(x->items, dynamic_cast<const CUISelectBox*>(b)->items);
  if (auto* x = dynamic_cast<const CUIRadio*>(a)) sameItems(x->items, dynamic_cast<const CUIRadio*>(b)->items);
}

// Every kind offered goes in at top level, and every kind but List also goes in as a cell of one
// List. The screen is then saved, read into a second screen and compared component by component.
TEST(ScreenXmlRoundTrip, EveryKindComesBackMemberByMember) {
  CScreenData source;
  source.m_nWidth = 480;
  source.m_nHeight = 800;
  source.m_crBackground = RGB(10, 20, 30);
  source.m_bFullScreen = 1;
  // The screen holds its components through this pointer, so the list must exist before anything
  // is added.
  source.m_pComponentList = new CUIComponentList;
  CUIList* host = nullptr;
  // i picks the kind and also seeds FillMembers, so each top-level component gets its own values.
  for (int i = 0; i < GetPaletteKindCount(); ++i) {
    const int kind = GetPaletteKindAt(i);
    // Each component starts at 0,0 at full screen size; FillMembers then moves and resizes it.
    CUIComponent* c = CreateComponent(kind, 0, 0, 480, 800);
    ASSERT_NE(c, nullptr) << kind;
    if (c->type != kind) {  // presets come back as their class kind
      delete c;
      continue;
    }
    FillMembers(c, i);
    source.m_pComponentList->Add(c, TRUE);
    // The List is kept so that the second loop can give it cells.
    if (kind == UI_LIST) host = dynamic_cast<CUIList*>(c);
  }
  // Cells of every kind but List, in the bound List.
  ASSERT_NE(host, nullptr);
  for (int i = 0; i < GetPaletteKindCount(); ++i) {
    const int kind = GetPaletteKindAt(i);
    // A List cell is skipped, since a List never holds a List.
    if (kind == UI_LIST) continue;
    CUIComponent* cell = CreateComponent(kind, 0, 0, 480, 800);
    if (cell->type != kind) {
      delete cell;
      continue;
    }
    FillMembers(cell, 50 + i);
    cell->ID = L"Cell" + std::to_wstring(i);
    // The writer stores cell positions minus the List's, so the cells are placed inside the host's
    // frame.
    cell->x += host->x;
    cell->y += host->y;
    // Only BUTTON, LABEL and IMAGE get a column, the kinds the reader binds to a board column.
    if (kind == UI_BUTTON || kind == UI_LABEL || kind == UI_IMAGE) {
      cell->columnName = L"col" + std::to_wstring(i);
      cell->boardBound = 1;
    }
    // parent and hasChildren are set before Add, the same order the writer test in
    // screen_xml_test.cpp uses.
    cell->parent = host;
    host->hasChildren = 1;
    ASSERT_TRUE(host->Add(cell, TRUE, source.m_pComponentList));
  }

  // copy opens at the same 480 by 800 as source, so reading scales by 1 and positions and sizes
  // come back unchanged.
  CScreenData copy;
  copy.m_nWidth = 480;
  copy.m_nHeight = 800;
  copy.m_pComponentList = new CUIComponentList;
  // One parser writes source to text, and a second parser reads that text into copy.
  CParser().LoadXml(CParser().SaveXml(&source), &copy);
  EXPECT_EQ(copy.m_crBackground, source.m_crBackground);
  EXPECT_EQ(copy.m_bFullScreen, 1);
  // Only top-level components are counted; cells are compared through children below.
  ASSERT_EQ(copy.m_pComponentList->GetCount(), source.m_pComponentList->GetCount());
  for (int i = 0; i < source.m_pComponentList->GetCount(); ++i) {
    const CUIComponent* a = source.m_pComponentList->GetAt(i);
    const CUIComponent* b = copy.m_pComponentList->GetAt(i);
    ExpectSameStoredMembers(a, b);
    ASSERT_EQ(a->children.size(), b->children.size());
    for (size_t j = 0; j < a->children.size(); ++j) {
      ExpectSameStoredMembers(a->children[j], b->children[j]);
      // Each read cell must point back at the List that holds it in copy, not at the source's
      // List.
      EXPECT_EQ(b->children[j]->parent, b);
      EXPECT_EQ(a->children[j]->columnName, b->children[j]->columnName);
      EXPECT_EQ(a->children[j]->boardBound, b->children[j]->boardBound);
    }
  }
}

}  // namespace
