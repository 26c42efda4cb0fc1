// A screen's generated script run by node with stand-ins for the phone's
// objects (script_calls_harness.js beside this), and the reading of what the
// harness prints.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ToolOutput.h"

namespace scriptpeers {

// Runs the script on the stand-ins, invoking every handler it assigns; see
// the harness for the lines it prints. Exit code 0 when nothing threw.
ToolOutput RunOnStandIns(const std::wstring& script);

// The same on the phone's terms: only the components of these IDs, the
// runtime's objects and the functions the script assigns are defined, so a
// statement naming anything else throws; each handler's name runs the
// function it was given last, after a "run <name>" line.
ToolOutput RunOnScreenStandIns(const std::wstring& script, const std::vector<std::wstring>& componentIds);

// The names of the calls the script made on the stand-ins, in order, from
// the harness's "call <path> <args>" lines.
std::vector<std::string> CallsMade(const std::string& said);

// The handlers the script assigned, in order, from its "handler <name>" lines.
std::vector<std::string> HandlersAssigned(const std::string& said);

// The handlers run on the phone's terms, in order, from the "run <name>" lines.
std::vector<std::string> HandlersRun(const std::string& said);

}  // namespace scriptpeers
