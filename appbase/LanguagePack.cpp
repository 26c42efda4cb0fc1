#include "appbase/LanguagePack.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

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

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

const LanguagePack* Load(const std::string& path) {
  if (path.empty() || path[0] != '/') return nullptr;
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
}

}  // namespace pellora
