// The text of a string id in the user's language.
#pragma once

#include <string>

#include "platform/wintypes.h"

// The text of id; empty when the language has none. Never fails.
std::wstring LoadLangString(UINT id);
// The same into out; TRUE when a text was found.
BOOL LoadLangString(std::wstring& out, UINT id);
