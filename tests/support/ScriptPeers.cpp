#include "tests/support/ScriptPeers.h"

#include <algorithm>
#include <sstream>

namespace scriptpeers {

namespace {

constexpr char kHarness[] = PELLORA_SOURCE_DIR "/tests/support/script_calls_harness.js";

// What follows prefix on each of the harness's lines that begin with it.
std::vector<std::string> LinesAfter(const std::string& said, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  return found;
}

}  // namespace

ToolOutput RunOnStandIns(const std::wstring& script) { return RunToolOn({"node", kHarness}, "script.js", script); }

std::vector<std::string> CallsMade(const std::string& said) {
  std::vector<std::string> calls = LinesAfter(said, "call ");
  for (std::string& call : calls) call.erase(std::min(call.find(' '), call.size()));
  return calls;
}

std::vector<std::string> HandlersAssigned(const std::string& said) { return LinesAfter(said, "handler "); }

}  // namespace scriptpeers
