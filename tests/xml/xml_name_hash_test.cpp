// Names that shared one hash under the name table's old unkeyed hash: the
// table still finds the first of every name, and with its keyed hash it
// compares about one whole name per lookup, so a wide tag of such names is
// read in linear time. The same through a document and through the reading
// of a tag too wide to record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/CollidingNames.h"
#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNameTable.h"

namespace {

using collidingnames::NamesOfOneOldHash;

enum class Names { kPlain, kOfOneOldHash };

// The names of one old hash, made once for each count.
const std::vector<std::wstring>& OfOneOldHash(size_t count) {
  static std::map<size_t, std::vector<std::wstring>> made;
  auto it = made.find(count);
  if (it == made.end()) it = made.emplace(count, NamesOfOneOldHash(count)).first;
  return it->second;
}

// count different names of one length: plain, or all of one old hash.
std::vector<std::wstring> MakeNames(size_t count, Names kind) {
  std::vector<std::wstring> names = OfOneOldHash(count);
  if (kind == Names::kPlain)
    for (size_t i = 0; i < count; ++i) {
      const std::wstring digits = std::to_wstring(i);
      names[i] = L"P" + std::wstring(names[i].size() - 1 - digits.size(), L'0') + digits;
    }
  return names;
}

const char* Describe(Names kind) { return kind == Names::kPlain ? "plain" : "of one old hash"; }

TEST(XmlNameHash, TheFixtureSharesOneOldHashAndTheKeyedHashSpreadsIt) {
  const std::vector<std::wstring>& names = OfOneOldHash(70000);
  ASSERT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size());
  std::set<std::uint32_t> old;
  for (const std::wstring& n : names) old.insert(collidingnames::OldUnkeyedHash(n));
  EXPECT_EQ(old.size(), 1u) << "the fixture shows the fault only if the old hash gives them all one value";
  // The keyed hash is a pseudo-random function of the key: names fixed
  // before the key is drawn spread as random values do, under this
  // process's key and under any other. Of 70,000 random 32-bit values some
  // 0.6 pairs are alike; a few are allowed.
  const XmlNameHashKey keys[] = {XmlProcessNameHashKey(), {1, 2}, {0x0123456789ABCDEFull, 0xFEDCBA9876543210ull}};
  for (const XmlNameHashKey& key : keys) {
    std::set<std::uint32_t> keyed;
    for (const std::wstring& n : names) keyed.insert(static_cast<std::uint32_t>(XmlNameHash(n, key)));
    EXPECT_GE(keyed.size(), names.size() - 8) << "key " << key.k0;
  }
  // The key changes the hash of one name.
  EXPECT_NE(XmlNameHash(names[0], keys[1]), XmlNameHash(names[0], keys[2]));
}

// Every name added, then each looked up, one missing, and a name added
// again: the first number of each, in about one whole comparison each.
TEST(XmlNameHash, TheTableFindsEveryNameComparingAboutOneNameEach) {
  for (const size_t count : {size_t{20000}, size_t{70000}})
    for (const Names kind : {Names::kPlain, Names::kOfOneOldHash}) {
      const std::vector<std::wstring> names = MakeNames(count, kind);
      auto nameOf = [&](std::uint32_t i) { return std::wstring_view(names[i % count]); };
      XmlNameTable table;
      bool added = true;
      for (size_t i = 0; i < count; ++i) added = added && table.Add(names[i], nameOf) == -1;
      EXPECT_TRUE(added) << count << " " << Describe(kind);
      // Number count names names[0] again: it reads as the first's.
      EXPECT_EQ(table.Add(names[0], nameOf), 0);
      const std::size_t addComparisons = table.Comparisons();
      EXPECT_LE(addComparisons, 9u) << count << " " << Describe(kind) << ": only names alike in 32 bits are compared";
      bool found = true;
      for (size_t i = 0; i < count; ++i) found = found && table.Find(names[i], nameOf) == static_cast<int>(i);
      EXPECT_TRUE(found) << count << " " << Describe(kind);
      EXPECT_EQ(table.Find(names[0].substr(1), nameOf), -1);
      EXPECT_EQ(table.Find(L"Missing", nameOf), -1);
      EXPECT_LE(table.Comparisons() - addComparisons, count + 16) << count << " " << Describe(kind);
    }
}

// <r><e N0="v0" N1="v1" ...><f k="1"/></e></r>: through the document (20,000
// attributes are recorded, 70,000 are too many and the tag is read by its
// tokens) and through the reading of the tag alone.
std::wstring DocumentText(const std::vector<std::wstring>& names) {
  std::wstring text = L"<r><e";
  for (size_t i = 0; i < names.size(); ++i) text += L" " + names[i] + L"=\"v" + std::to_wstring(i) + L"\"";
  return text + L"><f k=\"1\"/></e></r>";
}

TEST(XmlNameHash, AWideTagOfNamesOfOneOldHashReadsEveryFirstValue) {
  for (const size_t count : {size_t{20000}, size_t{70000}})
    for (const Names kind : {Names::kPlain, Names::kOfOneOldHash}) {
      const std::vector<std::wstring> names = MakeNames(count, kind);
      const std::wstring text = DocumentText(names);
      CXmlDocument doc(text.c_str());
      ASSERT_TRUE(doc.FindElement(L"r"));
      ASSERT_TRUE(doc.EnterElement());
      ASSERT_TRUE(doc.FindElement(L"e"));
      const size_t asked[] = {0, 1, count / 2, count - 1, count - 2, 7, count / 3};
      for (const size_t i : asked)
        EXPECT_EQ(doc.GetAttribute(names[i].c_str()), L"v" + std::to_wstring(i)) << count << " " << Describe(kind);
      EXPECT_EQ(doc.GetAttribute(L"Missing"), L"");
      EXPECT_EQ(doc.GetAttribute(names[5].substr(0, names[5].size() - 1).c_str()), L"");
      ASSERT_TRUE(doc.EnterElement());
      ASSERT_TRUE(doc.FindElement(L"f"));
      EXPECT_EQ(doc.GetAttribute(L"k"), L"1");

      // The tag alone, every name backwards after a missing one.
      const int tagLength = static_cast<int>(text.find(L'>', 3)) + 1 - 3;
      XmlTagAttributes read;
      read.Begin(text, 3, tagLength, false);
      EXPECT_EQ(read.Find(text, L"Missing"), nullptr);
      bool everyOne = true;
      for (size_t k = 0; k < count && everyOne; ++k) {
        const size_t i = count - 1 - k;
        const XmlTagAttributes::Entry* e = read.Find(text, names[i].c_str());
        everyOne = e && std::wstring_view(text).substr(static_cast<size_t>(e->span.valueStart),
                                                        static_cast<size_t>(e->span.valueLength)) ==
                            L"v" + std::to_wstring(i);
        if (!everyOne) ADD_FAILURE() << count << " " << Describe(kind) << ": attribute " << i;
      }
      // The entries are read once and the names compared a few times each:
      // three passes in turn before the table, then about one per lookup.
      EXPECT_EQ(read.entries.size(), count);
      EXPECT_LE(read.WideTagComparisons(), 5 * count) << count << " " << Describe(kind);
    }
}

}  // namespace
