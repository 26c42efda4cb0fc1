// The jobs: each request code's status text and its CDBManager call with
// the arguments read from the slots.
#include <vector>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "appbase/LangString.h"

namespace {

// 1 for a call that reported success in any of the call's forms.
int AsResult(int value) { return value ? 1 : 0; }

// A load succeeds when the service answered, with or without a stored text.
int LoadResult(DBLoadOutcome outcome) { return outcome == DBLoadOutcome::Failed ? 0 : 1; }

}  // namespace

// At most one group runs a call, since the groups' codes do not overlap and each switch returns
// false for codes it does not own.
void CDBManagerProgress::RunJob() {
  // A dialog run again must not keep the result of its previous job.
  m_nResult = 0;
  // A code the own group handles ends the job here.
  if (RunOwnRequests()) return;
  // Each group ignores the codes it does not own; a code nobody owns runs
  // no call.
  RunTempListRequests();
  RunProjectRequests();
  RunResourceRequests();
  RunTemplateRequests();
}

bool CDBManagerProgress::RunOwnRequests() {
  // When g_pDBManager is null, each case only shows its status and m_nResult stays 0.
  CDBManager* db = g_pDBManager;
  switch (m_nRequestCode) {
    case DBREQ_LOGIN:
      SetStatusText(LoadLangString(7005));
      if (db) m_nResult = AsResult(db->Login());
      return true;
    case DBREQ_VERSION_CONTROL:
      SetStatusText(LoadLangString(8001));
      if (db) m_nResult = AsResult(db->GetVersionControl());
      return true;
    case DBREQ_USER_CREATE:
      SetStatusText(LoadLangString(8036));
      // The call takes slots in the order 2, 4, 0, 3, 1. Callers fill slots by slot number, not in
      // argument order.
      if (db && HasParams())
        m_nResult = AsResult(db->SetUserCreate(Param(2), Param(4), Param(0), Param(3), Param(1)));
      return true;
    case DBREQ_RESOLUTION_LIST:
      SetStatusText(LoadLangString(8003));
      if (db) m_nResult = AsResult(db->GetResolutionList());
      return true;
    case DBREQ_UI_RESOLUTION_LIST:
      SetStatusText(LoadLangString(8003));
      // Three integer slots, 0 to 2.
      if (db && HasParams()) m_nResult = AsResult(db->GetUIResolutionList(ParamInt(0), ParamInt(1), ParamInt(2)));
      return true;
    case DBREQ_PROJECT_LIST:
      SetStatusText(LoadLangString(8002));
      if (db) m_nResult = AsResult(db->GetProjectList());
      return true;
    case DBREQ_PROJECT_VERSION_LIST:
      SetStatusText(LoadLangString(8014));
      if (db && HasParams()) m_nResult = AsResult(db->GetProjectVersionList(ParamInt(0)));
      return true;
    case DBREQ_UI_SAVE:
      SetStatusText(LoadLangString(8045));
      if (db && HasParams())
        m_nResult = AsResult(db->SaveUIData(Param(4), ParamInt(0), ParamInt(1), ParamInt(2), ParamInt(3)));
      return true;
    case DBREQ_UI_LIST:
      SetStatusText(LoadLangString(8013));
      if (db && HasParams()) m_nResult = AsResult(db->GetUIRead(ParamInt(0), ParamInt(1)));
      return true;
    case DBREQ_UI_LOAD:
      SetStatusText(LoadLangString(8038));
      // The XML goes to m_strResult whatever the outcome. Success follows the outcome, so an empty
      // text with a non-Failed outcome counts as success.
      if (db && HasParams()) {
        DBLoadOutcome outcome = DBLoadOutcome::Failed;
        m_strResult = db->GetUILoad(ParamInt(0), ParamInt(1), ParamInt(2), ParamInt(3), &outcome);
        m_nResult = LoadResult(outcome);
      }
      return true;
    case DBREQ_GLOBAL_VARIABLES_SAVE:
      SetStatusText(LoadLangString(8072));
      if (db && HasParams()) m_nResult = AsResult(db->SetGlobalVariables(Param(1), ParamInt(0)));
      return true;
    case DBREQ_GLOBAL_VARIABLES_LOAD:
      SetStatusText(LoadLangString(8073));
      if (db && HasParams()) m_nResult = AsResult(db->GetGlobalVariables(ParamInt(0)));
      return true;
    case DBREQ_TABLE_LIST:
      SetStatusText(LoadLangString(8142));
      if (db && HasParams()) {
        // The app whose tables are listed, and whose rows get their columns read below.
        const int projectSeq = ParamInt(0);
        const int listed = AsResult(db->GetTableList(projectSeq));
        m_nResult = listed;
        // Only the columns of the app's rows just listed: rows of earlier
        // reads and of other apps are not asked again. The seqs are taken
        // first, as each call may rewrite the rows.
        std::vector<int> boards;
        if (listed)
          for (const DBTableInfo& table : db->m_tables)
            if (table.projectSeq == projectSeq) boards.push_back(table.boardSeq);
        // m_nResult ends as the last column call's result. For example, boards 3 and 7 where 3
        // fails and 7 succeeds give 1. With no boards, it stays the list's result.
        for (int board : boards) m_nResult = AsResult(db->GetBoardColumnList(board));
        // A failed list stays a failure, whatever the columns did.
        if (!listed) m_nResult = 0;
      }
      return true;
    default:
      return false;
  }
}

bool CDBManagerProgress::RunTempListRequests() {
  // A null record or missing slots leave m_nResult at 0.
  CDBManager* db = g_pDBManager;
  switch (m_nRequestCode) {
    case DBREQ_PROJECT_VERSION_TEMP_LIST:
      SetStatusText(LoadLangString(8014));
      if (db && HasParams()) m_nResult = AsResult(db->GetProjectVersionTempList(ParamInt(0)));
      return true;
    case DBREQ_UI_TEMP_LIST:
      SetStatusText(LoadLangString(8013));
      if (db && HasParams()) m_nResult = AsResult(db->GetUITempRead(ParamInt(0), ParamInt(1)));
      return true;
    default:
      return false;
  }
}

bool CDBManagerProgress::RunProjectRequests() {
  // These calls read their slots in mixed orders, as written in each case.
  CDBManager* db = g_pDBManager;
  switch (m_nRequestCode) {
    case DBREQ_PROJECT_CREATE:
      SetStatusText(LoadLangString(8006));
      // Slot 0 is not read for this request.
      if (db && HasParams()) m_nResult = AsResult(db->SetProjectCreate(Param(1), Param(2), ParamInt(3)));
      return true;
    case DBREQ_PROJECT_UPDATE:
      SetStatusText(LoadLangString(8074));
      if (db && HasParams()) m_nResult = AsResult(db->SetProjectUpdate(Param(2), ParamInt(0), Param(1)));
      return true;
    case DBREQ_PROJECT_DELETE:
      SetStatusText(LoadLangString(8017));
      if (db && HasParams()) m_nResult = AsResult(db->SetProjectDelete(ParamInt(0), ParamInt(1)));
      return true;
    case DBREQ_PROJECT_VERSION_CREATE:
      SetStatusText(LoadLangString(8011));
      if (db && HasParams())
        m_nResult = AsResult(
            db->SetProjectVersionCreate(Param(4), Param(5), ParamInt(0), Param(1), Param(2), ParamInt(3)));
      return true;
    case DBREQ_PROJECT_VERSION_UPDATE:
      SetStatusText(LoadLangString(8076));
      if (db && HasParams())
        m_nResult = AsResult(db->SetProjectVersionUpdate(Param(6), Param(8), ParamInt(0), ParamInt(1), Param(2),
                                                         ParamInt(3), ParamInt(4), Param(5), Param(9)));
      return true;
    case DBREQ_PROJECT_VERSION_DELETE:
      SetStatusText(LoadLangString(8016));
      if (db && HasParams())
        m_nResult = AsResult(db->SetProjectVersionDelete(ParamInt(0), ParamInt(1), ParamInt(2)));
      return true;
    case DBREQ_UI_CREATE:
      SetStatusText(LoadLangString(8012));
      if (db && HasParams())
        m_nResult = AsResult(db->SetUICreate(Param(2), Param(0), Param(1), ParamInt(3), ParamInt(4), ParamInt(5),
                                             ParamInt(6)));
      return true;
    case DBREQ_UI_DELETE_ITEM:
      // The status is built before the record check. It uses label 8022 when slot 4 is exactly
      // "F", else 8023, then "slot 6 / slot 5". For example, 3 and 10 give "  3 / 10".
      SetStatusText(LoadLangString(Param(4) == "F" ? 8022 : 8023) + L"  " + std::to_wstring(ParamInt(6)) + L" / " +
                    std::to_wstring(ParamInt(5)));
      if (db && HasParams())
        m_nResult = AsResult(db->SetUIDelete(ParamInt(0), ParamInt(1), ParamInt(2), ParamInt(3)));
      return true;
    case DBREQ_UI_DELETE:
      SetStatusText(LoadLangString(8023));
      if (db && HasParams())
        m_nResult = AsResult(db->SetUIDelete(ParamInt(0), ParamInt(1), ParamInt(2), ParamInt(3)));
      return true;
    default:
      return false;
  }
}

bool CDBManagerProgress::RunResourceRequests() {
  // A null record or missing slots leave m_nResult at 0.
  CDBManager* db = g_pDBManager;
  switch (m_nRequestCode) {
    case DBREQ_RESOURCE_IMAGE_SAVE:
    case DBREQ_RESOURCE_VIDEO_SAVE: {
      // Image and video saves share one slot layout: name in 3, then 4, 0, 1, 2, 5 as arguments.
      const bool image = m_nRequestCode == DBREQ_RESOURCE_IMAGE_SAVE;
      SetStatusText(LoadLangString(image ? 8058 : 8068));
      // The count line shows the name from slot 3, then "slot 7 / slot 6".
      SetFileCountText(7248, AnsiToWide(Param(3)), 7, 6);
      if (db && HasParams()) {
        m_nResult = AsResult(image ? db->SetResourceImageSave(Param(3), Param(4), ParamInt(0), ParamInt(1),
                                                              Param(2), Param(5))
                                   : db->SetResourceVideoSave(Param(3), Param(4), ParamInt(0), ParamInt(1),
                                                              Param(2), Param(5)));
      }
      return true;
    }
    case DBREQ_RESOURCE_IMAGE_LIST:
      SetStatusText(LoadLangString(8046));
      if (db && HasParams()) m_nResult = AsResult(db->GetResourceImageList(ParamInt(0)));
      return true;
    case DBREQ_RESOURCE_IMAGE_DELETE:
      SetStatusText(LoadLangString(8059));
      if (db && HasParams())
        m_nResult = AsResult(db->SetResourceImageDelete(ParamInt(1), ParamInt(0), ParamInt(2)));
      return true;
    case DBREQ_RESOURCE_IMAGE_RESET:
    case DBREQ_RESOURCE_VIDEO_RESET: {
      const bool image = m_nRequestCode == DBREQ_RESOURCE_IMAGE_RESET;
      SetStatusText(LoadLangString(image ? 8059 : 8071));
      // The status is shown even when no call can run.
      if (!db || !HasParams()) return true;
      // Only a resource the record knows is deleted; its name goes to the
      // count line.
      const std::string* name = nullptr;
      if (image) {
        // The lookup is by seq in slot 1, not by resource number.
        if (const DBResourceImageInfo* found = db->FindImageBySeq(ParamInt(1))) name = &found->name;
      } else if (const DBResourceVideoInfo* found = db->FindVideoBySeq(ParamInt(1))) {
        name = &found->name;
      }
      // A seq the record does not know makes no call: m_nResult stays 0 and the count line keeps
      // its text.
      if (!name) return true;
      SetFileCountText(7596, AnsiToWide(*name), 3, 4);
      m_nResult = AsResult(image ? db->SetResourceImageDelete(ParamInt(1), ParamInt(0), ParamInt(2))
                                 : db->SetResourceVideoDelete(ParamInt(1), ParamInt(0), ParamInt(2)));
      return true;
    }
    case DBREQ_EXTERNAL_API_CREATE:
      SetStatusText(LoadLangString(8062));
      if (db && HasParams())
        m_nResult = AsResult(db->SetExternalApiCreate(Param(3), Param(5), ParamInt(0), Param(1), Param(2),
                                                      ParamInt(4), Param(6), ParamInt(7)));
      return true;
    case DBREQ_EXTERNAL_API_LIST:
      SetStatusText(LoadLangString(8047));
      if (db && HasParams()) m_nResult = AsResult(db->GetExternalApiList(ParamInt(0)));
      return true;
    case DBREQ_EXTERNAL_API_DELETE:
      SetStatusText(LoadLangString(8066));
      if (db && HasParams())
        m_nResult = AsResult(db->SetExternalApiDelete(ParamInt(0), ParamInt(1), ParamInt(2)));
      return true;
    case DBREQ_RESOURCE_VIDEO_LIST:
      SetStatusText(LoadLangString(8048));
      if (db && HasParams()) m_nResult = AsResult(db->GetResourceVideoList(ParamInt(0)));
      return true;
    case DBREQ_RESOURCE_VIDEO_DELETE:
      SetStatusText(LoadLangString(8071));
      if (db && HasParams())
        m_nResult = AsResult(db->SetResourceVideoDelete(ParamInt(1), ParamInt(0), ParamInt(2)));
      return true;
    default:
      return false;
  }
}

bool CDBManagerProgress::RunTemplateRequests() {
  CDBManager* db = g_pDBManager;
  switch (m_nRequestCode) {
    // Only the status is set; no call runs and m_nResult stays 0.
    case DBREQ_TEMPLATE_APPLY:
      SetStatusText(LoadLangString(9120));
      return true;
    case DBREQ_TEMPLATE_CATEGORY_LIST:
      SetStatusText(LoadLangString(8120));
      if (db) m_nResult = AsResult(db->GetTemplateCategoryList());
      return true;
    case DBREQ_TEMPLATE_SAVE:
      SetStatusText(LoadLangString(8122));
      if (db && HasParams()) {
        // -1 stays in m_nResultSeq whenever SetTemplateSave does not write the new number.
        int seq = -1;
        m_nResult = AsResult(db->SetTemplateSave(Param(1), Param(2), ParamInt(0), &seq));
        m_nResultSeq = seq;
      }
      return true;
    case DBREQ_TEMPLATE_IMAGE_SAVE:
      SetStatusText(LoadLangString(8122));
      // The count line shows the name from slot 2, then "slot 3 / slot 4".
      SetFileCountText(7248, AnsiToWide(Param(2)), 3, 4);
      if (db && HasParams()) m_nResult = AsResult(db->SetTemplateImageSave(Param(2), ParamInt(0), Param(1)));
      return true;
    case DBREQ_TEMPLATE_RESOURCE_SAVE:
      SetStatusText(LoadLangString(8123));
      SetFileCountText(7248, AnsiToWide(Param(2)), 4, 5);
      if (!db || !HasParams()) return true;
      // Slot 3 picks the image save (0) or the video save (1). Any other value runs no call and
      // leaves m_nResult at 0.
      if (ParamInt(3) == 0)
        m_nResult = AsResult(db->SetTemplateResourceSave(Param(2), ParamInt(0), Param(1)));
      else if (ParamInt(3) == 1)
        m_nResult = AsResult(db->SetTemplateResourceVideoSave(Param(2), ParamInt(0), Param(1)));
      return true;
    case DBREQ_TEMPLATE_DATA_SAVE:
      SetStatusText(LoadLangString(8124));
      if (db && HasParams()) m_nResult = AsResult(db->SetTemplateDataSave(Param(1), ParamInt(0)));
      return true;
    case DBREQ_TEMPLATE_DATA_LOAD:
      SetStatusText(LoadLangString(8125));
      if (db && HasParams()) {
        DBLoadOutcome outcome = DBLoadOutcome::Failed;
        // The package goes to m_strResult2. As with the screen load, success follows the outcome,
        // not the text.
        SetResultString2(db->GetTemplateDataLoad(ParamInt(0), &outcome));
        m_nResult = LoadResult(outcome);
      }
      return true;
    case DBREQ_TEMPLATE_RESOURCE_LIST:
      SetStatusText(LoadLangString(8126));
      if (db && HasParams()) m_nResult = AsResult(db->GetTemplateResourceList(ParamInt(0)));
      return true;
    case DBREQ_TEMPLATE_RESOURCE_VIDEO_LIST:
      // The video list shows the same status text as the resource list.
      SetStatusText(LoadLangString(8126));
      if (db && HasParams()) m_nResult = AsResult(db->GetTemplateResourceVideoList(ParamInt(0)));
      return true;
    case DBREQ_TEMPLATE_CREATE_DB:
      SetStatusText(LoadLangString(8127));
      // Slots 1 and 2 are texts, slot 0 the integer argument.
      if (db && HasParams()) m_nResult = AsResult(db->SetTemplateCreateDB(Param(1), Param(2), ParamInt(0)));
      return true;
    case DBREQ_TEMPLATE_DELETE_DB:
      SetStatusText(LoadLangString(8131));
      // Slot 1 is the text, slot 0 the integer argument.
      if (db && HasParams()) m_nResult = AsResult(db->SetTemplateDeleteDB(Param(1), ParamInt(0)));
      return true;
    default:
      return false;
  }
}
