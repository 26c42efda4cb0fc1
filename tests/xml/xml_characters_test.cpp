// What an upload may not carry: characters XML has no place for, raw or as
// references, found where a reader would read them and told by owner; and
// elements found by the document's structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/TextPlaces.h"
#include "xml/XmlCharacters.h"
#include "xml/XmlStructure.h"

namespace {

// The editors refuse, where the text goes into the screen, exactly what the
// upload would take out of it.
TEST(XmlCharacters, TheEditorsRefuseWhatTheUploadTakesOut) {
  // A high surrogate unit followed by a low one, tried beside the single units that cover each
  // edge of the ranges XML allows.
  const std::wstring pairUnits = {wchar_t(0xD83D), wchar_t(0xDE00)};
  const std::wstring texts[] = {
      {wchar_t(0x00)},   {wchar_t(0x01)},   {wchar_t(0x08)},     {wchar_t(0x09)},     {wchar_t(0x0A)},
      {wchar_t(0x0B)},   {wchar_t(0x0D)},   {wchar_t(0x1F)},     {wchar_t(0x20)},     {wchar_t(0x7F)},
      {wchar_t(0xD7FF)}, {wchar_t(0xD800)}, {wchar_t(0xDFFF)},   {wchar_t(0xE000)},   {wchar_t(0xFFFD)},
      {wchar_t(0xFFFE)}, {wchar_t(0xFFFF)}, {wchar_t(0x10000)},  {wchar_t(0x1F600)},  {wchar_t(0x10FFFF)},
      {wchar_t(0x110000)}, pairUnits,
  };
  for (const std::wstring& text : texts) {
    SCOPED_TRACE(static_cast<unsigned>(text[0]));
    std::wstring cleaned;
    // The text is wrapped in an attribute value so that DropNonXmlCharacters meets it where a
    // reader would read it; any returned owner means something was dropped.
    const bool dropped = !DropNonXmlCharacters(L"<U Text=\"" + text + L"\"/>", &cleaned).empty();
    // The editors' refusal for a user script must match the upload's drop for the same text, so
    // neither can let through what the other takes out.
    EXPECT_EQ(FindRefusedCharacter(text, TextPlace::UserScript) != std::wstring_view::npos, dropped);
    // The verdict on the first unit alone must agree with the drop, so IsXmlChar and the upload
    // share one rule.
    EXPECT_EQ(IsXmlChar(static_cast<char32_t>(text[0])), !dropped);
  }
}

TEST(XmlCharacters, DropsWhatNoReaderTakesAndSaysWhoLostIt) {
  // The label for the trace, the input, the text expected after dropping, and the report expected
  // from OwnedCharacterLines.
  struct Case {
    const char* what;
    std::wstring text;
    std::wstring kept;
    std::wstring told;
  } cases[] = {
      {"a reference in a component's text", L"<U><LABEL ID=\"Label1\" Text=\"a&#1;b\"/></U>",
       L"<U><LABEL ID=\"Label1\" Text=\"ab\"/></U>", L"Label1: U+0001"},
      {"hex references, each once per owner",
       L"<U><LABEL ID=\"L\" Text=\"&#x0B;&#xFFFE;&#11;\"/><B ID=\"B\" Text=\"&#xffff;\"/></U>",
       L"<U><LABEL ID=\"L\" Text=\"\"/><B ID=\"B\" Text=\"\"/></U>", L"L: U+000B U+FFFE\nB: U+FFFF"},
      {"a raw control character", std::wstring(L"<U><LABEL ID=\"L\" Text=\"a") + L'\x02' + L"\"/></U>",
       L"<U><LABEL ID=\"L\" Text=\"a\"/></U>", L"L: U+0002"},
      {"a work's value", L"<W><WORK seq=\"0\" name=\"go\"><PARAM value=\"&#1;x\"/></WORK></W>",
       L"<W><WORK seq=\"0\" name=\"go\"><PARAM value=\"x\"/></WORK></W>", L"WORK \"go\": U+0001"},
      {"a work named with markup, named as the user wrote it",
       L"<W><WORK name=\"\uC791\uC5C5 &quot;1&quot; &lt;&amp;&gt; it&apos;s &#x41;\"><P v=\"&#1;\"/></WORK></W>",
       L"<W><WORK name=\"\uC791\uC5C5 &quot;1&quot; &lt;&amp;&gt; it&apos;s &#x41;\"><P v=\"\"/></WORK></W>",
       L"WORK \"\uC791\uC5C5 \"1\" <&> it's A\": U+0001"},
      {"a raw one inside CDATA", std::wstring(L"<S><![CDATA[a") + L'\x07' + L"]]></S>", L"<S><![CDATA[a]]></S>",
       L"S: U+0007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::wstring cleaned;
    // Each owner is named by its ID, or as WORK plus its decoded name, and appears on one line of
    // the report. A character repeated under one owner is listed once: &#x0B; and &#11; give a
    // single U+000B.
    const std::vector<XmlOwnedCharacters> dropped = DropNonXmlCharacters(c.text, &cleaned);
    EXPECT_EQ(cleaned, c.kept);
    EXPECT_EQ(OwnedCharacterLines(dropped), c.told);
  }
  // What XML carries stays, and a reference no reader reads is text.
  const std::wstring sound[] = {
      L"<U><L ID=\"L\" Text=\"&#9;&#10;&#13;&#x20;&#xD7FF;&#xE000;&#x10000;&amp;#1;\"/></U>",
      L"<S><![CDATA[&#1;]]><!-- &#1; --><?pi &#1;?></S>",
      L"<U Text=\"&#1\"/>",
  };
  for (const std::wstring& text : sound) {
    // The preset value shows that a text with nothing to drop leaves the output as it was.
    std::wstring cleaned = L"untouched";
    EXPECT_TRUE(DropNonXmlCharacters(text, &cleaned).empty());
    EXPECT_EQ(cleaned, L"untouched");
  }
}

TEST(XmlStructure, AnElementIsFoundWhereTheStructureHasIt) {
  const std::wstring text =
      L"<R a=\"<S>\"><!-- <S> --><![CDATA[<S>]]><S x='>'>1<![CDATA[</S>]]><!--</S>--><S>2</S>3</S>\r\n<T/></R>";
  XmlElementSpan span;
  ASSERT_TRUE(FindXmlElement(text, L"S", &span));
  // The earlier <S> texts sit in an attribute, a comment and CDATA, and the '>' inside quotes does
  // not end this tag.
  EXPECT_EQ(text.substr(span.start, 3), L"<S ");
  // The nested S is counted, and the "</S>" in CDATA and in the comment are skipped, so the
  // content runs to the matching end tag.
  EXPECT_EQ(text.substr(span.contentStart, span.contentEnd - span.contentStart),
            L"1<![CDATA[</S>]]><!--</S>--><S>2</S>3");
  // end points just past "</S>".
  EXPECT_EQ(text.substr(span.end, 2), L"\r\n");
  EXPECT_TRUE(span.ended);
  ASSERT_TRUE(FindXmlElement(text, L"T", &span));
  // A self-closing element has empty content, which ends where the element ends.
  EXPECT_EQ(span.contentStart, span.end);
  // Only whole names match: "SS" is not found in "S".
  EXPECT_FALSE(FindXmlElement(text, L"SS", &span));
  // The open CDATA swallows the end tag, so the element is found but not ended.
  ASSERT_TRUE(FindXmlElement(L"<S><![CDATA[open</S>", L"S", &span));
  EXPECT_FALSE(span.ended);
}

TEST(XmlStructure, AnElementsChildrenAreItsOwnInOrder) {
  const std::wstring text =
      L"<P>a<!-- <W/> --><W n=\"1\"><W n=\"x\"/></W><![CDATA[<W n=\"y\"/>]]><?pi <W/>?><V a=\"<W/>\"/>"
      L"<W n=\"2\"/><W n=\"3\"></P><W n=\"out\"/>";
  XmlElementSpan parent, child;
  ASSERT_TRUE(FindXmlElement(text, L"P", &parent));
  std::vector<std::wstring> seen;
  std::wstring_view name;
  bool lastEnded = true;
  // pos starts at the parent's content, and each call moves it past the child it returns, so
  // grandchildren are never seen.
  for (size_t pos = parent.contentStart; NextXmlChild(text, parent, &pos, &child, &name);) {
    seen.push_back(std::wstring(name) + L" " + text.substr(child.start, child.end - child.start));
    lastEnded = child.ended;
  }
  // The inner W and the markup inside the comment, CDATA, processing instruction and attribute are
  // skipped, and the W after "</P>" is outside the parent.
  const std::vector<std::wstring> expected = {
      L"W <W n=\"1\"><W n=\"x\"/></W>",
      L"V <V a=\"<W/>\"/>",
      L"W <W n=\"2\"/>",
      L"W <W n=\"3\">",  // not ended within its parent
  };
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(lastEnded);
}

}  // namespace
