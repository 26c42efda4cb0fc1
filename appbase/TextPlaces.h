// What each place a text goes to can carry. A screen is XML, its works also
// become script, and the service keeps text in CP949: a character its place
// cannot carry is refused where it is typed or pasted, naming the character
// (an invisible one by its code) and the field, and the user keeps what was
// typed to mend it. Every editor asks here; the writers escape the rest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/ShownCharacter.h"

enum class TextPlace {
  ServiceText,     // kept by the service only: what CP949 holds
  Property,        // a property's text, escaped in the screen; TAB and line breaks as ever
  VariableValue,   // a variable's default value, escaped in the screen's HEAD
  UserScript,      // the user's script, escaped when saved; any line breaks
  WorksLiteral,    // a one-line works literal, escaped in the works and in the script
  WorksText,       // a one-line works text written as it stands
  WorksTextLines,  // a works text written as it stands that may break lines
  DbActionText,    // a works text inside a DB action's stored definition
  ScriptName,      // a component ID or a variable name, which the script names
  ServiceName,     // a table or column name the service gave: never refused
};

// Where the first character the place cannot carry stands, or npos. A
// script name's start and its words are judged by AcceptScriptName.
size_t FindRefusedCharacter(std::wstring_view text, TextPlace place);

// True when the place can carry the text. Otherwise tells the user "The
// character %s cannot be used in %s." with the character and the field,
// and returns false.
// messageId names another text of the same form (character, then field).
bool AcceptText(std::wstring_view text, TextPlace place, const std::wstring& field, unsigned messageId = 9090);

// The text as a message shows it: each character as ShownCharacter shows it.
std::wstring ShownText(std::wstring_view text);

// Script names: letters of any script, digits after the first character,
// "_" and "$"; never one of the script's words or the runtime's names.
bool IsScriptNameStart(wchar_t c);
bool IsScriptNamePart(wchar_t c);
bool IsDecimalDigit(wchar_t c);  // of any width
bool IsReservedScriptName(std::wstring_view name);

enum class ScriptNameFault { None, Character, LeadingDigit, Reserved };
// What keeps the text from being a script name; at is the character's index.
ScriptNameFault FindScriptNameFault(std::wstring_view name, size_t* at = nullptr);

// True when the script can name a variable by this text and the service
// keeps it; otherwise the user is told what is wrong, naming the field.
// An empty name is left to the caller.
bool AcceptScriptName(std::wstring_view name, const std::wstring& field);

// True when the generated script can write a handler of a component by
// this ID: a script name, none of the script's words or the runtime's
// objects. Every such ID keeps its handlers.
bool IsComponentScriptName(std::wstring_view id);

// A name the generated script gives a meaning of its own: the function of
// a work other works call ("Work" and digits), a parameter of its
// handlers, a built-in its conditions call. A component of that name would
// hide it or be hidden by it inside a handler.
bool IsScriptOwnName(std::wstring_view name);

// The ID row: true when a component may be given this ID. A leading digit,
// a word the script reserves, or a name the script gives a meaning of its
// own is told with the ID and why; an empty ID is left to the caller.
bool AcceptComponentId(std::wstring_view id);
