// A screen text as libxml2's xmllint reads it, the standard reader the
// uploads must satisfy.
#pragma once

#include <string>

// "" when the text, as UTF-8, is well-formed; else what xmllint said.
std::string XmlLintErrors(const std::wstring& document);
// The string value of what the XPath names (for an element: its text, its
// CDATA sections and the text of the elements inside, without markup), as
// xmllint reads it; read, when given, tells whether it could.
std::wstring XmlLintString(const std::wstring& document, const std::string& xpath, bool* read = nullptr);
// The user script of a screen as xmllint reads it: the SCRIPT element's
// string value after the marker line, without the blanks that end it (the
// writer's framing); empty when xmllint cannot read the screen.
std::wstring XmlLintUserScript(const std::wstring& document);
