// Text the generated script carries inside its strings and names: whatever
// a value or a name the service gave holds, the script still parses, and no
// "]]>" ever comes out to end the SCRIPT section's CDATA. Every script
// writer escapes here.
#pragma once

#include <string>
#include <string_view>

namespace works {

// The text as the inside of a double-quoted script string.
std::wstring EscapeScriptString(std::wstring_view text);
// The text as a double-quoted script string that reads as exactly the text.
std::wstring QuoteScriptString(std::wstring_view text);
// A works literal as a double-quoted script string. The works have always
// put a literal between quotes as it stands, so its escapes ("\n", "\t",
// "\u00e9", "\"" and the rest) are the script's escapes and stay so. Only
// what would not parse or would join lines reads as the characters
// themselves: a backslash at the end, before a line break, or before an x
// or a u without its hex digits.
std::wstring QuoteScriptLiteral(std::wstring_view literal);
// The member of an object the script names: ".name" when the name is a
// script name, else ["name"] with the name escaped.
std::wstring ScriptMember(std::wstring_view name);

}  // namespace works
