/*
 * Turns what the service hands out into local cache paths: an app's image and video folders under
 * a data folder, and each resource's file named by its number plus an extension taken from its
 * URL. ResourceFilePath relies on the two checks: SafeExtensionOfUrl drops any doubtful extension,
 * which leaves the bare number, and PathInsideFolder refuses a name that is not one component.
 */
#include "server/DBCachePaths.h"

namespace {

constexpr std::size_t kMaxExtensionLength = 8;

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string SafeExtensionOfUrl(const std::string& url) {
  // The query and fragment are cut off first, so "a/b.png?x=1.jpg" gives ".png"; with neither
  // present, find_first_of gives npos and substr keeps the whole URL.
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::size_t slash = path.find_last_of("/\\");
  std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last dot counts: "v.tar.gz" gives ".gz", and "archive.tar.backup123" gives empty
  // because "backup123" has 9 characters.
  std::size_t dot = segment.rfind('.');
  if (dot == std::string::npos) return {};
  std::string extension = segment.substr(dot + 1);
  if (extension.empty() || extension.size() > kMaxExtensionLength) return {};
  for (char c : extension)
    if (!IsAsciiAlnum(c)) return {};
  return "." + extension;
}

std::string SafeFileNameComponent(const std::string& name) {
  std::string safe = name;
  for (char& c : safe) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) c = '_';
  }
  if (safe.empty() || safe == "." || safe == "..") return {};
  return safe;
}

std::string PathInsideFolder(const std::string& folder, const std::string& fileName) {
  if (folder.empty() || fileName.empty() || SafeFileNameComponent(fileName) != fileName) return {};
  return folder + "/" + fileName;
}

std::string ImageCacheFolder(const std::string& dataFolder, int projectSeq) {
  return dataFolder + "/image/" + std::to_string(projectSeq);
}

std::string VideoCacheFolder(const std::string& dataFolder, int projectSeq) {
  return dataFolder + "/video/" + std::to_string(projectSeq);
}

std::string ResourceFilePath(const std::string& folder, int resourceSeq, const std::string& url) {
  return PathInsideFolder(folder, std::to_string(resourceSeq) + SafeExtensionOfUrl(url));
}
