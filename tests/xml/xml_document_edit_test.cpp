// Navigation, reading and editing of a document; every edit must leave the
// same index that a fresh parse of the edited text gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "XmlIndexDump.h"
#include "xml/XmlDocument.h"

namespace {

TEST(XmlDocumentNavigation, FindChildElementWalksNamesAndKeepsThePositionOnFailure) {
  CXmlDocument doc(L"<D><NAME>1</NAME><VALUE>2</VALUE><NAME>3</NAME></D>");
  ASSERT_TRUE(doc.FindChildElement(L"NAME"));
  EXPECT_EQ(doc.GetTextAt(doc.GetChildPosition()), L"1");
  ASSERT_TRUE(doc.FindChildElement(L"NAME"));
  const int second = doc.GetChildPosition();
  EXPECT_EQ(doc.GetTextAt(second), L"3");
  EXPECT_FALSE(doc.FindChildElement(L"NAME"));
  EXPECT_EQ(doc.GetChildPosition(), second);
  EXPECT_FALSE(doc.FindChildElement(L"VALUE"));  // the search goes on after the child position
  EXPECT_EQ(doc.GetElementName(), L"D");
}

TEST(XmlDocumentNavigation, EnterFindAndLeaveMoveThroughLevels) {
  CXmlDocument doc(L"<r><a/><b><c/></b></r>");
  EXPECT_FALSE(doc.EnterElement());
  EXPECT_FALSE(doc.LeaveElement());
  EXPECT_EQ(doc.GetElementName(), L"");
  ASSERT_TRUE(doc.FindElement(L"r"));
  EXPECT_FALSE(doc.FindElement(nullptr));  // no sibling after the root
  EXPECT_EQ(doc.GetElementName(), L"r");
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_EQ(doc.GetCurrentPosition(), 0);
  ASSERT_TRUE(doc.FindElement(nullptr));
  EXPECT_EQ(doc.GetElementName(), L"a");
  ASSERT_TRUE(doc.FindElement(L"b"));
  ASSERT_TRUE(doc.FindChildElement(L"c"));
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_EQ(doc.GetElementName(), L"c");
  ASSERT_TRUE(doc.LeaveElement());
  EXPECT_EQ(doc.GetElementName(), L"b");
  ASSERT_TRUE(doc.LeaveElement());
  EXPECT_EQ(doc.GetElementName(), L"r");
  EXPECT_FALSE(doc.LeaveElement());
  EXPECT_FALSE(doc.FindElement(L"r"));

  CXmlDocument empty;
  EXPECT_FALSE(empty.FindElement());
  EXPECT_FALSE(empty.FindChildElement());
}

TEST(XmlDocumentNavigation, NamesEndAtWhiteSpaceAndPunctuation) {
  const wchar_t* texts[] = {L"<NAME a='1'/>", L"<NAME/>", L"<NAME\r\n/>", L"<NAME;x/>", L"<NAME?>", L"<NAME\\/>"};
  for (const wchar_t* text : texts) {
    CXmlDocument doc(text);
    ASSERT_TRUE(doc.FindElement()) << text;
    EXPECT_EQ(doc.GetElementName(), L"NAME") << text;
  }
  CXmlDocument doc(L"<r><NAMES/><NAME/></r>");
  ASSERT_TRUE(doc.FindChildElement(L"NAME"));
  EXPECT_EQ(doc.GetChildPosition(), 3);  // whole names only
}

struct TextCase {
  const wchar_t* element;
  const wchar_t* text;
};

TEST(XmlDocumentReading, ElementTextsDecodeEntitiesAndTakeCData) {
  const TextCase cases[] = {
      {L"<V>a &lt; b</V>", L"a < b"},
      {L"<V><X/></V>", L""},
      {L"<V/>", L""},
      {L"<V> </V>", L" "},
      {L"<V>a<!-- c -->b<?p x?><![CDATA[<&>]]> </V>", L"ab<&>"},
      {L"<V>&#65;&#x42;&#X43;&eacute;&EACUTE;&oslash;&OSLASH;&thetasym;&apos;</V>",
       L"ABC\u00e9\u00c9\u00f8\u00d8\u03d1'"},
      {L"<V>&#128512;</V>", L"\U0001F600"},
      {L"<V>&#0;&#x110000;&#xD800;&#1a;&bogus;&amp&thetasymx;&\u00e9;</V>",
       L"&#0;&#x110000;&#xD800;&#1a;&bogus;&amp&thetasymx;&\u00e9;"},
      {L"<V>&#99999999;&#xFFFFFFFF;</V>", L"&#99999999;&#xFFFFFFFF;"},
      {L"<V>\r\n\tx&amp;amp;</V>", L"\r\n\tx&amp;"},
  };
  for (const TextCase& c : cases) {
    CXmlDocument doc(c.element);
    ASSERT_TRUE(doc.FindElement()) << c.element;
    EXPECT_EQ(doc.GetElementText(), c.text) << c.element;
  }
}

// Text runs are read many units at a time: a run of white space of every
// length is dropped beside a comment, and one unit that is no white space
// anywhere in it keeps the whole run, also a unit beyond ASCII whose low
// byte reads as white space or "<".
TEST(XmlDocumentReading, TextRunsOfEveryLengthAreWhiteSpaceOnlyWhenEveryUnitIs) {
  const wchar_t others[] = {0, L'a', L'\u0120', L'\u0109', L'\u010d', L'\u013c'};
  for (int length = 1; length <= 40; ++length) {
    for (const wchar_t other : others) {
      for (const int at : {0, length / 2, length - 1}) {
        std::wstring run;
        for (int i = 0; i < length; ++i) run += L" \t\r\n"[i % 4];
        if (other) run[static_cast<size_t>(at)] = other;
        const std::wstring text = L"<V>" + run + L"<!---->" + run + L"</V>";
        SCOPED_TRACE(testing::Message() << length << " " << at << " " << static_cast<int>(other));
        CXmlDocument doc(text.c_str());
        ASSERT_TRUE(doc.FindElement());
        EXPECT_EQ(doc.GetElementText(), other ? run + run : L"");
      }
    }
  }
}

// Sections end at the first whole terminator, at every place of the
// content: parts of it, and units beyond ASCII whose low byte reads as one
// of its units, do not end them; a section without one runs to the end.
TEST(XmlDocumentReading, SectionsEndAtTheirFirstTerminatorAtEveryPlace) {
  const std::wstring fillers[] = {L"]", L"]]", L"]>", L"] ]>", L"\u015d\u015d\u013e", L"-", L"--", L"->", L"?", L"x"};
  for (int length = 0; length <= 40; ++length) {
    for (const std::wstring& filler : fillers) {
      std::wstring content(static_cast<size_t>(length), L'c');
      content.insert(static_cast<size_t>(length / 3), filler);
      const bool cdataSafe = content.find(L"]]>") == std::wstring::npos;
      if (cdataSafe) {
        const std::wstring text = L"<V>a<![CDATA[" + content + L"]]>b</V>";
        CXmlDocument doc(text.c_str());
        ASSERT_TRUE(doc.FindElement()) << text;
        EXPECT_EQ(doc.GetElementText(), L"a" + content + L"b") << text;
        CXmlDocument cut((L"<V><![CDATA[" + content + L"]]").c_str());
        EXPECT_EQ(cut.GetParseResult().find(L"<unterminated_tag_syntax type=\"cdata_section\" offset=\"3\"/>"), 0u)
            << cut.GetParseResult();
      }
      if (content.find(L"-->") == std::wstring::npos && content.back() != L'-') {
        CXmlDocument doc((L"<V>a<!--" + content + L"-->b</V>").c_str());
        ASSERT_TRUE(doc.FindElement());
        EXPECT_EQ(doc.GetElementText(), L"ab") << content;
      }
      if (content.find(L"?>") == std::wstring::npos) {
        CXmlDocument doc((L"<V>a<?p " + content + L"?>b</V>").c_str());
        ASSERT_TRUE(doc.FindElement());
        EXPECT_EQ(doc.GetElementText(), L"ab") << content;
      }
    }
  }
}

TEST(XmlDocumentReading, AttributesAreDecodedTwice) {
  CXmlDocument doc(
      L"<a Q=\"@quot;abc@quot;\" N='&amp;#10;' L=\"&amp;lt;&amp;gt;&amp;apos;&amp;amp;\" U=x/y/ "
      L"E=\"\" B D=\"first\" D=\"second\" S = 'sp'/>");
  ASSERT_TRUE(doc.FindElement());
  EXPECT_EQ(doc.GetAttribute(L"Q"), L"\"abc\"");
  EXPECT_EQ(doc.GetAttribute(L"N"), L"&#10;");
  EXPECT_EQ(doc.GetAttribute(L"L"), L"<>'&");
  EXPECT_EQ(doc.GetAttribute(L"U"), L"x/y/");
  EXPECT_EQ(doc.GetAttribute(L"E"), L"");
  EXPECT_EQ(doc.GetAttribute(L"B"), L"");
  EXPECT_EQ(doc.GetAttribute(L"D"), L"first");
  EXPECT_EQ(doc.GetAttribute(L"S"), L"sp");
  EXPECT_EQ(doc.GetAttribute(L"d"), L"");
  EXPECT_EQ(doc.GetAttribute(L"Missing"), L"");
}

TEST(XmlDocumentEditing, SetAttributeEscapesAndReplacesInPlace) {
  CXmlDocument doc(L"<r><a/><b k=v/></r>");
  ASSERT_TRUE(doc.FindChildElement(L"a"));
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_TRUE(doc.SetAttribute(L"Text", L"one"));
  EXPECT_TRUE(doc.SetAttribute(L"ID", L"x"));
  EXPECT_TRUE(doc.SetAttribute(L"Text", L"a\"b<c>d'e&f"));
  EXPECT_TRUE(doc.SetAttributeInt(L"n", -12));
  EXPECT_EQ(doc.GetDocumentText(),
            L"<r><a Text=\"a@quot;b&amp;lt;c&amp;gt;d&amp;apos;e&amp;f\" ID=\"x\" n=\"-12\"/><b k=v/></r>");
  EXPECT_EQ(doc.GetAttribute(L"Text"), L"a\"b<c>d'e&f");
  EXPECT_EQ(IndexDump(doc), ReparsedDump(doc));

  // An unquoted value is replaced with its token; the "/" of it stays a value.
  ASSERT_TRUE(doc.FindElement(L"b"));
  EXPECT_TRUE(doc.SetAttributeRaw(doc.GetCurrentPosition(), L"k", L"w"));
  EXPECT_TRUE(doc.SetAttributeRaw(doc.GetCurrentPosition(), L"m", L"1"));
  EXPECT_EQ(doc.GetDocumentText().substr(doc.GetDocumentText().find(L"<b")), L"<b k=\"w\" m=\"1\"></r>");
  EXPECT_EQ(IndexDump(doc), ReparsedDump(doc));
  EXPECT_FALSE(doc.SetAttributeRaw(0, L"k", L"v"));
}

// The attributes a reader asks one tag for, read once and kept while the
// writer adds to the tag, are those a fresh reading of the same text finds,
// damaged tags included.
TEST(XmlDocumentEditing, AttributesReadAfterEditsAreThoseOfAFreshReading) {
  const wchar_t* const tags[] = {
      L"<e/>",
      L"<e a=\"1\" b='2'/>",
      L"<e a=\"x b=3\"></e>",         // a name inside a value
      L"<e a= b=\"2\"/>",              // "=" without a value
      L"<e a=/>",
      L"<e a= />",                     // "=" and nothing before the tag's end
      L"<e a= ></e>",
      L"<e a=></e>",
      L"<e a=1 b/>",                   // an unquoted value, a name alone
      L"<e a=\"1\"b=\"2\" = \"q\"/>",  // no space between, a bare "=" and value
      L"<e a=\"1\" ? b=\"2\"/>",       // "?" ends the reading
      L"<e!a=\"1\"/>",                 // an attribute right behind the tag's name
      L"<e a=\"1\" a=\"2\"/>",         // the first of two
  };
  const wchar_t* const names[] = {L"a", L"b", L"c", L"x", L"e", L"new", L"!a"};
  for (const wchar_t* tag : tags) {
    CXmlDocument doc(tag);
    ASSERT_TRUE(doc.FindElement()) << tag;
    const int position = doc.GetCurrentPosition();
    auto agrees = [&](const wchar_t* step) {
      CXmlDocument fresh(doc.GetDocumentText().c_str());
      ASSERT_TRUE(fresh.FindElement());
      for (const wchar_t* name : names)
        EXPECT_EQ(doc.GetAttribute(name), fresh.GetAttribute(name))
            << tag << " after " << step << ": " << name << " in " << doc.GetDocumentText();
    };
    agrees(L"nothing");
    // New names one after another, then one the tag has: each set may find
    // what the kept reading holds.
    const std::pair<const wchar_t*, const wchar_t*> sets[] = {
        {L"c", L"3"}, {L"x", L"a=\"9\""}, {L"new", L"v>w"}, {L"a", L"4"}, {L"b", L"5"}, {L"e", L"'6'"}};
    for (const auto& [name, value] : sets) {
      doc.SetAttributeRaw(position, name, value);
      agrees(name);
    }
    EXPECT_EQ(IndexDump(doc), ReparsedDump(doc)) << tag;
  }
}

TEST(XmlDocumentEditing, EditsKeepEveryPositionValid) {
  CXmlDocument doc(L"<r>\r\n<a x='1'/>\r\n<b y='2'>t</b>\r\n<c/>\r\n</r>");
  ASSERT_TRUE(doc.FindElement(L"r"));
  ASSERT_TRUE(doc.EnterElement());
  ASSERT_TRUE(doc.FindElement(L"b"));
  const int b = doc.GetCurrentPosition();
  ASSERT_TRUE(doc.SetAttributeRaw(2, L"x", std::wstring(300, L'z')));  // a, before b in the text
  EXPECT_EQ(doc.GetCurrentPosition(), b);
  EXPECT_EQ(doc.GetAttribute(L"y"), L"2");
  EXPECT_EQ(doc.GetElementText(), L"t");
  ASSERT_TRUE(doc.FindElement(L"c"));
  ASSERT_TRUE(doc.SetAttribute(L"z", L"3"));
  EXPECT_EQ(doc.GetAttribute(L"z"), L"3");
  EXPECT_EQ(IndexDump(doc), ReparsedDump(doc));
}

TEST(XmlDocumentEditing, AddElementLaysOutTheScreenDocument) {
  CXmlDocument doc;
  doc.SetDocumentText(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
  ASSERT_TRUE(doc.AddElement(L"VERRANE"));
  ASSERT_TRUE(doc.AddElement(L"HEAD", nullptr, XML_ADD_CHILD));
  ASSERT_TRUE(doc.EnterElement());
  ASSERT_TRUE(doc.AddElement(L"VERSION", L"20261215213000", XML_ADD_CHILD));
  ASSERT_TRUE(doc.LeaveElement());
  ASSERT_TRUE(doc.AddElement(L"UITEMPLATE", nullptr, XML_ADD_CHILD));
  ASSERT_TRUE(doc.EnterElement());
  ASSERT_TRUE(doc.SetAttributeInt(L"Width", 480));
  ASSERT_TRUE(doc.AddElement(L"BUTTON", nullptr, XML_ADD_CHILD));
  ASSERT_TRUE(doc.EnterElement());
  ASSERT_TRUE(doc.SetAttribute(L"ID", L"Button1"));
  ASSERT_TRUE(doc.LeaveElement());
  ASSERT_TRUE(doc.AddElement(L"LABEL", nullptr, XML_ADD_CHILD));
  ASSERT_TRUE(doc.LeaveElement());
  EXPECT_EQ(doc.GetDocumentText(),
            L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            L"<VERRANE>\r\n<HEAD>\r\n<VERSION>20261215213000</VERSION>\r\n</HEAD>\r\n"
            L"<UITEMPLATE Width=\"480\">\r\n<BUTTON ID=\"Button1\"/>\r\n<LABEL/>\r\n</UITEMPLATE>\r\n"
            L"</VERRANE>\r\n");
  EXPECT_EQ(IndexDump(doc), ReparsedDump(doc));
  EXPECT_EQ(doc.GetElementName(), L"VERRANE");
}

struct AddCase {
  const wchar_t* before;
  const wchar_t* after;  // with <n/> added as the last child of the root element
};

TEST(XmlDocumentEditing, AddElementUnderEveryKindOfParent) {
  const AddCase cases[] = {
      {L"<a/>", L"<a>\r\n<n/>\r\n</a>"},
      {L"<a />", L"<a >\r\n<n/>\r\n</a>"},
      {L"<a></a>", L"<a>\r\n<n/>\r\n</a>"},
      {L"<a>text</a>", L"<a>text<n/>\r\n</a>"},
      {L"<a>\r\n  </a>", L"<a>\r\n  <n/>\r\n</a>"},
      {L"<a><b/>  \r\n</a>", L"<a><b/>  \r\n<n/>\r\n</a>"},
      {L"<a><b/>tail</a>", L"<a><b/><n/>\r\ntail</a>"},
      {L"<a>", L"<a>\r\n<n/>\r\n</a>"},
      {L"<a href=x/>", L"<a href=x/>\r\n<n/>\r\n</a>"},
  };
  for (const AddCase& c : cases) {
    CXmlDocument doc(c.before);
    ASSERT_TRUE(doc.FindElement()) << c.before;
    ASSERT_TRUE(doc.AddElement(L"n", nullptr, XML_ADD_CHILD)) << c.before;
    EXPECT_EQ(doc.GetDocumentText(), c.after) << c.before;
    EXPECT_EQ(IndexDump(doc), ReparsedDump(doc)) << c.before;
    EXPECT_EQ(doc.GetTextAt(doc.GetChildPosition()), L"");
  }
}

TEST(XmlDocumentEditing, AddElementAfterTheCurrentChildOrSibling) {
  CXmlDocument doc(L"<r><a/><b/></r>");
  ASSERT_TRUE(doc.FindChildElement(L"a"));
  ASSERT_TRUE(doc.AddElement(L"c", L"x<y", XML_ADD_CHILD));  // written as given
  EXPECT_EQ(doc.GetDocumentText(), L"<r><a/><c>x<y</c>\r\n<b/></r>");
  ASSERT_TRUE(doc.EnterElement());  // c is current now
  ASSERT_TRUE(doc.AddElement(L"d", L"t"));
  EXPECT_EQ(doc.GetDocumentText(), L"<r><a/><c>x<y</c>\r\n<d>t</d>\r\n<b/></r>");
  EXPECT_EQ(doc.GetElementName(), L"d");
  EXPECT_EQ(doc.GetElementText(), L"t");
  ASSERT_TRUE(doc.FindElement(L"b"));
  EXPECT_FALSE(doc.AddElement(L"", nullptr));
  // The index stays true to the text, even where the text itself is damaged.
  EXPECT_EQ(IndexShape(doc), L"r(a c d b)");

  CXmlDocument top;
  EXPECT_FALSE(top.AddElement(L"x", nullptr, XML_ADD_CHILD));  // nothing current
  ASSERT_TRUE(top.AddElement(L"x"));
  ASSERT_TRUE(top.AddElement(L"y"));
  EXPECT_EQ(top.GetDocumentText(), L"<x/>\r\n<y/>\r\n");
  EXPECT_EQ(IndexDump(top), ReparsedDump(top));
}

}  // namespace

namespace {

// Damaged tags where a plain edit would change how the tag reads: the edit
// either keeps the tag's kind and end or is refused; the index stays true.
TEST(XmlDocumentEditing, EditsNeverChangeHowADamagedTagReads) {
  const wchar_t* tags[] = {
      L"<r><B ID= H=\"a&a;b\"/></r>", L"<r><B ID= x=\"1 2\"/></r>", L"<r><B x/></r>",
      L"<r><B x=1/></r>",             L"<r><B 'q' ID/></r>",       L"<r><B ID=a/ /></r>",
  };
  for (const wchar_t* text : tags) {
    CXmlDocument doc(text);
    ASSERT_TRUE(doc.FindChildElement(L"B")) << text;
    ASSERT_TRUE(doc.EnterElement());
    doc.SetAttribute(L"ID", L"<\"v\">");
    doc.SetAttribute(L"x", L"w");
    doc.SetAttributeInt(L"n", 5);
    EXPECT_EQ(IndexDump(doc), ReparsedDump(doc)) << text << " -> " << doc.GetDocumentText();
  }
  CXmlDocument doc(L"<r><B ID= H=\"a\"/></r>");
  ASSERT_TRUE(doc.FindChildElement(L"B"));
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_TRUE(doc.SetAttribute(L"ID", L"v"));  // the value stops before the "/>"
  EXPECT_EQ(doc.GetDocumentText(), L"<r><B ID= \"v\"/></r>");
}

}  // namespace
