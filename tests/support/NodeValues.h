// What node, the script engine the phone's is checked against, reads from
// JavaScript sources.
#pragma once

#include <string>
#include <vector>

// For each source, run as a plain (sloppy-mode) script in a fresh global:
// the value of its last statement as JSON.stringify writes it, or "!" and
// the error's name ("!SyntaxError") when it does not parse or throws. One
// node process for all of them.
std::vector<std::string> NodeValues(const std::vector<std::wstring>& sources);
