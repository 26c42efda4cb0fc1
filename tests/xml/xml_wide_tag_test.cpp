// Tags of thousands of attributes, as a downloaded or hand-made screen may
// hold: every name reads its first value whichever order the names are
// asked in, written as the program writes them or by hand, past the most a
// tag's recorded run holds, and after the writer adds to the tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"

namespace {

// The name and value of attribute i: alike in length and first unit, so
// that only a whole comparison tells them apart.
std::wstring NameOf(int i) { return L"A" + std::to_wstring(100000 + i); }
std::wstring ValueOf(int i) { return L"v" + std::to_wstring(i); }

enum class Written { kAsTheProgramWrites, kByHand };

struct WideTag {
  int count;          // attributes, the repeated one included
  int repeatOf = -1;  // the last attribute names this one again
  Written written = Written::kAsTheProgramWrites;
};

// <e A100000="v0" A100001="v1" ... /> inside <r>; by hand, with two spaces
// and single quotes.
std::wstring DocumentText(const WideTag& t) {
  std::wstring text = L"<r><e";
  const bool byHand = t.written == Written::kByHand;
  for (int i = 0; i < t.count; ++i) {
    const bool repeat = i == t.count - 1 && t.repeatOf >= 0;
    text += byHand ? L"  " : L" ";
    text += NameOf(repeat ? t.repeatOf : i);
    text += byHand ? L"='" : L"=\"";
    text += repeat ? L"again" : ValueOf(i);
    text += byHand ? L"'" : L"\"";
  }
  text += L"/><f k=\"1\"/></r>";
  return text;
}

std::string Describe(const WideTag& t) {
  return std::to_string(t.count) + " attributes" + (t.repeatOf >= 0 ? ", one repeated" : "") +
         (t.written == Written::kByHand ? ", by hand" : "");
}

const WideTag kTags[] = {
    {4000},
    {4000, 2000},
    {4000, 0, Written::kByHand},
    {32000},
    {32000, 16000},
    {32000, 31998, Written::kByHand},
    {65535},  // the most a recorded run holds
    {65536, 32768},
    {70000},
    {70000, 35000},
    {70000, 0},
    {70000, 69998, Written::kByHand},
};

// The value the tag gives NameOf(i): that of its first attribute of the
// name; the repeated attribute's own name is not in the tag.
std::wstring Expected(const WideTag& t, int i) {
  if (i < 0 || i >= t.count || (t.repeatOf >= 0 && i == t.count - 1)) return L"";
  return ValueOf(i);
}

TEST(XmlWideTag, FirstMiddleLastAndMissingNamesReadTheirFirstValue) {
  for (const WideTag& t : kTags) {
    CXmlDocument doc(DocumentText(t).c_str());
    ASSERT_TRUE(doc.FindElement(L"r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement(L"e")) << Describe(t);
    // The repeated name right after the one before its repetition.
    const int asked[] = {0, t.count / 2, t.count - 1, t.count - 2, t.repeatOf, -1, 1, t.count / 2 + 1, 0};
    for (const int i : asked) {
      const std::wstring name = i < 0 ? L"Missing" : NameOf(i);
      EXPECT_EQ(doc.GetAttribute(name.c_str()), Expected(t, i)) << Describe(t) << ", attribute " << i;
    }
    // A name like the others but one unit longer or shorter is missing.
    EXPECT_EQ(doc.GetAttribute((NameOf(1) + L"0").c_str()), L"") << Describe(t);
    EXPECT_EQ(doc.GetAttribute(NameOf(1).substr(0, 6).c_str()), L"") << Describe(t);
  }
}

// Every name, in the order stored and backwards: the one behind the last
// found and one far from it each time.
TEST(XmlWideTag, EveryNameReadsInEitherOrder) {
  for (const WideTag& t : kTags) {
    CXmlDocument doc(DocumentText(t).c_str());
    ASSERT_TRUE(doc.FindElement(L"r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement(L"e"));
    const int distinct = t.repeatOf >= 0 ? t.count - 1 : t.count;
    std::wstring room;
    for (int pass = 0; pass < 2; ++pass)
      for (int k = 0; k < distinct; ++k) {
        const int i = pass == 0 ? k : distinct - 1 - k;
        const std::wstring_view value = doc.GetAttributeView(NameOf(i).c_str(), room);
        if (value != ValueOf(i)) {
          ADD_FAILURE() << Describe(t) << ", pass " << pass << ", attribute " << i << " read " << std::wstring(value);
          break;
        }
      }
    EXPECT_EQ(doc.GetAttribute(L"Missing"), L"");
  }
}

// The reading of a tag by its tokens finds the first of each name, asked
// for in the order stored, backwards, or after reading the whole tag.
TEST(XmlWideTag, TheTagReadingFindsTheFirstOfEachName) {
  const int count = 70000, distinct = 50000;
  std::wstring tag = L"<e";
  for (int i = 0; i < count; ++i) tag += L" " + NameOf(i % distinct) + L"='" + ValueOf(i) + L"'";
  tag += L">";
  auto valueOf = [&](const XmlTagAttributes::Entry* e) {
    return e ? tag.substr(static_cast<size_t>(e->span.valueStart), static_cast<size_t>(e->span.valueLength))
             : L"(none)";
  };
  const char* const orders[] = {"stored", "backwards", "after the whole tag"};
  for (const std::string order : orders) {
    XmlTagAttributes read;
    read.Begin(tag, 0, static_cast<int>(tag.size()), false);
    if (order == "after the whole tag")
      while (read.ReadNext(tag)) {
      }
    for (int k = 0; k < distinct; ++k) {
      const int i = order == "backwards" ? distinct - 1 - k : k;
      const std::wstring value = valueOf(read.Find(tag, NameOf(i).c_str()));
      if (value != ValueOf(i)) {
        ADD_FAILURE() << order << ": attribute " << i << " read " << value;
        break;
      }
    }
    EXPECT_EQ(read.Find(tag, L"Missing"), nullptr) << order;
    EXPECT_EQ(valueOf(read.Find(tag, NameOf(distinct - 1).c_str())), ValueOf(distinct - 1)) << order;
  }
}

// Attributes the writer adds behind those of a wide tag read back with the
// rest.
TEST(XmlWideTag, AttributesAddedToAWideTagReadWithTheRest) {
  for (const WideTag& t : {WideTag{4000}, WideTag{70000}, WideTag{32000, -1, Written::kByHand}}) {
    CXmlDocument doc(DocumentText(t).c_str());
    ASSERT_TRUE(doc.FindElement(L"r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement(L"e"));
    EXPECT_EQ(doc.GetAttribute(NameOf(t.count / 2).c_str()), ValueOf(t.count / 2));
    ASSERT_TRUE(doc.SetAttribute(L"Added", L"one"));
    ASSERT_TRUE(doc.SetAttribute(L"Later", L"two"));
    ASSERT_TRUE(doc.SetAttribute(NameOf(3).c_str(), L"three"));
    const struct {
      std::wstring name, value;
    } reads[] = {{L"Added", L"one"},   {L"Later", L"two"}, {NameOf(0), ValueOf(0)},
                 {NameOf(3), L"three"}, {NameOf(t.count - 1), ValueOf(t.count - 1)}, {L"Missing", L""},
                 {L"Added", L"one"}};
    for (const auto& r : reads) EXPECT_EQ(doc.GetAttribute(r.name.c_str()), r.value) << Describe(t);
  }
}

// A tag too wide to record, by its count of attributes or by one name or
// value too long for a record, is read by its tokens from then on: its
// lookups do not try to record it again.
TEST(XmlWideTag, ATagThatCouldNotBeRecordedIsNotTriedAgain) {
  const std::wstring longValue(70000, L'w'), longName = L"N" + std::wstring(0x8000, L'n');
  struct Read {
    std::wstring name, value;
  };
  const struct {
    const char* what;
    std::wstring text;
    std::vector<Read> reads;
  } cases[] = {
      {"65536 attributes", DocumentText({65536}),
       {{NameOf(65534), ValueOf(65534)}, {NameOf(0), ValueOf(0)}, {NameOf(32768), ValueOf(32768)}}},
      {"70000 attributes, one repeated", DocumentText({70000, 35000}),
       {{NameOf(69998), ValueOf(69998)}, {NameOf(35000), ValueOf(35000)}, {NameOf(0), ValueOf(0)}}},
      {"a long value", L"<r><e a=\"1\" long=\"" + longValue + L"\" z=\"2\"/><f k=\"1\"/></r>",
       {{L"z", L"2"}, {L"long", longValue}, {L"a", L"1"}}},
      {"a long name", L"<r><e a=\"1\" " + longName + L"=\"x\" z=\"2\"/><f k=\"1\"/></r>",
       {{L"z", L"2"}, {longName, L"x"}, {L"a", L"1"}}},
  };
  for (const auto& c : cases) {
    CXmlDocument doc(c.text.c_str());
    const int tried = doc.GetTagRecordings();
    EXPECT_EQ(tried, 3) << c.what;  // r, e and f, each once
    ASSERT_TRUE(doc.FindElement(L"r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement(L"e"));
    for (const Read& r : c.reads) EXPECT_EQ(doc.GetAttribute(r.name.c_str()), r.value) << c.what;
    EXPECT_EQ(doc.GetAttribute(L"Missing"), L"") << c.what;
    ASSERT_TRUE(doc.FindElement(L"f"));
    EXPECT_EQ(doc.GetAttribute(L"k"), L"1") << c.what;
    EXPECT_EQ(doc.GetTagRecordings(), tried) << c.what;
  }
}

}  // namespace
