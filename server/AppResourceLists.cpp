#include "server/AppResourceLists.h"

#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"

ResourceLists ReadResourceListsOf(int projectSeq) {
  // The record the jobs read into.
  CDBManager* db = g_pDBManager;
  if (!db) return ResourceLists::kFailedBefore;
  if (db->HasResourceListsOf(projectSeq)) return ResourceLists::kHeld;
  if (db->m_resourceListsFailedOf == projectSeq) return ResourceLists::kFailedBefore;
  // A service that failed the first list would keep the user waiting on the
  // second too.
  if (RunProjectJob(DBREQ_RESOURCE_IMAGE_LIST, {projectSeq})) RunProjectJob(DBREQ_RESOURCE_VIDEO_LIST, {projectSeq});
  if (db->HasResourceListsOf(projectSeq)) return ResourceLists::kHeld;
  db->m_resourceListsFailedOf = projectSeq;
  return ResourceLists::kReadFailed;
}

bool UseResourceListsOf(int projectSeq) { return ReadResourceListsOf(projectSeq) == ResourceLists::kHeld; }
