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
