// The peers that read what a screen saves: xmllint reads the document,
// node parses its generated script and runs it with stand-ins for the
// phone's objects (script_calls_harness.js beside this).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace scriptpeers {

namespace fs = std::filesystem;

// Runs a script with stand-ins for the phone's objects, invoking every
// handler it assigns; see the harness for what it prints.
inline const std::string kScriptHarness = "node " PELLORA_SOURCE_DIR "/tests/support/script_calls_harness.js";

struct ToolRun {
  int status = -1;
  std::string output;
};

// The command with its output, both streams, kept for the failure message.
inline ToolRun Run(const std::string& command, const fs::path& log) {
  ToolRun run;
  run.status = std::system((command + " >" + log.string() + " 2>&1").c_str());
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

class PeerFiles {
 public:
  PeerFiles() : m_dir(fs::temp_directory_path() / ("pellora_peers_" + std::to_string(::getpid()))) {
    fs::create_directories(m_dir);
  }
  ~PeerFiles() {
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  fs::path Write(const std::string& name, const std::wstring& text) const {
    const fs::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << pellora::codepage::WideToUtf8(text);
    return path;
  }
  ToolRun Check(const std::string& tool, const fs::path& file) const {
    return Run(tool + " " + file.string(), m_dir / "log.txt");
  }

 private:
  fs::path m_dir;
};

// The peers are part of the check: without them it cannot pass.
inline void RequireTool(const std::string& tool) {
  const int status = std::system(("command -v " + tool + " >/dev/null 2>&1").c_str());
  ASSERT_EQ(status, 0) << tool << " is not installed; tools/setup.sh installs it (libxml2-utils, nodejs)";
}

// What follows prefix on each of the harness's lines that begin with it.
inline std::vector<std::string> LinesAfter(const std::string& said, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  return found;
}

// The names of the calls the script made on the stand-ins, in order, from
// the harness's "call <path> <args>" lines.
inline std::vector<std::string> CallsMade(const std::string& said) {
  std::vector<std::string> calls = LinesAfter(said, "call ");
  for (std::string& call : calls) call.erase(std::min(call.find(' '), call.size()));
  return calls;
}

// The handlers the script assigned, in order, from its "handler <name>" lines.
inline std::vector<std::string> HandlersAssigned(const std::string& said) { return LinesAfter(said, "handler "); }

}  // namespace scriptpeers
