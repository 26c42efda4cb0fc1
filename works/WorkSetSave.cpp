// OK of the work editor: the checks, the record built from the controls,
// the duplicate checks, and the save of the screen with the work in it.
#include "appbase/LangString.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkSetDlg.h"
#include "works/WorkTextCheck.h"

bool WorkSetDlg::OnOK() {
  using namespace pellora::ui;
  DialogControls& c = m_controls;
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return false;

  WorkRecord work;
  work.projectSeq = m_nProjectSeq;
  work.versionSeq = m_nVersionSeq;
  work.uiSeq = m_nUiSeq;
  work.uiType = WORK_SOURCE_SCREEN;
  const std::wstring name = c.GetWindowText(IDC_NAME);
  if (name.empty()) {
    ShowDialogMessage(LoadLangString(8103), LoadLangString(7063), MB_OK);
    return false;
  }
  work.name = name;
  work.description = c.GetWindowText(IDC_DESCRIPTION);

  const int source = c.GetCurSel(IDC_SOURCE);
  if (source < 0) return false;  // a preset source that the screen lacks
  const int event = c.GetCurSel(IDC_EVENT);
  ReadSourceAndEvent(source, event, work);
  ReadConditionRows(work);
  if (!AcceptDbReadRows()) return false;  // told; the row stays as chosen
  ReadActionRows(work);
  if (!AcceptWorkTexts(work)) return false;  // told; the editor keeps what was typed

  ScreenWorksSave save{m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution, {}, {}};
  if (!BeginScreenWorksSave(*db, save)) return false;  // told; nothing changed
  if (save.xml.empty()) {
    // A screen never saved has no document to put the work into.
    db->m_nLastError = DB_NOT_EXIST;
    db->ShowErrorMessage();
    return false;
  }

  const bool isNew = m_nWorkSeq == -1;
  const bool callByWork = source == 0 && event == WORK_SCREEN_CALL_BY_WORK;
  if (isNew && !callByWork && RecordWorks(*db).HasOtherWorkForEvent(-1, work)) {
    AfxMessageBox(LoadLangString(8105), MB_OK);
    return false;
  }

  // What undoes the table change when the upload fails.
  size_t addedIndex = static_cast<size_t>(-1);
  WorkRecord* edited = nullptr;
  WorkRecord before;
  if (isNew) {
    if (RecordWorks(*db).FindWorkByName(m_nProjectSeq, m_nVersionSeq, m_nUiSeq, work.name)) {
      AfxMessageBox(LoadLangString(8102), MB_OK);
      return false;
    }
    work.seq = RecordWorks(*db).GetWorkCount(m_nProjectSeq, m_nVersionSeq, m_nUiSeq) == 0
                   ? 0
                   : RecordWorks(*db).GetMaxWorkSeq(m_nProjectSeq, m_nVersionSeq, m_nUiSeq) + 1;
    const size_t count = WorksOf(*db).size();
    RecordWorks(*db).AddWork(work);
    if (WorksOf(*db).size() > count) addedIndex = count;
  } else {
    work.seq = m_nWorkSeq;
    for (WorkRecord& w : WorksOf(*db))
      if (w.seq == m_nWorkSeq && w.projectSeq == m_nProjectSeq && w.versionSeq == m_nVersionSeq &&
          w.uiSeq == m_nUiSeq) {
        edited = &w;
        break;
      }
    if (!edited) {
      EndDialog(IDOK);
      return true;
    }
    before = *edited;
    *edited = work;
  }

  if (!FinishScreenWorksSave(*db, save)) {
    // Told; the table goes back so that OK can be tried again.
    if (addedIndex < WorksOf(*db).size()) WorksOf(*db)[addedIndex].seq = -1;
    if (edited) *edited = before;
    return false;
  }
  EndDialog(IDOK);
  return true;
}
