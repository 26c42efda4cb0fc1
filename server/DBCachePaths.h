// Local file names for what the service hands out. Names from the service
// never become paths as they are: each is reduced to one safe component, and
// a path that would leave its folder is refused (empty result).
#pragma once

#include <string>

// ".ext" of the last segment of url's path when ext is 1-8 ASCII letters or
// digits; else empty (the file is then named by its number alone).
std::string SafeExtensionOfUrl(const std::string& url);

// name as a single file name: separators and control bytes become "_";
// empty, "." and ".." give an empty result.
std::string SafeFileNameComponent(const std::string& name);

// folder + "/" + fileName when fileName is one safe component; else empty.
std::string PathInsideFolder(const std::string& folder, const std::string& fileName);

// <dataFolder>/image/<projectSeq> and <dataFolder>/video/<projectSeq>.
std::string ImageCacheFolder(const std::string& dataFolder, int projectSeq);
std::string VideoCacheFolder(const std::string& dataFolder, int projectSeq);
// <folder>/<resourceSeq><extension of url>.
std::string ResourceFilePath(const std::string& folder, int resourceSeq, const std::string& url);
