// The message shown for a failed service call's code.
#pragma once

#include <string>

#include "platform/wintypes.h"

// The string id of the text that explains code (8101 for an unknown code).
UINT DBErrorMessageStringId(int code);
// "<text of the code's string> (Error Code : <code>)" in the current language.
std::wstring FormatDBErrorMessage(int code);
