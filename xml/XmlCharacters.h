// A stored screen may hold characters XML cannot carry (IsXmlChar: another
// writer's "&#1;", a raw control character), which a standard reader
// refuses; they are taken out of the text before it is uploaded.
#pragma once

#include <string>
#include <vector>

#include "platform/text/XmlChars.h"
#include "xml/XmlOwner.h"

// The document text without the characters XML cannot carry: raw ones
// wherever they stand, and character references to them outside CDATA
// sections, comments and processing instructions (where no reference is
// read). Returns who lost what (XmlOwnerAt in the text as it was, each
// character by its code, "U+0001"); empty when nothing is to go, and
// cleaned is then left alone, so a sound screen costs one scan and no copy.
std::vector<XmlOwnedCharacters> DropNonXmlCharacters(const std::wstring& xml, std::wstring* cleaned);
