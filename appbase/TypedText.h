// The characters a typed text may not hold where it is kept. A screen is XML
// and its works also become script strings: a character its place cannot
// carry is refused where it is typed, naming the character and the field,
// and the user keeps what was typed to mend it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class TypedTextPlace {
  Property,       // a property's text, escaped when written; TAB and line breaks as ever
  EscapedLine,    // a one-line works value that the editor escapes
  VerbatimLine,   // a one-line works text written as it stands
  VerbatimLines,  // a works text written as it stands that may break lines
};

// Where the first character the place refuses stands, or npos.
size_t FindRefusedCharacter(std::wstring_view text, TypedTextPlace place);

// True when the place can carry the text. Otherwise tells the user "The
// character %s cannot be used in %s." with the character and the field,
// and returns false.
bool AcceptTypedText(std::wstring_view text, TypedTextPlace place, const std::wstring& field);
