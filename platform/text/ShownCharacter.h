// How a message shows one character of the user's text. A character that
// shows nothing (a control, a space of any width, a joiner, a soft hyphen,
// a byte order mark) would leave the message blank where it stands, and
// one that changes the text's direction (an embedding, override or
// isolate) would turn the rest of the message around: those are shown by
// their code ("U+200B"), every other character as itself. Which they are
// is Unicode's: every default-ignorable code point, control, format
// character, space, line or paragraph separator, surrogate and
// noncharacter.
#pragma once

#include <string>
#include <string_view>

// units: one character, a surrogate pair joined into one.
std::wstring ShownCharacter(std::wstring_view units);
