// A script as node reads it: the syntax check the phone's script engine
// stands for.
#pragma once

#include <string>

// "" when node parses the script (as UTF-8); else what node said.
std::string NodeSyntaxErrors(const std::wstring& script);
