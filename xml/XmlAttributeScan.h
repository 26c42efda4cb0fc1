// Finds an attribute in a start tag: after the tag name the tag is read as
// tokens (a quoted value, a name, "=", or one of "/", ">" and "?", which end
// the search); the first attribute whose whole name matches, with case.
#pragma once

#include <string_view>

struct XmlAttributeSpan {
  bool found = false;
  int nameEnd = 0;       // just behind the attribute's name
  bool hasValue = false;  // a value token follows "="
  int tokenStart = 0;    // the value token, quotes included
  int tokenLength = 0;
  int valueStart = 0;    // the value without quotes
  int valueLength = 0;
};

// The tag is text[tagStart, tagStart + tagLength), ending with ">"; empty:
// it closes its element with "/>".
XmlAttributeSpan FindXmlAttribute(std::wstring_view text, int tagStart, int tagLength, std::wstring_view name,
                                  bool empty);
