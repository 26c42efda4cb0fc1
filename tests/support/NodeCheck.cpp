#include "tests/support/NodeCheck.h"

#include "platform/codepage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOutput.h"

std::string NodeSyntaxErrors(const std::wstring& script) {
  TempFolder folder;
  const std::string path = folder.WriteFile("script.js", pellora::codepage::WideToUtf8(script));
  const ToolOutput node = RunTool("node --check '" + path + "'");
  if (!node.ran) return "node did not start";
  if (node.status == 0) return {};
  return node.said.empty() ? "node failed" : node.said;
}
