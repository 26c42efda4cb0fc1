// A checking tool run through the shell, with what it wrote (output and
// errors together) and how it ended.
#pragma once

#include <string>

struct ToolOutput {
  bool ran = false;  // false: the tool did not start
  int status = -1;   // as pclose gives it; 0 for a clean exit
  std::string said;
};

ToolOutput RunTool(const std::string& command);

// The text written as UTF-8 to a fresh file of that name and given to the
// tool (a command and its options): "" when the tool accepts it, else what
// the tool said.
std::string ToolComplaints(const std::string& tool, const std::string& fileName, const std::wstring& text);
