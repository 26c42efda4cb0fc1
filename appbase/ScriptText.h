// What a typed text may hold where the screen's script carries it as it
// stands: a component ID becomes a script name ("%s.onClick = ..."), a DB
// column value a double-quoted part of the request inside the SCRIPT
// section's CDATA and part of a WORKMANAGER attribute. Every editor that takes such a text asks here; a text
// refused is told to the user, naming what is wrong and where, and the
// caller keeps the typed text and stores nothing.
#pragma once

#include <string>
#include <string_view>

// True when the script can name a component by this ID. An ID that starts
// with a digit or is a word the script reserves is told to the user and
// gives false; an empty ID is left to the caller.
bool AcceptComponentId(std::wstring_view id);

// True when the value typed for the column can go into the DB call as it
// stands. "#" and ":" would split the stored definition, a double quote or
// a backslash would end or bend the script's string, "]]>" would end the
// SCRIPT section, and "<" or "&" would break the WORKMANAGER attribute that
// holds the definition unescaped; the first of them is told to the user,
// with the column, and gives false.
bool AcceptDbColumnValue(std::wstring_view value, std::wstring_view column);
