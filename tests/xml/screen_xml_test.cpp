// The screen XML: a hand-written stored screen reproduced byte for byte, the
// writer's layout and escapes, and how the reader takes damaged, foreign and
// rescaled screens.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "components/UIButtons.h"
#include "components/UIComponentList.h"
#include "components/UIChoices.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "components/UIMedia.h"
#include "platform/gfx/Surface.h"
#include "tests/support/FakeImageSource.h"
#include "xml/DynamicValue.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

// Every written text starts with this declaration and CR LF; ScreenXml(nullptr) is expected to
// return it alone.
const std::wstring kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// width and height are the size the screen is opened at; the reader scales stored positions from
// the stored UITEMPLATE size to this one. A component list is made because the reader adds
// components only to a list it finds.
std::unique_ptr<CScreenData> NewScreen(int width = 480, int height = 800) {
  auto screen = std::make_unique<CScreenData>();
  screen->m_nWidth = width;
  screen->m_nHeight = height;
  screen->m_pComponentList = new CUIComponentList;
  return screen;
}

// The stored form with the version stamp made constant.
std::wstring WithoutVersion(std::wstring text) {
  // 9 is the length of "<VERSION>". The stamp between the tags becomes "V", the value Wrap writes,
  // so a saved text can equal a hand-built one. Text without both tags, or with them out of order,
  // is returned unchanged.
  const size_t open = text.find(L"<VERSION>");
  const size_t close = text.find(L"</VERSION>");
  if (open != std::wstring::npos && close != std::wstring::npos && close > open)
    text.replace(open + 9, close - open - 9, L"V");
  return text;
}

// Builds the stored form: the declaration, a VERRANE root, a head (by default one holding only the
// constant version) and the given UITEMPLATE text.
std::wstring Wrap(const std::wstring& uitemplate, const std::wstring& head = L"<HEAD>\r\n<VERSION>V</VERSION>\r\n</HEAD>\r\n") {
  return kDeclaration + L"<VERRANE>\r\n" + head + uitemplate + L"</VERRANE>\r\n";
}

// Returns a top-level component only; a List's cells are reached through its children.
CUIComponent* At(const CScreenData& screen, int index) { return screen.m_pComponentList->GetAt(index); }

// A screen written by hand in the exact stored layout: declaration, CR LF
// line ends, attributes in their order, escapes of every kind.
const std::wstring kStoredScreen = Wrap(
    L"<UITEMPLATE Width=\"480\" Height=\"800\" BackgroundColor=\"FF0000\" FullScreen=\"1\">\r\n"
    L"<BUTTON ID=\"Button1\" x=\"10\" y=\"20\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"0\" "
    L"Text=\"Line one&amp;#10;@quot;two@quot; &amp;lt;&amp;&amp;gt;&amp;apos;\" ImageSeq=\"5\" "
    L"HighlightedImageSeq=\"6\" disableImageSeq=\"7\" FontColor=\"0000FF\" FontSize=\"12\"/>\r\n"
    L"<TOGGLEBUTTON ID=\"Toggle\" x=\"-5\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"0\" Enable=\"1\" Text=\"\" "
    L"onImageSeq=\"3\" offImageSeq=\"4\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" check=\"1\"/>\r\n"
    L"<IMAGEBUTTON ID=\"Img\" x=\"1\" y=\"2\" Width=\"40\" Height=\"40\" Visible=\"1\" Enable=\"1\" Text=\"t\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"0\" foregroundImageSeq=\"9\"/>\r\n"
    L"<GALLERYBUTTON ID=\"G\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"G\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\"/>\r\n"
    L"<BADGEBUTTON ID=\"Badge\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"B\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" "
    L"badge=\"99+\"/>\r\n"
    L"<SMSBUTTON ID=\"Sms\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"S\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" "
    L"phoneNum=\"010-1234\"/>\r\n"
    L"<MAILBUTTON ID=\"Mail\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"M\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" "
    L"address=\"a@b.c\"/>\r\n"
    L"<WIFIBUTTON ID=\"Wifi\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"W\" "
    L"onImageSeq=\"0\" offImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\"/>\r\n"
    L"<LABEL ID=\"Label1\" x=\"3\" y=\"4\" Width=\"75\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"\uc548\ub155\" "
    L"HorizontalTextAlign=\"0\" VerticalTextAlign=\"2\" FontColor=\"563412\" FontSize=\"20\" BackgroundMode=\"0\" "
    L"BackgroundColor=\"ABCDEF\" ScrollBar=\"1\" ImageSeq=\"-1\" MultiLine=\"0\" ellipsize=\"1\" marquee=\"0\" "
    L"shadow=\"1\" shadowWidth=\"4\" shadowColor=\"C0C0C0\"/>\r\n"
    L"<TWINKLELABEL ID=\"Twinkle\" x=\"0\" y=\"0\" Width=\"30\" Height=\"15\" Visible=\"1\" Enable=\"1\" Text=\"*\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" FontSize=\"16\" BackgroundMode=\"1\" "
    L"BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" MultiLine=\"1\" interval=\"500\"/>\r\n"
    L"<AUTOSCALELABEL ID=\"Auto\" x=\"0\" y=\"0\" Width=\"30\" Height=\"15\" Visible=\"1\" Enable=\"1\" Text=\"a\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" BackgroundMode=\"1\" "
    L"BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" MultiLine=\"0\" ellipsize=\"0\" marquee=\"1\"/>\r\n"
    L"<BADGELABEL ID=\"BL\" x=\"0\" y=\"0\" Width=\"30\" Height=\"15\" Visible=\"1\" Enable=\"1\" Text=\"b\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontSize=\"16\" FontColor=\"808080\" BackgroundMode=\"1\" "
    L"BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" MultiLine=\"1\" badge=\"N\"/>\r\n"
    L"</UITEMPLATE>\r\n",
    L"<HEAD>\r\n<VERSION>V</VERSION>\r\n<LOCAL_VARIABLE>\r\n"
    L"<VARIABLE TYPE=\"String\" NAME=\"greeting\">a&lt;b &amp; c&gt;</VARIABLE>\r\n"
    L"<VARIABLE TYPE=\"File\" NAME=\"photo@quot;1@quot;\"/>\r\n"
    L"</LOCAL_VARIABLE>\r\n</HEAD>\r\n");

// Every attribute order, escape and CR LF in kStoredScreen is pinned here, because the saved text
// must match it character for character.
TEST(ScreenXml, AStoredScreenIsReproducedByteForByte) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredScreen, screen.get());
  // All twelve elements are read as top-level components.
  ASSERT_EQ(screen->m_pComponentList->GetCount(), 12);
  EXPECT_EQ(WithoutVersion(CParser().SaveXml(screen.get())), kStoredScreen);
}

TEST(ScreenXml, ReadingUndoesTheEscapesAndTheLineBreakForm) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredScreen, screen.get());
  EXPECT_EQ(screen->m_crBackground, RGB(255, 0, 0));
  EXPECT_EQ(screen->m_bFullScreen, 1);
  // Both VARIABLE elements are read, in order.
  ASSERT_EQ(screen->m_arrLocalVariables.size(), 2u);
  EXPECT_EQ(screen->m_arrLocalVariables[0]->GetName(), L"greeting");
  EXPECT_EQ(screen->m_arrLocalVariables[0]->GetType(), L"String");
  // Element text is decoded once: &lt;, &amp; and &gt; become <, & and >.
  EXPECT_EQ(screen->m_arrLocalVariables[0]->GetValue(), L"a<b & c>");
  // @quot; in an attribute decodes to a double quote. A self-closed VARIABLE gives an empty value.
  EXPECT_EQ(screen->m_arrLocalVariables[1]->GetName(), L"photo\"1\"");
  EXPECT_EQ(screen->m_arrLocalVariables[1]->GetValue(), L"");

  const CUIComponent* button = At(*screen, 0);
  EXPECT_EQ(button->type, UI_BUTTON);
  EXPECT_EQ(button->ID, L"Button1");
  // The stored Text is escaped twice. The XML layer turns &amp;#10; into &#10; and &amp;lt; into
  // &lt;, and the reader then turns &#10; into the backslash-n pair and @quot; into a quote. The
  // value holds backslash and n, not a newline.
  EXPECT_EQ(button->Text, L"Line one\\n\"two\" <&>'");
  EXPECT_EQ(button->x, 10);
  EXPECT_EQ(button->Enable, 0);
  // HighlightedImageSeq is read into secondImageSeq.
  EXPECT_EQ(button->secondImageSeq, 6);
  EXPECT_EQ(dynamic_cast<const CUIButton*>(button)->disableImageSeq, 7);
  EXPECT_EQ(button->FontColor, RGB(0, 0, 255));
  EXPECT_EQ(button->FontSize, 12.0f);

  const auto* toggle = dynamic_cast<const CUIToggleButton*>(At(*screen, 1));
  ASSERT_NE(toggle, nullptr);
  // On a toggle, onImageSeq goes to secondImageSeq and offImageSeq goes to ImageSeq.
  EXPECT_EQ(toggle->secondImageSeq, 3);
  EXPECT_EQ(toggle->ImageSeq, 4);
  EXPECT_EQ(toggle->check, L"1");
  EXPECT_EQ(toggle->x, -5);
  EXPECT_EQ(toggle->Visible, 0);
  EXPECT_EQ(dynamic_cast<const CUIImageButton*>(At(*screen, 2))->foregroundImageSeq, 9);
  // disableImageSeq 0 on an IMAGEBUTTON stays 0.
  EXPECT_EQ(dynamic_cast<const CUIImageButton*>(At(*screen, 2))->disableImageSeq, 0);
  EXPECT_EQ(dynamic_cast<const CUIBadgeButton*>(At(*screen, 4))->badge, L"99+");
  EXPECT_EQ(dynamic_cast<const CUISMSButton*>(At(*screen, 5))->phoneNum, L"010-1234");
  EXPECT_EQ(dynamic_cast<const CUIMailButton*>(At(*screen, 6))->address, L"a@b.c");
  // On a BUTTON, HighlightedImageSeq 0 reads as -1 (see
  // ReaderConventionsOfImagesShadowsAndBoardColumns); a WIFIBUTTON's onImageSeq 0 does not.
  EXPECT_EQ(At(*screen, 7)->secondImageSeq, 0);  // onImageSeq 0 stays 0

  const auto* label = dynamic_cast<const CUILabel*>(At(*screen, 8));
  ASSERT_NE(label, nullptr);
  // Non-ASCII text is stored as is, without escapes.
  EXPECT_EQ(label->Text, L"\uc548\ub155");
  EXPECT_EQ(label->HorizontalTextAlign, 0);
  EXPECT_EQ(label->VerticalTextAlign, 2);
  EXPECT_EQ(label->BackgroundMode, 0);
  EXPECT_EQ(label->BackgroundColor, RGB(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(label->ScrollBar, 1);
  EXPECT_EQ(label->ellipsize, L"1");
  EXPECT_EQ(label->shadow, 1);
  EXPECT_EQ(label->shadowWidth, 4);
  EXPECT_EQ(dynamic_cast<const CUITwinkleLabel*>(At(*screen, 9))->interval, 500);
  EXPECT_EQ(dynamic_cast<const CUIAutoScaleLabel*>(At(*screen, 10))->marquee, L"1");
  EXPECT_EQ(dynamic_cast<const CUIBadgeLabel*>(At(*screen, 11))->badge, L"N");
}

TEST(ScreenXml, WriterLayoutOfAnEmptyScreenAndItsConditions) {
  CScreenData empty;
  empty.m_nWidth = 480;
  empty.m_nHeight = 800;
  // A screen without a component list writes a self-closed UITEMPLATE, with background FFFFFF and
  // FullScreen 0.
  EXPECT_EQ(WithoutVersion(CParser().SaveXml(&empty)),
            Wrap(L"<UITEMPLATE Width=\"480\" Height=\"800\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\"/>\r\n"));

  auto screen = NewScreen();
  auto* label = new CUILabel(0, 0, 75, 30);
  label->ID = L"L";
  label->MultiLine = L"1";
  label->marquee = L"1";
  // 12.9 is expected to be written as 12, so the size is truncated rather than rounded.
  label->FontSize = 12.9f;
  screen->m_pComponentList->Add(label, TRUE);
  auto* hidden = new CUIButton(0, 0, 30, 30);
  hidden->type = UI_CHECKGROUP;  // a kind that has no element
  screen->m_pComponentList->Add(hidden, TRUE);
  const std::wstring text = CParser().SaveXml(screen.get());
  EXPECT_NE(text.find(L"FontSize=\"12\""), std::wstring::npos);
  EXPECT_NE(text.find(L"MultiLine=\"1\"/>"), std::wstring::npos);  // no ellipsize, marquee or shadow
  EXPECT_EQ(text.find(L"marquee"), std::wstring::npos);
  EXPECT_EQ(text.find(L"<BUTTON"), std::wstring::npos);
  // Reparsing the written text with the document class must give an empty parse result.
  CXmlDocument check(text.c_str());
  EXPECT_TRUE(check.FindChildElement(L"UITEMPLATE"));  // and the text is well formed
  EXPECT_EQ(check.GetParseResult(), L"");

  // A hole in the list ends the components written.
  screen->m_pComponentList->components.insert(screen->m_pComponentList->components.begin(), nullptr);
  // The label now comes after the nullptr, so it is missing from the text.
  EXPECT_EQ(CParser().SaveXml(screen.get()).find(L"<LABEL"), std::wstring::npos);
  // The hole is taken out again before the screen is destroyed.
  screen->m_pComponentList->components.erase(screen->m_pComponentList->components.begin());
}

TEST(ScreenXml, TwoSavesDifferOnlyInTheVersion) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredScreen, screen.get());
  CParser parser;
  const std::wstring first = parser.SaveXml(screen.get());
  const std::wstring second = parser.SaveXml(screen.get());  // a used parser starts over
  EXPECT_EQ(WithoutVersion(first), WithoutVersion(second));
  const size_t at = first.find(L"<VERSION>");
  ASSERT_NE(at, std::wstring::npos);
  // The stamp is 14 characters long: </VERSION> starts 9 + 14 characters after <VERSION>.
  EXPECT_EQ(first.find(L"</VERSION>"), at + 9 + 14);
}

TEST(ScreenXml, TheTextHandedOverIsTheSavedText) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredScreen, screen.get());
  EXPECT_EQ(WithoutVersion(CParser::ScreenXml(screen.get())), kStoredScreen);
  // Given nullptr, ScreenXml yields only the declaration.
  EXPECT_EQ(WithoutVersion(CParser::ScreenXml(nullptr)), kDeclaration);
  // A parser that saved keeps its text and index; handing the text over
  // leaves it the empty document.
  CParser parser;
  const std::wstring saved = parser.SaveXml(screen.get());
  EXPECT_EQ(parser.GetDocumentText(), saved);
  EXPECT_GT(parser.GetRecordCount(), 3);
  EXPECT_EQ(parser.TakeDocumentText(), saved);
  EXPECT_TRUE(parser.GetDocumentText().empty());
  EXPECT_EQ(parser.GetCurrentPosition(), 0);
  EXPECT_EQ(parser.GetRecordCount(), 1);  // the root record alone
  // Once the text is taken, no element can be found.
  EXPECT_FALSE(parser.FindElement(L"VERRANE"));
}

TEST(ScreenXml, NumbersAreReadThroughTheirEscapes) {
  // A number is read from its stored text only where nothing is to be
  // decoded; an escaped digit or sign reads as the decoded value.
  struct Case {
    const wchar_t* stored;
    int x;
  } cases[] = {{L"40", 40},     {L"&#52;0", 40}, {L"&#45;7", -7}, {L"@quot;5", 0},
               {L" 12", 12},    {L"", 0},        {L"-0", 0},      {L"&amp;1", 0}};
  // '&#52;0' decodes to "40" and '&#45;7' to "-7". '@quot;5' starts with a quote and has no
  // leading digits, so it reads 0. ' 12' reads 12 past the space; '' and '-0' read 0. '&amp;1'
  // decodes to "&1", which has no digits.
  for (const Case& c : cases) {
    auto screen = NewScreen();
    // Only x varies; y is absent and must read 0. The UITEMPLATE is 480 by 800, the same as the
    // screen, so nothing is scaled.
    CParser().LoadXml(Wrap(std::wstring(L"<UITEMPLATE Width=\"480\" Height=\"800\"><BUTTON ID=\"B\" x=\"") + c.stored +
                           L"\" Width=\"3\"/></UITEMPLATE>"),
                      screen.get());
    ASSERT_NE(At(*screen, 0), nullptr) << c.stored;
    EXPECT_EQ(At(*screen, 0)->x, c.x) << c.stored;
    EXPECT_EQ(At(*screen, 0)->y, 0) << c.stored;  // absent
  }
  // Colours and picture numbers likewise.
  auto screen = NewScreen();
  // '&#70;F0080' decodes to FF0080: red 255, green 0, blue 128. ImageSeq '&#51;' decodes to 3, and
  // an empty HighlightedImageSeq reads -1.
  CParser().LoadXml(Wrap(L"<UITEMPLATE BackgroundColor=\"&#70;F0080\"><BUTTON ID=\"B\" ImageSeq=\"&#51;\" "
                         L"HighlightedImageSeq=\"\"/></UITEMPLATE>"),
                    screen.get());
  EXPECT_EQ(screen->m_crBackground, RGB(255, 0, 128));
  ASSERT_NE(At(*screen, 0), nullptr);
  EXPECT_EQ(At(*screen, 0)->ImageSeq, 3);
  EXPECT_EQ(At(*screen, 0)->secondImageSeq, -1);
}

TEST(ScreenXml, ScreensAreRescaledToTheOpeningSize) {
  const std::wstring text = Wrap(
      L"<UITEMPLATE Width=\"480\" Height=\"800\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n"
      L"<BUTTON ID=\"B\" x=\"101\" y=\"55\" Width=\"99\" Height=\"33\" Visible=\"1\" Enable=\"1\"/>\r\n"
      L"</UITEMPLATE>\r\n");
  auto same = NewScreen(480, 800);
  CParser().LoadXml(text, same.get());
  // Opening at the stored size scales by exactly 1.
  EXPECT_EQ(same->m_fScaleX, 1.0f);
  EXPECT_EQ(At(*same, 0)->x, 101);
  EXPECT_EQ(At(*same, 0)->height, 33);

  auto large = NewScreen(720, 1280);
  CParser().LoadXml(text, large.get());
  // Each scale is the opening size over the stored size: 720 / 480 = 1.5 and 1280 / 800 = 1.6.
  EXPECT_FLOAT_EQ(large->m_fScaleX, 1.5f);
  EXPECT_FLOAT_EQ(large->m_fScaleY, 1.6f);
  const CUIComponent* b = At(*large, 0);
  // Products are truncated: 101 × 1.5 = 151.5 gives 151, 55 × 1.6 = 88, 99 × 1.5 = 148.5 gives
  // 148, and 33 × 1.6 = 52.8 gives 52.
  EXPECT_EQ(b->x, 151);
  EXPECT_EQ(b->y, 88);
  EXPECT_EQ(b->width, 148);
  EXPECT_EQ(b->height, 52);

  auto wide = NewScreen(1280, 800);
  CParser().LoadXml(Wrap(L"<UITEMPLATE Width=\"768\" Height=\"800\"><LABEL Width=\"768\"/></UITEMPLATE>"), wide.get());
  // 768 at scale 1280 / 768 is expected to give 1279, one short of 1280, so the truncated product
  // falls just below the whole number.
  EXPECT_EQ(At(*wide, 0)->width, 1279);

  // An unknown screen size, or a stored size of 0 or less, scales by 1.
  auto unknown = NewScreen(0, 1280);
  CParser().LoadXml(Wrap(L"<UITEMPLATE Width=\"480\" Height=\"-3\"><LABEL Width=\"7\" Height=\"9\"/></UITEMPLATE>"),
                    unknown.get());
  // Opening width 0 gives scale X 1, and stored Height -3 gives scale Y 1.
  EXPECT_EQ(unknown->m_fScaleX, 1.0f);
  EXPECT_EQ(unknown->m_fScaleY, 1.0f);
  EXPECT_EQ(At(*unknown, 0)->width, 7);
  EXPECT_EQ(At(*unknown, 0)->height, 9);
}

TEST(ScreenXml, HostileNumbersSaturate) {
  auto screen = NewScreen(1280, 800);
  // A stored width of 1 against an opening width of 1280 scales every x and width by 1280; the
  // heights scale by 1.
  CParser().LoadXml(Wrap(L"<UITEMPLATE Width=\"1\" Height=\"800\">"
                         L"<BUTTON x=\"99999999999999\" y=\"-99999999999999\" Width=\" +2147483647\" "
                         L"Height=\"12abc\" Visible=\"x\" FontSize=\"1e9\"/></UITEMPLATE>"),
                    screen.get());
  const CUIComponent* b = At(*screen, 0);
  ASSERT_NE(b, nullptr);
  // Values beyond the int range clamp to INT_MAX and INT_MIN instead of wrapping.
  EXPECT_EQ(b->x, INT_MAX);
  EXPECT_EQ(b->y, INT_MIN);
  // ' +2147483647' is read past the space and plus sign; times 1280 it overflows and clamps to
  // INT_MAX.
  EXPECT_EQ(b->width, INT_MAX);
  // Reading stops at the first non-digit, so '12abc' gives 12.
  EXPECT_EQ(b->height, 12);
  EXPECT_EQ(b->Visible, 0);  // no digits: 0, a hidden component
  // '1e9' reads as 1, because the exponent is not parsed.
  EXPECT_EQ(b->FontSize, 1.0f);

  // The largest font size is written back without overflow.
  CParser().LoadXml(Wrap(L"<UITEMPLATE><LABEL FontSize=\"99999999999\"/></UITEMPLATE>"), screen.get());
  // A font size of 99999999999 is written as 2147483647, the int maximum.
  EXPECT_NE(CParser().SaveXml(screen.get()).find(L"FontSize=\"2147483647\""), std::wstring::npos);
}

TEST(ScreenXml, ReaderFindsElementsByNameAndStructure) {
  // Another root name, lower-case component names, an unknown wrapper, and
  // elements the reader skips.
  const std::wstring text =
      L"<SCREEN><HEAD/><SCRIPT><![CDATA[x < y]]></SCRIPT>\n"
      L"  <UITEMPLATE Width='480' Height='800'>\n"
      L"    <button ID='b1' Visible='1'><CELLCLICK/><ActionResult/></button>\n"
      L"    <Label ID='l1'/>\n"
      L"    <FOO><BUTTON ID='inFoo'/><LIST_DATA/></FOO>\n"
      L"    <LABEL ID='host'><BUTTON ID='refused'/></LABEL>\n"
      L"  </UITEMPLATE></SCREEN>";
  auto screen = NewScreen();
  CParser().LoadXml(text, screen.get());
  // Four components: b1, l1, inFoo from inside the unknown FOO wrapper, and host. The BUTTON
  // inside LABEL is not read.
  ASSERT_EQ(screen->m_pComponentList->GetCount(), 4);
  EXPECT_EQ(At(*screen, 0)->ID, L"b1");
  EXPECT_EQ(At(*screen, 0)->type, UI_BUTTON);
  EXPECT_EQ(At(*screen, 1)->type, UI_LABEL);
  EXPECT_EQ(At(*screen, 2)->ID, L"inFoo");
  EXPECT_EQ(At(*screen, 3)->ID, L"host");
  // A LABEL takes no children, and the nested BUTTON is not added at top level either.
  EXPECT_TRUE(At(*screen, 3)->children.empty());
  EXPECT_EQ(At(*screen, 1)->Visible, 0);  // absent: hidden

  // UITEMPLATE is looked for after HEAD, and by its exact name.
  auto before = NewScreen();
  // The background is set first so that any read of this UITEMPLATE would show.
  before->m_crBackground = RGB(1, 2, 3);
  // Here UITEMPLATE comes before HEAD and is not read: no components are added and the background
  // stays.
  CParser().LoadXml(L"<V><UITEMPLATE BackgroundColor='000000'><BUTTON/></UITEMPLATE><HEAD/></V>", before.get());
  EXPECT_EQ(before->m_pComponentList->GetCount(), 0);
  EXPECT_EQ(before->m_crBackground, RGB(1, 2, 3));
  auto lower = NewScreen();
  // Lower-case uitemplate is not matched, though button and Label were read as components above.
  CParser().LoadXml(L"<V><HEAD/><uitemplate><BUTTON/></uitemplate></V>", lower.get());
  EXPECT_EQ(lower->m_pComponentList->GetCount(), 0);
  auto noHead = NewScreen();
  // With no HEAD at all, UITEMPLATE is still found.
  CParser().LoadXml(L"<V><UITEMPLATE><BUTTON ID='x'/></UITEMPLATE></V>", noHead.get());
  EXPECT_EQ(noHead->m_pComponentList->GetCount(), 1);
}

TEST(ScreenXml, ReaderConventionsOfImagesShadowsAndBoardColumns) {
  auto screen = NewScreen();
  CParser().LoadXml(Wrap(L"<UITEMPLATE>"
                         L"<BUTTON HighlightedImageSeq='0' disableImageSeq='0' columnName='title'/>"
                         L"<BUTTON columnName='No Settings'/><BUTTON columnName=''/>"
                         L"<LABEL MultiLine='1' ellipsize='1' marquee='1' shadow='2' shadowWidth='9' shadowColor='00FF00'/>"
                         L"<LABEL columnName='c'/><TWINKLELABEL columnName='c'/>"
                         L"</UITEMPLATE>"),
                    screen.get());
  ASSERT_EQ(screen->m_pComponentList->GetCount(), 6);
  const CUIComponent* bound = At(*screen, 0);
  // HighlightedImageSeq 0 reads as -1, while disableImageSeq 0 stays 0.
  EXPECT_EQ(bound->secondImageSeq, -1);
  EXPECT_EQ(dynamic_cast<const CUIButton*>(bound)->disableImageSeq, 0);
  EXPECT_EQ(bound->columnName, L"title");
  EXPECT_EQ(bound->boardBound, 1);
  // 'No Settings' and an empty columnName leave a component unbound; the name 'title' binds it.
  EXPECT_EQ(At(*screen, 1)->columnName, L"No Settings");
  EXPECT_EQ(At(*screen, 1)->boardBound, 0);
  EXPECT_EQ(At(*screen, 2)->boardBound, 0);
  const auto* label = dynamic_cast<const CUILabel*>(At(*screen, 3));
  EXPECT_EQ(label->ellipsize, L"0");  // MultiLine "1" keeps the constructor's
  EXPECT_EQ(label->marquee, L"0");
  // shadow '2' is expected to read 0, while shadowWidth and shadowColor are still read.
  EXPECT_EQ(label->shadow, 0);
  EXPECT_EQ(label->shadowWidth, 9);
  EXPECT_EQ(label->shadowColor, RGB(0, 255, 0));
  EXPECT_EQ(At(*screen, 4)->boardBound, 1);
  EXPECT_EQ(At(*screen, 5)->boardBound, 0);  // only buttons, labels and images are bound
  // The TWINKLELABEL does not even keep the column name.
  EXPECT_EQ(At(*screen, 5)->columnName, L"");
}

TEST(ScreenXml, DocumentsWithoutListOrWithVariablesAlready) {
  CParser().LoadXml(kStoredScreen, nullptr);  // nothing to read into

  CScreenData noList;
  noList.m_nWidth = 480;
  noList.m_nHeight = 800;
  noList.m_arrLocalVariables.push_back(new CDynamicValue(L"old", L"String", L"1"));
  // On a screen without a component list, the list stays nullptr and no components are read, but
  // the variables and UITEMPLATE attributes are.
  CParser().LoadXml(kStoredScreen, &noList);
  EXPECT_EQ(noList.m_pComponentList, nullptr);
  // Variables read are appended after those already present.
  ASSERT_EQ(noList.m_arrLocalVariables.size(), 3u);
  EXPECT_EQ(noList.m_arrLocalVariables[0]->GetName(), L"old");
  EXPECT_EQ(noList.m_arrLocalVariables[1]->GetName(), L"greeting");
  EXPECT_EQ(noList.m_crBackground, RGB(255, 0, 0));

  auto empty = NewScreen();
  empty->m_fScaleX = 2.0f;
  // Empty text and text without elements change nothing, not even the scale set before.
  CParser().LoadXml(L"", empty.get());
  CParser().LoadXml(L"just text", empty.get());
  EXPECT_EQ(empty->m_fScaleX, 2.0f);
  EXPECT_EQ(empty->m_pComponentList->GetCount(), 0);
}

}  // namespace

namespace {

// Every other kind, with Lists bound and unbound and the items of choices.
const std::wstring kStoredContentScreen = Wrap(
    L"<UITEMPLATE Width=\"480\" Height=\"800\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n"
    L"<IMAGE ID=\"Image1\" x=\"0\" y=\"0\" Width=\"150\" Height=\"150\" Visible=\"1\" Enable=\"1\" ImageSeq=\"-1\" "
    L"ImageZoomEnable=\"1\" url=\"http://x/a.png?b=1&amp;c=2\"/>\r\n"
    L"<ROUNDEDIMAGE ID=\"R\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"r\" "
    L"ImageSeq=\"-1\" url=\"\" roundRadius=\"15\"/>\r\n"
    L"<SCALEIMAGE ID=\"S\" x=\"0\" y=\"0\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"s\" "
    L"ImageSeq=\"-1\" foregroundImageSeq=\"4\" BackgroundMode=\"0\" BackgroundColor=\"0000FF\"/>\r\n"
    L"<TEXTBOX ID=\"T\" x=\"0\" y=\"0\" Width=\"100\" Height=\"20\" Visible=\"1\" Enable=\"1\" Text=\"123\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" FontSize=\"16\" BackgroundMode=\"0\" "
    L"BackgroundColor=\"FFFFFF\" MultiLine=\"1\" password=\"1\" autoText=\"0\" hint=\"type &amp;lt;here&amp;gt;\" "
    L"InputMode=\"Numeric\"/>\r\n"
    L"<WEBPAGE ID=\"W\" x=\"0\" y=\"0\" Width=\"150\" Height=\"150\" Visible=\"1\" Enable=\"1\" Text=\"w\" "
    L"url=\"https://example.com\"/>\r\n"
    L"<LIST ID=\"List1\" x=\"10\" y=\"100\" Width=\"200\" Height=\"150\" Visible=\"1\" Enable=\"1\" BackgroundMode=\"0\" "
    L"BackgroundColor=\"FFFFFF\" ImageSeq=\"-1\" boardSeq=\"7\" count=\"20\" cellHeight=\"50\" viewCount=\"3\">\r\n"
    L"<BUTTON ID=\"Cell1\" x=\"10\" y=\"30\" Width=\"50\" Height=\"20\" Visible=\"1\" Enable=\"1\" Text=\"c\" "
    L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" "
    L"columnName=\"title\"/>\r\n"
    L"<TEXTBOX ID=\"Cell2\" x=\"0\" y=\"0\" Width=\"100\" Height=\"20\" Visible=\"1\" Enable=\"1\" Text=\"\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" FontSize=\"16\" BackgroundMode=\"0\" "
    L"BackgroundColor=\"FFFFFF\" MultiLine=\"0\" password=\"0\" autoText=\"1\" hint=\"\" columnName=\"\"/>\r\n"
    L"<SELECTBOX ID=\"Cell3\" x=\"5\" y=\"5\" Width=\"30\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"\" "
    L"ImageSeq=\"-1\" columnName=\"\">\r\n"
    L"<LIST_DATA>\r\n<NAME>Red</NAME>\r\n<VALUE>1</VALUE>\r\n</LIST_DATA>\r\n</SELECTBOX>\r\n"
    L"<POPUP ID=\"Cell4\" x=\"0\" y=\"0\" Width=\"100\" Height=\"100\" Visible=\"0\" Enable=\"1\" Text=\"\" type=\"1\" "
    L"title=\"t\" message=\"m\" buttonText1=\"Yes\" buttonText2=\"No\" columnName=\"\"/>\r\n"
    L"</LIST>\r\n"
    L"<LIST ID=\"List2\" x=\"0\" y=\"300\" Width=\"200\" Height=\"50\" Visible=\"1\" Enable=\"1\" BackgroundMode=\"1\" "
    L"BackgroundColor=\"FFFFFF\" ImageSeq=\"-1\" boardSeq=\"-1\" count=\"5\" cellHeight=\"50\" viewCount=\"1\">\r\n"
    L"<LABEL ID=\"Cell5\" x=\"1\" y=\"2\" Width=\"30\" Height=\"15\" Visible=\"1\" Enable=\"1\" Text=\"L\" "
    L"HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" FontSize=\"16\" BackgroundMode=\"1\" "
    L"BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" MultiLine=\"1\"/>\r\n"
    L"</LIST>\r\n"
    L"<AUDIO ID=\"Audio1\" x=\"0\" y=\"0\" Width=\"50\" Height=\"50\" Visible=\"0\" Enable=\"1\" AudioSeq=\"12\" "
    L"autoStart=\"1\" url=\"http://a/b.mp3\"/>\r\n"
    L"<VIDEO ID=\"Video1\" x=\"0\" y=\"80\" Width=\"480\" Height=\"640\" Visible=\"1\" Enable=\"1\" VideoSeq=\"-1\" "
    L"autoStart=\"0\"/>\r\n"
    L"<SELECTBOX ID=\"Sel\" x=\"0\" y=\"0\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"\" "
    L"ImageSeq=\"-1\">\r\n"
    L"<LIST_DATA>\r\n<NAME>a&lt;b</NAME>\r\n<VALUE>&amp;</VALUE>\r\n</LIST_DATA>\r\n"
    L"<LIST_DATA>\r\n<NAME>two</NAME>\r\n<VALUE/>\r\n</LIST_DATA>\r\n</SELECTBOX>\r\n"
    L"<RADIOGROUP ID=\"Radio1\" x=\"0\" y=\"0\" Width=\"150\" Height=\"150\" Visible=\"1\" Enable=\"1\" Text=\"\" "
    L"FontColor=\"808080\" FontSize=\"16\" checkId=\"-1\">\r\n"
    L"<LIST_DATA>\r\n<NAME>x</NAME>\r\n<VALUE>1</VALUE>\r\n</LIST_DATA>\r\n</RADIOGROUP>\r\n"
    L"<CHECKBOX ID=\"Check1\" x=\"0\" y=\"0\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"agree\" "
    L"ImageSeq=\"-1\" checkedImageSeq=\"0\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\" check=\"1\"/>\r\n"
    L"<POPUP ID=\"Popup1\" x=\"10\" y=\"10\" Width=\"100\" Height=\"100\" Visible=\"0\" Enable=\"1\" Text=\"\" "
    L"type=\"0\" title=\"Title\" message=\"Content\" buttonText1=\"OK\"/>\r\n"
    L"<POPUP ID=\"Popup2\" x=\"10\" y=\"10\" Width=\"100\" Height=\"100\" Visible=\"0\" Enable=\"1\" Text=\"\" "
    L"type=\"2\" title=\"t\" message=\"m\" buttonText1=\"Yes\" buttonText2=\"No\" buttonText3=\"Cancel\"/>\r\n"
    L"<ANALOGCLOCK ID=\"Clock1\" x=\"0\" y=\"0\" Width=\"120\" Height=\"120\" Visible=\"1\" Enable=\"1\" Text=\"\"/>\r\n"
    L"<DIGITALCLOCK ID=\"Clock2\" x=\"0\" y=\"0\" Width=\"200\" Height=\"50\" Visible=\"1\" Enable=\"1\" Text=\"\"/>\r\n"
    L"</UITEMPLATE>\r\n");

TEST(ScreenXml, EveryOtherKindIsReproducedByteForByte) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredContentScreen, screen.get());
  // Sixteen top-level components; the five cells are children of the two Lists.
  ASSERT_EQ(screen->m_pComponentList->GetCount(), 16);
  EXPECT_EQ(WithoutVersion(CParser().SaveXml(screen.get())), kStoredContentScreen);
}

TEST(ScreenXml, ComponentsAloneAreWrittenAsTheScreenWritesThem) {
  // The elements between a text's UITEMPLATE tags.
  auto elements = [](const std::wstring& text) {
    const size_t open = text.find(L"<UITEMPLATE");
    // +3 steps past the '>' and CR LF that end the UITEMPLATE start tag. When either tag is
    // missing, the empty string is returned before from is used.
    const size_t from = text.find(L">\r\n", open) + 3;
    const size_t to = text.find(L"</UITEMPLATE>");
    return open == std::wstring::npos || to == std::wstring::npos ? std::wstring() : text.substr(from, to - from);
  };
  for (const std::wstring* stored : {&kStoredScreen, &kStoredContentScreen}) {
    auto screen = NewScreen();
    CParser().LoadXml(*stored, screen.get());
    const std::vector<CUIComponent*>& all = screen->m_pComponentList->components;
    const std::wstring whole = elements(CParser().SaveXml(screen.get()));
    ASSERT_FALSE(whole.empty());
    // Written together, the components give the same elements as inside a saved screen.
    EXPECT_EQ(elements(CParser().SaveComponentsXml(all)), whole);
    for (CUIComponent* c : all) {
      // Each component written alone must appear verbatim inside the whole.
      const std::wstring one = elements(CParser().SaveComponentsXml({c}));
      EXPECT_FALSE(one.empty()) << c->ID;
      EXPECT_NE(whole.find(one), std::wstring::npos) << c->ID;
    }
  }
}

TEST(ScreenXml, ListsCellsItemsAndContentMembersAreRead) {
  auto screen = NewScreen();
  CParser().LoadXml(kStoredContentScreen, screen.get());
  // The url's &amp; is decoded once, to &.
  EXPECT_EQ(dynamic_cast<const CUIImage*>(At(*screen, 0))->url, L"http://x/a.png?b=1&c=2");
  // IMAGE stores no Text, so it reads as empty.
  EXPECT_EQ(At(*screen, 0)->Text, L"");
  // SCALEIMAGE reads foregroundImageSeq into secondImageSeq.
  EXPECT_EQ(At(*screen, 2)->secondImageSeq, 4);
  const auto* box = dynamic_cast<const CUITextBox*>(At(*screen, 3));
  // InputMode 'Numeric' reads as 2.
  EXPECT_EQ(box->InputMode, 2);
  EXPECT_EQ(box->MultiLine, 1);
  EXPECT_EQ(box->password, 1);
  // hint is escaped twice, like Text: &amp;lt; becomes <.
  EXPECT_EQ(box->hint, L"type <here>");

  auto* list = dynamic_cast<CUIList*>(At(*screen, 5));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ID, L"List1");
  // Stored Height 150 over viewCount 3 gives one row, so height is 50.
  EXPECT_EQ(list->height, 50);
  EXPECT_EQ(list->cellHeight, 50);
  EXPECT_EQ(list->viewCount, 3);
  EXPECT_EQ(list->boardSeq, 7);
  // boardSeq 7 binds the List.
  EXPECT_EQ(list->boardBound, 1);
  EXPECT_EQ(list->hasChildren, 1);
  ASSERT_EQ(list->children.size(), 4u);
  const CUIComponent* cell = list->children[0];
  EXPECT_EQ(cell->parent, list);
  // Cell positions are stored relative to the List: x is 10 + 10 = 20 and y is 30 + 100 = 130.
  EXPECT_EQ(cell->x, 20);
  EXPECT_EQ(cell->y, 130);
  EXPECT_EQ(cell->columnName, L"title");
  EXPECT_EQ(cell->boardBound, 1);
  EXPECT_EQ(dynamic_cast<const CUITextBox*>(list->children[1])->autoText, 1);
  const auto* cellSelect = dynamic_cast<const CUISelectBox*>(list->children[2]);
  ASSERT_EQ(cellSelect->items.size(), 1u);
  EXPECT_EQ(cellSelect->items[0]->GetName(), L"Red");
  EXPECT_EQ(dynamic_cast<const CUIPopup*>(list->children[3])->buttonText2, L"No");
  // List2, with boardSeq -1, still reads its one cell.
  EXPECT_EQ(At(*screen, 6)->children.size(), 1u);

  EXPECT_EQ(dynamic_cast<const CUIAudio*>(At(*screen, 7))->AudioSeq, 12);
  EXPECT_EQ(dynamic_cast<const CUIAudio*>(At(*screen, 7))->autoStart, 1);
  EXPECT_EQ(At(*screen, 8)->y, 80);
  const auto* select = dynamic_cast<const CUISelectBox*>(At(*screen, 9));
  ASSERT_EQ(select->items.size(), 2u);
  EXPECT_EQ(select->items[0]->GetName(), L"a<b");
  EXPECT_EQ(select->items[0]->GetValue(), L"&");
  EXPECT_EQ(select->items[1]->GetValue(), L"");
  EXPECT_EQ(dynamic_cast<const CUIRadio*>(At(*screen, 10))->checkId, L"-1");
  EXPECT_EQ(At(*screen, 11)->secondImageSeq, 0);  // checkedImageSeq 0 stays 0
  EXPECT_EQ(dynamic_cast<const CUICheckBox*>(At(*screen, 11))->check, L"1");
  EXPECT_EQ(dynamic_cast<const CUIPopup*>(At(*screen, 13))->buttonText3, L"Cancel");
}

TEST(ScreenXml, WriterStoresListsRelativeAndConditionalAttributes) {
  auto screen = NewScreen();
  // A List 50 high showing 3 rows.
  auto* list = new CUIList(10, 100, 200, 50);
  list->ID = L"L";
  list->viewCount = 3;
  screen->m_pComponentList->Add(list, TRUE);
  auto* button = new CUIButton(25, 110, 30, 30);
  button->ID = L"B";
  button->parent = list;
  list->hasChildren = 1;
  list->Add(button, TRUE, screen->m_pComponentList);
  auto* box = new CUITextBox(0, 0, 100, 20);
  box->InputMode = 3;
  screen->m_pComponentList->Add(box, FALSE);
  auto* popup = new CUIPopup(0, 0, 100, 100);
  popup->type = L"x";
  screen->m_pComponentList->Add(popup, FALSE);
  auto* radio = new CUIRadio(0, 0, 150, 150);
  radio->checkId = L"";
  screen->m_pComponentList->Add(radio, FALSE);

  std::wstring text = CParser().SaveXml(screen.get());
  // Height is written as the row height times viewCount: 50 × 3 = 150.
  EXPECT_NE(text.find(L"<LIST ID=\"L\" x=\"10\" y=\"100\" Width=\"200\" Height=\"150\""), std::wstring::npos);
  // The cell's position is written minus the List's: 25 - 10 = 15 and 110 - 100 = 10.
  EXPECT_NE(text.find(L"cellHeight=\"50\" viewCount=\"3\">\r\n<BUTTON ID=\"B\" x=\"15\" y=\"10\""), std::wstring::npos);
  EXPECT_EQ(text.find(L"columnName"), std::wstring::npos);  // an unbound List's cells have none
  // InputMode 3 is not written.
  EXPECT_EQ(text.find(L"InputMode"), std::wstring::npos);
  // A popup of type 'x' writes buttonText1 alone, empty here.
  EXPECT_NE(text.find(L"buttonText1=\"\"/>"), std::wstring::npos);
  // An empty checkId is written as -1.
  EXPECT_NE(text.find(L"checkId=\"-1\""), std::wstring::npos);

  // With zero rows, Height is written as the plain 50. With a board, the cells carry a columnName,
  // empty here.
  list->viewCount = 0;
  list->boardSeq = 7;
  text = CParser().SaveXml(screen.get());
  EXPECT_NE(text.find(L"Width=\"200\" Height=\"50\""), std::wstring::npos);
  EXPECT_NE(text.find(L"FontSize=\"16\" columnName=\"\"/>"), std::wstring::npos);
  // The List itself carries no columnName.
  EXPECT_EQ(text.find(L"count=\"20\" cellHeight=\"50\" viewCount=\"0\" columnName"), std::wstring::npos);
}

TEST(ScreenXml, ListRowsCountsAndRescaledCells) {
  auto screen = NewScreen(720, 1280);
  CParser().LoadXml(
      Wrap(L"<UITEMPLATE Width=\"480\" Height=\"800\">"
           L"<LIST ID=\"A\" x=\"101\" Height=\"150\" viewCount=\"3\"><BUTTON ID=\"C\" x=\"10\"/><LIST ID=\"Nested\"/></LIST>"
           L"<LIST Height=\"150\" viewCount=\"0\" count=\"0\" boardSeq=\"-1\"/>"
           L"<LIST Height=\"150\" viewCount=\"-4\" boardSeq=\"0\"/>"
           L"<MEDIAPLAYER ID=\"M\"/></UITEMPLATE>"),
      screen.get());
  // Four components: List A, two more Lists and the placeholder. Nested is kept neither as a cell
  // nor at top level.
  ASSERT_EQ(screen->m_pComponentList->GetCount(), 4);
  auto* a = dynamic_cast<CUIList*>(At(*screen, 0));
  // 101 × 1.5 = 151.5 is truncated to 151.
  EXPECT_EQ(a->x, 151);
  // 150 / 3 = 50 per row, then 50 × 1.6 = 80.
  EXPECT_EQ(a->height, 80);
  ASSERT_EQ(a->children.size(), 1u);  // a List never holds a List
  // 166 is the List's scaled 151 plus the cell's 10 × 1.5 = 15.
  EXPECT_EQ(a->children[0]->x, 166);
  auto* b = dynamic_cast<CUIList*>(At(*screen, 1));
  EXPECT_EQ(b->height, 240);  // 150 x 1.6
  // viewCount 0 reads as 1, and count 0 reads as 20.
  EXPECT_EQ(b->viewCount, 1);
  EXPECT_EQ(b->count, 20);
  // boardSeq -1 leaves the List unbound; the next List's boardSeq 0 binds it.
  EXPECT_EQ(b->boardBound, 0);
  EXPECT_FALSE(b->ID.empty());  // a List without ID gets a new one
  EXPECT_EQ(dynamic_cast<CUIList*>(At(*screen, 2))->boardBound, 1);
  // MEDIAPLAYER is read as a placeholder of kind UI_NO_KIND.
  EXPECT_EQ(At(*screen, 3)->type, UI_NO_KIND);
  // The placeholder is never written.
  EXPECT_EQ(CParser().SaveXml(screen.get()).find(L"MEDIAPLAYER"), std::wstring::npos);
}

TEST(ScreenXml, ItemsPopupsAndBoardColumnsOfCells) {
  auto screen = NewScreen();
  CParser().LoadXml(
      Wrap(L"<UITEMPLATE>"
           L"<SELECTBOX><LIST_DATA><VALUE>v</VALUE><NAME>n</NAME></LIST_DATA><LIST_DATA><X/></LIST_DATA></SELECTBOX>"
           L"<POPUP type='1' buttonText1='a' buttonText2='b' buttonText3='c'/>"
           L"<LIST boardSeq='3'><BUTTON columnName='No Settings'/><LABEL columnName='body'/><IMAGE columnName='pic'/>"
           L"<CHECKBOX columnName='x'/></LIST>"
           L"</UITEMPLATE>"),
      screen.get());
  const auto* select = dynamic_cast<const CUISelectBox*>(At(*screen, 0));
  ASSERT_EQ(select->items.size(), 2u);
  EXPECT_EQ(select->items[0]->GetName(), L"n");
  EXPECT_EQ(select->items[0]->GetValue(), L"");  // VALUE before NAME is not found
  // An item with neither NAME nor VALUE is still added, with an empty name.
  EXPECT_EQ(select->items[1]->GetName(), L"");
  const auto* popup = dynamic_cast<const CUIPopup*>(At(*screen, 1));
  // Type '1' keeps two button texts and drops buttonText3.
  EXPECT_EQ(popup->buttonText2, L"b");
  EXPECT_EQ(popup->buttonText3, L"");
  const CUIComponent* list = At(*screen, 2);
  ASSERT_EQ(list->children.size(), 4u);
  // In a bound List, 'No Settings' stays unbound, body and pic bind, and a CHECKBOX column is
  // ignored.
  EXPECT_EQ(list->children[0]->boardBound, 0);
  EXPECT_EQ(list->children[1]->boardBound, 1);
  EXPECT_EQ(list->children[2]->boardBound, 1);
  EXPECT_EQ(list->children[3]->boardBound, 0);
}

}  // namespace

namespace {

// Preset kinds share their class's element name. Kinds with no element, and numbers outside the
// kinds, give the empty name.
TEST(ScreenXml, ElementNamesOfKinds) {
  const std::pair<int, const wchar_t*> names[] = {
      {UI_BUTTON, L"BUTTON"},       {UI_SHADOWLABEL, L"LABEL"},   {UI_MARQUEELABEL, L"LABEL"},
      {UI_URLIMAGE, L"IMAGE"},      {UI_TEXTAREA, L"TEXTBOX"},    {UI_AUTOTEXTBOX, L"TEXTBOX"},
      {UI_URLAUDIO, L"AUDIO"},      {UI_RADIO, L"RADIOGROUP"},    {UI_CHECKBOX, L"CHECKBOX"},
      {UI_CHECKGROUP, L""},         {UI_KIND36, L""},             {UI_DBRESULT, L""},
      {UI_BLUETOOTHBUTTON, L"BLUETOOTHBUTTON"}, {-1, L""}, {46, L""}, {UI_NO_KIND, L""},
  };
  for (const auto& [kind, name] : names) EXPECT_EQ(CParser::GetComponentTagName(kind), name) << kind;
}

TEST(ScreenXml, OnlyTheBackslashPairIsALineBreak) {
  auto screen = NewScreen();
  auto* button = new CUIButton(0, 0, 30, 30);
  button->ID = L"B";
  // A backslash-n pair and a real newline in one Text.
  button->Text = L"a\\nb\nc";
  screen->m_pComponentList->Add(button, TRUE);
  const std::wstring text = CParser().SaveXml(screen.get());
  // Only the pair is escaped, as &amp;#10;; the real newline is written raw inside the attribute.
  EXPECT_NE(text.find(L"Text=\"a&amp;#10;b\nc\""), std::wstring::npos);
  auto back = NewScreen();
  CParser().LoadXml(text, back.get());
  // Both come back as they were written.
  EXPECT_EQ(At(*back, 0)->Text, L"a\\nb\nc");
}

}  // namespace

TEST(ScreenXml, AbsentImageSeqsReadAsNoneAndAreSavedBackAsMinusOne) {
  // Read with and without the app's image list.
  for (bool withList : {false, true}) {
    SCOPED_TRACE(withList ? "with the app's list" : "without a list");
    // The FakeImageSource exists only in the second pass.
    std::unique_ptr<FakeImageSource> images;
    if (withList) images = std::make_unique<FakeImageSource>();
    auto screen = NewScreen();
    screen->m_nProjectSeq = kTestApp;
    CParser().LoadXml(Wrap(L"<UITEMPLATE Width='480' Height='800'>"
                           L"<LABEL ID='Label1'/><BUTTON ID='Button1'/><IMAGE ID='Image1'/>"
                           L"<TOGGLEBUTTON ID='Toggle1'/><CHECKBOX ID='Check1'/><LIST ID='List1'/>"
                           L"<SELECTBOX ID='Select1'/></UITEMPLATE>"),
                      screen.get());
    ASSERT_EQ(screen->m_pComponentList->GetCount(), 7);
    // The six components with no ImageSeq attribute all read -1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(*screen, i)->ImageSeq, -1) << i;
    EXPECT_EQ(dynamic_cast<const CUISelectBox*>(At(*screen, 6))->ImageSeq, -1);
    const std::wstring saved = CParser().SaveXml(screen.get());
    const size_t label = saved.find(L"<LABEL ");
    ASSERT_NE(label, std::wstring::npos);
    // The label's absent picture is written back as -1.
    EXPECT_NE(saved.find(L"ImageSeq=\"-1\"", label), std::wstring::npos);
    // The main images; disableImageSeq and the second seqs keep their 0.
    EXPECT_EQ(saved.find(L" ImageSeq=\"0\""), std::wstring::npos);
    // The leading space keeps disableImageSeq and HighlightedImageSeq out of these searches, so
    // only the main ImageSeq and a toggle's offImageSeq are checked against 0.
    EXPECT_EQ(saved.find(L" offImageSeq=\"0\""), std::wstring::npos);
  }
}

TEST(ScreenXml, PicturesOfAutoScaleAndBadgeLabelsAndTheCheckBoxsDisabledPictureAreKept) {
  struct Case {
    const wchar_t* stored;  // the attributes of the three elements
    int labelImage, disabledImage;
  };
  // Screens stored before these were written have none: no picture.
  const Case cases[] = {{L"", -1, -1}, {L" ImageSeq='12' disableImageSeq='13'", 12, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labelImage);
    auto screen = NewScreen();
    const std::wstring a(c.stored);
    CParser().LoadXml(Wrap(L"<UITEMPLATE Width='480' Height='800'><AUTOSCALELABEL ID='A'" + a +
                           L"/><BADGELABEL ID='B'" + a + L"/><CHECKBOX ID='C'" + a + L"/></UITEMPLATE>"),
                      screen.get());
    ASSERT_EQ(screen->m_pComponentList->GetCount(), 3);
    // Both labels and the check box's disabled picture read the stored value, or -1 when it is
    // absent.
    EXPECT_EQ(At(*screen, 0)->ImageSeq, c.labelImage);
    EXPECT_EQ(At(*screen, 1)->ImageSeq, c.labelImage);
    EXPECT_EQ(dynamic_cast<const CUICheckBox*>(At(*screen, 2))->disabledImageSeq, c.disabledImage);

    auto back = NewScreen();
    // Saving and reading again must keep all three values.
    CParser().LoadXml(CParser().SaveXml(screen.get()), back.get());
    EXPECT_EQ(At(*back, 0)->ImageSeq, c.labelImage);
    EXPECT_EQ(At(*back, 1)->ImageSeq, c.labelImage);
    EXPECT_EQ(dynamic_cast<const CUICheckBox*>(At(*back, 2))->disabledImageSeq, c.disabledImage);
  }
}

TEST(ScreenXml, StoredImageSeqsAgainstTheImageListOfTheScreensApp) {
  enum class List { None, ScreensApp, AnotherApp };
  struct Case {
    const wchar_t* stored;
    List list;
    int expected;
  };
  // Without a loaded list, a seq above 0 is kept and 0 or below becomes -1. With the screen's own
  // app list loaded, only 12, the seq the list holds, is kept. A list loaded for another app acts
  // like no list.
  const Case cases[] = {
      {L"0", List::None, -1},         {L"-5", List::None, -1},         {L"-1", List::None, -1},
      {L"13", List::None, 13},        {L"12", List::None, 12},         {L"0", List::ScreensApp, -1},
      {L"-5", List::ScreensApp, -1},  {L"-1", List::ScreensApp, -1},   {L"13", List::ScreensApp, -1},
      {L"12", List::ScreensApp, 12},  {L"0", List::AnotherApp, -1},    {L"-5", List::AnotherApp, -1},
      {L"-1", List::AnotherApp, -1},  {L"13", List::AnotherApp, 13},   {L"12", List::AnotherApp, 12},
  };
  FakeImageSource images;
  pellora::gfx::Surface picture(3, 2);
  // Slot 12 holds a 3 by 2 PNG; there is no 13.
  images.images[12] = picture.EncodePng();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ImageSeq " << c.stored << ", list " << static_cast<int>(c.list));
    // One source serves all cases, with loaded and app reset each time.
    images.loaded = c.list != List::None;
    images.app = c.list == List::AnotherApp ? kTestApp + 1 : kTestApp;
    auto screen = NewScreen();
    screen->m_nProjectSeq = kTestApp;
    CParser().LoadXml(Wrap(std::wstring(L"<UITEMPLATE><LABEL ImageSeq='") + c.stored + L"'/></UITEMPLATE>"),
                      screen.get());
    ASSERT_EQ(screen->m_pComponentList->GetCount(), 1);
    const CUIComponent* label = At(*screen, 0);
    EXPECT_EQ(label->ImageSeq, c.expected);
    // A picture is attached only when the screen's app list is loaded and holds the seq.
    EXPECT_EQ(label->image != nullptr, c.list == List::ScreensApp && c.expected == 12);
    // What is held is what is saved: a kept seq survives the next save.
    const std::wstring saved = CParser().SaveXml(screen.get());
    EXPECT_NE(saved.find(L"ImageSeq=\"" + std::to_wstring(c.expected) + L"\""), std::wstring::npos);
  }
}
