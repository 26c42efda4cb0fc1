// Texts the user types or pastes for the service. The service keeps text in
// CP949, so a character that code page lacks would come back as "?": such a
// text is refused where it is typed, naming the character, and the user
// keeps what was typed to mend it.
#pragma once

#include <initializer_list>
#include <string_view>

// True when every text fits CP949. Otherwise tells the user "The character
// %s cannot be used here." for the first character that does not, and
// returns false.
bool AcceptServiceText(std::wstring_view text);
bool AcceptServiceTexts(std::initializer_list<std::wstring_view> texts);
