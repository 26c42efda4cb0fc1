/*
 * Keeps settings, sections of integer, text or byte values, in one process-wide store backed by a
 * line-based file under the config folder. SetRegistryKey picks the file and reads it; reads load
 * it on first use and look a value up under the store's mutex. Each write changes the in-memory
 * map, then rewrites the whole file through a temporary file and a rename. When the file or its
 * folder is refused on reading, writes stay in memory, so the refused thing is never replaced.
 */
#include "platform/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

#include "platform/codepage.h"
#include "platform/localfile.h"
#include "platform/programfolder.h"

namespace pellora::registry {
namespace {

using pellora::EnsureFolder;
using pellora::OpenOwnFolder;

using Bytes = std::vector<unsigned char>;
using Value = std::variant<int, std::wstring, Bytes>;
using Section = std::map<std::wstring, Value>;

// Every field is used under mutex. Load sets loaded before trying the file, so a refused or absent
// file is not tried again until SetRegistryKey loads anew.
struct Store {
  std::mutex mutex;
  std::wstring key;
  std::string path;
  std::map<std::wstring, Section> sections;
  bool loaded = false;
  // Why the file there was not read; while set, nothing is written over it.
  std::string refusal;
};

// Far above what the designer ever writes there.
constexpr size_t kMaxFileBytes = 1024 * 1024;

Store& TheStore() {
  static Store store;
  return store;
}

// Only an absolute XDG_CONFIG_HOME is used; otherwise HOME/.config, with /tmp in place of an unset
// or empty HOME.
std::string ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : "/tmp") + "/.config";
}

// Keeps each value on one line: backslash, line feed, carriage return and tab become a backslash
// and a letter. Unescape maps them back; an unknown pair such as backslash-x reads as x, and a
// lone trailing backslash is kept.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      out.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n);
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Two hex digits per byte, either case, so "0aFF" gives 10 and 255; an odd length or any other
// character rejects the whole value.
bool ParseHex(const std::string& s, Bytes& out) {
  if (s.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    auto nib = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = nib(s[i]), lo = nib(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

// Lines that cannot be read are skipped: a damaged file loses only them.
// Anything but a plain file of a sane size is not read at all: the values
// are the defaults, and the thing stays as it is.
void Load(Store& st) {
  st.sections.clear();
  st.loaded = true;
  st.refusal.clear();
  if (st.path.empty()) return;
  // A folder on the way that is a link or another user's holds no file of ours.
  const int folder = OpenOwnFolder(st.path.substr(0, st.path.rfind('/')), false, 0, &st.refusal);
  if (folder >= 0) close(folder);
  if (!st.refusal.empty()) return;
  localfile::ReadResult file = localfile::ReadRegularFile(st.path, kMaxFileBytes);
  if (file.outcome == localfile::ReadResult::Outcome::Refused) st.refusal = file.why;
  if (file.outcome != localfile::ReadResult::Outcome::Read) return;
  std::istringstream in(std::move(file.text));
  std::string line;
  Section* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t end = line.rfind(']');
      if (end == std::string::npos || end < 1) {
        current = nullptr;
        continue;
      }
      // A bad header sets current to null, so its entries are skipped until the next good header.
      current = &st.sections[codepage::Utf8ToWide(Unescape(line.substr(1, end - 1)))];
      continue;
    }
    if (!current) continue;
    // An entry is name=type:value, split at the first '=' and the first ':' after it, so a colon
    // in the value stays: "w=sz:a:b" gives type sz and text a:b.
    size_t eq = line.find('=');
    size_t colon = eq == std::string::npos ? eq : line.find(':', eq + 1);
    if (eq == std::string::npos || colon == std::string::npos) continue;
    std::wstring name = codepage::Utf8ToWide(Unescape(line.substr(0, eq)));
    std::string type = line.substr(eq + 1, colon - eq - 1);
    std::string raw = line.substr(colon + 1);
    if (type == "dword") {
      char* end = nullptr;
      errno = 0;
      // A dword must be a whole decimal number with nothing after it and within long long; it is
      // then cast to int.
      long long v = std::strtoll(raw.c_str(), &end, 10);
      if (errno || end == raw.c_str() || *end) continue;
      (*current)[name] = static_cast<int>(v);
    } else if (type == "sz") {
      (*current)[name] = codepage::Utf8ToWide(Unescape(raw));
    } else if (type == "hex") {
      Bytes b;
      if (ParseHex(raw, b)) (*current)[name] = std::move(b);
    }
  }
}

void EnsureLoaded(Store& st) {
  if (!st.loaded) Load(st);
}

bool Save(Store& st) {
  if (st.path.empty()) return false;
  // The last folder is made 0700 when it has to be created.
  if (!EnsureFolder(st.path.substr(0, st.path.rfind('/')), 0700)) return false;
  std::ostringstream out;
  out << "; Pellora Studio settings\n";
  for (const auto& [sectionName, section] : st.sections) {
    out << '[' << Escape(codepage::WideToUtf8(sectionName)) << "]\n";
    for (const auto& [name, value] : section) {
      std::string n = Escape(codepage::WideToUtf8(name));
      for (char& c : n)
        if (c == '=') c = '_';
      if (const int* i = std::get_if<int>(&value)) {
        out << n << "=dword:" << *i << '\n';
      } else if (const auto* s = std::get_if<std::wstring>(&value)) {
        out << n << "=sz:" << Escape(codepage::WideToUtf8(*s)) << '\n';
      } else {
        static const char* kHex = "0123456789abcdef";
        out << n << "=hex:";
        for (unsigned char b : std::get<Bytes>(value)) out << kHex[b >> 4] << kHex[b & 15];
        out << '\n';
      }
    }
  }
  const std::string text = out.str();
  // A new file of a name nobody could guess: nothing planted beside the
  // store is opened or written through.
  std::string temp = st.path + ".tmp.XXXXXX";
  // mkostemp fills in the XXXXXX and creates the file exclusively. The text is written, synced and
  // closed before rename replaces the store in one step, so a reader finds the old file or the
  // whole new one; any failure removes the temporary file.
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t w = write(fd, text.data() + done, text.size() - done);
    // A write of no byte ends the save like an error; an interrupted one is retried.
    if (w <= 0) {
      if (w < 0 && errno == EINTR) continue;
      close(fd);
      unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(w);
  }
  bool ok = fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), st.path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

template <typename T>
const T* Find(Store& st, const std::wstring& section, const std::wstring& entry) {
  EnsureLoaded(st);
  auto s = st.sections.find(section);
  if (s == st.sections.end()) return nullptr;
  auto e = s->second.find(entry);
  if (e == s->second.end()) return nullptr;
  // A value stored as another type counts as absent, so GetProfileInt on a text entry returns the
  // default.
  return std::get_if<T>(&e->second);
}

bool Put(const std::wstring& section, const std::wstring& entry, Value v) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  EnsureLoaded(st);
  st.sections[section][entry] = std::move(v);
  // The value holds for this run; the thing in the file's place is kept.
  if (!st.refusal.empty()) return false;
  return Save(st);
}

}  // namespace

void SetRegistryKey(const std::wstring& key) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  st.key = key;
  std::string k = codepage::WideToUtf8(key);
  // The key is one folder name.
  for (char& c : k)
    if (c == '/') c = '_';
  // Slashes became '_', so "a/b" gives ConfigHome/a_b/registry.ini. An empty key, "." or ".."
  // gives no path: the store then starts empty and every Save returns false.
  st.path = k.empty() || k == "." || k == ".." ? std::string() : ConfigHome() + "/" + k + "/registry.ini";
  // Loading again drops the values held under the previous key.
  Load(st);
}

std::string RegistryFilePath() {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.path;
}

std::string RegistryFileRefusal() {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  EnsureLoaded(st);
  return st.refusal;
}

int GetProfileInt(const std::wstring& section, const std::wstring& entry, int defaultValue) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  const int* v = Find<int>(st, section, entry);
  return v ? *v : defaultValue;
}

bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value) {
  return Put(section, entry, value);
}

std::wstring GetProfileString(const std::wstring& section, const std::wstring& entry,
                              const std::wstring& defaultValue) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  const std::wstring* v = Find<std::wstring>(st, section, entry);
  return v ? *v : defaultValue;
}

bool WriteProfileString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) {
  return Put(section, entry, value);
}

std::optional<std::vector<unsigned char>> GetProfileBinary(const std::wstring& section, const std::wstring& entry) {
  Store& st = TheStore();
  std::lock_guard<std::mutex> lock(st.mutex);
  const Bytes* v = Find<Bytes>(st, section, entry);
  if (!v) return std::nullopt;
  return *v;
}

bool WriteProfileBinary(const std::wstring& section, const std::wstring& entry,
                        const std::vector<unsigned char>& value) {
  return Put(section, entry, value);
}

}  // namespace pellora::registry
