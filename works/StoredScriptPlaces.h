// Where a stored screen's SCRIPT elements stand, as far as a reader can
// tell, also when another writer left one that no XML reader can read whole:
// a CDATA section left open, a "<" that opens no markup, an end tag missing.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What the "<" at pos opens, by the rule a reader keeps: a tag written as
// XML writes one (a name, then attributes each with a quoted value), a
// comment, a CDATA section or a processing instruction. Any other "<" opens
// no markup and is a character of the text, and so is one whose comment or
// processing instruction never closes. A CDATA section that never closes is
// open: it runs to the text's end.
enum class ScriptMarkupKind { Character, StartTag, EmptyTag, EndTag, Comment, CData, OpenCData };
struct ScriptMarkup {
  ScriptMarkupKind kind = ScriptMarkupKind::Character;
  size_t end = 0;          // after the markup (pos + 1 for a character)
  std::wstring_view name;  // a tag's name
};
ScriptMarkup ReadScriptMarkup(std::wstring_view text, size_t pos);

struct ScriptPlace {
  size_t start = 0;         // its "<"
  size_t contentStart = 0;  // after its start tag
  size_t contentEnd = 0;    // its end tag's "<", or where it was found to end
  size_t end = 0;           // after its end tag, or contentEnd without one
  // False when no XML reader reads it whole: its content holds a "<" that
  // opens no markup, or it does not end at an end tag of its own (a CDATA
  // section left open). Such an element runs to the first place after which
  // the document reads on whole: the SCRIPT end tag after which only whole
  // elements follow to the document's end (one inside the open section is
  // script text), else where the WORKMANAGER or UITEMPLATE element begins,
  // else the document element's end tag or the text's end.
  bool sound = true;
};

// Every SCRIPT element of the text, in order; the first is the screen's own.
std::vector<ScriptPlace> FindScriptPlaces(std::wstring_view xml);
