/*
 * Copies the built pack named by HANPACK_FILE into a temporary folder and points the language
 * loader there for the object's lifetime.
 */
#include "tests/langpack/pack_folder_support.h"

#include <fstream>
#include <iterator>

#include "appbase/LanguagePack.h"

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

KoreanPackFolder::KoreanPackFolder() {
  const std::string pack = ReadFileBytes(HANPACK_FILE);
  // An unreadable pack leaves m_ready false and the loader's folder unchanged.
  if (pack.empty()) return;
  m_folder.WriteFile("Hanpack.so", pack);
  m_ready = ReadFileBytes(m_folder.path() + "/Hanpack.so") == pack;
  pellora::SetLanguagePackFolder(m_folder.path());
}

KoreanPackFolder::~KoreanPackFolder() { pellora::SetLanguagePackFolder(""); }
