/*
 * Writes the screen text to screen.xml and runs xmllint on it. --noout reports well-formedness
 * errors, and --xpath string(...) reads a value. The user script is cut from the SCRIPT element's
 * value after the marker line.
 */
#include "tests/support/XmlLint.h"

#include "platform/codepage.h"
#include "tests/support/ToolOutput.h"

std::string XmlLintErrors(const std::wstring& document) {
  return ToolComplaints({"xmllint", "--noout"}, "screen.xml", document);
}

std::wstring XmlLintString(const std::wstring& document, const std::string& xpath, bool* read) {
  const ToolOutput lint = RunToolOn({"xmllint", "--xpath", "string(" + xpath + ")"}, "screen.xml", document);
  if (read) *read = lint.status == 0;
  // A failed read returns empty, like an empty value; only read tells the two apart.
  if (lint.status != 0) return {};
  // xmllint ends what it prints with a line end of its own.
  std::string said = lint.output;
  if (!said.empty() && said.back() == '\n') said.pop_back();
  return pellora::codepage::Utf8ToWide(said);
}

std::wstring XmlLintUserScript(const std::wstring& document) {
  const std::wstring text = XmlLintString(document, "//SCRIPT");
  // A reader gives every line end as LF.
  const std::wstring marker = L"//USER_SCRIPT\n";
  const size_t at = text.find(marker);
  if (at == std::wstring::npos) return {};
  std::wstring user = text.substr(at + marker.size());
  // Trailing spaces, tabs and line ends are trimmed, and an all-blank remainder becomes empty.
  const size_t last = user.find_last_not_of(L" \t\r\n");
  user.resize(last == std::wstring::npos ? 0 : last + 1);
  return user;
}
