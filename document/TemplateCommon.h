// Small helpers the template operations of the document share.
#pragma once

#include <algorithm>
#include <string>

#include "platform/text/TextFunctions.h"
#include "document/TemplateService.h"
#include "server/DBManager.h"
#include "works/WorkRecord.h"

namespace templates {

// A stored count read as how many of the five actions are meaningful.
inline int ActionCount(int count) { return std::clamp(count, 0, WorkRecord::kMaxActions); }

// fn(action) for the meaningful true actions, then the false actions.
template <typename Fn>
void ForEachAction(WorkRecord& work, Fn fn) {
  for (int i = 0; i < ActionCount(work.trueCount); ++i) fn(work.trueActions[i]);
  for (int i = 0; i < ActionCount(work.falseCount); ++i) fn(work.falseActions[i]);
}

inline bool IsWorkOf(const WorkRecord& work, int projectSeq, int versionSeq, int uiSeq) {
  return work.projectSeq == projectSeq && work.versionSeq == versionSeq && work.uiSeq == uiSeq;
}

inline bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

inline bool JobOk(const TemplateJob& job) { return GetTemplateService().RunJob(job).result == 1; }

// The app's table row of that name (exact), or null.
inline const DBTableInfo* FindAppTable(int projectSeq, const std::wstring& name) {
  if (!g_pDBManager) return nullptr;
  const std::string ansi = WideToAnsi(name);
  for (const DBTableInfo& table : g_pDBManager->m_tables)
    if (table.projectSeq == projectSeq && table.name == ansi) return &table;
  return nullptr;
}

inline std::wstring AppTableName(int projectSeq, int boardSeq) {
  if (!g_pDBManager) return {};
  for (const DBTableInfo& table : g_pDBManager->m_tables)
    if (table.projectSeq == projectSeq && table.boardSeq == boardSeq) return AnsiToWide(table.name);
  return {};
}

}  // namespace templates
