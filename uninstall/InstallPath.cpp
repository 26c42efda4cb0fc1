#include "uninstall/InstallPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "uninstall/UniqueFd.h"

namespace pellora::uninstall {
namespace {

// Where the designer's store keeps its file below the config home.
constexpr std::string_view kSettingsFile = "/Corvell.Pellora.Studio/registry.ini";
constexpr std::string_view kSection = "Settings";
constexpr std::string_view kValueName = "InstallPath";

// The store writes "\\", "\n", "\r" and "\t"; any other escaped character
// stands for itself, and a lone backslash at the end is kept.
std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out.push_back(s[i]);
      continue;
    }
    switch (char next = s[++i]) {
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      default: out.push_back(next);
    }
  }
  return out;
}

// A number value as the store reads it back: the whole text is a decimal.
bool IsNumberValue(const std::string& raw) {
  char* end = nullptr;
  errno = 0;
  std::strtoll(raw.c_str(), &end, 10);
  return errno == 0 && end != raw.c_str() && *end == '\0';
}

// A byte value as the store reads it back: pairs of hex digits.
bool IsBytesValue(std::string_view raw) {
  if (raw.size() % 2) return false;
  for (char c : raw) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// Strict UTF-8 without NUL: anything else is no path the designer stored.
bool IsCleanUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b == 0) return false;
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    unsigned cp;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Non-blocking, and only a regular file: a settings path that names a pipe
  // or a device must not hang or flood the program.
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.IsOpen()) return std::nullopt;
  struct stat st {};
  if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

std::string SettingsFilePath(const ConsoleUser& user) {
  std::string configHome;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (geteuid() == user.uid && xdg && xdg[0] == '/') {
    configHome = xdg;
  } else {
    configHome = user.home + "/.config";
  }
  return configHome + std::string(kSettingsFile);
}

std::string ParseInstallPath(std::string_view text) {
  // Read as the store reads: lines that cannot be read are skipped, a
  // section may come back, and the last value of a name is the one that holds.
  enum class Found { Nothing, Text, OtherType } found = Found::Nothing;
  std::string value;
  bool inSection = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.rfind(']');
      inSection = close != std::string_view::npos && close >= 1 && Unescape(line.substr(1, close - 1)) == kSection;
      continue;
    }
    if (!inSection) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    size_t colon = line.find(':', eq + 1);
    if (colon == std::string_view::npos) continue;
    if (Unescape(line.substr(0, eq)) != kValueName) continue;
    std::string_view type = line.substr(eq + 1, colon - eq - 1);
    std::string_view raw = line.substr(colon + 1);
    if (type == "sz") {
      found = Found::Text;
      value = Unescape(raw);
    } else if ((type == "dword" && IsNumberValue(std::string(raw))) || (type == "hex" && IsBytesValue(raw))) {
      found = Found::OtherType;
      value.clear();
    }
  }
  if (found != Found::Text || !IsCleanUtf8(value)) return std::string();
  return value;
}

std::string ReadInstallPath(const ConsoleUser& user) {
  try {
    std::optional<std::string> text = ReadWholeFile(SettingsFilePath(user));
    if (!text) return std::string();
    return ParseInstallPath(*text);
  } catch (const std::bad_alloc& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return std::string();
  }
}

}  // namespace pellora::uninstall
