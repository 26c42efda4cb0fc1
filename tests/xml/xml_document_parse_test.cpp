// The parser over small documents: the index it builds, the problem records
// it leaves and whether it calls the text well formed.
#include <gtest/gtest.h>

#include <string>

#include "XmlIndexDump.h"
#include "xml/XmlDocument.h"

namespace {

struct ParseCase {
  const wchar_t* text;
  const wchar_t* shape;
  const wchar_t* result;
  bool wellFormed;
};

const ParseCase kCases[] = {
    {L"<a><b/><c>t</c></a>", L"a(b c)", L"", true},
        // b stays inside a, where its text lies.
    {L"<a><b></a>", L"a(b*)", L"<unended_start_tag tagname=\"b\" offset=\"3\" offset2=\"6\"/>", false},
    {L"<a></b></a>", L"a", L"<lone_end_tag tagname=\"b\" offset=\"3\"/>", false},
    {L"<a/><b/>", L"a b", L"<root_has_sibling/>", false},
    {L"<a href=x/y/>", L"a*", L"<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"13\"/>", false},
    {L"<a x='1>2'></a>", L"a", L"", true},
    {L"<a x = \"1>2\"/>", L"a", L"", true},
    {L"<r><a/>1 < 2<b/></r>", L"r(a b)", L"<first_tag_syntax offset=\"9\"/>", false},
    {L"<a><!-- a > b --></a>", L"a", L"", true},
    {L"<a><![CDATA[<b>]]></a>", L"a", L"", true},
    {L"<?xml version=\"1.0\"?>\r\n<!DOCTYPE a [<!ENTITY x 'y>'><!ELEMENT a ANY>]><a/>", L"a", L"", true},
    {L"<!DOCTYPE a [<!-- no -->]><a/>", L"a", L"<doctype_tag_syntax offset=\"0\"/>", false},
    {L" \r\n\t", L"", L"<no_root_element/>", false},
    {L"", L"", L"", false},
    {L"<a>", L"a*", L"<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"3\"/>", false},
    {L"<a><b><c></c></a>", L"a(b* c)", L"<unended_start_tag tagname=\"b\" offset=\"3\" offset2=\"13\"/>", false},
    {L"<a><b><c>", L"a* b* c*",
     L"<unended_start_tag tagname=\"c\" offset=\"6\" offset2=\"9\"/>"
     L"<unended_start_tag tagname=\"b\" offset=\"3\" offset2=\"9\"/>"
     L"<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"9\"/><root_has_sibling/>",
     false},
    {L"<a></A>", L"a*",
     L"<lone_end_tag tagname=\"A\" offset=\"3\"/><unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"7\"/>", false},
    {L"<?x", L"", L"<unterminated_tag_syntax type=\"processing_instruction\" offset=\"0\"/><no_root_element/>", false},
    {L"<a x='1></a>", L"", L"<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>", false},
    {L"<a><!-- open", L"a*",
     L"<unterminated_tag_syntax type=\"comment\" offset=\"3\"/><unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"12\"/>",
     false},
    {L"<a></a", L"a*",
     L"<unterminated_tag_syntax type=\"end_tag\" offset=\"3\"/><unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"6\"/>",
     false},
    {L"<!x><a/>", L"a", L"<exclamation_tag_syntax offset=\"0\"/>", false},
    {L"<!-x--><a/>", L"a", L"<comment_tag_syntax offset=\"0\"/>", false},
    {L"<![x]><a/>", L"a", L"<cdata_section_syntax offset=\"0\"/>", false},
    {L"<a><1/></a>", L"a", L"<first_tag_syntax offset=\"3\"/>", false},
    {L"<a x='1'/><!-- trailing -->", L"a", L"", true},
    {L"<a b=\"1\" /><c/>", L"a c", L"<root_has_sibling/>", false},
    {L"<\u00e9l\u00e8ve/>", L"\u00e9l\u00e8ve", L"", true},
};

TEST(XmlDocumentParse, IndexShapeAndProblemsOfSmallDocuments) {
  for (const ParseCase& c : kCases) {
    CXmlDocument doc;
    const bool wellFormed = doc.SetDocumentText(c.text);
    SCOPED_TRACE(std::wstring(L"text: ") + c.text);
    EXPECT_EQ(IndexShape(doc), c.shape);
    EXPECT_EQ(doc.GetParseResult(), c.result);
    EXPECT_EQ(wellFormed, c.wellFormed);
    EXPECT_EQ(doc.GetRecord(0)->length, static_cast<int>(std::wcslen(c.text)));
    EXPECT_EQ(doc.GetCurrentPosition(), 0);
  }
}

// Tags are read many units at a time: quotes and ">" at every offset, values
// longer than one step, and units beyond ASCII whose low byte reads as a
// quote, "=" or ">" must read as they would one unit at a time.
TEST(XmlDocumentParse, LongTagsAndValuesAtEveryOffset) {
  const std::wstring values[] = {L"", L"v", std::wstring(63, L'v'), std::wstring(64, L'v'),
                                 std::wstring(65, L'v') + L">'" + std::wstring(70, L'w')};
  for (int pad = 1; pad <= 70; ++pad) {
    for (const std::wstring& value : values) {
      const std::wstring open = L"<r" + std::wstring(static_cast<size_t>(pad), L' ') + L"k=\"" + value;
      const std::wstring text = open + L"\" j = 'q>\"'/>";
      SCOPED_TRACE(text);
      CXmlDocument doc;
      EXPECT_TRUE(doc.SetDocumentText(text.c_str()));
      EXPECT_EQ(IndexShape(doc), L"r");
      EXPECT_EQ(doc.GetRecord(1)->startTagLength, static_cast<int>(text.size()));
      ASSERT_TRUE(doc.FindElement(L"r"));
      EXPECT_EQ(doc.GetAttribute(L"k"), value);
      EXPECT_EQ(doc.GetAttribute(L"j"), L"q>\"");

      CXmlDocument unterminated;
      EXPECT_FALSE(unterminated.SetDocumentText(open.c_str()));
      EXPECT_EQ(unterminated.GetParseResult(),
                L"<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>");
    }
  }

  struct Alias {
    const wchar_t* text;
    bool wellFormed;
    const wchar_t* result;
  };
  const Alias aliases[] = {
      {L"<a x=\"\u0122\u013e\u0127\U0001003E\"/>", true, L""},
      // No "=" before the quote: the tag ends at the first ">".
      {L"<a y\u013d\"/>\"/>", false, L"<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"11\"/>"},
  };
  for (const Alias& a : aliases) {
    CXmlDocument doc;
    EXPECT_EQ(doc.SetDocumentText(a.text), a.wellFormed);
    EXPECT_EQ(doc.GetParseResult(), a.result);
  }
}

// Saved screens hold tags of many double-quoted values that run from one
// block of units into the next: at every place of the tag, values of every
// length around a block, holding "'", ">" and "=", followed by a
// single-quoted value and one with spaces around its "=", read whole.
TEST(XmlDocumentParse, ValuesRunningAcrossBlocksReadWhole) {
  const std::wstring values[] = {L"", L"v", L"it's > 2 = 1", std::wstring(63, L'v'), std::wstring(64, L'v'),
                                 std::wstring(60, L'v') + L"'>='" + std::wstring(70, L'w')};
  for (int pad = 0; pad <= 130; ++pad) {
    for (const std::wstring& value : values) {
      std::wstring tag = L"<r" + std::wstring(static_cast<size_t>(pad) + 1, L' ');
      for (int i = 0; i < 4; ++i) tag += L"k" + std::to_wstring(i) + L"=\"" + value + L"\" ";
      const std::wstring open = tag + L"s='a\">b' t = \"" + value;
      const std::wstring text = open + L"\"/>";
      SCOPED_TRACE(text);
      CXmlDocument doc;
      EXPECT_TRUE(doc.SetDocumentText(text.c_str()));
      EXPECT_EQ(doc.GetRecord(1)->startTagLength, static_cast<int>(text.size()));
      ASSERT_TRUE(doc.FindElement(L"r"));
      for (int i = 0; i < 4; ++i) EXPECT_EQ(doc.GetAttribute((L"k" + std::to_wstring(i)).c_str()), value);
      EXPECT_EQ(doc.GetAttribute(L"s"), L"a\">b");
      EXPECT_EQ(doc.GetAttribute(L"t"), value);

      // Cut inside the last value, or inside the first one.
      CXmlDocument cut;
      EXPECT_FALSE(cut.SetDocumentText(open.c_str()));
      EXPECT_EQ(cut.GetParseResult(), L"<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>");
      const std::wstring first = L"<r" + std::wstring(static_cast<size_t>(pad) + 1, L' ') + L"k=\"" + value + L"'>";
      EXPECT_FALSE(cut.SetDocumentText(first.c_str()));
      EXPECT_EQ(cut.GetParseResult(), L"<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>");
    }
  }
  // A quote right behind the "=" that ends a block, and right behind one
  // within a name.
  for (int pad = 55; pad <= 70; ++pad) {
    const std::wstring text = L"<r" + std::wstring(static_cast<size_t>(pad), L' ') + L"k=\"a>b\" j=\"\"/>";
    CXmlDocument doc(text.c_str());
    ASSERT_TRUE(doc.FindElement(L"r")) << text;
    EXPECT_EQ(doc.GetAttribute(L"k"), L"a>b") << text;
    EXPECT_EQ(doc.GetRecord(1)->startTagLength, static_cast<int>(text.size())) << text;
  }
  // An "=" ending the name opens no value: the tag ends at the first ">".
  CXmlDocument inName(L"<a= \"b>c\"/>");
  EXPECT_EQ(inName.GetRecord(1)->startTagLength, 7);
}

// The units behind a tag's end in the same block belong to what follows:
// a single quote there is text.
TEST(XmlDocumentParse, QuotesBehindATagsEndAreText) {
  const struct {
    const wchar_t* text;
    const wchar_t* shape;
    bool wellFormed;
  } cases[] = {
      {L"<r><a x=\"1\"/>it's \"so\" = 'x'<b y=\"2\">'</b></r>", L"r(a b)", true},
      {L"<r><a x=\"1\">'</a>'<c/></r>", L"r(a c)", true},
      {L"<r>\t\t<PARAM type=\"1\" value=\"it's\"/>\r\n\t\t<PARAM type='3' value=\"2\"/>\r\n</r>", L"r(PARAM PARAM)", true},
  };
  for (const auto& c : cases) {
    CXmlDocument doc;
    EXPECT_EQ(doc.SetDocumentText(c.text), c.wellFormed) << c.text;
    EXPECT_EQ(IndexShape(doc), c.shape) << c.text;
  }
}

// Names are read many units at a time: a name of every length up to past
// two steps ends at white space, "/" or ">", and units beyond ASCII whose
// low byte reads as one of those stay in the name.
TEST(XmlDocumentParse, NamesEndWhereTheyEndAtEveryLength) {
  const std::wstring ends[] = {L" ", L"\t", L"\r\n", L"/", L">"};
  for (int length = 1; length <= 40; ++length) {
    std::wstring name(static_cast<size_t>(length), L'n');
    if (length > 2) name[static_cast<size_t>(length / 2)] = L"\u0120\u012f\u013e\u010a"[length % 4];
    for (const std::wstring& end : ends) {
      const std::wstring start = end == L">" ? L"<" + name + L">" : L"<" + name + end + (end == L"/" ? L">" : L"x=\"1\">");
      const std::wstring text = end == L"/" ? L"<r>" + start + L"</r>" : L"<r>" + start + L"</" + name + L"></r>";
      SCOPED_TRACE(text);
      CXmlDocument doc;
      EXPECT_TRUE(doc.SetDocumentText(text.c_str()));
      EXPECT_EQ(IndexShape(doc), L"r(" + name + L")");
      EXPECT_EQ(doc.GetRecord(2)->startTagLength, static_cast<int>(start.size()));
      // An end tag with white space before its ">".
      const std::wstring spaced = L"<" + name + L"></" + name + end.substr(0, end == L"/" || end == L">" ? 0 : 1) + L">";
      EXPECT_TRUE(doc.SetDocumentText(spaced.c_str())) << spaced;
    }
    // A name running to the end of the text.
    CXmlDocument cut;
    EXPECT_FALSE(cut.SetDocumentText((L"<" + name).c_str()));
    EXPECT_EQ(cut.GetParseResult(), L"<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>");
  }
}

// A long text is kept whole, also where a problem far into it makes the
// parser read back the names of open elements, and when a document is given
// its own text again.
TEST(XmlDocumentParse, LongTextsAreKeptWhole) {
  std::wstring items;
  for (int i = 0; i < 3000; ++i) items += L"<item n=\"" + std::to_wstring(i) + L"\">\uc140</item>\r\n";
  const std::wstring whole = L"<list>" + items + L"</list>";
  const std::wstring cut = L"<list>" + items + L"<open><inner></list>";
  const int innerAt = static_cast<int>(items.size()) + 12;
  const std::wstring cutResult = L"<unended_start_tag tagname=\"inner\" offset=\"" + std::to_wstring(innerAt) +
                                 L"\" offset2=\"" + std::to_wstring(cut.size() - 7) +
                                 L"\"/><unended_start_tag tagname=\"open\" offset=\"" + std::to_wstring(innerAt - 6) +
                                 L"\" offset2=\"" + std::to_wstring(cut.size() - 7) + L"\"/>";
  const struct {
    const std::wstring& text;
    bool wellFormed;
    const std::wstring& result;
  } cases[] = {{whole, true, L""}, {cut, false, cutResult}};
  for (const auto& c : cases) {
    CXmlDocument doc;
    EXPECT_EQ(doc.SetDocumentText(c.text.c_str()), c.wellFormed);
    EXPECT_EQ(doc.GetDocumentText(), c.text);
    EXPECT_EQ(doc.GetParseResult(), c.result);
    const std::wstring dump = IndexDump(doc);
    EXPECT_EQ(doc.SetDocumentText(doc.GetDocumentText().c_str()), c.wellFormed);
    EXPECT_EQ(doc.GetDocumentText(), c.text);
    EXPECT_EQ(IndexDump(doc), dump);
  }
}

TEST(XmlDocumentParse, ADocumentCanBeGivenItsOwnResultText) {
  CXmlDocument doc(L"<a><b></a>");
  const std::wstring result = doc.GetParseResult();
  ASSERT_FALSE(result.empty());
  EXPECT_TRUE(doc.SetDocumentText(doc.GetParseResult().c_str()));
  EXPECT_EQ(doc.GetDocumentText(), result);
  EXPECT_EQ(IndexShape(doc), L"unended_start_tag");
  EXPECT_EQ(doc.GetParseResult(), L"");
}

TEST(XmlDocumentParse, ProblemFlagsReachTheRootAndTheInnermostOpenElement) {
  CXmlDocument doc(L"<r><a>1 < 2</a><b/></r>");
  EXPECT_TRUE(doc.GetRecord(0)->flags & XML_DOCUMENT_PROBLEM);
  ASSERT_TRUE(doc.FindChildElement(L"a"));
  const XmlElementRecord* a = doc.GetRecord(doc.GetChildPosition());
  EXPECT_TRUE(a->flags & XML_PROBLEM_INSIDE);
  EXPECT_TRUE(a->flags & XML_FIRST_CHILD);
  ASSERT_TRUE(doc.FindChildElement(L"b"));
  EXPECT_FALSE(doc.GetRecord(doc.GetChildPosition())->flags & (XML_PROBLEM_INSIDE | XML_FIRST_CHILD));

  // An unended element passes its problem on to its parent.
  CXmlDocument unended(L"<r><a></x></r>");
  ASSERT_TRUE(unended.FindElement(L"r"));
  EXPECT_TRUE(unended.GetRecord(unended.GetCurrentPosition())->flags & XML_PROBLEM_INSIDE);
}

TEST(XmlDocumentParse, RecordsHoldOffsetsTagLengthsAndLevels) {
  CXmlDocument doc(L"<a k='v'><b><c/></b>text</a>");
  EXPECT_EQ(IndexDump(doc), L"a[0,28,9,4,L0](b[9,11,3,4,L1](c[12,4,4,0,L2])) root=28");
}

TEST(XmlDocumentParse, ChildrenOfAnUnendedElementFollowItWithTrueLevels) {
  // b is cut by </a>; its child c and grandchild d move up one level.
  CXmlDocument doc(L"<a><b><c><d/></c></a>");
  EXPECT_EQ(IndexShape(doc), L"a(b* c(d))");
  EXPECT_EQ(IndexDump(doc), L"a[0,21,3,4,L0](b*[3,3,3,0,L1] c[6,11,3,4,L1](d[9,4,4,0,L2])) root=21");
}

TEST(XmlDocumentParse, LongEndTagsAndDeepNestingStayWithinTheIndex) {
  // A 5000-unit name does not fit a narrow field.
  const std::wstring name(5000, L'n');
  CXmlDocument longTag((L"<" + name + L">x</" + name + L">").c_str());
  EXPECT_EQ(longTag.GetRecord(1)->endTagLength, 5003);
  EXPECT_TRUE(longTag.FindElement(name.c_str()));
  EXPECT_EQ(longTag.GetElementText(), L"x");

  std::wstring deep;
  for (int i = 0; i <= XML_MAX_NESTING; ++i) deep += L"<a>";
  for (int i = 0; i <= XML_MAX_NESTING; ++i) deep += L"</a>";
  CXmlDocument doc;
  EXPECT_FALSE(doc.SetDocumentText(deep.c_str()));
  EXPECT_EQ(doc.GetParseResult(), L"<nesting_too_deep offset=\"" + std::to_wstring(3 * XML_MAX_NESTING) + L"\"/>");
  EXPECT_EQ(doc.GetRecordCount(), XML_MAX_NESTING + 1);
  EXPECT_EQ(doc.GetRecord(XML_MAX_NESTING)->level, XML_MAX_NESTING - 1);
  // Every indexed element is closed by its own end tag.
  EXPECT_EQ(doc.GetRecord(1)->length, static_cast<int>(deep.size()));
  EXPECT_FALSE(doc.GetRecord(1)->flags & XML_UNENDED);
}

TEST(XmlDocumentParse, ResultStopsGrowingPastItsBound) {
  std::wstring text = L"<r>";
  for (int i = 0; i < 500; ++i) text += L"</x>";
  text += L"</r>";
  CXmlDocument doc(text.c_str());
  const size_t size = doc.GetParseResult().size();
  EXPECT_GT(size, 999u);
  EXPECT_LT(size, 1100u);
}

TEST(XmlDocumentParse, ANewTextDiscardsTheOldIndexAndPositions) {
  CXmlDocument doc(L"<a><b/></a>");
  ASSERT_TRUE(doc.FindChildElement(L"b"));
  EXPECT_TRUE(doc.SetDocumentText(L"<z/>"));
  EXPECT_EQ(doc.GetCurrentPosition(), 0);
  EXPECT_EQ(doc.GetChildPosition(), 0);
  EXPECT_EQ(doc.GetRecordCount(), 2);
  EXPECT_FALSE(doc.SetDocumentText(nullptr));
  EXPECT_EQ(doc.GetDocumentText(), L"");
  EXPECT_EQ(doc.GetParseResult(), L"");
  EXPECT_FALSE(doc.FindElement());
}

TEST(XmlDocumentParse, LargeDocumentsSpanSeveralIndexSegments) {
  std::wstring text = L"<r>";
  for (int i = 0; i < 150000; ++i) text += L"<e/>";
  text += L"</r>";
  CXmlDocument doc(text.c_str());
  EXPECT_EQ(doc.GetRecordCount(), 150002);
  ASSERT_TRUE(doc.FindElement(L"r"));
  ASSERT_TRUE(doc.EnterElement());
  int count = 0;
  while (doc.FindElement(L"e")) ++count;
  EXPECT_EQ(count, 150000);
  EXPECT_EQ(doc.GetRecord(150001)->start, 3 + 4 * 149999);
}

TEST(XmlDocumentText, CompareTextFoldsAsciiUntilAnEqualWideUnit) {
  EXPECT_EQ(CXmlDocument::CompareText(L"button", 6, L"BUTTON", true), 0);
  EXPECT_EQ(CXmlDocument::CompareText(L"button", 6, L"BUTTON", false), L'b' - L'B');
  EXPECT_EQ(CXmlDocument::CompareText(L"abc", 3, L"abd", false), -1);
  EXPECT_EQ(CXmlDocument::CompareText(L"\u00e9a", 2, L"\u00e9A", true), L'a' - L'A');
  EXPECT_EQ(CXmlDocument::CompareText(L"abc", 3, L"ab", true), L'C');
  EXPECT_EQ(CXmlDocument::CompareText(L"ab", 2, L"abc", false), 0);
}

TEST(XmlDocumentText, ReplaceSpanRefusesSpansOutsideTheText) {
  std::wstring text = L"abcdef";
  EXPECT_TRUE(CXmlDocument::ReplaceSpan(text, 2, 2, L"XYZ"));
  EXPECT_EQ(text, L"abXYZef");
  EXPECT_TRUE(CXmlDocument::ReplaceSpan(text, 7, 0, L"!"));
  EXPECT_EQ(text, L"abXYZef!");
  EXPECT_FALSE(CXmlDocument::ReplaceSpan(text, 9, 0, L"?"));
  EXPECT_FALSE(CXmlDocument::ReplaceSpan(text, 5, 4, L"?"));
  EXPECT_FALSE(CXmlDocument::ReplaceSpan(text, -1, 0, L"?"));
  EXPECT_EQ(text, L"abXYZef!");
}

}  // namespace
