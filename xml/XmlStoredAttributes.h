// The attributes of a start tag as an older writer stored them: names,
// descriptions and values written as they stand, so a value may hold its
// own quote ("a"b"), which no XML reader reads. The tag ends where
// XmlValueClose has its values close; a value that holds its own quote is
// cut at that quote, as the older writer's own reader cut it, and every
// other attribute is still read by its name.
#pragma once

#include <string_view>
#include <vector>

struct XmlStoredAttribute {
  std::wstring_view name;
  std::wstring_view value;  // as stored, between its quotes; empty without one
};

// False when every quote of the tag pairs as XML has it: each opening one
// after "=" (and blanks), each closing one before a blank, "/" or ">". Such
// a tag holds no raw quote, and is cheaply told so.
bool MayHoldRawQuote(std::wstring_view tag);

// Reads the attributes of tag (from its "<" through its ">") into
// attributes, in order. True when a value held its own quote and was cut;
// a tag without one is well-formed as far as its quotes go, and is better
// left to the XML reading of attributes.
bool ReadStoredAttributes(std::wstring_view tag, std::vector<XmlStoredAttribute>* attributes);
