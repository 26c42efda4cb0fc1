// The characters an XML document can carry at all, even as a reference:
// TAB, LF, CR and U+0020 on, without the surrogates, U+FFFE and U+FFFF,
// up to U+10FFFF. The editors refuse the others where they are typed; the
// upload takes them out of a stored screen.
#pragma once

bool IsXmlChar(char32_t c);
