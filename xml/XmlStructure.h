// Finding an element of a document's text by the document's structure: a
// name inside a comment, a CDATA section or an attribute value is no tag,
// and an element ends at its own end tag, not at the first text that looks
// like one.
#pragma once

#include <cstddef>
#include <string_view>

#include "xml/XmlNodeScanner.h"

struct XmlElementSpan {
  size_t start = 0;         // its "<"
  size_t contentStart = 0;  // after its start tag
  size_t contentEnd = 0;    // its end tag's "<" (contentStart for an empty one)
  size_t end = 0;           // after its end tag (after "/>" for an empty one)
  bool ended = false;       // false: the text ends, or its markup breaks, before the end tag
};

// A comment, CDATA section or processing instruction opened at pos, which
// runs to a fixed close and holds no markup: the length of its opening
// (0 when none opens there) and its close.
struct XmlSectionMarks {
  size_t openLength = 0;
  std::wstring_view close;
};
XmlSectionMarks XmlSectionAt(std::wstring_view text, size_t pos);

// Whether c may begin an XML name, and whether it may stand in one, as XML
// has it.
bool IsXmlNameStartUnit(wchar_t c);
bool IsXmlNameUnit(wchar_t c);
// Where the XML name that begins at pos ends: pos itself when none begins.
size_t XmlNameEnd(std::wstring_view text, size_t pos);

// Whether the "<" at pos opens markup: a start tag (a name begins right
// after it), an end tag ("</" and a name), a comment, a CDATA section, a
// declaration ("<!" and a capital letter) or a processing instruction ("<?" and a
// name). Any other "<" (before a blank, a digit, "=", the text's end) opens
// nothing: it is a character of the text, as the older readers of stored
// screens, which searched for tags by their names, took it.
bool XmlOpensMarkup(std::wstring_view text, size_t pos);

// Where an attribute's name ends as a stored tag is read: a blank, "=",
// ">", "/", a quote or "<".
inline bool EndsXmlAttributeName(wchar_t c) {
  return IsXmlSpace(c) || c == L'=' || c == L'>' || c == L'/' || c == L'"' || c == L'\'' || c == L'<';
}

// The quote that closes the quoted value opened by the quote at open: the
// next quote of its kind after which the tag goes on as a tag does (blanks,
// then ">", "/>", "?>" or an attribute's name and "="). In a well-formed tag
// that is the next quote of its kind; a quote the older writer left raw in
// a value ("a"b", "5" screen") is passed over, so the tag still ends at its
// own ">". npos when no quote closes it.
size_t XmlValueClose(std::wstring_view text, size_t open);

// The end of the tag at pos when it is written as XML writes one: "<" or
// "</", a name, then attributes each after a blank with a name, "=" and a
// value in quotes closed by the next quote of its kind, then ">" or "/>";
// names as XML has them. npos for any other tag.
size_t XmlWrittenTagEnd(std::wstring_view text, size_t pos);

// The end of the markup that starts with the "<" at pos: after "-->" of a
// comment, "]]>" of a CDATA section, "?>" of a processing instruction, or
// the ">" of a tag or declaration (a ">" inside a quoted value, closed as
// XmlValueClose closes it, does not count). npos when the text ends first.
size_t XmlMarkupEnd(std::wstring_view text, size_t pos);

// The name of the tag whose "<" is at pos (after "</" for an end tag): up
// to a blank, ">" or "/".
std::wstring_view XmlTagNameAt(std::wstring_view text, size_t pos);

// The first element of that name whose start tag is at or after from (a
// markup boundary). False when the text has no start tag of it; with a
// start tag but no end tag the span runs to the text's end (or to where the
// markup broke) and is not ended.
bool FindXmlElement(std::wstring_view text, std::wstring_view name, XmlElementSpan* span, size_t from = 0);

// The next child element of parent at or after *pos (from its content's
// start), with its name; *pos moves past it. False when the parent holds no
// further child. A child that does not end within the parent's content
// comes back not ended, and the children after it cannot be told.
bool NextXmlChild(std::wstring_view text, const XmlElementSpan& parent, size_t* pos, XmlElementSpan* child,
                  std::wstring_view* name);

// The length of the line end at pos: 2 for CR LF, 1 for a lone CR or LF,
// else 0.
size_t LineEndAt(std::wstring_view text, size_t pos);
