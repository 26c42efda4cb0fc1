// The characters each place of a text refuses, and the message that names
// the character and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "appbase/TextPlaces.h"
#include "tests/support/RecordingUi.h"

namespace {

using P = TextPlace;
constexpr size_t kNone = std::wstring_view::npos;

// A sample of the code units XML 1.0 excludes: controls below 0x20 other than tab, line feed and
// carriage return, plus the two noncharacters U+FFFE and U+FFFF.
const std::vector<wchar_t> kXmlForbidden = {0x01, 0x02, 0x08, 0x0B, 0x0C, 0x0E, 0x10, 0x1F, 0xFFFE, 0xFFFF};

TEST(TextPlaces, XmlForbiddenCharactersAreRefusedEverywhereAloneAndAmidText) {
  // Every place listed here must refuse each sampled code unit, including ScriptName and
  // DbActionText, which refuse much more besides.
  for (P place : {P::Property, P::VariableValue, P::UserScript, P::WorksLiteral, P::WorksText, P::WorksTextLines,
                  P::DbActionText, P::ScriptName})
    for (wchar_t c : kXmlForbidden) {
      // The code is streamed as a number because most of these units print as nothing readable.
      EXPECT_EQ(FindRefusedCharacter(std::wstring(1, c), place), 0u) << int(c);
      // In "ab?cd?" the index is 2, not 5: the first refused character is reported, and the scan
      // does not stop at the first clean character.
      EXPECT_EQ(FindRefusedCharacter(L"ab" + std::wstring(1, c) + L"cd" + std::wstring(1, c), place), 2u) << int(c);
    }
}

TEST(TextPlaces, EachPlaceRefusesWhatItCannotCarry) {
  const std::wstring big(40 * 1024, L'x');
  struct Case {
    std::wstring text;
    size_t property, worksLiteral, worksText, worksTextLines;
  };
  // Columns are the index expected for Property, WorksLiteral, WorksText and WorksTextLines.
  // Property passes everything except U+FFFF. WorksLiteral refuses only line breaks. WorksText
  // also refuses the quote, < and &, but not ' or >. WorksTextLines refuses the same markup and
  // lets line breaks through. In "one\r\ntwo" the CR at index 3 is reported. The 40 K text shows
  // no length limit, and the break after it is still found at index 40960.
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
    // Only the first 20 characters go into a failure message, so the 40 K case stays readable.
    const std::wstring shown = c.text.substr(0, 20);
    EXPECT_EQ(FindRefusedCharacter(c.text, P::Property), c.property) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::WorksLiteral), c.worksLiteral) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::WorksText), c.worksText) << shown;
    EXPECT_EQ(FindRefusedCharacter(c.text, P::WorksTextLines), c.worksTextLines) << shown;
  }
}

TEST(TextPlaces, TheMessageNamesTheCharacterAndTheField) {
  // RecordingUi collects each message box that AcceptText shows, instead of displaying it.
  RecordingUi ui;
  struct Case {
    std::wstring text;
    P place;
    std::wstring shown;
  };
  // A printable character is named as itself ("<"); a control or noncharacter is named by its
  // code, four hex digits after "U+".
  const Case cases[] = {{L"a<b", P::WorksText, L"<"},
                        {L"x\ny", P::WorksLiteral, L"U+000A"},
                        {L"x\x01", P::Property, L"U+0001"},
                        {L"\uFFFF", P::WorksTextLines, L"U+FFFF"}};
  for (const Case& c : cases) {
    // Boxes are cleared per case, so the count of one means this text alone raised exactly one
    // box.
    ui.boxes.clear();
    EXPECT_FALSE(AcceptText(c.text, c.place, L"Title"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {c.shown, std::wstring(L"Title")}));
    // These two checks hold whatever the wording of string 9090, as long as the message carries
    // both the character and the field.
    EXPECT_NE(ui.boxes[0].text.find(c.shown), std::wstring::npos);
    EXPECT_NE(ui.boxes[0].text.find(L"Title"), std::wstring::npos);
  }
  ui.boxes.clear();
  // A WorksLiteral text of Hangul with every markup character passes, and no box is shown.
  EXPECT_TRUE(AcceptText(L"\uD55C\uAE00 <&>'\"", P::WorksLiteral, L"Title"));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(TextPlaces, LoneHalvesOfAPairAreRefusedWhereXmlGoesAndPairsPass) {
  const std::wstring pair = L"a\U0001F600b";
  // A surrogate pair (U+1F600, two code units) is one character and passes in Property.
  EXPECT_EQ(FindRefusedCharacter(pair, P::Property), kNone);
  // A lone high half is refused at its own index 1 in Property.
  EXPECT_EQ(FindRefusedCharacter(std::wstring(L"a") + wchar_t(0xD83D) + L"b", P::Property), 1u);
  // A lone low half at the end is refused too.
  EXPECT_EQ(FindRefusedCharacter(std::wstring(L"a") + wchar_t(0xDE00), P::UserScript), 1u);
  // In ServiceText FindRefusedCharacter passes a lone half. AcceptText still refuses it through
  // its code-page check, as the next test's U+D800 case shows.
  EXPECT_EQ(FindRefusedCharacter(std::wstring(1, wchar_t(0xD83D)), P::ServiceText), kNone) << "left to the code page";
}

TEST(TextPlaces, ServiceNamesAreNeverRefused) {
  RecordingUi ui;
  // A ServiceName passes markup, quotes, a CDATA end, backslashes and non-Latin letters, with no
  // box at all.
  for (const wchar_t* name : {L"Q&A", L"a<b", L"say \"hi\"", L"it's", L"a]]>b", L"C:\\temp\\", L"\u00E9\u2713"})
    EXPECT_TRUE(AcceptText(name, P::ServiceName, L"Table")) << name;
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(TextPlaces, TheCodePageRefusalNamesTheCharacterAndTheField) {
  RecordingUi ui;
  const struct {
    std::wstring text;
    P place;
    std::wstring shown;
  } cases[] = {{L"caf\u00E9", P::ServiceText, L"\u00E9"},
               {L"ok \u2713", P::Property, L"\u2713"},
               {L"x\U0001F600", P::UserScript, L"\U0001F600"},
               {L"a\u200Bb", P::WorksLiteral, L"U+200B"},  // shows nothing as itself
               {std::wstring(L"a") + wchar_t(0xD800), P::ServiceText, L"U+D800"}};
  for (const auto& c : cases) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptText(c.text, c.place, L"Title"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {c.shown, std::wstring(L"Title")}));
  }
}

// A pasted override would turn the rest of the message around, a soft
// hyphen or a joiner would leave a blank: each is named by its code.
TEST(TextPlaces, ACharacterThatShowsNothingOrTurnsTheTextIsNamedByItsCode) {
  RecordingUi ui;
  const struct {
    std::wstring text;
    P place;
    const wchar_t* message;
  } cases[] = {
      {L"abc\u202Edef", P::ServiceText, L"The character U+202E cannot be used in Title."},
      {L"\u202Bx", P::Property, L"The character U+202B cannot be used in Title."},
      {L"a\u2066b\u2069", P::WorksLiteral, L"The character U+2066 cannot be used in Title."},
      {L"\uFEFFx", P::WorksText, L"The character U+FEFF cannot be used in Title."},
      {L"a\u00A0b", P::ServiceText, L"The character U+00A0 cannot be used in Title."},
      {L"a\u2028b", P::UserScript, L"The character U+2028 cannot be used in Title."},
      {L"x\u00ADy", P::ScriptName, L"The character U+00AD cannot be used in Title."},
      {L"x\u200By", P::ScriptName, L"The character U+200B cannot be used in Title."},
      {L"x\u0085", P::Property, L"The character U+0085 cannot be used in Title."},
      {L"x\x7F", P::ScriptName, L"The character U+007F cannot be used in Title."},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptText(c.text, c.place, L"Title")) << c.message;
    ASSERT_EQ(ui.boxes.size(), 1u) << c.message;
    EXPECT_EQ(ui.boxes[0].text, c.message);
  }
  ui.boxes.clear();
  // AcceptScriptName refuses the soft hyphen with the same message, naming its own field.
  EXPECT_FALSE(AcceptScriptName(L"total\u00ADsum", L"Variable Name"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"The character U+00AD cannot be used in Variable Name.");
}

TEST(TextPlaces, DbActionTextsRefuseTheDefinitionsSeparatorsAndMarkup) {
  const struct {
    std::wstring text;
    size_t at;
  } cases[] = {{L"a#b", 1}, {L"C:\\dir", 1}, {L"say \"hi\"", 4}, {L"a<b", 1}, {L"R&D", 1}, {L"x\ny", 1},
               {L"C\\temp\\", kNone}, {L"a]]>b", kNone}, {L"it's", kNone}, {L"\uD55C\uAE00", kNone}};
  for (const auto& c : cases) EXPECT_EQ(FindRefusedCharacter(c.text, P::DbActionText), c.at) << c.text;
}

TEST(ScriptNames, WhatTheScriptCanNameAVariableBy) {
  using F = ScriptNameFault;
  const struct {
    std::wstring name;
    F fault;
    size_t at;
  } cases[] = {
      {L"count", F::None, 0},
      {L"_count$2", F::None, 0},
      {L"\uBCC0\uC218", F::None, 0},           // Hangul
      {L"\u5909\u6570", F::None, 0},           // Hanja
      {L"\u30AB\u30A6\u30F3\u30C8", F::None, 0},  // kana
      {L"\u0441\u0447\u0451\u0442", F::None, 0},  // Cyrillic
      {L"\u03B1\u03B2", F::None, 0},           // Greek
      {L"x\uFF11", F::None, 0},                // a wide digit after the start
      {L"1st", F::LeadingDigit, 0},
      {L"\uFF11st", F::LeadingDigit, 0},
      {L"my var", F::Character, 2},
      {L"it's", F::Character, 2},
      {L"C:\\temp\\", F::Character, 1},
      {L"x;app.exit();//", F::Character, 1},
      {L"a]]>b", F::Character, 1},
      {L"btn\u2605", F::Character, 3},         // a star
      {L"\u203B", F::Character, 0},            // a reference mark
      {L"a\u00D7b", F::Character, 1},          // a times sign
      {L"\u2460", F::Character, 0},            // a circled digit
      {L"\u00B0C", F::Character, 0},           // a degree sign
      {L"\u00BD", F::Character, 0},            // a fraction
      {L"\uD55C\uAE00 \uC774\uB984", F::Character, 2},
      {L"undefined", F::Reserved, 0},
      {L"NaN", F::Reserved, 0},
      {L"Infinity", F::Reserved, 0},
      {L"page", F::Reserved, 0},
      {L"app", F::Reserved, 0},
      {L"config", F::Reserved, 0},
      {L"api", F::Reserved, 0},
      {L"function", F::Reserved, 0},
      {L"Page", F::None, 0},
      {L"pages", F::None, 0},
  };
  for (const auto& c : cases) {
    // The position is seeded with 99, so a Character case fails if the function never writes it.
    size_t at = 99;
    EXPECT_EQ(FindScriptNameFault(c.name, &at), c.fault) << c.name;
    if (c.fault == F::Character) EXPECT_EQ(at, c.at) << c.name;
  }
}

TEST(ScriptNames, EachRefusalNamesTheNameOrTheCharacterAndTheField) {
  RecordingUi ui;
  const std::wstring field = L"Variable Name";
  const struct {
    std::wstring name;
    std::wstring message;
  } cases[] = {
      {L"my var", FormatLangString(9090, {std::wstring(L"U+0020"), field})},
      {L"btn\u2605", FormatLangString(9090, {std::wstring(L"\u2605"), field})},
      {L"x\U0001F600", FormatLangString(9090, {std::wstring(L"\U0001F600"), field})},
      {L"\uFF11st", FormatLangString(9099, {std::wstring(L"\uFF11st"), field})},
      {L"page", FormatLangString(9100, {std::wstring(L"page"), field})},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptScriptName(c.name, field)) << c.name;
    ASSERT_EQ(ui.boxes.size(), 1u) << c.name;
    EXPECT_EQ(ui.boxes[0].text, c.message);
  }
  ui.boxes.clear();
  // A Hangul name ending in a digit is accepted without a box.
  EXPECT_TRUE(AcceptScriptName(L"\uBCC0\uC2181", field));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(ScriptNames, TheIdRowKeepsOnlyLettersAndDigitsAndRefusesAWrongStart) {
  const struct {
    std::wstring typed;
    std::wstring kept;
    bool dropped;
  } cases[] = {
      {L"btn\u2605", L"btn", true},  {L"\u203B", L"", true},         {L"a\u00D7b", L"ab", true},
      {L"\u2460x", L"x", true},      {L"\u00B0\u00BD", L"", true},   {L"\uBC84\uD2BC1", L"\uBC84\uD2BC1", false},
      {L"\uFF11st", L"\uFF11st", false}, {L"\u30DC\u30BF\u30F3", L"\u30DC\u30BF\u30F3", false},
      {L"a_b c", L"abc", true},
  };
  for (const auto& c : cases) {
    // The flag is seeded with the opposite of the expected value, so it must be written both ways.
    bool dropped = !c.dropped;
    EXPECT_EQ(KeepValidID(c.typed, &dropped), c.kept) << c.typed;
    EXPECT_EQ(dropped, c.dropped) << c.typed;
  }
  RecordingUi ui;
  // Leading digits, reserved names and names the script uses (eval, data, Work3) are each refused
  // with one box.
  for (const wchar_t* id : {L"\uFF11st", L"1st", L"undefined", L"page", L"app", L"config", L"api", L"NaN", L"eval",
                            L"arguments", L"String", L"data", L"type", L"Work3"}) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptComponentId(id)) << id;
    EXPECT_EQ(ui.boxes.size(), 1u) << id;
  }
  EXPECT_TRUE(AcceptComponentId(L"Button1"));
}

// A new component is not given a name the script uses itself, and is told
// why; a name the script only reads as text, a screen event's name
// included, is a component's like any other.
TEST(ScriptNames, TheIdRowRefusesANameTheScriptUsesItselfSayingWhy) {
  RecordingUi ui;
  // "Work" followed only by digits is refused (Work7, Work0), while Work, Workshop and Work7a
  // pass. "Number" is refused and "number" passes, so the match is case-sensitive.
  for (const wchar_t* id : {L"data", L"type", L"itemText", L"itemData", L"requestCode", L"jsonResult", L"Number",
                            L"String", L"eval", L"arguments", L"Work7", L"Work0"}) {
    ui.boxes.clear();
    EXPECT_FALSE(AcceptComponentId(id)) << id;
    ASSERT_EQ(ui.boxes.size(), 1u) << id;
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(9170, {std::wstring(id)})) << id;
  }
  ui.boxes.clear();
  EXPECT_FALSE(AcceptComponentId(L"class"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  // A reserved word gets string 9081 instead of 9170.
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9081, {std::wstring(L"class")}));
  ui.boxes.clear();
  for (const wchar_t* id : {L"onLoad", L"onClose", L"onClick", L"onLongClick", L"onResume", L"CallByWork", L"Work",
                            L"Workshop", L"Work7a", L"dataList", L"Types", L"number"})
    EXPECT_TRUE(AcceptComponentId(id)) << id;
  EXPECT_TRUE(ui.boxes.empty());
}

// The one rule of the IDs the generated script can name, which the ID row
// and the script's writers both ask.
TEST(ScriptNames, ComponentIdsTheScriptCanName) {
  const struct {
    std::wstring id;
    bool nameable;
  } cases[] = {
      {L"Button1", true},
      {L"btnStar", true},
      {L"\uBC84\uD2BC1", true},
      {L"x\uFF11", true},
      {L"Page", true},
      {L"Work", true},       // no work's function
      {L"Worker1", true},
      {L"Work3a", true},
      {L"datas", true},
      {L"_tmp$", true},
      {L"", false},
      {L"btn\u2605", false},  // a symbol
      {L"\uFF11st", false},   // a wide digit first
      {L"1st", false},
      {L"my var", false},
      {L"undefined", false},  // assigning to it throws
      {L"NaN", false},
      {L"Infinity", false},
      {L"page", false},  // the runtime's objects
      {L"app", false},
      {L"config", false},
      {L"api", false},
      {L"function", false},  // a reserved word
      // Names the script gives a meaning: a stored component of such an ID
      // keeps its handlers, as it did on the phone.
      {L"eval", true},
      {L"arguments", true},
      {L"Number", true},
      {L"String", true},
      {L"data", true},
      {L"itemText", true},
      {L"itemData", true},
      {L"type", true},
      {L"requestCode", true},
      {L"jsonResult", true},
      {L"Work0", true},
      {L"Work12", true},
      {L"onLoad", true},  // a screen work is told by its kind
      {L"CallByWork", true},
  };
  // PrintToString is used to show the ID in a failure, even the empty one.
  for (const auto& c : cases) EXPECT_EQ(IsComponentScriptName(c.id), c.nameable) << testing::PrintToString(c.id);
}

TEST(ScriptNames, ATextShowsEachCharacterAsAMessageShowsIt) {
  EXPECT_EQ(ShownText(L"btn\u2605"), L"btn\u2605");
  // A space and a zero-width space become their codes, a visible symbol and a whole pair stay as
  // themselves, and empty gives empty.
  EXPECT_EQ(ShownText(L"a b\u200B"), L"aU+0020bU+200B");
  EXPECT_EQ(ShownText(L"x\U0001F600"), L"x\U0001F600");
  EXPECT_EQ(ShownText(L""), L"");
}

}  // namespace
