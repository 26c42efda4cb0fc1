#include "tests/support/XmlLint.h"

#include <cstdio>

#include "platform/codepage.h"
#include "tests/support/TempFolder.h"

std::string XmlLintErrors(const std::wstring& document) {
  TempFolder folder;
  const std::string path = folder.WriteFile("screen.xml", pellora::codepage::WideToUtf8(document));
  FILE* lint = popen(("xmllint --noout '" + path + "' 2>&1").c_str(), "r");
  if (!lint) return "xmllint did not start";
  std::string said;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, lint)) said.append(buffer, n);
  const int status = pclose(lint);
  if (status != 0 && said.empty()) said = "xmllint failed";
  return status == 0 ? std::string() : said;
}
