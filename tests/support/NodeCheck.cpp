/*
 * Gives the script to node's syntax check as a file named script.js.
 */
#include "tests/support/NodeCheck.h"

#include "tests/support/ToolOutput.h"

std::string NodeSyntaxErrors(const std::wstring& script) {
  return ToolComplaints({"node", "--check"}, "script.js", script);
}
