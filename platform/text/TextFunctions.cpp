#include "platform/text/TextFunctions.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cwctype>

#include "platform/codepage.h"
#include "platform/ui.h"

std::string WideToAnsi(const std::wstring& text) { return pellora::codepage::WideToCp949(text); }

std::wstring AnsiToWide(const std::string& text) { return pellora::codepage::Cp949ToWide(text); }

std::optional<std::string> AllocAnsiFromWide(const wchar_t* text) {
  if (!text) return std::nullopt;
  return WideToAnsi(text);
}

std::optional<std::wstring> AllocWideFromAnsi(const char* text) {
  if (!text) return std::nullopt;
  return AnsiToWide(text);
}

std::string UrlEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (c == ' ') {
      out.push_back('+');
    } else if (c == '.' || c == '@' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

bool StringArrayContains(const std::wstring& text, const CStringArray* array) {
  if (!array) return false;
  for (const auto& s : *array)
    if (s == text) return true;
  return false;
}

void SplitByDelimiters(const std::wstring& text, const std::wstring& delimiters, CStringArray* out) {
  if (!out) return;
  out->clear();
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = text.find_first_not_of(delimiters, pos);
    if (start == std::wstring::npos) break;
    size_t end = text.find_first_of(delimiters, start);
    if (end == std::wstring::npos) end = text.size();
    out->push_back(text.substr(start, end - start));
    pos = end;
  }
}

void SplitBySeparator(const std::wstring& text, const std::wstring& separator, CStringArray* out) {
  if (!out) return;
  if (separator.empty()) {
    out->push_back(text);
    return;
  }
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(separator, pos);
    if (hit == std::wstring::npos) break;
    out->push_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  out->push_back(text.substr(pos));
}

std::wstring ReplaceIfPresent(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText) {
  if (oldText.empty()) return text;
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(oldText, pos);
    if (hit == std::wstring::npos) break;
    out.append(text, pos, hit - pos);
    out.append(newText);
    pos = hit + oldText.size();
  }
  if (pos == 0) return text;
  out.append(text, pos, std::wstring::npos);
  return out;
}

namespace {
void ReplaceAllInPlace(std::wstring& text, const wchar_t* from, const wchar_t* to) {
  text = ReplaceIfPresent(text, from, to);
}
}  // namespace

std::wstring XmlEscape(std::wstring& text) {
  ReplaceAllInPlace(text, L"\"", L"@quot;");
  ReplaceAllInPlace(text, L"'", L"&apos;");
  ReplaceAllInPlace(text, L"<", L"&lt;");
  ReplaceAllInPlace(text, L">", L"&gt;");
  ReplaceAllInPlace(text, L"&", L"&amp;");
  return text;
}

std::wstring XmlUnescape(std::wstring& text) {
  ReplaceAllInPlace(text, L"@quot;", L"\"");
  ReplaceAllInPlace(text, L"&amp;", L"&");
  ReplaceAllInPlace(text, L"&apos;", L"'");
  ReplaceAllInPlace(text, L"&lt;", L"<");
  ReplaceAllInPlace(text, L"&gt;", L">");
  return text;
}

std::wstring ColorToHex(COLORREF colour) {
  wchar_t buf[8];
  std::swprintf(buf, 8, L"%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return buf;
}

COLORREF HexToColor(const std::wstring& text) {
  // Three "%2x" reads: white space skipped before each, up to two hex digits;
  // reading stops at the first part that has none.
  int parts[3] = {255, 255, 255};
  size_t pos = 0;
  for (int& part : parts) {
    while (pos < text.size() && std::iswspace(static_cast<wint_t>(text[pos]))) ++pos;
    int value = 0, digits = 0;
    while (digits < 2 && pos < text.size() && std::iswxdigit(static_cast<wint_t>(text[pos]))) {
      wchar_t c = text[pos++];
      int v = (c >= L'0' && c <= L'9') ? c - L'0' : (std::towlower(static_cast<wint_t>(c)) - L'a' + 10);
      value = value * 16 + v;
      ++digits;
    }
    if (digits == 0) break;
    part = value;
  }
  return RGB(parts[0], parts[1], parts[2]);
}

std::wstring FormatSizeText(int width, int height) {
  return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

int VisibleTextToBool(const std::wstring& text) {
  static const std::wstring kVisible = L"visible";
  if (text.size() != kVisible.size()) return 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::towlower(static_cast<wint_t>(text[i])) != static_cast<wint_t>(kVisible[i])) return 0;
  return 1;
}

std::string ResolveHostToIp(const char* host) {
  if (!host || !host[0]) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &list) != 0 || !list) return {};
  std::string result;
  for (addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_family != AF_INET || !a->ai_addr) continue;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (sin->sin_addr.s_addr == 0) continue;
    char buf[INET_ADDRSTRLEN];
    if (inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf)) result = buf;
    break;
  }
  freeaddrinfo(list);
  return result;
}

namespace {

// An absolute folder other than "/" with no "." or ".." step.
bool IsDeletableFolder(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t next = path.find('/', pos + 1);
    std::string step = path.substr(pos + 1, (next == std::string::npos ? path.size() : next) - pos - 1);
    if (step == "." || step == "..") return false;
    if (next == std::string::npos) break;
    pos = next;
  }
  return path.find_first_not_of('/') != std::string::npos;
}

std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Empties the folder opened as dirFd (takes ownership of it). Links are
// removed, never followed; what cannot be removed is skipped.
void EmptyFolderAt(int dirFd) {
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    close(dirFd);
    return;
  }
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child >= 0) EmptyFolderAt(child);
      unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(dirFd, name.c_str(), 0);
    }
  }
  closedir(dir);
}

int OpenFolderNoFollow(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

BOOL DeleteFolder(const std::wstring& pattern) {
  std::string p = pellora::codepage::WideToUtf8(pattern);
  for (char& c : p)
    if (c == '\\') c = '/';
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return FALSE;
  std::string last = p.substr(slash + 1);
  // The pattern names the folder's entries ("*.*", "*"); the folder is before it.
  std::string folder = (last.find('*') != std::string::npos) ? p.substr(0, slash) : p;
  folder = StripTrailingSlashes(folder);
  if (!IsDeletableFolder(folder)) return FALSE;
  struct stat st{};
  if (lstat(folder.c_str(), &st) != 0) return FALSE;
  if (S_ISLNK(st.st_mode)) return unlink(folder.c_str()) == 0 ? TRUE : FALSE;
  int fd = OpenFolderNoFollow(folder);
  if (fd < 0) return FALSE;
  EmptyFolderAt(fd);
  return rmdir(folder.c_str()) == 0 ? TRUE : FALSE;
}

void DeleteFolderContents(const std::wstring& folderText) {
  std::string folder = pellora::codepage::WideToUtf8(folderText);
  for (char& c : folder)
    if (c == '\\') c = '/';
  folder = StripTrailingSlashes(folder);
  if (!IsDeletableFolder(folder)) return;
  int fd = OpenFolderNoFollow(folder);
  if (fd < 0) return;
  EmptyFolderAt(fd);
}

int FlushMouseMessages() {
  if (auto* ui = pellora::ui::GetUserInterface()) ui->FlushMouseMessages();
  return 1;
}
