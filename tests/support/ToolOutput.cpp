#include "tests/support/ToolOutput.h"

#include <cstdio>

ToolOutput RunTool(const std::string& command) {
  ToolOutput out;
  FILE* tool = popen((command + " 2>&1").c_str(), "r");
  if (!tool) return out;
  out.ran = true;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, tool)) out.said.append(buffer, n);
  out.status = pclose(tool);
  return out;
}
