#include "tests/support/XmlLint.h"

#include "platform/codepage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOutput.h"

std::string XmlLintErrors(const std::wstring& document) {
  TempFolder folder;
  const std::string path = folder.WriteFile("screen.xml", pellora::codepage::WideToUtf8(document));
  const ToolOutput lint = RunTool("xmllint --noout '" + path + "'");
  if (!lint.ran) return "xmllint did not start";
  if (lint.status == 0) return {};
  return lint.said.empty() ? "xmllint failed" : lint.said;
}

std::wstring XmlLintString(const std::wstring& document, const std::string& xpath, bool* read) {
  TempFolder folder;
  const std::string path = folder.WriteFile("screen.xml", pellora::codepage::WideToUtf8(document));
  const ToolOutput lint = RunTool("xmllint --xpath 'string(" + xpath + ")' '" + path + "'");
  if (read) *read = lint.ran && lint.status == 0;
  return lint.ran && lint.status == 0 ? pellora::codepage::Utf8ToWide(lint.said) : std::wstring();
}
