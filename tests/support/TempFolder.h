// A fresh folder under the system temp folder, removed with everything in it
// when the test ends.
#pragma once

#include <string>

class TempFolder {
 public:
  TempFolder();
  // The same, made inside the folder under (which must exist).
  explicit TempFolder(const std::string& under);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return m_path; }
  // Writes a file below the folder (parents created) and returns its path.
  std::string WriteFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadFile(const std::string& relative) const;

 private:
  std::string m_path;
};
