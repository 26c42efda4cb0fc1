// What the generated script writes for a text inside its strings and for a
// member's name: exactly the text, whatever it holds, and never "]]>".
#include <gtest/gtest.h>

#include <string>

#include "works/ScriptString.h"

namespace {

using works::EscapeScriptString;
using works::QuoteScriptString;
using works::ScriptMember;

// Each case pairs a text with what EscapeScriptString must return, and QuoteScriptString must
// return the same between double quotes. Backslashes are doubled and quotes escaped, tab passes as
// it is, CR, LF, U+2028 and U+2029 become escapes, and other control characters take \xNN.
TEST(ScriptString, EscapesWhatWouldEndOrBendTheString) {
  const struct {
    std::wstring text, written;
  } cases[] = {
      {L"", L""},
      {L"plain text 123", L"plain text 123"},
      {L"\uD55C\uAE00 \uAC12", L"\uD55C\uAE00 \uAC12"},
      {L"\\", L"\\\\"},
      {L"C:\\temp\\", L"C:\\\\temp\\\\"},
      {L"C:\\users\\kim", L"C:\\\\users\\\\kim"},
      {L"C:\\new\\table", L"C:\\\\new\\\\table"},
      {L"say \"hi\"", L"say \\\"hi\\\""},
      {L"it's <b> & @quot;", L"it's <b> & @quot;"},
      {L"a\tb", L"a\tb"},
      {L"a\r\nb", L"a\\r\\nb"},
      {L"a\u2028b\u2029", L"a\\u2028b\\u2029"},
      {L"\x01\x0B\x1F\x7F", L"\\x01\\x0B\\x1F\\x7F"},
      {L"\uFFFE\uFFFF", L"\\uFFFE\\uFFFF"},
      {std::wstring(L"a") + wchar_t(0xD800) + L"b" + wchar_t(0xDC00), L"a\\uD800b\\uDC00"},
      {L"\U0001F600", L"\U0001F600"},
      {std::wstring(1, wchar_t(0x110000)), L"\\uFFFD"},
      {L"a]]>b", L"a]]\\x3Eb"},
      {L"]]]>>", L"]]]\\x3E>"},
      {L"] ]> ]>", L"] ]> ]>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeScriptString(c.text), c.written) << c.text;
    EXPECT_EQ(QuoteScriptString(c.text), L"\"" + c.written + L"\"") << c.text;
    // The escaped text must never hold "]]>", which would end a CDATA section. Only the ">" of
    // "]]>" turns into \x3E: "a]]>b" gives "a]]\x3Eb", "]]]>>" keeps its last ">", and "] ]> ]>"
    // is untouched.
    EXPECT_EQ(EscapeScriptString(c.text).find(L"]]>"), std::wstring::npos);
  }
}

// An identifier goes after a dot. That means letters from any script, "_", "$" and digits after
// the first, with reserved words included. Any other name, even an empty one, goes between
// brackets as an escaped quoted string.
TEST(ScriptString, AMemberIsNamedByDotWhenItCanBeAndQuotedElse) {
  const struct {
    std::wstring name, written;
  } cases[] = {
      {L"age", L".age"},
      {L"_a$1", L"._a$1"},
      {L"\uC774\uB984", L".\uC774\uB984"},
      {L"class", L".class"},  // a property may be named by a word
      {L"1st", L"[\"1st\"]"},
      {L"my var", L"[\"my var\"]"},
      {L"Q&A", L"[\"Q&A\"]"},
      {L"say \"hi\"", L"[\"say \\\"hi\\\"\"]"},
      {L"it's", L"[\"it's\"]"},
      {L"a]]>b", L"[\"a]]\\x3Eb\"]"},
      {L"x;app.exit();//", L"[\"x;app.exit();//\"]"},
      {L"", L"[\"\"]"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptMember(c.name), c.written) << c.name;
}

}  // namespace
