#include "platform/log.h"

#include <cctype>
#include <cstring>

namespace pellora {
namespace {

bool IsSecretName(std::string_view name) {
  static constexpr std::string_view kSecrets[] = {"ppw", "padminpw", "admin_pw"};
  for (std::string_view secret : kSecrets) {
    if (name.size() != secret.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) == secret[i];
    if (same) return true;
  }
  return false;
}

}  // namespace

std::string MaskAddressSecrets(std::string_view address) {
  std::string out;
  out.reserve(address.size());
  size_t pos = 0;
  // Parameters start after '?' or '&'; the name runs to '=', the value to
  // the next '&' or '#'.
  while (pos < address.size()) {
    size_t start = address.find_first_of("?&", pos);
    if (start == std::string_view::npos) break;
    out.append(address.substr(pos, start + 1 - pos));
    pos = start + 1;
    size_t end = address.find_first_of("&#", pos);
    if (end == std::string_view::npos) end = address.size();
    std::string_view param = address.substr(pos, end - pos);
    size_t eq = param.find('=');
    if (eq != std::string_view::npos && IsSecretName(param.substr(0, eq))) {
      out.append(param.substr(0, eq + 1));
      out.append("****");
    } else {
      out.append(param);
    }
    pos = end;
  }
  out.append(address.substr(pos));
  return out;
}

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
