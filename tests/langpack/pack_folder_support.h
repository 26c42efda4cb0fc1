// A program folder of its own holding the built Korean pack: while it lives,
// the loader reads its packs from there.
#pragma once

#include <string>

#include "tests/support/TempFolder.h"

class KoreanPackFolder {
 public:
  KoreanPackFolder();
  ~KoreanPackFolder();
  KoreanPackFolder(const KoreanPackFolder&) = delete;
  KoreanPackFolder& operator=(const KoreanPackFolder&) = delete;

  // False when the built pack could not be copied.
  bool ready() const { return m_ready; }
  const std::string& path() const { return m_folder.path(); }

 private:
  TempFolder m_folder;
  bool m_ready = false;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
