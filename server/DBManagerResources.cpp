// Service calls for an app's images, videos and external APIs, and the
// local cache of the image files.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/text/TextFunctions.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/programfolder.h"
#include "server/DBCachePaths.h"
#include "server/DBManager.h"
#include "server/DBManagerCalls.h"
#include "appbase/AppGlobals.h"

using dbcalls::Format;

namespace {

constexpr int kImagePauseMs = 80;
constexpr int kListPauseMs = 700;
constexpr int kCreatePauseMs = 600;

// The whole file, when it is a regular file no larger than a download may be.
bool ReadWholeFile(const std::string& path, std::vector<BYTE>* bytes) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Files larger than CDBConnection::kMaxDownloadBytes are refused before anything is read. This
  // keeps a cached copy no bigger than what a fresh download could hold.
  if (static_cast<unsigned long long>(st.st_size) > CDBConnection::kMaxDownloadBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The buffer is sized from stat, and the gcount check below fails a short read. A file that
  // shrank after stat therefore returns false rather than a zero-padded buffer.
  bytes->assign(static_cast<std::size_t>(st.st_size), 0);
  in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  return static_cast<std::size_t>(in.gcount()) == bytes->size();
}

// A file system path of the program's wide text.
std::string FilePath(const std::wstring& path) { return pellora::codepage::WideToUtf8(path); }

}  // namespace

// Clears the image list and the loaded flag before the login check. A failed call therefore leaves
// no images and m_bImageListLoaded false, with m_nImageListProjectSeq already set to the requested
// app.
int CDBManager::GetResourceImageList(int projectSeq) {
  m_images.clear();
  m_bImageListLoaded = false;
  m_resourceListsFailedOf.reset();
  m_nImageListProjectSeq = projectSeq;
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url =
      Format("/API/API_RESOURCE_IMAGE_LIST.asp?pAdminSeq=%d&pProjectSeq=%d", m_adminInfo.adminSeq, projectSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (int code = Query(connection, url); code != 0) {
    PLOG_PLAIN(0, "DB 조회 에러: %d\n", code);
    return 0;
  }
  // A reply without a table counts as zero rows, so the list ends empty but loaded, and the call
  // returns 1.
  int rows = connection.HasTable() ? connection.m_nRows : 0;
  dbcalls::Step(100);
  Pause(kImagePauseMs);
  dbcalls::Count(rows, 0);
  // The rows > 0 guard keeps the 900 / rows division from dividing by zero.
  if (rows > 0) {
    // All rows are stored before any download starts, because DownloadResourceImage looks its
    // entry up by index in m_images.
    for (int row = 0; row < rows; ++row) m_images.push_back(dbcalls::ImageRow(connection, row));
    // The 1000-unit range is split as 100 for the list query and 900 shared among the downloads.
    // With 7 rows each share is 128, so the steps reach 996, and Position(1000) below covers the
    // remainder the integer division drops.
    int share = 900 / rows;
    for (int i = 0; i < rows; ++i) {
      // A failed download is not checked here. That image keeps empty bytes and the list still
      // counts as loaded.
      DownloadResourceImage(m_images[static_cast<std::size_t>(i)].url, projectSeq, i);
      dbcalls::Step(share);
      Pause(kImagePauseMs);
      dbcalls::Count(rows, i + 1);
    }
    dbcalls::Position(1000);
  }
  m_bImageListLoaded = true;
  return 1;
}

int CDBManager::DownloadResourceImage(const std::string& url, int projectSeq, int index) {
  // An index outside m_images returns 0 without touching the network or the cache.
  if (index < 0 || index >= static_cast<int>(m_images.size())) return 0;
  DBResourceImageInfo& image = m_images[static_cast<std::size_t>(index)];
  // The cache file name comes from the app's cache folder, the image's resourceSeq and its url.
  // Delete rebuilds the same path the same way to remove the copy.
  std::string folder = ImageCacheFolder(GetDataFolder(), projectSeq);
  pellora::EnsureFolder(folder);
  std::string cacheFile = ResourceFilePath(folder, image.resourceSeq, url);

  std::string encoded = UrlEncode(url);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  PLOG_ADDRESS(0, "pszURLEncoding= %s\n", encoded);
  CDBConnection connection;
  // The cache file is passed so the connection can ask whether that copy is still current.
  int code = connection.DownloadWithLastModified(m_loginInfo.serverIp, "/" + encoded, m_loginInfo.serverPort,
                                                 cacheFile);
  // On a not-modified reply the bytes come from the cached file. If that file cannot be read
  // whole, the entry is left empty and the call fails.
  if (code == DB_NOT_MODIFIED) {
    PLOG_PLAIN(0, "DB_NOT_MODIFIED\n");
    if (!ReadWholeFile(cacheFile, &image.bytes)) {
      image.bytes.clear();
      return 0;
    }
    // m_nLastError is set to DB_NOT_MODIFIED on success too, so a caller can tell the bytes came
    // from the cache.
    m_nLastError = DB_NOT_MODIFIED;
    return 1;
  }
  if (code != 0) {
    m_nLastError = code;
    return 0;
  }
  // The copy is capped at the buffer's real size, so a reported length larger than the buffer
  // never reads past it.
  std::size_t length = std::min(connection.m_nLength, connection.m_pBuffer.size());
  image.bytes.assign(connection.m_pBuffer.begin(), connection.m_pBuffer.begin() + static_cast<std::ptrdiff_t>(length));
  // The old copy stays whole unless the new one is complete on disk.
  if (!connection.SaveBodyToFile(cacheFile, true)) PLOG(1, "[%s:%d] cache file not written: %s\n", cacheFile.c_str());
  return 1;
}

// Same reset-then-load pattern as the image list, but nothing is downloaded. Videos are only
// listed, and the loaded flag is set even when the reply has no table.
int CDBManager::GetResourceVideoList(int projectSeq) {
  m_videos.clear();
  m_bVideoListLoaded = false;
  m_resourceListsFailedOf.reset();
  m_nVideoListProjectSeq = projectSeq;
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  dbcalls::Step(100);
  std::string url =
      Format("/API/API_RESOURCE_VIDEO_LIST.asp?pAdminSeq=%d&pProjectSeq=%d", m_adminInfo.adminSeq, projectSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (int code = Query(connection, url); code != 0) {
    PLOG_PLAIN(0, "DB 조회 에러: %d\n", code);
    return 0;
  }
  dbcalls::Step(500);
  if (connection.HasTable()) {
    for (int row = 0; row < connection.m_nRows; ++row) m_videos.push_back(dbcalls::VideoRow(connection, row));
    dbcalls::Position(1000);
    Pause(kListPauseMs);
  }
  m_bVideoListLoaded = true;
  return 1;
}

int CDBManager::GetExternalApiList(int projectSeq) {
  // The old list is cleared before the login check, so any failure leaves m_externalApis empty.
  m_externalApis.clear();
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string url = Format("/API/API_RESOURCE_EXTERNAL_API_LIST.asp?pAdminSeq=%d&pProjectSeq=%d",
                           m_adminInfo.adminSeq, projectSeq);
  PLOG_ADDRESS(0, "szURL= %s\n", url);
  if (Query(connection, url) != 0) return 0;
  if (connection.HasTable()) {
    for (int row = 0; row < connection.m_nRows; ++row) {
      // Columns 0 to 7 fill DBExternalApiInfo in field order: seq, number, name, description,
      // server IP, port, url, param. Any change to the reply's column order must be matched here.
      m_externalApis.push_back({dbcalls::Int(connection, row, 0), dbcalls::Int(connection, row, 1),
                                dbcalls::Text(connection, row, 2), dbcalls::Text(connection, row, 3),
                                dbcalls::Text(connection, row, 4), dbcalls::Int(connection, row, 5),
                                dbcalls::Text(connection, row, 6), dbcalls::Text(connection, row, 7)});
    }
    dbcalls::Position(1000);
    Pause(500);
  }
  return 1;
}

// No login check is made. Each form field is added in turn, and the && chain stops at the first
// one that fails, returning 0 before anything is posted.
int CDBManager::UploadResource(const char* url, const std::string& fileName, const std::string& name,
                               int projectSeq, int resolution, const std::string& folder,
                               const std::string& description) {
  dbcalls::Range(1000);
  CDBConnection connection;
  bool added = connection.AddFormData("pAdminSeq", m_adminInfo.adminSeq) &&
               connection.AddFormData("pProjectSeq", projectSeq) &&
               connection.AddFormData("pResolution", resolution) &&
               connection.AddFormData("pName", UrlEncode(name)) &&
               connection.AddFormData("pDescription", UrlEncode(description)) &&
               connection.AddFormData("pFileName", UrlEncode(fileName));
  if (!added) return 0;
  // The file name travels in the service's code page; the file system
  // names the file in UTF-8.
  std::string localFile = folder + pellora::codepage::WideToUtf8(pellora::codepage::Cp949ToWide(fileName));
  if (connection.PostFile(url, m_loginInfo.serverIp, m_loginInfo.serverPort, localFile) != 0) return 0;
  dbcalls::Position(1000);
  return 1;
}

int CDBManager::SetResourceImageSave(const std::string& fileName, const std::string& name, int projectSeq,
                                     int resolution, const std::string& folder, const std::string& description) {
  return UploadResource("/API/API_RESOURCE_IMAGE_SAVE.asp", fileName, name, projectSeq, resolution, folder,
                        description);
}

int CDBManager::SetResourceVideoSave(const std::string& fileName, const std::string& name, int projectSeq,
                                     int resolution, const std::string& folder, const std::string& description) {
  return UploadResource("/API/API_RESOURCE_VIDEO_SAVE.asp", fileName, name, projectSeq, resolution, folder,
                        description);
}

int CDBManager::SetResourceImageDelete(int resourceSeq, int projectSeq, int resourceNumber) {
  std::string url =
      Format("/API/API_RESOURCE_IMAGE_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d&pResourceSeq=%d&pResourceNumber=%d",
             m_adminInfo.adminSeq, projectSeq, resourceSeq, resourceNumber);
  // The server delete happens first. A failed command returns 0 and leaves the cached copy in
  // place.
  if (!SendCommand(url, {true, kListPauseMs, false})) return 0;
  // The cached copy is removed only if the image is still in m_images, since its url is needed to
  // rebuild the cache path. An unlink failure is ignored.
  if (const DBResourceImageInfo* image = FindImageBySeq(resourceSeq)) {
    std::string file = ResourceFilePath(ImageCacheFolder(GetDataFolder(), projectSeq), resourceSeq, image->url);
    if (!file.empty()) unlink(file.c_str());
  }
  return 1;
}

int CDBManager::SetResourceVideoDelete(int resourceSeq, int projectSeq, int resourceNumber) {
  std::string url =
      Format("/API/API_RESOURCE_VIDEO_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d&pResourceSeq=%d&pResourceNumber=%d",
             m_adminInfo.adminSeq, projectSeq, resourceSeq, resourceNumber);
  if (!SendCommand(url, {false, 0, false})) return 0;
  // Mirrors image delete, but uses the video cache folder and the video list.
  if (const DBResourceVideoInfo* video = FindVideoBySeq(resourceSeq)) {
    std::string file = ResourceFilePath(VideoCacheFolder(GetDataFolder(), projectSeq), resourceSeq, video->url);
    if (!file.empty()) unlink(file.c_str());
  }
  return 1;
}

int CDBManager::SetExternalApiCreate(const std::string& serverIp, const std::string& url, int projectSeq,
                                     const std::string& name, const std::string& description, int port,
                                     const std::string& param, int method) {
  // An empty name, server IP or url, or a port of zero or less, fails with DB_NO_INPUT before
  // logging in. The description and param may be empty.
  if (name.empty() || serverIp.empty() || url.empty() || port <= 0) {
    m_nLastError = DB_NO_INPUT;
    return 0;
  }
  if (!EnsureLoggedIn()) return 0;
  CDBConnection connection;
  dbcalls::Range(1000);
  std::string request = Format(
      "/API/API_RESOURCE_EXTERNAL_API_CREATE.asp?pAdminSeq=%d&pProjectSeq=%d&pName=%s&pDescription=%s"
      "&pExternalServerIP=%s&pExternalServerPort=%d&pURL=%s&pParam=%s&pMethod=%d",
      m_adminInfo.adminSeq, projectSeq, UrlEncode(name).c_str(), UrlEncode(description).c_str(),
      UrlEncode(serverIp).c_str(), port, UrlEncode(url).c_str(), UrlEncode(param).c_str(), method);
  PLOG_ADDRESS(0, "szURL= %s\n", request);
  if (Query(connection, request) != 0) return 0;
  // The new resource's seq is only logged; it is not stored or returned.
  if (connection.HasTable()) PLOG_PLAIN(0, "nResourceSeq= %d\n", dbcalls::Int(connection, 0, 0));
  dbcalls::Position(1000);
  Pause(kCreatePauseMs);
  return 1;
}

int CDBManager::SetExternalApiDelete(int projectSeq, int resourceSeq, int resourceNumber) {
  return SendCommand(
      Format("/API/API_RESOURCE_EXTERNAL_API_DELETE.asp?pAdminSeq=%d&pProjectSeq=%d&pResourceSeq=%d"
             "&pResourceNumber=%d",
             m_adminInfo.adminSeq, projectSeq, resourceSeq, resourceNumber),
      {true, kCreatePauseMs, false});
}

int CDBManager::DownloadToTempFolder(const std::string& fileName, const std::string& urlText) {
  // The name is made safe as a single path component. An empty result, or a path that
  // PathInsideFolder does not return, fails with DB_NO_INPUT below.
  std::string name = SafeFileNameComponent(FilePath(AnsiToWide(fileName)));
  std::string localFile = name.empty() ? std::string() : PathInsideFolder(FilePath(g_strTempPath), name + SafeExtensionOfUrl(urlText));
  if (localFile.empty()) {
    m_nLastError = DB_NO_INPUT;
    return 0;
  }
  std::string encoded = UrlEncode(urlText);
  PLOG_ADDRESS(0, "szURL= %s\n", urlText);
  PLOG_ADDRESS(0, "pszURLEncoding= %s\n", encoded);
  CDBConnection connection;
  int code = connection.DownloadWithLastModified(m_loginInfo.serverIp, "/" + encoded, m_loginInfo.serverPort,
                                                 localFile);
  // Any nonzero code, DB_NOT_MODIFIED included, is stored in m_nLastError and the call returns 0.
  if (code != 0) {
    m_nLastError = code;
    return 0;
  }
  // A body that cannot be written to the temp file is reported as DB_UNKNOWN_ERROR.
  if (!connection.SaveBodyToFile(localFile, true)) {
    m_nLastError = DB_UNKNOWN_ERROR;
    return 0;
  }
  return 1;
}

bool CDBManager::DownloadToFile(const std::string& url, const std::wstring& path) {
  std::string localFile = FilePath(path);
  CDBConnection connection;
  // Unlike the image and temp downloads, the url is passed as given, with no encoding or leading
  // slash added.
  int code = connection.Download(m_loginInfo.serverIp, url, m_loginInfo.serverPort, localFile);
  // The file on disk is the one the service has.
  if (code == DB_NOT_MODIFIED) return true;
  if (code != 0) {
    m_nLastError = code;
    return false;
  }
  return connection.SaveBodyToFile(localFile, false);
}

bool CDBManager::DownloadResourceVideo(int projectSeq, int resourceSeq, const std::wstring& path) {
  return DownloadToFile(
      Format("/API/API_RESOURCE_VIDEO_LOAD.asp?pAdminSeq=%d&pProjectSeq=%d&pResourceSeq=%d&pResolution=%d",
             m_adminInfo.adminSeq, projectSeq, resourceSeq, 1001),
      path);
}
