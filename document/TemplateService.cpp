// The default service of the template code: jobs as modal progress dialogs,
// direct calls of the server record, a real pause.
#include "document/TemplateService.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "document/VerraneDoc.h"
#include "platform/text/TextFunctions.h"
#include "platform/codepage.h"
#include "server/DBCachePaths.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"

namespace {

// When no service or windows object has been set, the default is used; setting nullptr returns to
// it. Objects that are set are only pointed at, not owned.
TemplateService g_defaultService;
TemplateService* g_service = nullptr;
TemplateWindows g_defaultWindows;
TemplateWindows* g_windows = nullptr;


// True only for a regular file; a directory or a failed stat gives false.
bool IsFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

TemplateService& GetTemplateService() { return g_service ? *g_service : g_defaultService; }
void SetTemplateService(TemplateService* service) { g_service = service; }
TemplateWindows& GetTemplateWindows() { return g_windows ? *g_windows : g_defaultWindows; }
void SetTemplateWindows(TemplateWindows* windows) { g_windows = windows; }

void TemplateWindows::SaveActiveScreen(CVerraneDoc& document) { document.SaveNotMessageBoxModified(); }

// Parameters are passed in the order they were added to the job. When the dialog returns -1, the
// result is returned as default-constructed, without any field from the progress.
TemplateJobResult TemplateService::RunJob(const TemplateJob& job) {
  CDBManagerProgress progress;
  progress.m_nRequestCode = job.code;
  progress.InitParams();
  for (const std::string& param : job.params) progress.AddParamString(param.c_str());
  TemplateJobResult result;
  if (progress.DoModal() == -1) return result;
  result.result = progress.m_nResult;
  result.text = progress.TakeResultString();
  result.text2 = progress.GetResultString2();
  result.resultSeq = progress.m_nResultSeq;
  return result;
}

bool TemplateService::DownloadToTempFolder(const std::string& name, const std::string& url) {
  return g_pDBManager && g_pDBManager->DownloadToTempFolder(name, url) != 0;
}

bool TemplateService::DownloadTemplateResourceVideo(int templateSeq, int resourceSeq, const std::wstring& path) {
  return g_pDBManager && g_pDBManager->DownloadTemplateResourceVideo(templateSeq, resourceSeq, path);
}

bool TemplateService::DownloadResourceVideo(int projectSeq, int resourceSeq, const std::wstring& path) {
  return g_pDBManager && g_pDBManager->DownloadResourceVideo(projectSeq, resourceSeq, path);
}

// Uses the first image with that seq and downloads it when its cached file is missing. After the
// download the file is checked again, and an empty path is returned if it is still not there or
// the seq is not in the list.
std::string TemplateService::CachedImageFile(int projectSeq, int resourceSeq) {
  if (!g_pDBManager) return {};
  CDBManager& db = *g_pDBManager;
  for (size_t i = 0; i < db.m_images.size(); ++i) {
    const DBResourceImageInfo& image = db.m_images[i];
    if (image.resourceSeq != resourceSeq) continue;
    std::string path = ResourceFilePath(ImageCacheFolder(db.GetDataFolder(), projectSeq), image.resourceSeq, image.url);
    if (!IsFile(path)) db.DownloadResourceImage(image.url, projectSeq, static_cast<int>(i));
    return IsFile(path) ? path : std::string();
  }
  return {};
}

bool TemplateService::GetTemplateUseTableList(int projectSeq) {
  return g_pDBManager && g_pDBManager->GetTemplateUseTableList(projectSeq) != 0;
}

// Loads the table list, collects every board number, then fetches each board's columns.
void TemplateService::RefreshTableLists(int projectSeq) {
  if (!g_pDBManager) return;
  CDBManager& db = *g_pDBManager;
  db.GetTableList(projectSeq);
  std::vector<int> boards;
  for (const DBTableInfo& table : db.m_tables) boards.push_back(table.boardSeq);
  for (int board : boards) db.GetBoardColumnList(board);
}

// Columns with an empty name are skipped along with their type, so names and types stay paired by
// index. The result is false when the column fetch returns 0 or the board is not in the table
// list.
bool TemplateService::GetBoardColumns(int boardSeq, CStringArray* names, CStringArray* types) {
  if (!g_pDBManager || g_pDBManager->GetBoardColumnList(boardSeq) == 0) return false;
  for (const DBTableInfo& table : g_pDBManager->m_tables) {
    if (table.boardSeq != boardSeq) continue;
    for (int c = 0; c < DBTableInfo::kMaxColumns; ++c) {
      if (table.columnNames[c].empty()) continue;
      names->push_back(AnsiToWide(table.columnNames[c]));
      types->push_back(AnsiToWide(table.columnTypes[c]));
    }
    return true;
  }
  return false;
}

// Blocks the calling thread for the whole pause.
void TemplateService::Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// These calls forward to whichever windows object GetTemplateWindows currently returns.
void TemplateService::SaveActiveScreen(CVerraneDoc& document) { GetTemplateWindows().SaveActiveScreen(document); }
void TemplateService::AddCreatedScreenItem(int versionSeq) { GetTemplateWindows().AddCreatedScreenItem(versionSeq); }
void TemplateService::RefreshSelectedAppResources(int projectSeq) {
  GetTemplateWindows().RefreshSelectedAppResources(projectSeq);
}
void TemplateService::RefreshResourceTree(int projectSeq) { GetTemplateWindows().RefreshResourceTree(projectSeq); }
void TemplateService::RemoveScreen(int versionSeq, int uiSeq) { GetTemplateWindows().RemoveScreen(versionSeq, uiSeq); }
