// The characters each place of a typed text refuses, and the message that
// names the character and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/TypedText.h"
#include "tests/support/RecordingUi.h"

namespace {

using P = TypedTextPlace;
// FindRefusedCharacter returns npos when it finds no refused character.
constexpr size_t kNone = std::wstring_view::npos;

// The same sample of XML 1.0's excluded code units as the TextPlace tests use.
const std::vector<wchar_t> kXmlForbidden = {0x01, 0x02, 0x08, 0x0B, 0x0C, 0x0E, 0x10, 0x1F, 0xFFFE, 0xFFFF};

TEST(TypedText, XmlForbiddenCharactersAreRefusedEverywhereAloneAndAmidText) {
  // All four typed-text places must refuse each unit, alone at 0 and first at 2 amid text.
  for (P place : {P::Property, P::EscapedLine, P::VerbatimLine, P::VerbatimLines})
    for (wchar_t c : kXmlForbidden) {
      EXPECT_EQ(FindRefusedCharacter(std::wstring(1, c), place), 0u) << int(c);
      EXPECT_EQ(FindRefusedCharacter(L"ab" + std::wstring(1, c) + L"cd" + std::wstring(1, c), place), 2u) << int(c);
    }
}

TEST(TypedText, EachPlaceRefusesWhatItCannotCarry) {
  const std::wstring big(40 * 1024, L'x');
  struct Case {
    std::wstring text;
    size_t property, escapedLine, verbatimLine, verbatimLines;
  };
  // Columns are Property, EscapedLine, VerbatimLine and VerbatimLines. EscapedLine refuses only
  // line breaks. Both Verbatim places refuse the quote, < and &. VerbatimLines lets line breaks
  // through, while a CR alone at 0 is refused by both single-line places.
  const Case cases[] = {
      {L"", kNone, kNone, kNone, kNone},
      {L"\uD55C\uAE00 \uC774\uB984", kNone, kNone, kNone, kNone},
      {L"it's > 3", kNone, kNone, kNone, kNone},
      {L"a\"b", kNone, kNone, 1, 1},
      {L"<b>", kNone, kNone, 0, 0},
      {L"R&D", kNone, kNone, 1, 1},
      {L"\"", kNone, kNone, 0, 0},
      {L"one\ntwo", kNone, 3, 3, kNone},
      {L"one\r\ntwo", kNone, 3, 3, kNone},
      {L"\r", kNone, 0, 0, kNone},
      {L"a\tb", kNone, kNone, kNone, kNone},
      {big, kNone, kNone, kNone, kNone},
      {big + L"\n", kNone, big.size(), big.size(), kNone},
      {big + L"\uFFFF", big.size(), big.size(), big.size(), big.size()},
  };
  for (const Case& c : cases) {
    // Only the first 20 characters are printed, so the 40 K cases stay readable.
    const std::wstring shown = c.text.substr(0, 20);
    EXPECT_EQ(FindRefusedCharacter(c.text, P::Property), c.property) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::EscapedLine), c.escapedLine) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::VerbatimLine), c.verbatimLine) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::VerbatimLines), c.verbatimLines) << shown;
  }
}

TEST(TypedText, TheMessageNamesTheCharacterAndTheField) {
  RecordingUi ui;
  struct Case {
    std::wstring text;
    P place;
    std::wstring shown;
  };
  // "<" is named as itself, while LF, U+0001 and U+FFFF are named by code under string 9090.
  const Case cases[] = {{L"a<b", P::VerbatimLine, L"<"},
                        {L"x\ny", P::EscapedLine, L"U+000A"},
                        {L"x\x01", P::Property, L"U+0001"},
                        {L"\uFFFF", P::VerbatimLines, L"U+FFFF"}};
  for (const Case& c : cases) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptTypedText(c.text, c.place, L"Title"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {c.shown, std::wstring(L"Title")}));
    EXPECT_NE(ui.boxes[0].text.find(c.shown), std::wstring::npos);
    EXPECT_NE(ui.boxes[0].text.find(L"Title"), std::wstring::npos);
  }
  ui.boxes.clear();
  // An EscapedLine of Hangul with markup and quotes passes without a box.
  EXPECT_TRUE(AcceptTypedText(L"\uD55C\uAE00 <&>'\"", P::EscapedLine, L"Title"));
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
