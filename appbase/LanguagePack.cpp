#include "appbase/LanguagePack.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/codepage.h"
#include "platform/localfile.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/resources.h"

namespace pellora {
namespace {

constexpr char kTextSymbol[] = "pellora_lang_strings";
constexpr char kSizeSymbol[] = "pellora_lang_strings_size";

std::mutex& PackMutex() {
  static std::mutex mutex;
  return mutex;
}

// Loaded packs by path; null for a path that could not be loaded. Packs are
// never freed: texts handed out stay valid for the life of the process.
std::map<std::string, const LanguagePack*>& Packs() {
  static auto* packs = new std::map<std::string, const LanguagePack*>;
  return *packs;
}

constexpr int kSlots = 8;
// A slot is valid while its generation is the current one; changing the
// folder starts a new generation.
struct Slot {
  std::atomic<unsigned> generation{0};
  std::atomic<const LanguagePack*> pack{nullptr};
};
Slot g_slots[kSlots];
std::atomic<unsigned> g_generation{1};

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// A pack is a small library; anything much larger is none.
constexpr long long kMaxPackBytes = 64ll * 1024 * 1024;

// Only a plain file of a sane size is handed to the loader: a pipe or a
// device in the pack's place would hold or flood the start.
bool IsPackFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;  // no pack: the program's own texts
  std::string why;
  const int fd = localfile::OpenRegularFile(path, O_RDONLY, 0, &why);
  if (fd < 0) {
    PLOG(1, "[%s:%d] language pack not loaded: %s\n", why.c_str());
    return false;
  }
  const bool sane = ::fstat(fd, &st) == 0 && st.st_size <= kMaxPackBytes;
  ::close(fd);
  if (!sane) PLOG(1, "[%s:%d] language pack not loaded: %s is too large\n", path.c_str());
  return sane;
}

const LanguagePack* Load(const std::string& path) {
  if (path.empty() || path[0] != '/') return nullptr;
  if (!IsPackFile(path)) return nullptr;
  // The library is never closed: it holds no code and costs only its pages.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  const auto* text = static_cast<const char*>(dlsym(library, kTextSymbol));
  const auto* size = static_cast<const std::uint32_t*>(dlsym(library, kSizeSymbol));
  if (!text || !size) return nullptr;
  return new LanguagePack(ParseStringTable(std::string_view(text, *size)));
}

}  // namespace

const LanguagePack* LanguagePack::Open(const std::string& path) {
  std::lock_guard<std::mutex> lock(PackMutex());
  auto& packs = Packs();
  auto it = packs.find(path);
  if (it != packs.end()) return it->second;
  const LanguagePack* pack = Load(path);
  packs.emplace(path, pack);
  return pack;
}

const LanguagePack* LanguagePack::OpenInSlot(int slot, const wchar_t* fileName) {
  if (slot < 0 || slot >= kSlots) return Open(LanguagePackFolder() + "/" + codepage::WideToUtf8(fileName));
  Slot& s = g_slots[slot];
  const unsigned generation = g_generation.load(std::memory_order_acquire);
  if (s.generation.load(std::memory_order_acquire) == generation) return s.pack.load(std::memory_order_acquire);
  // Two threads may both get here: Open gives both the same pack.
  const LanguagePack* pack = Open(LanguagePackFolder() + "/" + codepage::WideToUtf8(fileName));
  s.pack.store(pack, std::memory_order_release);
  s.generation.store(generation, std::memory_order_release);
  return pack;
}

const std::wstring* LanguagePack::Find(int id) const {
  auto it = m_texts.find(id);
  if (it == m_texts.end() || it->second.empty()) return nullptr;
  return &it->second;
}

std::string LanguagePackFolder() {
  std::lock_guard<std::mutex> lock(PackMutex());
  const std::string& folder = FolderOverride();
  if (!folder.empty()) return folder;
  static const std::string executableFolder = process::ExecutableFolder();
  return executableFolder;
}

void SetLanguagePackFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(PackMutex());
  FolderOverride() = folder;
  g_generation.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace pellora
