// Markup as stored screens hold it: a "<" that opens no markup is a
// character, and a quote an older writer left raw inside a value does not
// run its tag on past the tag's own ">".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/XmlStoredAttributes.h"
#include "xml/XmlStructure.h"

namespace {

TEST(XmlStoredMarkup, OnlyALessThanThatBeginsMarkupOpensIt) {
  struct Case {
    const wchar_t* text;
    bool opens;
  } cases[] = {
      {L"<a>", true},      {L"</a>", true},      {L"<_x/>", true},       {L"<:x/>", true},
      {L"<\u00E9/>", true}, {L"<\uD55C>", true},   {L"<!-- c -->", true},  {L"<![CDATA[x]]>", true},
      {L"<!DOCTYPE a>", true}, {L"<?pi x?>", true}, {L"< a>", false},      {L"<\ta>", false},
      {L"<3", false},      {L"<=", false},       {L"<<a>", false},       {L"<", false},
      {L"</ a>", false},   {L"</>", false},      {L"<? x?>", false},     {L"<!x>", false},
      {L"<! x>", false},   {L"<-a>", false},     {L"<1a>", false},       {L"<\u00D7>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
    EXPECT_EQ(XmlOpensMarkup(c.text, 0), c.opens);
  }
}

TEST(XmlStoredMarkup, ARawQuoteInAValueDoesNotRunTheTagOn) {
  struct Case {
    const wchar_t* tag;   // the tag, through its ">"; all when it does not end
    const wchar_t* rest;  // what follows it
    bool ends;
  } cases[] = {
      {L"<W name=\"a\" d=\"b\">", L"x\">", true},
      {L"<W name=\"a\"b\" d=\"c\">", L"x\"y\">", true},
      {L"<W d=\"5\" screen\" u=\"0\">", L"\r\n<P v=\"\"/>", true},
      {L"<P value=\"say \"hi\"\"/>", L"\"/>", true},
      {L"<W name=\"a\"\" d=\"1\">", L"", true},
      {L"<W name='say \"hi\"' d=\"1\">", L"'>", true},
      {L"<W a=\"1\"b=\"2\">", L"", true},
      {L"<W a=\"1\" seq=5>", L"", true},
      {L"<W a=\"x>y\">", L"", true},
      {L"<W a=\"2\" name>", L"<P/>\"", true},
      {L"<W a=\"2\" b c/>", L"\"", true},
      {L"<W d=\"5\" big screen\" u=\"0\">", L"", true},
      {L"<W a=\"a\"b>", L"", false},
      {L"<W a=\"1>", L"", false},
  };
  for (const Case& c : cases) {
    const std::wstring text = std::wstring(c.tag) + c.rest;
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    // XmlMarkupEnd(text, 0) must give the index just past the tag's own ">", which is the tag's
    // length, or npos when the tag never ends. For example, in name="a"b" d="c"> followed by x"y">
    // the end falls after the first c"> and not after any ">" in the rest.
    EXPECT_EQ(XmlMarkupEnd(text, 0), c.ends ? std::wcslen(c.tag) : std::wstring_view::npos);
  }
}

// A "<" among the children that opens nothing hides none of the children
// after it.
TEST(XmlStoredMarkup, AStrayLessThanHidesNoLaterChild) {
  // Strays to skip: "a < b", "<3", "<=", a "<" before a line break, "< x" inside the second W, and
  // "< /P>", which closes nothing. Only the final "</P>" ends the parent.
  const std::wstring text = L"<P>a < b<W n=\"1\"/>c <3 d<=e <\r\n<W n=\"2\">< x</W>< /P><W n=\"3\"/></P>";
  XmlElementSpan parent, child;
  ASSERT_TRUE(FindXmlElement(text, L"P", &parent));
  ASSERT_TRUE(parent.ended);
  std::vector<std::wstring> seen;
  std::wstring_view name;
  // NextXmlChild moves pos past each child it fills in and returns false once none remain, which
  // ends the loop.
  for (size_t pos = parent.contentStart; NextXmlChild(text, parent, &pos, &child, &name);) {
    EXPECT_TRUE(child.ended);
    // Each span is half-open, so end - start is its length.
    seen.push_back(text.substr(child.start, child.end - child.start));
  }
  const std::vector<std::wstring> expected = {L"<W n=\"1\"/>", L"<W n=\"2\">< x</W>", L"<W n=\"3\"/>"};
  EXPECT_EQ(seen, expected);
  // "< Q>" opens nothing, so the first Q found is "<Q/>" at index 4, just past those four units.
  ASSERT_TRUE(FindXmlElement(L"< Q><Q/>", L"Q", &child));
  EXPECT_EQ(child.start, 4u);
}

TEST(XmlStoredMarkup, AnElementIsFoundFromAPlace) {
  const std::wstring text = L"<R><S n=\"1\"/><S n=\"2\"/></R>";
  XmlElementSpan first, second;
  ASSERT_TRUE(FindXmlElement(text, L"S", &first));
  // The optional last argument is where the search begins; starting at first.end skips the first
  // S.
  ASSERT_TRUE(FindXmlElement(text, L"S", &second, first.end));
  EXPECT_EQ(text.substr(second.start, second.end - second.start), L"<S n=\"2\"/>");
  // Nothing named S begins at or after the second one's end.
  EXPECT_FALSE(FindXmlElement(text, L"S", &second, second.end));
  EXPECT_EQ(XmlTagNameAt(text, 0), L"R");
  // text.size() - 4 is the "<" of the closing "</R>", so a name is also read from a closing tag.
  EXPECT_EQ(XmlTagNameAt(text, text.size() - 4), L"R");
}

// Each attribute by its name; a value holding its own quote cut there, as
// the older writer's reader cut it.
TEST(XmlStoredMarkup, AStoredTagsAttributesAreReadByName) {
  struct Case {
    const wchar_t* tag;
    std::vector<std::wstring> read;  // name=value, in order
    bool cut;
  } cases[] = {
      {L"<W a=\"1\" b='x\"y' c>", {L"a=1", L"b=x\"y", L"c="}, false},
      {L"<W name=\"a\"b\" description=\"d\">", {L"name=a", L"description=d"}, true},
      {L"<W d=\"5\" screen\" u=\"0\" e=\"\">", {L"d=5", L"u=0", L"e="}, true},
      {L"<P type=\"0\" value=\"say \"hi\"\"/>", {L"type=0", L"value=say "}, true},
      {L"<W\r\n s = \"a\"\"\tseq=5 x=\"<>&\"/>", {L"s=a", L"seq=5", L"x=<>&"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag, c.tag + std::wcslen(c.tag)));
    std::vector<XmlStoredAttribute> attributes;
    // The result says whether some value was cut at a raw quote inside it.
    EXPECT_EQ(ReadStoredAttributes(c.tag, &attributes), c.cut);
    std::vector<std::wstring> read;
    // name and value are joined as wstrings so that each case compares as plain text.
    for (const XmlStoredAttribute& a : attributes) read.push_back(std::wstring(a.name) + L"=" + std::wstring(a.value));
    EXPECT_EQ(read, c.read);
    // Every cut tag must also be flagged, so the flag never misses a tag the reader cuts.
    if (c.cut) EXPECT_TRUE(MayHoldRawQuote(c.tag));
  }
  // Quotes inside single quotes, spaces around "=" and an empty value raise no flag.
  EXPECT_FALSE(MayHoldRawQuote(L"<W a=\"1\" b = 'x\"y'\tc=\"\"/>"));
  // Two attributes with no space between them are flagged.
  EXPECT_TRUE(MayHoldRawQuote(L"<W a=\"1\"b=\"2\">"));
}

}  // namespace
