// What follows the document beyond its own members: the works table and
// the history learn of its saves, and a discard takes back what it did to
// them.
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"

void CVerraneDoc::DiscardChanges() {
  if (HistoryDlg* history = GetHistoryDlg()) history->ForgetDocument(*this);
  CDocument::DiscardChanges();
}

void CVerraneDoc::NoteScreenStored() {
  if (g_pDBManager) WorksOf(*g_pDBManager).NoteStored(m_nProjectSeq, m_nVersionSeq, m_nUISeq);
  if (HistoryDlg* history = GetHistoryDlg()) history->NoteDocumentStored(GetSerial());
}
