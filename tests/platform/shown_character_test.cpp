// How a message shows one character of the user's text: by its code where
// the character itself would show nothing or turn the message around.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/ShownCharacter.h"
#include "tests/support/ToolOutput.h"

namespace {

// Unit puts a code point in one wchar_t; values past 0xFFFF, such as 0xE0001 and 0x110000, need a
// 32-bit wchar_t to fit.
std::wstring Unit(char32_t c) { return std::wstring(1, static_cast<wchar_t>(c)); }

TEST(ShownCharacter, WhatShowsNothingOrTurnsTheTextIsShownByItsCode) {
  const struct {
    char32_t character;
    const wchar_t* shown;
  } cases[] = {
      {0x0000, L"U+0000"}, {0x0001, L"U+0001"}, {0x0009, L"U+0009"}, {0x000A, L"U+000A"}, {0x001F, L"U+001F"},
      {0x0020, L"U+0020"}, {0x007F, L"U+007F"}, {0x0080, L"U+0080"}, {0x009F, L"U+009F"}, {0x00A0, L"U+00A0"},
      {0x00AD, L"U+00AD"}, {0x061C, L"U+061C"}, {0x115F, L"U+115F"}, {0x1160, L"U+1160"}, {0x180E, L"U+180E"},
      {0x2000, L"U+2000"}, {0x200B, L"U+200B"}, {0x200C, L"U+200C"}, {0x200D, L"U+200D"}, {0x200E, L"U+200E"},
      {0x200F, L"U+200F"}, {0x2028, L"U+2028"}, {0x2029, L"U+2029"}, {0x202A, L"U+202A"}, {0x202B, L"U+202B"},
      {0x202C, L"U+202C"}, {0x202D, L"U+202D"}, {0x202E, L"U+202E"}, {0x202F, L"U+202F"}, {0x205F, L"U+205F"},
      {0x2060, L"U+2060"}, {0x2064, L"U+2064"}, {0x2066, L"U+2066"}, {0x2067, L"U+2067"}, {0x2068, L"U+2068"},
      {0x2069, L"U+2069"}, {0x206F, L"U+206F"}, {0x3000, L"U+3000"}, {0x3164, L"U+3164"}, {0xD800, L"U+D800"},
      {0xDFFF, L"U+DFFF"}, {0xFE0F, L"U+FE0F"}, {0xFEFF, L"U+FEFF"}, {0xFFA0, L"U+FFA0"}, {0xFFF9, L"U+FFF9"},
      {0xFFFE, L"U+FFFE"}, {0xFFFF, L"U+FFFF"}, {0xE0001, L"U+E0001"}, {0xE007F, L"U+E007F"},
      {0xE0100, L"U+E0100"}, {0x110000, L"U+110000"},
  };
  // Each is shown as 'U+' with at least four uppercase hex digits, five or six when needed; even
  // the plain space 0x20, lone surrogates 0xD800 to 0xDFFF and 0x110000, past the last code point,
  // are shown this way.
  for (const auto& c : cases) EXPECT_EQ(ShownCharacter(Unit(c.character)), c.shown) << c.shown;
}

// Default-ignorable code points and format characters beyond the spaces,
// joiners and direction controls: each shows nothing where it stands.
TEST(ShownCharacter, DefaultIgnorableAndFormatCharactersAreShownByTheirCode) {
  const struct {
    char32_t character;
    const wchar_t* shown;
  } cases[] = {
      {0x034F, L"U+034F"},   {0x17B4, L"U+17B4"},   {0x17B5, L"U+17B5"},   {0x180B, L"U+180B"},
      {0x180C, L"U+180C"},   {0x180D, L"U+180D"},   {0x180F, L"U+180F"},   {0x1BCA0, L"U+1BCA0"},
      {0x1BCA1, L"U+1BCA1"}, {0x1BCA2, L"U+1BCA2"}, {0x1BCA3, L"U+1BCA3"}, {0x1D173, L"U+1D173"},
      {0x1D176, L"U+1D176"}, {0x1D17A, L"U+1D17A"}, {0x0600, L"U+0600"},   {0x06DD, L"U+06DD"},
      {0x2065, L"U+2065"},   {0xFDD0, L"U+FDD0"},   {0x1FFFF, L"U+1FFFF"}, {0xE0FFF, L"U+E0FFF"},
  };
  // Range edges and points inside are listed, e.g. 0x180B to 0x180D with 0x180F, and 0x1BCA0 to
  // 0x1BCA3.
  for (const auto& c : cases) EXPECT_EQ(ShownCharacter(Unit(c.character)), c.shown) << c.shown;
  // Their neighbours show themselves.
  for (const char32_t c : {0x034E, 0x034D, 0x17B3, 0x17B6, 0x180A, 0x1810, 0x1BC9F, 0x1BCA4, 0x1D172, 0x1D17B})
    EXPECT_EQ(ShownCharacter(Unit(c)), Unit(c)) << std::hex << unsigned(c);
}

// The table is what its generator makes of node's Unicode tables now.
TEST(ShownCharacter, TheCommittedTableIsWhatItsGeneratorPrints) {
  RequireTool("node");
  // RunTool captures the generator's exit status and output; the committed .inc must equal that
  // output exactly, so a node whose tables differ fails this test until the file is regenerated.
  const ToolOutput made = RunTool({"node", PELLORA_SOURCE_DIR "/tools/unicode/shown_by_code_ranges.js"});
  ASSERT_EQ(made.status, 0) << made.output;
  std::ifstream file(PELLORA_SOURCE_DIR "/platform/text/ShownByCodeRanges.inc");
  std::stringstream committed;
  committed << file.rdbuf();
  EXPECT_EQ(made.output, committed.str())
      << "run node tools/unicode/shown_by_code_ranges.js > platform/text/ShownByCodeRanges.inc";
}

TEST(ShownCharacter, EveryOtherCharacterIsShownAsItself) {
  const std::wstring themselves[] = {
      L"a",      L"Z",      L"0",      L"'",      L"<",      L"&",      L"~",      L"\u00A1", L"\u00AC",
      L"\u00AE", L"\u00E9", L"\u0410", L"\u05D0", L"\u0627", L"\u1100", L"\u1161", L"\u2010", L"\u2030",
      L"\u2070", L"\u2713", L"\u3001", L"\u3131", L"\uAC00", L"\uD55C", L"\uD7A3", L"\uFE10",
      L"\uFF21", L"\uFFFD", L"\U0001F600", L"\U0001D11E",
  };
  // Letters, punctuation, symbols, Hangul jamo and emoji each come back unchanged.
  for (const std::wstring& c : themselves) EXPECT_EQ(ShownCharacter(c), c) << std::hex << unsigned(c[0]);
}

TEST(ShownCharacter, APairIsOneCharacter) {
  // A text in pairs of UTF-16 units, as the clipboard or a reply may give.
  const std::wstring smile = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
  EXPECT_EQ(ShownCharacter(smile), L"\U0001F600");
  const std::wstring tag = {static_cast<wchar_t>(0xDB40), static_cast<wchar_t>(0xDC01)};
  // 0xDB40 then 0xDC01 combines to U+E0001, which is shown by its code.
  EXPECT_EQ(ShownCharacter(tag), L"U+E0001");
  // Empty input gives empty output.
  EXPECT_EQ(ShownCharacter(L""), L"");
}

}  // namespace
