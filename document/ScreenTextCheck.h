// The last look at a screen's text before it goes to the service. The
// service keeps the screen in CP949, so a character that code page lacks
// (pasted from another program, an old clipboard record, a template) would
// come back as "?": the save is refused and the user told where it is.
#pragma once

#include <string>
#include <vector>

#include "xml/XmlOwner.h"

class CVerraneDoc;

// A component (by its ID; an element name for text outside components)
// with the characters of its text CP949 lacks, each once, blank-separated.
using UnheldScreenText = XmlOwnedCharacters;
// In order of first appearance in the screen document's text; empty when
// the service can keep the whole text.
std::vector<UnheldScreenText> FindUnheldScreenText(const std::wstring& xml);

// True when the document's screen text can be kept by the service; else
// one message names the components and their characters, and false.
bool AcceptScreenText(CVerraneDoc& document);
