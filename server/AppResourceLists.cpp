#include "server/AppResourceLists.h"

#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"

bool UseResourceListsOf(int projectSeq) {
  // The record the jobs read into.
  CDBManager* db = g_pDBManager;
  if (!db) return false;
  if (db->HasResourceListsOf(projectSeq)) return true;
  RunProjectJob(DBREQ_RESOURCE_IMAGE_LIST, {projectSeq});
  RunProjectJob(DBREQ_RESOURCE_VIDEO_LIST, {projectSeq});
  return db->HasResourceListsOf(projectSeq);
}
