// Lists put into a server record by a test as that app's, as a listing of
// its images and media leaves them.
#pragma once

#include "server/DBManager.h"

inline void MarkResourceListsOf(CDBManager& record, int projectSeq) {
  record.m_bImageListLoaded = record.m_bVideoListLoaded = true;
  record.m_nImageListProjectSeq = record.m_nVideoListProjectSeq = projectSeq;
}
