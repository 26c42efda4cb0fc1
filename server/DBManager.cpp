// The record's lifetime, its settings and the lookups over its lists.
#include "server/DBManager.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <thread>

#include "platform/HostLookup.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "platform/programfolder.h"
#include "server/DBManagerImageSource.h"
#include "appbase/AppGlobals.h"

namespace {

// The program's one record, made by GetInstance.
CDBManager* g_instance = nullptr;

// Overwrites a secret before its memory is given back.
void WipeText(std::string& text) {
  // The writes go through a volatile pointer so the compiler cannot drop them as dead stores;
  // shrink_to_fit then gives the zeroed buffer back.
  volatile char* bytes = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
  text.shrink_to_fit();
}

// Returns a pointer into the list, or null when nothing matches; the pointer stays valid only
// until the vector is cleared, reallocated by a push_back or destroyed.
template <typename List, typename Pred>
auto* FindFirst(List& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

// Filled during the program's static initialization through GetInstance; null if the record could
// not be allocated.
CDBManager* g_pDBManager = CDBManager::GetInstance();

CDBManager* CDBManager::GetInstance() {
  if (g_instance) return g_instance;
  try {
    g_instance = new CDBManager();
    // The components draw the pictures of the program's one record.
    static std::unique_ptr<DBManagerImageSource> images;
    images = std::make_unique<DBManagerImageSource>(*g_instance);
    SetComponentImageSource(images.get());
  } catch (const std::bad_alloc& e) {
    PLOG(2, "[%s:%d] %s\n", e.what());
    return nullptr;
  }
  return g_instance;
}

CDBManager::CDBManager() = default;

CDBManager::~CDBManager() {
  // The password is zeroed first; the components' image source and the global pointer are cleared
  // only when this is the record GetInstance made, so a later GetInstance builds a new one.
  WipeText(m_loginInfo.password);
  m_bLoggedIn = 0;
  if (this == g_instance) {
    SetComponentImageSource(nullptr);
    g_instance = nullptr;
  }
}

void CDBManager::SetServer() {
  std::string host = WideToAnsi(g_strApiHost);
  // The host name is resolved here once; later calls use the stored address until SetServer runs
  // again.
  m_loginInfo.serverIp = ResolveHostToIp(host.c_str());
  m_loginInfo.serverPort = g_nApiPort;
}

void CDBManager::SetLoginInfo(const std::wstring& id, const std::wstring& password) {
  m_loginInfo.id = WideToAnsi(id);
  // The old password is zeroed before the new one is assigned, because assignment may reuse or
  // free the old buffer without clearing it.
  WipeText(m_loginInfo.password);
  m_loginInfo.password = WideToAnsi(password);
}

// Always returns 1. m_tables, the template lists, the temporary lists, the data folder and the
// pause setting are left as they are.
int CDBManager::Close() {
  PLOG(2, "[%s:%d]\n");
  m_versionFiles.clear();
  m_resolutions.clear();
  m_projects.clear();
  m_versions.clear();
  m_uis.clear();
  m_uiResolutions.clear();
  m_images.clear();
  m_bImageListLoaded = false;
  m_resourceListsFailedOf.reset();
  m_globalVariables.clear();
  m_externalApis.clear();
  m_videos.clear();
  m_bVideoListLoaded = false;
  // The works read for the account's screens go with it: signed in again,
  // each screen's works are read afresh from what the service stores.
  m_worksPart.reset();
  // Zeroed before m_loginInfo is replaced, since the reset would free the password's buffer with
  // its bytes still in it.
  WipeText(m_loginInfo.password);
  m_loginInfo = DBLoginInfo{};
  m_adminInfo = DBAdminInfo{};
  m_nLastError = 0;
  m_bLoggedIn = 0;
  return 1;
}

void CDBManager::ClearTempLists() {
  m_tempVersions.clear();
  m_tempUis.clear();
}

const std::string& CDBManager::GetDataFolder() {
  // Computed on first use: the image folder with its last '/' part removed, so "/app/data/image"
  // gives "/app/data". With no '/', the whole path is kept. An empty result is recomputed on each
  // call.
  if (m_strDataFolder.empty()) {
    const std::string& image = pellora::GetProgramFolders().image;
    m_strDataFolder = image.substr(0, image.find_last_of('/'));
  }
  return m_strDataFolder;
}

void CDBManager::Pause(int milliseconds) const {
  // A no-op when pauses are off, so tests run without waiting.
  if (m_bPauses) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DBProjectInfo* CDBManager::FindProjectBySeq(int projectSeq) {
  return FindFirst(m_projects, [&](const DBProjectInfo& p) { return p.projectSeq == projectSeq; });
}

DBUIInfo* CDBManager::FindUIBySeq(int uiSeq) {
  return FindFirst(m_uis, [&](const DBUIInfo& ui) { return ui.uiSeq == uiSeq; });
}

DBUIInfo* CDBManager::FindUIByNumber(int uiNumber) {
  return FindFirst(m_uis, [&](const DBUIInfo& ui) { return ui.uiNumber == uiNumber; });
}

DBUIInfo* CDBManager::FindUIByNumber(int projectSeq, int versionSeq, int uiNumber) {
  return FindFirst(m_uis, [&](const DBUIInfo& ui) {
    return ui.projectSeq == projectSeq && ui.versionSeq == versionSeq && ui.uiSeq != -1 && ui.uiNumber == uiNumber;
  });
}

DBUIInfo* CDBManager::FindScreenByNumber(int projectSeq, int versionSeq, int uiNumber) {
  return FindFirst(m_uis, [&](const DBUIInfo& ui) {
    // Also skips rows of kind "F", so a number that names a folder yields null even though its row
    // exists.
    return ui.projectSeq == projectSeq && ui.versionSeq == versionSeq && ui.uiSeq != -1 && ui.kind != "F" &&
           ui.uiNumber == uiNumber;
  });
}

DBUIInfo* CDBManager::FindUIByName(int projectSeq, int versionSeq, const std::wstring& name) {
  return FindFirst(m_uis, [&](const DBUIInfo& ui) {
    // Each stored narrow name is converted to wide for an exact, case-sensitive comparison.
    return ui.projectSeq == projectSeq && ui.versionSeq == versionSeq && ui.uiSeq != -1 &&
           AnsiToWide(ui.name) == name;
  });
}

bool CDBManager::HasResourceListsOf(int projectSeq) const {
  // Both flags and both app seqs must agree; a loaded image list alone is not enough.
  return m_bImageListLoaded && m_nImageListProjectSeq == projectSeq && m_bVideoListLoaded &&
         m_nVideoListProjectSeq == projectSeq;
}

DBResourceImageInfo* CDBManager::FindImageBySeq(int resourceSeq) {
  return FindFirst(m_images, [&](const DBResourceImageInfo& i) { return i.resourceSeq == resourceSeq; });
}

DBResourceImageInfo* CDBManager::FindImageByNumber(int resourceNumber) {
  return FindFirst(m_images, [&](const DBResourceImageInfo& i) { return i.resourceNumber == resourceNumber; });
}

DBResourceImageInfo* CDBManager::FindImageByName(const char* name) {
  if (!name) return nullptr;
  return FindFirst(m_images, [&](const DBResourceImageInfo& i) { return i.name == name; });
}

DBResourceVideoInfo* CDBManager::FindVideoBySeq(int resourceSeq) {
  return FindFirst(m_videos, [&](const DBResourceVideoInfo& v) { return v.resourceSeq == resourceSeq; });
}

DBResourceVideoInfo* CDBManager::FindVideoByNumber(int resourceNumber) {
  return FindFirst(m_videos, [&](const DBResourceVideoInfo& v) { return v.resourceNumber == resourceNumber; });
}

DBResourceVideoInfo* CDBManager::FindVideoByName(const char* name) {
  if (!name) return nullptr;
  return FindFirst(m_videos, [&](const DBResourceVideoInfo& v) { return v.name == name; });
}

DBResourceVideoInfo* CDBManager::GetVideoAt(int index) {
  // A negative or past-the-end index gives null; the size is cast to int so the comparison stays
  // signed.
  if (index < 0 || index >= static_cast<int>(m_videos.size())) return nullptr;
  return &m_videos[static_cast<std::size_t>(index)];
}

DBGlobalVariableInfo* CDBManager::FindGlobalVariable(const std::wstring& name) {
  // The search name is converted to narrow once and compared with the stored bytes, whereas
  // GetGlobalVariableByName converts each stored name to wide.
  std::string ansi = WideToAnsi(name);
  return FindFirst(m_globalVariables, [&](const DBGlobalVariableInfo& v) { return v.name == ansi; });
}

DBGlobalVariableInfo* CDBManager::GetGlobalVariableByName(const std::wstring& name) {
  return FindFirst(m_globalVariables, [&](const DBGlobalVariableInfo& v) { return AnsiToWide(v.name) == name; });
}

int CDBManager::GetBoardSeqByTableName(const std::wstring& name) {
  DBTableInfo* table = FindFirst(m_tables, [&](const DBTableInfo& t) { return AnsiToWide(t.name) == name; });
  return table ? table->boardSeq : -1;
}

std::wstring CDBManager::GetTableNameByBoardSeq(int boardSeq) {
  DBTableInfo* table = FindFirst(m_tables, [&](const DBTableInfo& t) { return t.boardSeq == boardSeq; });
  return table ? AnsiToWide(table->name) : std::wstring();
}

bool CDBManager::HasBoardColumn(int boardSeq, const std::wstring& column) {
  // Every table row with that board seq is checked, not just the first, so columns listed under
  // several rows are all found.
  for (const DBTableInfo& table : m_tables) {
    if (table.boardSeq != boardSeq) continue;
    for (const std::string& name : table.columnNames)
      if (AnsiToWide(name) == column) return true;
  }
  return false;
}

const DBTableInfo* CDBManager::FindAppTable(int projectSeq, int boardSeq) const {
  // Seq -1 marks rows left from an earlier read, so asking for -1 returns null rather than one of
  // those rows.
  if (projectSeq == -1) return nullptr;
  for (const DBTableInfo& table : m_tables)
    if (table.projectSeq == projectSeq && table.boardSeq == boardSeq) return &table;
  return nullptr;
}

bool CDBManager::IsTemplateUseTable(const std::wstring& name) {
  return StringArrayContains(name, &m_templateUseTables);
}
