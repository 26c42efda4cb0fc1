// The rows the server record keeps of what the service sent. Narrow texts
// are CP949 as the service sends them, kept whole however long they are.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/wintypes.h"

struct DBLoginInfo {
  std::string id;
  // The 32 lower-case hex digits of the password's MD5 digest, never the
  // password itself. Memory only: never logged, never written anywhere.
  std::string password;
  std::string serverIp;  // dotted IPv4, empty when the host did not resolve
  int serverPort = 0;
};

struct DBAdminInfo {
  static constexpr int kFeatureFlagCount = 24;

  int adminSeq = 0;
  std::string cell1Text;
  std::string cell2Text;
  std::array<int, kFeatureFlagCount> featureFlags{};  // 1 when the cell is exactly "Y"
  int accountKind = 0;  // "S" 1, "C" 2, "E" 3, else 0
  std::string cell28Text;
};

struct DBVersionFileInfo {
  std::string fileName;
  int size = 0;
  std::string version;
  std::string baseUrl;
};

struct DBProjectInfo {
  int projectSeq = 0;
  std::string name;
  std::string description;
  int basicResolution = 0;  // ResolutionCode
  int versionsLoaded = 0;   // set by the project tree once it read the versions
  std::string deployedVersion;
};

struct DBProjectVersionInfo {
  int projectSeq = 0;  // the app the version belongs to
  int versionSeq = 0;
  std::string version;
  std::string description;
  int cell3Number = 0;
  std::string isDeploy;  // "Y" or "N"
  int cell5Number = 0;
  std::string cell6Text;
  int startPage = 0;  // a uiNumber
  int updateMethod = 0;
  std::string isGPS;
  int uisLoaded = 0;  // 0 when listed, 1 when created
};

struct DBUIInfo {
  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;  // -1 marks a deleted entry
  int uiNumber = 0;
  std::string name;
  std::string description;
  std::string kind;  // "F" a folder, anything else a screen
  int depth = 0;
  int parentUiNumber = 0;
};

struct DBResolutionInfo {
  int resolutionCode = 0;
  int width = 0;
  int height = 0;
  int statusBarHeight = 0;
  std::string name;
};

struct DBGlobalVariableInfo {
  std::string type;  // "String" or "File"
  std::string name;  // the key of the lookups
  std::string value;
};

struct DBResourceImageInfo {
  int resourceSeq = 0;  // also names the cached copy
  int resourceNumber = 0;  // what screens reference as ImageSeq
  std::string name;
  std::string description;
  std::string url;
  std::vector<BYTE> bytes;  // the image file from the download cache; empty without one
  int byteCount() const { return static_cast<int>(bytes.size()); }
};

struct DBExternalApiInfo {
  int resourceSeq = 0;
  int resourceNumber = 0;
  std::string name;
  std::string description;
  std::string serverIp;
  int serverPort = 0;
  std::string url;
  std::string param;
};

struct DBResourceVideoInfo {
  int resourceSeq = 0;
  int resourceNumber = 0;
  std::string name;
  std::string description;
  std::string url;
};

struct DBTableInfo {
  static constexpr int kMaxColumns = 30;

  int projectSeq = 0;  // -1 marks a row left from an earlier read
  int boardSeq = 0;
  std::string name;
  std::array<std::string, kMaxColumns> columnNames;
  std::array<std::string, kMaxColumns> columnTypes;  // "Text", "Content", "image" ...
};

struct DBTemplateCategoryInfo {
  int categorySeq = 0;
  std::wstring name;
};

struct DBTemplateResourceInfo {
  int resourceSeq = 0;
  int cell1Number = 0;
  int resourceKind = 0;  // 1000 an image, 1001 a video
  std::string name;
  std::string fileName;  // name followed by the extension of url
  std::string url;
};
