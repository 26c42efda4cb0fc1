/*
 * Runs a tool as a child process whose output and errors go to one file in a temporary folder. It
 * waits at most two minutes, reads that file back and keeps the exit code. The runner's own notes
 * for a missing tool, a failed start, a timeout or a signal go after the tool's text. RunToolOn
 * writes the input to a file first, and ToolComplaints reduces the run to its complaints.
 */
#include "tests/support/ToolOutput.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>

#include "platform/codepage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// Well above what a check takes on a loaded machine, below the tests' own timeout.
constexpr std::chrono::minutes kToolWait{2};

// A line of the runner's own after what the tool wrote.
void Note(ToolOutput& out, const std::string& line) {
  // Starts the note on its own line, so "half" becomes "half\nsh ended by signal 9".
  if (!out.output.empty() && out.output.back() != '\n') out.output += '\n';
  out.output += line;
}

std::string NotInstalled(const std::string& tool) {
  return tool + " is not installed; tools/setup.sh installs it (libxml2-utils, nodejs)";
}

}  // namespace

ToolOutput RunTool(const std::vector<std::string>& argv) {
  ToolOutput out;
  // An empty command leaves status -1 and no output.
  if (argv.empty()) return out;
  const std::string& tool = argv[0];
  if (ProgramPath(tool).empty()) {
    out.output = NotInstalled(tool);
    return out;
  }
  TempFolder folder;  // outlives the tool, which the guard ends first
  const std::string said = folder.path() + "/said.txt";
  ChildProcess child;
  // Both streams go to the same file, so output and errors keep the order in which they were
  // written.
  if (!child.Start(argv, {}, said, said)) {
    out.output = tool + " did not start";
    return out;
  }
  const bool ended = child.WaitExit(kToolWait);
  if (!ended) child.Stop();
  out.output = folder.ReadFile("said.txt");
  if (!ended) {
    Note(out, tool + " did not end within " + std::to_string(kToolWait.count()) + " minutes");
    return out;
  }
  // Only a normal exit sets status. For a signal, status stays -1 and Describe's text is added.
  if (WIFEXITED(child.status())) {
    out.status = WEXITSTATUS(child.status());
  } else {
    Note(out, tool + " " + child.Describe());
  }
  return out;
}

ToolOutput RunToolOn(const std::vector<std::string>& tool, const std::string& fileName, const std::wstring& text) {
  TempFolder folder;
  std::vector<std::string> argv = tool;
  argv.push_back(folder.WriteFile(fileName, pellora::codepage::WideToUtf8(text)));
  return RunTool(argv);
}

std::string ToolComplaints(const std::vector<std::string>& tool, const std::string& fileName,
                           const std::wstring& text) {
  const ToolOutput run = RunToolOn(tool, fileName, text);
  // Any nonzero status counts, including -1 for a missing tool or a timeout.
  if (run.status == 0) return {};
  return run.output.empty() ? tool.at(0) + " failed" : run.output;
}

void RequireTool(const std::string& tool) {
  if (ProgramPath(tool).empty()) FAIL() << NotInstalled(tool);
}
