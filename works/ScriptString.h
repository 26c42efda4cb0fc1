// Text the generated script carries inside its strings and names, written
// so that the script holds exactly that text: whatever a value or a name the
// service gave holds, the script still parses, and no "]]>" ever comes out
// to end the SCRIPT section's CDATA. Every script writer escapes here.
#pragma once

#include <string>
#include <string_view>

namespace works {

// The text as the inside of a double-quoted script string.
std::wstring EscapeScriptString(std::wstring_view text);
// The text as a double-quoted script string.
std::wstring QuoteScriptString(std::wstring_view text);
// The member of an object the script names: ".name" when the name is a
// script name, else ["name"] with the name escaped.
std::wstring ScriptMember(std::wstring_view name);

}  // namespace works
