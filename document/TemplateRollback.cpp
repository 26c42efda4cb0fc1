// Undoing a failed template application: what the service confirmed it
// created is deleted again, each deletion tried a few times with a pause.
#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "document/TemplateCommon.h"
#include "document/VerraneDoc.h"
#include "platform/FolderDelete.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBManagerProgress.h"

namespace {

// Text id of the message shown before anything is deleted, and the following id is shown once all
// steps have run. Both go through LoadLangString, and neither reports which deletions failed.
constexpr UINT kRollbackStartId = 8112;
constexpr UINT kRollbackDoneId = 8130;

}  // namespace

// Calls op until it returns true, at most m_nRollbackRetries + 1 times, with a pause after every
// failed call, including the last one. With 2 retries and an op that always fails, that is 3 calls
// and 3 pauses. A final failure is not passed back, so the rollback goes on with the next step.
template <typename Op>
void CVerraneDoc::Attempt(Op op) {
  for (int failures = 0; failures <= m_nRollbackRetries;) {
    if (op()) return;
    ++failures;
    GetTemplateService().Sleep(m_nRollbackPauseMs);
  }
}

void CVerraneDoc::RollbackTemplate() {
  PLOG_PLAIN(1, "템플릿에 에러 발생으로 롤백합니다.");
  pellora::ui::AfxMessageBox(LoadLangString(kRollbackStartId), pellora::ui::MB_OK);
  // Decided once, so the list reload before the deletions and the tree refresh after them happen
  // together or not at all.
  const bool resources = !m_arrCreatedImages.empty() || !m_arrCreatedMedia.empty();
  // The lists as they are now: the uploads are in them.
  if (resources) ReloadAppResources();
  // Each name is tried on its own. A name whose picture is not found also counts as a failure, so
  // it uses up every retry.
  for (const std::wstring& name : m_arrCreatedImages) {
    PLOG_PLAIN(1, "템플릿 리소스 정보(이미지)를 롤백합니다.");
    Attempt([&] { return DeleteImageByName(name); });
  }
  for (const std::wstring& name : m_arrCreatedMedia) {
    PLOG_PLAIN(1, "템플릿 리소스 정보(미디어)를 롤백합니다.");
    Attempt([&] { return DeleteMediaByName(name); });
  }
  if (resources) GetTemplateService().RefreshResourceTree(m_nProjectSeq);
  // Emptied whether or not the deletions above succeeded.
  if (g_pDBManager) {
    g_pDBManager->m_templateResources.clear();
    g_pDBManager->m_templateResources.shrink_to_fit();
  }
  for (const std::wstring& name : m_arrCreatedPages) {
    PLOG_PLAIN(1, "템플릿 페이지 정보를 롤백합니다.");
    Attempt([&] { return DeletePageByName(name); });
  }
  // All created variables are undone in one save of the whole list, not one deletion per name.
  if (!m_arrCreatedGlobalVariables.empty()) {
    PLOG_PLAIN(1, "템플릿 전역변수 정보를 롤백합니다.");
    Attempt([&] { return UpdateGlobalVariable(m_arrCreatedGlobalVariables); });
  }
  for (const std::wstring& name : m_arrCreatedTables) {
    PLOG_PLAIN(1, "템플릿 테이블 정보를 롤백합니다.");
    Attempt([&] { return DeleteTableByName(name); });
  }
  // Files downloaded or written during the application are removed from the temporary folder.
  DeleteFolderContents(g_strTempPath);
  pellora::ui::AfxMessageBox(LoadLangString(kRollbackDoneId), pellora::ui::MB_OK);
}

// Acts on the first picture whose name matches and whose seq was not in the app before. It returns
// at that picture whether its delete job succeeds or not, and returns false when no such picture
// is in the list.
bool CVerraneDoc::DeleteImageByName(const std::wstring& name) {
  if (!g_pDBManager) return false;
  for (const DBResourceImageInfo& image : g_pDBManager->m_images) {
    // Only a picture the application added, never one the app had.
    if (AnsiToWide(image.name) != name || templates::Contains(m_arrTemplatePriorImageSeqs, image.resourceSeq))
      continue;
    if (templates::JobOk(
            TemplateJob{DBREQ_RESOURCE_IMAGE_DELETE}.Int(m_nProjectSeq).Int(image.resourceSeq).Int(image.resourceNumber)))
      return true;
    PLOG_PLAIN(0, "템플릿 롤백시 이미지(%s) 삭제 실패", pellora::codepage::WideToUtf8(name).c_str());
    return false;
  }
  return false;
}

bool CVerraneDoc::DeleteMediaByName(const std::wstring& name) {
  if (!g_pDBManager) return false;
  for (const DBResourceVideoInfo& media : g_pDBManager->m_videos) {
    if (AnsiToWide(media.name) != name || templates::Contains(m_arrTemplatePriorMediaSeqs, media.resourceSeq))
      continue;
    if (templates::JobOk(
            TemplateJob{DBREQ_RESOURCE_VIDEO_DELETE}.Int(m_nProjectSeq).Int(media.resourceSeq).Int(media.resourceNumber)))
      return true;
    PLOG_PLAIN(0, "템플릿 롤백시 미디어(%s) 삭제 실패", pellora::codepage::WideToUtf8(name).c_str());
    return false;
  }
  return false;
}

// Only a live screen (uiSeq not -1) of this project and version is deleted, found by name. After
// the job succeeds, the record is looked up again by its seq and marked deleted (uiSeq -1, empty
// name), so a later search by name skips it. The screen is then removed from the windows.
bool CVerraneDoc::DeletePageByName(const std::wstring& name) {
  if (!g_pDBManager) return false;
  CDBManager& db = *g_pDBManager;
  for (DBUIInfo& ui : db.m_uis) {
    if (ui.projectSeq != m_nProjectSeq || ui.versionSeq != m_nVersionSeq || ui.uiSeq == -1 ||
        AnsiToWide(ui.name) != name)
      continue;
    const int uiSeq = ui.uiSeq;
    const int versionSeq = ui.versionSeq;
    if (!templates::JobOk(TemplateJob{DBREQ_UI_DELETE}.Int(ui.projectSeq).Int(ui.versionSeq).Int(uiSeq).Int(ui.uiNumber))) {
      PLOG_PLAIN(1, "화면 삭제 실패.\n");
      return false;
    }
    if (DBUIInfo* record = db.FindUIBySeq(uiSeq)) {
      record->uiSeq = -1;
      record->name.clear();
    }
    GetTemplateService().RemoveScreen(versionSeq, uiSeq);
    return true;
  }
  return false;
}

// Sends every variable except those named in names, packed as type,name,value with a comma after
// each field. One remaining variable of type int, name x and value 5 gives "int,x,5,".
bool CVerraneDoc::UpdateGlobalVariable(const CStringArray& names) {
  if (!g_pDBManager) return false;
  std::string packed;
  bool removed = false;
  for (const DBGlobalVariableInfo& v : g_pDBManager->m_globalVariables) {
    if (StringArrayContains(AnsiToWide(v.name), &names))
      removed = true;
    else
      packed += v.type + "," + v.name + "," + v.value + ",";
  }
  // An app that had no variables gets its empty list back; with nothing
  // known of the list nothing is sent.
  if (packed.empty() && !removed) return true;
  if (!templates::JobOk(TemplateJob{DBREQ_GLOBAL_VARIABLES_SAVE}.Int(m_nProjectSeq).Text(packed))) {
    PLOG(1, "[%s:%d] 템플릿 Global Variable를 등록 실패\n");
    return false;
  }
  return true;
}

// Deletion by name is left to the service; no local table list is consulted.
bool CVerraneDoc::DeleteTableByName(const std::wstring& name) {
  if (!templates::JobOk(TemplateJob{DBREQ_TEMPLATE_DELETE_DB}.Int(m_nProjectSeq).Text(WideToAnsi(name)))) {
    PLOG_PLAIN(1, "테이블 삭제 실패.\n");
    return false;
  }
  return true;
}
