// Readable forms of a document's element index for tests: the tree of names
// ("a(b c*) d", * marking an unended element), and the same with every
// record's start, length, tag lengths and level.
#pragma once

#include <string>

#include "xml/XmlDocument.h"

std::wstring IndexShape(const CXmlDocument& doc);
std::wstring IndexDump(const CXmlDocument& doc);
// The dump of a fresh parse of the document's text: an edited index is true
// when it equals this.
std::wstring ReparsedDump(const CXmlDocument& doc);
