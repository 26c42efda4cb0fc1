#include "platform/log.h"

#include <cstring>

namespace pellora {

std::string QualifiedFunctionName(const char* pretty) {
  if (!pretty) return {};
  std::string s(pretty);
  // clang spells an unnamed namespace with a blank and parentheses.
  for (size_t at; (at = s.find("(anonymous namespace)")) != std::string::npos;) s.replace(at, 21, "{anonymous}");
  // Cut the parameter list: the first "(" outside template brackets.
  int angle = 0;
  size_t paren = std::string::npos;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '<') ++angle;
    else if (c == '>') --angle;
    else if (c == '(' && angle == 0) {
      // "operator()" keeps its own parentheses.
      if (i >= 8 && s.compare(i - 8, 8, "operator") == 0) {
        i += 1;
        continue;
      }
      paren = i;
      break;
    }
  }
  if (paren != std::string::npos) s.resize(paren);
  // Drop the return type: the last blank outside template brackets.
  angle = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '<') ++angle;
    else if (c == '>') --angle;
    else if (c == ' ' && angle == 0) start = i + 1;
  }
  s = s.substr(start);
  // Leading pointer or reference marks of the return type.
  while (!s.empty() && (s[0] == '*' || s[0] == '&')) s.erase(0, 1);
  // Our namespaces are not part of the names the log has always shown.
  const char* kPrefix = "pellora::";
  while (s.compare(0, std::strlen(kPrefix), kPrefix) == 0) s.erase(0, std::strlen(kPrefix));
  return s;
}

}  // namespace pellora
