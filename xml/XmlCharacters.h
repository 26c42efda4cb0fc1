// The characters an XML document can carry at all, even as a reference:
// TAB, LF, CR and U+0020 on, without the surrogates, U+FFFE and U+FFFF.
// A stored screen may still hold others (another writer's "&#1;", a raw
// control character), which a standard reader refuses; they are taken out
// of the text before it is uploaded.
#pragma once

#include <string>
#include <vector>

#include "xml/XmlOwner.h"

bool IsXmlChar(char32_t c);

// The document text without the characters XML cannot carry: raw ones
// wherever they stand, and character references to them outside CDATA
// sections, comments and processing instructions (where no reference is
// read). Returns who lost what (XmlOwnerAt in the text as it was, each
// character by its code, "U+0001"); empty when nothing is to go, and
// cleaned is then left alone, so a sound screen costs one scan and no copy.
std::vector<XmlOwnedCharacters> DropNonXmlCharacters(const std::wstring& xml, std::wstring* cleaned);
