// A language pack: a data-only shared library in the program folder whose
// exported symbols pellora_lang_strings (UTF-8 text) and
// pellora_lang_strings_size (uint32) hold a string table in the form of the
// program's own (resources/strings/en.tsv). It is loaded by absolute path,
// parsed once and never unloaded or changed, so any thread may read it.
#pragma once

#include <string>
#include <unordered_map>

namespace pellora {

class LanguagePack {
 public:
  // The pack at an absolute path, loaded on the first call for that path;
  // null when it cannot be loaded (also remembered).
  static const LanguagePack* Open(const std::string& path);
  // The pack fileName of the pack folder, remembered in slot (0 to 7) so
  // that the lookup of every text costs no path, lock or search.
  static const LanguagePack* OpenInSlot(int slot, const wchar_t* fileName);

  // The text of id; null when the pack has none (an empty text is none).
  const std::wstring* Find(int id) const;
  std::size_t Size() const { return m_texts.size(); }

  explicit LanguagePack(std::unordered_map<int, std::wstring> texts) : m_texts(std::move(texts)) {}

 private:
  std::unordered_map<int, std::wstring> m_texts;
};

// The folder the packs are loaded from: the executable's folder unless a
// test set another (which also forgets the slots).
std::string LanguagePackFolder();
void SetLanguagePackFolder(const std::string& folder);

}  // namespace pellora
