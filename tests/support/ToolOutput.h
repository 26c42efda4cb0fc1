// The one way the tests run a checking tool (xmllint, node) on what they
// made: the tool runs under the child-process guard with a bounded wait, and
// what it wrote, output and errors together as written, is kept with how it
// ended.
#pragma once

#include <string>
#include <vector>

struct ToolOutput {
  // Its exit code, 0 for a clean exit; -1 when it is not installed, did not
  // end within the wait or was ended by a signal (said after its output).
  int status = -1;
  std::string output;
};

// Runs argv[0] (looked up in PATH) with the test's environment.
ToolOutput RunTool(const std::vector<std::string>& argv);

// The text written as UTF-8 to a fresh file of that name, whose path is
// given to the tool after the rest of its command.
ToolOutput RunToolOn(const std::vector<std::string>& tool, const std::string& fileName, const std::wstring& text);

// The same, for a tool that judges the file: "" when it accepts it, else
// what it said.
std::string ToolComplaints(const std::vector<std::string>& tool, const std::string& fileName,
                           const std::wstring& text);

// The checks need their tools: without one the calling test fails (a fatal
// failure; in a fixture's SetUp it keeps the test's body from running).
void RequireTool(const std::string& tool);
