#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/ToolOutput.h"

using namespace pellora::codepage;

TEST(CodePage, KoreanRoundTripsThroughCp949) {
  const std::wstring text = L"한글 화면 ABC 123";
  const std::string narrow = WideToCp949(text);
  // 한 is C7 D1 in CP949.
  ASSERT_GE(narrow.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(narrow[0]), 0xC7);
  EXPECT_EQ(static_cast<unsigned char>(narrow[1]), 0xD1);
  EXPECT_EQ(Cp949ToWide(narrow), text);
}

TEST(CodePage, AsciiReadsAsItselfAloneAndBesideKorean) {
  std::string ascii;
  for (int byte = 1; byte < 0x80; ++byte) ascii.push_back(static_cast<char>(byte));
  const std::wstring wide(ascii.begin(), ascii.end());
  EXPECT_EQ(Cp949ToWide(ascii), wide);
  EXPECT_EQ(Cp949ToWide(ascii + WideToCp949(L"한") + ascii), wide + L"한" + wide);
  EXPECT_EQ(WideToCp949(wide), ascii);
}

TEST(CodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  // An emoji and a Devanagari letter have no CP949 form.
  EXPECT_EQ(WideToCp949(L"a\U0001F600b\u0915c"), "a?b?c");
  EXPECT_EQ(WideToCp949(L""), "");
}

TEST(CodePage, InvalidCp949BytesBecomeQuestionMarks) {
  // A lone lead byte at the end, and a lead byte followed by a control byte.
  EXPECT_EQ(Cp949ToWide(std::string("ab\xC7", 3)), L"ab?");
  EXPECT_EQ(Cp949ToWide(std::string("\xC7\x01z", 3)), L"?\x01z");
}

// Every two-byte sequence a reply cell can hold, inside a text and at its
// end, reads as Python's cp949 codec reads it (its replacement character is
// our "?"): nothing is read past the text and no byte after a pair CP949
// does not hold is lost. "A2 E8" is one such pair.
TEST(CodePage, EveryBytePairReadsAsPythonsCp949Codec) {
  TempFolder folder;
  const std::string script = folder.WriteFile("read.py", R"(import sys
for lead in range(0x81, 0xFF):
    for trail in range(0x41, 0xFF):
        pair = bytes([lead, trail])
        for text in (b"x" + pair + b"yz", b"ab" + pair):
            read = text.decode("cp949", "replace").replace("\ufffd", "?")
            sys.stdout.write(" ".join("%X" % ord(c) for c in read) + "\n")
)");
  const ToolOutput python = RunTool({"python3", script});
  ASSERT_EQ(python.status, 0) << python.output;
  std::istringstream lines(python.output);
  size_t compared = 0;
  size_t differing = 0;
  for (int lead = 0x81; lead < 0xFF; ++lead) {
    for (int trail = 0x41; trail < 0xFF; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      for (const std::string& text : {"x" + pair + "yz", "ab" + pair}) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        std::wstring want;
        std::istringstream codes(line);
        unsigned code = 0;
        while (codes >> std::hex >> code) want.push_back(static_cast<wchar_t>(code));
        // Exactly the text's bytes go in: a read past them is caught by the
        // sanitizer.
        const std::string exact(text);
        const std::wstring got = Cp949ToWide(std::string_view(exact.data(), exact.size()));
        ++compared;
        if (got != want && ++differing <= 5)
          ADD_FAILURE() << std::hex << "bytes " << lead << " " << trail << " in \"" << text.substr(0, 2)
                        << "...\": got " << got.size() << " characters, Python reads " << want.size();
      }
    }
  }
  EXPECT_EQ(compared, 2u * 126u * 190u);
  EXPECT_EQ(differing, 0u);
}

TEST(CodePage, AnUnheldPairLosesNoByteAfterIt) {
  EXPECT_EQ(Cp949ToWide(std::string("x\xA2\xE8yz", 5)), L"x??yz");
  EXPECT_EQ(Cp949ToWide(std::string("ab\xA2\xE8", 4)), L"ab??");
}

TEST(CodePage, Utf8RoundTripAndMalformedInput) {
  const std::wstring text = L"é한\U0001F600";
  EXPECT_EQ(WideToUtf8(text), "\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
  // Overlong slash, a cut sequence and a surrogate are not text.
  EXPECT_EQ(Utf8ToWide("\xC0\xAF"), L"\xFFFD\xFFFD");
  EXPECT_EQ(Utf8ToWide("a\xE0\xA4"), L"a\xFFFD\xFFFD");
  EXPECT_EQ(Utf8ToWide("\xED\xA0\x80"), L"\xFFFD\xFFFD\xFFFD");
  EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(CodePage, ConversionsAreSafeFromManyThreads) {
  std::vector<std::thread> threads;
  std::vector<int> ok(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &ok] {
      bool good = true;
      for (int i = 0; i < 500; ++i) good = good && Cp949ToWide(WideToCp949(L"스레드 " + std::to_wstring(i))) == L"스레드 " + std::to_wstring(i);
      ok[t] = good;
    });
  }
  for (auto& th : threads) th.join();
  for (int v : ok) EXPECT_EQ(v, 1);
}

TEST(CodePage, FindsTheFirstCharacterCp949CannotHold) {
  const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
  const std::wstring lone(1, static_cast<wchar_t>(0xD800));
  struct Case {
    const char* what;
    std::wstring text;
    size_t offset;  // npos: held whole
    size_t length;
    std::wstring shown;
  };
  const size_t none = std::wstring::npos;
  const std::vector<Case> cases = {
      {"ASCII", L"Hello, world ?!", none, 0, L""},
      {"Korean", L"한글 화면 一丁", none, 0, L""},
      {"euro sign", L"5 €", none, 0, L""},
      {"e acute", L"café", 3, 1, L"é"},
      {"n tilde", L"año", 1, 1, L"ñ"},
      {"check mark", L"ok ✓", 3, 1, L"✓"},
      {"emoji", L"hi \U0001F600 there", 3, 1, L"\U0001F600"},
      {"emoji as a surrogate pair", L"a" + pair + L"b", 1, 2, L"\U0001F600"},
      {"lone surrogate", L"x" + lone + L"y", 1, 1, L"U+D800"},
      {"lone low surrogate at the end", L"x" + std::wstring(1, static_cast<wchar_t>(0xDE00)), 1, 1, L"U+DE00"},
      {"empty", L"", none, 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UnheldCharacter found = FindCharNotInCp949(c.text);
    EXPECT_EQ(found.offset, c.offset);
    EXPECT_EQ(found.found(), c.offset != none);
    EXPECT_EQ(FitsCp949(c.text), c.offset == none);
    if (!found.found()) continue;
    EXPECT_EQ(found.length, c.length);
    EXPECT_EQ(CharacterForDisplay(std::wstring_view(c.text).substr(found.offset, found.length)), c.shown);
    // What the check refuses is exactly what the conversion would lose.
    EXPECT_NE(Cp949ToWide(WideToCp949(c.text)), c.text);
  }
}

TEST(CodePage, FindingGoesOnFromAnOffset) {
  const std::wstring text = L"é한ñ";
  EXPECT_EQ(FindCharNotInCp949(text, 1).offset, 2u);
  EXPECT_FALSE(FindCharNotInCp949(text, 3).found());
}
