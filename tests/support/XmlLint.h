// What libxml2's xmllint says of a document: the peer every screen saved by
// the designer must satisfy.
#pragma once

#include <string>

// Empty when xmllint reads the text (written as UTF-8) as well-formed; else
// what it said.
std::string XmllintErrors(const std::wstring& xml);
