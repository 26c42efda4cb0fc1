#include "tests/support/NodeValues.h"

#include <sstream>

#include "platform/codepage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOutput.h"

namespace {

// Each source from its own file, so nothing in it needs quoting.
constexpr char kRunner[] = R"(const fs = require('fs');
const vm = require('vm');
const path = require('path');
const folder = process.argv[2];
for (let i = 0; i < Number(process.argv[3]); ++i) {
  const source = fs.readFileSync(path.join(folder, i + '.js'), 'utf8');
  let said;
  try {
    said = JSON.stringify(vm.runInNewContext(source));
  } catch (e) {
    said = '!' + (e && e.name ? e.name : 'Error');
  }
  process.stdout.write(said + '\n');
}
)";

}  // namespace

std::vector<std::string> NodeValues(const std::vector<std::wstring>& sources) {
  TempFolder folder;
  const std::string runner = folder.WriteFile("runner.js", kRunner);
  for (size_t i = 0; i < sources.size(); ++i)
    folder.WriteFile(std::to_string(i) + ".js", pellora::codepage::WideToUtf8(sources[i]));
  const std::string said = RunTool({"node", runner, folder.path(), std::to_string(sources.size())}).output;
  std::vector<std::string> values;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) values.push_back(line);
  // A node that failed leaves what it said where the values would be.
  values.resize(sources.size(), "!" + said);
  return values;
}
