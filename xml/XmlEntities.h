// The entity decoder of text nodes and attribute values: character
// references and the named character entities of HTML 4.01 plus "apos".
#pragma once

#include <string>
#include <string_view>

// Decodes every reference it knows; an unknown or invalid one keeps its "&"
// as written. White space is kept as it is.
std::wstring DecodeXmlEntities(std::wstring_view text);
// The same, appended to out.
void AppendDecodedXmlEntities(std::wstring_view text, std::wstring& out);
// The character of a named entity; 0 when the name is unknown. An exact
// name wins; otherwise case is ignored and, of two names that differ only in
// case, the one written with a capital letter is taken.
char32_t FindXmlEntity(std::wstring_view name);
// The value of a numeric character reference from its text between "&#"
// and ";" ("10", "x1F"); -1 when that is no number (no digits, another
// character, more than ten digits). Any value, XML's or not.
long long NumericReferenceValue(std::wstring_view digits);
