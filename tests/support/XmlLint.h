// A screen text as libxml2's xmllint reads it, the standard reader the
// uploads must satisfy.
#pragma once

#include <string>

// "" when the text, as UTF-8, is well-formed; else what xmllint said.
std::string XmlLintErrors(const std::wstring& document);
