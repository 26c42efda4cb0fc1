/*
 * Makes a uniquely named folder with mkdtemp, writes and reads files by paths relative to it, and
 * removes the whole tree when the object is destroyed.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& under) {
  std::string pattern = (std::filesystem::path(under) / "pellora-test-XXXXXX").string();
  // mkdtemp replaces the six Xs in place, so the pattern string itself becomes the path. A failure
  // throws, so no object ever holds an unmade path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code form keeps the destructor from throwing if removal fails.
  std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = std::filesystem::path(m_path) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

std::string TempFolder::ReadFile(const std::string& relative) const {
  std::ifstream in(std::filesystem::path(m_path) / relative, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
