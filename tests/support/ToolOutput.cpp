#include "tests/support/ToolOutput.h"

#include <cstdio>

#include "platform/codepage.h"
#include "tests/support/TempFolder.h"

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

std::string ToolComplaints(const std::string& tool, const std::string& fileName, const std::wstring& text) {
  TempFolder folder;
  const std::string path = folder.WriteFile(fileName, pellora::codepage::WideToUtf8(text));
  const ToolOutput run = RunTool(tool + " '" + path + "'");
  if (!run.ran) return tool + " did not start";
  if (run.status == 0) return {};
  return run.said.empty() ? tool + " failed" : run.said;
}
