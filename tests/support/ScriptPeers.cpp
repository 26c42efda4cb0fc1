#include "tests/support/ScriptPeers.h"

#include <algorithm>
#include <sstream>

#include "platform/codepage.h"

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

ToolOutput RunOnScreenStandIns(const std::wstring& script, const std::vector<std::wstring>& componentIds) {
  // A JSON list; the IDs a test gives are script names, with nothing to escape.
  std::string list = "[";
  for (const std::wstring& id : componentIds) {
    if (list.size() > 1) list += ",";
    list += "\"" + pellora::codepage::WideToUtf8(id) + "\"";
  }
  list += "]";
  return RunToolOn({"node", kHarness, "--screen=" + list}, "script.js", script);
}

std::vector<std::string> CallsMade(const std::string& said) {
  std::vector<std::string> calls = LinesAfter(said, "call ");
  for (std::string& call : calls) call.erase(std::min(call.find(' '), call.size()));
  return calls;
}

std::vector<std::string> HandlersAssigned(const std::string& said) { return LinesAfter(said, "handler "); }

std::vector<std::string> HandlersRun(const std::string& said) { return LinesAfter(said, "run "); }

}  // namespace scriptpeers
