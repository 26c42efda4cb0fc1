// Reading attributes: what a tag's attributes read as, whatever order the
// names are asked in, must be what a plain reading of the tag's tokens unit
// by unit finds, damaged and hostile tags included; and the values given as
// views must be those GetAttribute gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"
#include "xml/XmlEntities.h"

namespace {

bool Space(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

bool EndsTagName(wchar_t c) {
  return Space(c) || c == L'!' || c == L'"' || c == L'\'' || c == L'/' || c == L';' || c == L'<' || c == L'=' ||
         c == L'>' || c == L'?' || c == L'\\';
}

bool EndsName(wchar_t c) {
  return Space(c) || c == L'=' || c == L'/' || c == L'>' || c == L'?' || c == L'"' || c == L'\'';
}

// The tag read token by token, one unit at a time: a quoted value, a name,
// "=", or one of "/", ">" and "?", which end the reading; an attribute is a
// name, optionally "=" and a value, quoted or not.
std::vector<XmlTagAttributes::Entry> ReadByUnits(const std::wstring& tag, bool empty) {
  std::vector<XmlTagAttributes::Entry> found;
  const int end = static_cast<int>(tag.size());
  const int valueLimit = empty ? end - 2 : end - 1;
  int p = 1;
  while (p < end && !EndsTagName(tag[p])) ++p;
  for (;;) {
    while (p < end && Space(tag[p])) ++p;
    if (p >= end || tag[p] == L'/' || tag[p] == L'>' || tag[p] == L'?') return found;
    if (tag[p] == L'"' || tag[p] == L'\'') {
      const wchar_t quote = tag[p++];
      while (p < end && tag[p] != quote) ++p;
      ++p;
      continue;
    }
    if (tag[p] == L'=') {
      ++p;
      continue;
    }
    XmlTagAttributes::Entry e;
    e.nameStart = p;
    while (p < end && !EndsName(tag[p])) ++p;
    e.nameLength = p - e.nameStart;
    e.span.found = true;
    e.span.nameEnd = p;
    while (p < end && Space(tag[p])) ++p;
    if (p < end && tag[p] == L'=') {
      ++p;
      while (p < end && Space(tag[p])) ++p;
      if (p < end && (tag[p] == L'"' || tag[p] == L'\'')) {
        const wchar_t quote = tag[p];
        int q = p + 1;
        while (q < end - 1 && tag[q] != quote) ++q;
        e.span.hasValue = true;
        e.span.tokenStart = p;
        e.span.valueStart = p + 1;
        e.span.valueLength = q - (p + 1);
        p = q < end - 1 ? q + 1 : q;
        e.span.tokenLength = p - e.span.tokenStart;
      } else if (p < valueLimit) {
        const int start = p;
        while (p < valueLimit && !Space(tag[p])) ++p;
        e.span.hasValue = true;
        e.span.tokenStart = e.span.valueStart = start;
        e.span.tokenLength = e.span.valueLength = p - start;
      }
    }
    found.push_back(e);
  }
}

// The first attribute of that name in a plain reading.
XmlAttributeSpan FirstByUnits(const std::wstring& tag, bool empty, const std::wstring& name) {
  for (const XmlTagAttributes::Entry& e : ReadByUnits(tag, empty))
    if (tag.compare(static_cast<size_t>(e.nameStart), static_cast<size_t>(e.nameLength), name) == 0) return e.span;
  return {};
}

// The current element of doc, whose start tag is tag, gives for name the
// stored value and the decoding the plain reading of the tag finds.
void ExpectStoredAsByUnits(const CXmlDocument& doc, const std::wstring& tag, bool empty, const std::wstring& name,
                           const std::string& where) {
  const XmlAttributeSpan expected = FirstByUnits(tag, empty, name);
  const std::wstring value =
      expected.found ? tag.substr(static_cast<size_t>(expected.valueStart), static_cast<size_t>(expected.valueLength))
                     : std::wstring();
  std::wstring_view stored;
  const bool plain = doc.GetStoredAttribute(name.c_str(), &stored);
  EXPECT_EQ(stored, value) << where;
  EXPECT_EQ(plain, value.find_first_of(L"&@") == std::wstring::npos) << where;
}

bool SameSpan(const XmlAttributeSpan& a, const XmlAttributeSpan& b) {
  return a.found == b.found && a.nameEnd == b.nameEnd && a.hasValue == b.hasValue && a.tokenStart == b.tokenStart &&
         a.tokenLength == b.tokenLength && a.valueStart == b.valueStart && a.valueLength == b.valueLength;
}

// Tags of units that mean something inside a tag, with names that repeat,
// values long enough to run across the blocks the reading marks, units up
// to U+0020 and below zero, and a zero unit.
std::wstring RandomTag(std::mt19937& random, bool empty) {
  static const wchar_t kUnits[] = {L'a', L'b', L'c', L'A', L' ', L' ', L'\t', L'\n', L'=', L'=', L'"', L'"',
                                   L'\'', L'/', L'?', L'&', L'@', L'!', L';', L'\\', L'\x01', L'\x1f', L'\0',
                                   static_cast<wchar_t>(-5), static_cast<wchar_t>(0x122), L'\uD55C'};
  std::wstring tag = L"<e";
  const int attributes = static_cast<int>(random() % 9);
  for (int i = 0; i < attributes; ++i) {
    if (random() % 3 == 0) {
      // A stretch of any units.
      for (int n = static_cast<int>(random() % 12); n > 0; --n) tag += kUnits[random() % std::size(kUnits)];
      continue;
    }
    tag += L' ';
    tag += std::wstring(1 + random() % 2, static_cast<wchar_t>(L'a' + random() % 3));
    tag += L"=\"";
    const int length = random() % 4 == 0 ? static_cast<int>(random() % 150) : static_cast<int>(random() % 6);
    for (int n = 0; n < length; ++n) tag += random() % 5 ? L'v' : kUnits[random() % std::size(kUnits)];
    tag += L'"';
  }
  tag += empty ? L"/>" : L">";
  return tag;
}

// Tags of some hundred attributes whose names repeat, few or many of them
// alike, written in every form a name and value take: double or single
// quotes, unquoted, no value, spaces around "=" and units inside values
// that mean something elsewhere in a tag; a third of them as the program
// writes them throughout.
std::wstring RandomWideTag(std::mt19937& random, bool empty) {
  const bool written = random() % 3 == 0;
  static const wchar_t kValueUnits[] = {L'v', L'v', L'v', L'=', L'/', L'>', L'?', L'&', L'@', L' ', L'\t', L'\x01',
                                        L'\0', static_cast<wchar_t>(0x122), L'\uD55C'};
  const int distinct = 1 + static_cast<int>(random() % 3 == 0 ? 5 : random() % 400);
  std::wstring tag = L"<e";
  for (int i = 65 + static_cast<int>(random() % 300); i > 0; --i) {
    tag += written || random() % 8 ? L" " : L" \t ";
    const int n = static_cast<int>(random() % static_cast<unsigned>(distinct));
    tag += n < 3 ? std::wstring(1, static_cast<wchar_t>(L'a' + n)) : L"n" + std::to_wstring(n);
    const unsigned form = written ? 9 : random() % 10;
    if (form == 0) continue;  // no value
    tag += form == 1 ? L" = " : L"=";
    const wchar_t quote = form == 2 ? L'\'' : form == 3 ? L'\0' : L'"';
    if (quote) tag += quote;
    for (int k = static_cast<int>(random() % 6); k > 0; --k) {
      const wchar_t c = kValueUnits[random() % std::size(kValueUnits)];
      // An unquoted value runs to white space; a quoted one to its quote.
      if (!quote && (c == L' ' || c == L'\t' || c == L'>' || c == L'/')) continue;
      tag += c;
    }
    if (quote) tag += quote;
    else tag += L'v';
  }
  tag += empty ? L"/>" : L">";
  return tag;
}

TEST(XmlAttributeReading, EveryTagReadsAsItsTokensUnitByUnitInAnyOrderOfNames) {
  std::mt19937 random(64);
  const std::wstring names[] = {L"a", L"b", L"c", L"aa", L"bb", L"cc", L"A", L"v", L"e"};
  for (int round = 0; round < 3000; ++round) {
    const bool empty = round % 2 == 0;
    // What lies behind the tag in the text is never read as part of it.
    const std::wstring behind = round % 3 ? L"" : std::wstring(static_cast<size_t>(round % 70), L'"');
    const std::wstring tag = RandomTag(random, empty);
    const std::wstring text = tag + behind;
    XmlTagAttributes read;
    read.Begin(text, 0, static_cast<int>(tag.size()), empty);
    // The names in an order of their own each round, some asked twice.
    for (int ask = 0; ask < 12; ++ask) {
      const std::wstring& name = names[random() % std::size(names)];
      const XmlTagAttributes::Entry* e = read.Find(text, name.c_str());
      const XmlAttributeSpan expected = FirstByUnits(tag, empty, name);
      ASSERT_EQ(e != nullptr, expected.found) << round << ": " << name;
      if (e) EXPECT_TRUE(SameSpan(e->span, expected)) << round << ": " << name;
      EXPECT_TRUE(SameSpan(FindXmlAttribute(text, 0, static_cast<int>(tag.size()), name, empty), expected));
    }
    // Read to its end, the attributes are those of the plain reading.
    while (read.ReadNext(text)) {
    }
    const std::vector<XmlTagAttributes::Entry> expected = ReadByUnits(tag, empty);
    ASSERT_EQ(read.entries.size(), expected.size()) << round;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(read.entries[i].nameStart, expected[i].nameStart) << round;
      EXPECT_EQ(read.entries[i].nameLength, expected[i].nameLength) << round;
      EXPECT_TRUE(SameSpan(read.entries[i].span, expected[i].span)) << round;
    }
  }
}

TEST(XmlAttributeReading, TheFirstOfTwoNamesCountsWhateverWasAskedBefore) {
  const std::wstring text = L"<e a=\"1\" b=\"2\" a=\"3\" c=\"4\" b=\"5\"/>";
  const struct {
    std::vector<const wchar_t*> asked;
    std::vector<const wchar_t*> values;
  } cases[] = {
      {{L"a", L"b", L"a", L"c", L"b"}, {L"1", L"2", L"1", L"4", L"2"}},
      {{L"c", L"b", L"a"}, {L"4", L"2", L"1"}},
      {{L"b", L"a", L"a"}, {L"2", L"1", L"1"}},
      {{L"x", L"b", L"a"}, {nullptr, L"2", L"1"}},
  };
  for (const auto& c : cases) {
    XmlTagAttributes read;
    read.Begin(text, 0, static_cast<int>(text.size()), true);
    for (size_t i = 0; i < c.asked.size(); ++i) {
      const XmlTagAttributes::Entry* e = read.Find(text, c.asked[i]);
      if (!c.values[i]) {
        EXPECT_EQ(e, nullptr) << c.asked[i];
        continue;
      }
      ASSERT_NE(e, nullptr) << c.asked[i];
      EXPECT_EQ(text.substr(static_cast<size_t>(e->span.valueStart), static_cast<size_t>(e->span.valueLength)),
                c.values[i])
          << c.asked[i];
    }
  }
}

TEST(XmlAttributeReading, ViewsGiveWhatGetAttributeGives) {
  const struct {
    const wchar_t* stored;
    const wchar_t* value;
    bool decoded;  // the view is of the room, not of the text
  } cases[] = {
      {L"plain", L"plain", false},
      {L"", L"", false},
      {L"@quot;two@quot; &amp;lt;3", L"\"two\" <3", true},
      {L"line&amp;#10;next", L"line&#10;next", true},
      {L"&amp;amp;", L"&", true},
      {L"&amp;apos;&amp;gt;", L"'>", true},
      {L"&#xD55C;&#54620;&nbsp;", L"\uD55C\uD55C\u00A0", true},
      {L"&unknown; & &#0; @", L"&unknown; & &#0; @", true},
      {L"\uD55C\uAE00", L"\uD55C\uAE00", false},
  };
  for (const auto& c : cases) {
    CXmlDocument doc((std::wstring(L"<e x=\"1\" V=\"") + c.stored + L"\" y='2'/>").c_str());
    ASSERT_TRUE(doc.FindElement());
    std::wstring room = L"left from before";
    const std::wstring_view view = doc.GetAttributeView(L"V", room);
    EXPECT_EQ(view, c.value) << c.stored;
    EXPECT_EQ(doc.GetAttribute(L"V"), c.value) << c.stored;
    EXPECT_EQ(view.data() == room.data(), c.decoded) << c.stored;
    // The other names still read after it, in either order.
    EXPECT_EQ(doc.GetAttributeView(L"y", room), L"2");
    EXPECT_EQ(doc.GetAttributeView(L"x", room), L"1");
    EXPECT_EQ(doc.GetAttributeView(L"missing", room), L"");
  }
  CXmlDocument none(nullptr);
  std::wstring room;
  EXPECT_EQ(none.GetAttributeView(L"V", room), L"");
}

// Tags indexed in a document read as the plain reading of their text finds,
// whether the index recorded their attributes (written as name="value"
// throughout) or leaves them to the tag's reading.
// Each child of the document's root element gives, for names drawn at
// random, the stored values the plain reading of its own start tag finds.
void ExpectChildrenStoredAsByUnits(CXmlDocument& doc, std::mt19937& random, const std::vector<std::wstring>& names,
                                   int asks, const std::string& where) {
  ASSERT_TRUE(doc.FindElement());
  while (doc.FindChildElement()) {
    const XmlElementRecord* r = doc.GetRecord(doc.GetChildPosition());
    const std::wstring tag = doc.GetDocumentText().substr(static_cast<size_t>(r->start),
                                                          static_cast<size_t>(r->startTagLength));
    const bool empty = r->length == r->startTagLength && !(r->flags & XML_UNENDED) && tag.size() >= 3 &&
                       tag[tag.size() - 2] == L'/';
    ASSERT_TRUE(doc.EnterElement());
    for (int ask = 0; ask < asks; ++ask) {
      const std::wstring& name = names[random() % names.size()];
      ExpectStoredAsByUnits(doc, tag, empty, name, where + ", tag of " + std::to_string(tag.size()));
    }
    ASSERT_TRUE(doc.LeaveElement());
  }
}

TEST(XmlAttributeReading, IndexedTagsReadAsTheirTokensUnitByUnit) {
  std::mt19937 random(65);
  const std::vector<std::wstring> names = {L"a", L"b", L"c", L"aa", L"bb", L"cc", L"A", L"v", L"e"};
  for (int round = 0; round < 2000; ++round) {
    std::wstring text = L"<r>";
    for (int i = 0; i < 4; ++i) text += RandomTag(random, round % 2 == 0) + L"</e>";
    text += L"</r>";
    CXmlDocument doc(text.c_str());
    ExpectChildrenStoredAsByUnits(doc, random, names, 12, "round " + std::to_string(round));
  }
}

// Wide tags read as the plain reading finds, by the tag's reading and once
// indexed: the first of each name counts however often and in whatever
// order the names are asked, missing ones among them.
TEST(XmlAttributeReading, WideTagsReadAsTheirTokensUnitByUnit) {
  std::mt19937 random(66);
  std::vector<std::wstring> names = {L"a", L"b", L"c", L"aa", L"n", L"e", L"n3x"};
  for (int n = 3; n < 400; n += 7) names.push_back(L"n" + std::to_wstring(n));
  for (int round = 0; round < 300; ++round) {
    const bool empty = round % 2 == 0;
    const std::wstring tag = RandomWideTag(random, empty);
    const std::string where = "round " + std::to_string(round);
    XmlTagAttributes read;
    read.Begin(tag, 0, static_cast<int>(tag.size()), empty);
    for (int ask = 0; ask < 60; ++ask) {
      const std::wstring& name = names[random() % names.size()];
      const XmlAttributeSpan expected = FirstByUnits(tag, empty, name);
      const XmlTagAttributes::Entry* e = read.Find(tag, name.c_str());
      ASSERT_EQ(e != nullptr, expected.found) << where << ": " << name;
      if (e) EXPECT_TRUE(SameSpan(e->span, expected)) << where << ": " << name;
    }
    // Indexed, the tag may run on over what follows it: its start tag is
    // the one the index found.
    CXmlDocument doc;
    doc.SetDocumentText(L"<r>" + tag + L"</e></r>");
    ExpectChildrenStoredAsByUnits(doc, random, names, 60, where);
  }
}

// Each of from, left to right, replaced by to: one replacement of the
// stored pairing as it is written.
std::wstring ReplaceEach(const std::wstring& text, std::wstring_view from, std::wstring_view to) {
  std::wstring out;
  size_t pos = 0;
  for (size_t at; (at = text.find(from, pos)) != std::wstring::npos; pos = at + from.size()) {
    out.append(text, pos, at - pos);
    out += to;
  }
  out.append(text, pos, std::wstring::npos);
  return out;
}

// A stored value is decoded as its entities, then its pairing undone one
// replacement after the other over the whole text, "&amp;" first: values
// made of the pieces of those, so that one replacement's result meets the
// next one's text.
TEST(XmlAttributeReading, StoredPairingIsUndoneOneReplacementAfterTheOther) {
  const wchar_t* const pieces[] = {L"&amp;", L"&", L"amp;", L"@quot;", L"@", L"quot;", L"&apos;", L"apos;", L"&lt;",
                                   L"lt;",   L"&gt;", L"gt;", L"&#38;", L"&#64;", L";", L"a", L"\uD55C"};
  std::mt19937 random(64);
  for (int round = 0; round < 3000; ++round) {
    std::wstring value;
    for (int n = static_cast<int>(random() % 9); n > 0; --n) value += pieces[random() % std::size(pieces)];
    std::wstring expected = DecodeXmlEntities(value);
    expected = ReplaceEach(expected, L"&amp;", L"&");
    expected = ReplaceEach(expected, L"@quot;", L"\"");
    expected = ReplaceEach(expected, L"&apos;", L"'");
    expected = ReplaceEach(expected, L"&lt;", L"<");
    expected = ReplaceEach(expected, L"&gt;", L">");
    const std::wstring text = L"<e v=\"" + value + L"\"/>";
    CXmlDocument doc(text.c_str());
    ASSERT_TRUE(doc.FindElement());
    std::wstring room;
    EXPECT_EQ(doc.GetAttribute(L"v"), expected) << round;
    EXPECT_EQ(doc.GetAttributeView(L"v", room), expected) << round;
  }
}

// Tags that the index's own reading of their attributes must leave to the
// tag's reading, or read as it does: values holding ">" and quotes of the
// other kind, names alike or sharing a start, quotes of both kinds, values
// to decode, names that the tag's name runs into, separators other than one
// space, and names and values across the blocks the scan marks.
TEST(XmlAttributeReading, HostileTagsReadAsTheirTokensOnceIndexed) {
  std::wstring across = L"<e";
  for (int i = 0; across.size() < 300; ++i) across += L" a" + std::wstring(static_cast<size_t>(i % 7), L'b') + L"=\"" +
                                                      std::wstring(static_cast<size_t>(i * 5 % 23), L'v') + L"\"";
  across += L"/>";
  const std::wstring tags[] = {
      L"<e a=\"x>y\" b=\"it's\">",
      L"<e a=\"1\" ab=\"2\" a=\"3\" b=\"4\" ba=\"5\">",
      L"<e a='1' b=\"2\" ab='x\"y'>",
      L"<e a=\"&amp;lt;&amp;#10;\" b=\"@quot;x@quot;\" ab=\"&\">",
      L"<e;a a=\"1\" b=\"2\">",
      L"<e=a b=\"2\">",
      L"<e a=\"1\"b=\"2\"ab=\"3\">",
      L"<e  a=\"1\"   b=\"2\" >",
      L"<e\ta=\"1\"\nb=\"2\"\r\nab=\"3\">",
      L"<e a = \"1\" b=\"2\">",
      L"<e a=\"1\" / b=\"2\">",
      L"<e a=\"1\" ? b=\"2\">",
      L"<e a=\"1\" b ab=\"3\">",
      L"<e a=\"1\" b=2 ab=\"3\">",
      L"<e a=\"1\" b=\"2\"/>",
      L"<e a=\"\" b=\"\" ab=\"\"/>",
      L"<e \uD55C=\"1\" a\uD55C=\"2\" a=\"3\">",
      L"<e a=\"1\" \x01" L"b=\"2\">",
      L"<e a=\"1\" b=\"2\" \x01>",
      L"<e a=\"1\"=\"2\" b=\"3\">",
      across,
  };
  const std::wstring names[] = {L"a", L"b", L"ab", L"ba", L"abbb", L"abbbbbb", L"\uD55C", L"a\uD55C", L"e"};
  for (size_t t = 0; t < std::size(tags); ++t) {
    const std::wstring& tag = tags[t];
    const bool empty = tag.size() >= 3 && tag[tag.size() - 2] == L'/';
    const std::wstring text = L"<r>" + tag + (empty ? L"" : L"</e>") + L"</r>";
    CXmlDocument doc(text.c_str());
    ASSERT_TRUE(doc.FindElement(L"r"));
    ASSERT_TRUE(doc.FindChildElement()) << "tag " << t;
    ASSERT_TRUE(doc.EnterElement());
    // In the order stored, then backwards: the one behind the last found and
    // every other one.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t k = 0; k < std::size(names); ++k) {
        const std::wstring& name = names[pass == 0 ? k : std::size(names) - 1 - k];
        ExpectStoredAsByUnits(doc, tag, empty, name,
                              "tag " + std::to_string(t) + ", pass " + std::to_string(pass) + ", name " + std::to_string(k));
      }
  }
}

// Edits change the text behind the recorded attributes: the edited tag, the
// tags behind it and the one a new child opens all read their new text.
TEST(XmlAttributeReading, EditsAreReadBackOnTheSameAndLaterElements) {
  const wchar_t* const text =
      L"<r a=\"1\" b=\"2\"><e x=\"1\" y=\"2\" x=\"3\"/><f p=\"&amp;lt;\" q=\"4\"/><g k=\"7\"/></r>";
  struct Read {
    const wchar_t* element;
    const wchar_t* name;
    const wchar_t* value;
  };
  const struct {
    const char* edit;
    std::vector<Read> reads;
  } cases[] = {
      {"none", {{L"e", L"x", L"1"}, {L"e", L"y", L"2"}, {L"f", L"p", L"<"}, {L"g", L"k", L"7"}, {L"r", L"b", L"2"}}},
      {"same length", {{L"e", L"y", L"5"}, {L"e", L"x", L"1"}, {L"f", L"q", L"4"}, {L"g", L"k", L"7"}, {L"r", L"b", L"2"}}},
      {"shorter then longer", {{L"e", L"y", L"22"}, {L"e", L"x", L""}, {L"f", L"q", L"4"}}},
      {"longer", {{L"e", L"y", L"a \"long\" one"}, {L"e", L"x", L"1"}, {L"f", L"p", L"<"}, {L"g", L"k", L"7"}}},
      {"first of two", {{L"e", L"x", L"9"}, {L"e", L"y", L"2"}, {L"f", L"q", L"4"}}},
      {"new attribute", {{L"e", L"z", L"new"}, {L"e", L"y", L"2"}, {L"e", L"x", L"1"}, {L"f", L"q", L"4"}}},
      {"new child", {{L"h", L"w", L"8"}, {L"g", L"k", L"7"}, {L"r", L"a", L"1"}, {L"r", L"b", L"2"}}},
      {"parent", {{L"r", L"a", L"longer"}, {L"r", L"b", L"2"}, {L"f", L"q", L"4"}, {L"g", L"k", L"7"}}},
      // The child read last before the edit moves behind it.
      {"parent, then its child", {{L"e", L"y", L"2"}, {L"e", L"x", L"1"}, {L"f", L"p", L"<"}, {L"r", L"a", L"longer"}}},
  };
  for (const auto& c : cases) {
    CXmlDocument doc(text);
    ASSERT_TRUE(doc.FindElement(L"r"));
    // The attributes are read once before the edit, as a reader would.
    EXPECT_EQ(doc.GetAttribute(L"a"), L"1");
    ASSERT_TRUE(doc.FindChildElement(L"e"));
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_EQ(doc.GetAttribute(L"x"), L"1");
    EXPECT_EQ(doc.GetAttribute(L"y"), L"2");
    const std::string edit = c.edit;
    if (edit == "same length") ASSERT_TRUE(doc.SetAttribute(L"y", L"5"));
    if (edit == "shorter then longer") {
      // The tag keeps its length, its attributes move.
      ASSERT_TRUE(doc.SetAttribute(L"x", L""));
      ASSERT_TRUE(doc.SetAttribute(L"y", L"22"));
    }
    if (edit == "longer") ASSERT_TRUE(doc.SetAttribute(L"y", L"a \"long\" one"));
    if (edit == "first of two") ASSERT_TRUE(doc.SetAttribute(L"x", L"9"));
    if (edit == "new attribute") ASSERT_TRUE(doc.SetAttribute(L"z", L"new"));
    if (edit == "new child") {
      ASSERT_TRUE(doc.FindElement(L"g"));
      ASSERT_TRUE(doc.AddElement(L"h", nullptr, XML_ADD_CHILD));
      ASSERT_TRUE(doc.EnterElement());
      ASSERT_TRUE(doc.SetAttribute(L"w", L"8"));
    }
    if (edit == "parent, then its child") ASSERT_TRUE(doc.SetAttributeRaw(doc.GetParentPosition(), L"a", L"longer"));
    if (edit == "parent") {
      ASSERT_TRUE(doc.LeaveElement());
      ASSERT_TRUE(doc.SetAttribute(L"a", L"longer"));
    }
    // Each element is reached from where the last read left off: a later
    // sibling, a child, or an element above.
    auto reach = [&](const wchar_t* name) {
      for (int step = 0; step < 4; ++step) {
        if (doc.GetElementName() == name || doc.FindElement(name)) return true;
        if (doc.FindChildElement(name)) return doc.EnterElement();
        if (!doc.LeaveElement()) return false;
      }
      return false;
    };
    for (const Read& read : c.reads) {
      ASSERT_TRUE(reach(read.element)) << c.edit << ": " << read.element;
      std::wstring room;
      EXPECT_EQ(doc.GetAttribute(read.name), read.value) << c.edit << ": " << read.element << " " << read.name;
      EXPECT_EQ(doc.GetAttributeView(read.name, room), read.value) << c.edit << ": " << read.element;
    }
  }
}

}  // namespace
