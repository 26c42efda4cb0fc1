// The applied template's works, read into the works table under this
// screen, still name the template's own pages, variables and tables; here
// they are pointed at what the application created in this app.
#include "document/TemplateCommon.h"
#include "document/TemplateDescriptor.h"
#include "document/VerraneDoc.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "xml/ScreenXmlValues.h"

using templates::ForEachAction;
using templates::IsWorkOf;

std::wstring CVerraneDoc::GetNewPageNameByNumber(int pageNumber) const {
  for (const TemplatePageItem& page : m_arrTemplatePages)
    if (page.pageNumber == pageNumber) return page.newName;
  return {};
}

int CVerraneDoc::FindUINumberByName(const std::wstring& name) const {
  if (!g_pDBManager) return -1;
  const std::string ansi = WideToAnsi(name);
  // A page move goes to a live screen of this version; a folder or a
  // deleted row of the same name is not one.
  for (const DBUIInfo& ui : g_pDBManager->m_uis)
    if (ui.projectSeq == m_nProjectSeq && ui.versionSeq == m_nVersionSeq && ui.uiSeq != -1 && ui.kind != "F" &&
        ui.name == ansi)
      return ui.uiNumber;
  return -1;
}

std::wstring CVerraneDoc::GetNewGlobalVariableName(const std::wstring& name) const {
  for (const TemplateGlobalVariableItem& item : m_arrTemplateGlobalVariables)
    if (item.name == name) return item.newName;
  return {};
}

void CVerraneDoc::RemapWorkPageMoves() {
  if (!g_pDBManager) return;
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    ForEachAction(work, [&](WorkAction& action) {
      if (action.uiActionType != WORK_ACTION_PAGEMOVE) return;
      const std::wstring name = GetNewPageNameByNumber(ReadXmlInt(action.params[0].value));
      if (!name.empty()) action.params[0].value = std::to_wstring(FindUINumberByName(name));
    });
  }
}

void CVerraneDoc::RemapWorkGlobalVariables() {
  if (!g_pDBManager) return;
  auto remap = [&](std::wstring& value) {
    const std::wstring renamed = GetNewGlobalVariableName(value);
    if (!renamed.empty()) value = renamed;
  };
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    if (work.uiType == WORK_SOURCE_DB_RESULT) {
      if (work.eventParam1Type == WORK_OPERAND_GLOBAL) remap(work.eventParam1);
      if (work.eventParam2Type == WORK_OPERAND_GLOBAL) remap(work.eventParam2);
    }
    ForEachAction(work, [&](WorkAction& action) { RemapActionGlobalVariables(action); });
  }
}

void CVerraneDoc::RemapActionGlobalVariables(WorkAction& action) {
  if (!action.bUseAction) return;
  auto remap = [&](std::wstring& value) {
    const std::wstring renamed = GetNewGlobalVariableName(value);
    if (!renamed.empty()) value = renamed;
  };
  WorkActionParam& first = action.params[0];
  WorkActionParam& second = action.params[1];
  switch (action.uiActionType) {
    case 2: case 8: case 11: case 13: case 16: case 17:
      if (second.type == WORK_OPERAND_GLOBAL) remap(second.value);
      break;
    case 7:
      if (!first.value.empty()) remap(first.value);
      if (second.type == WORK_OPERAND_GLOBAL) remap(second.value);
      break;
    case 9: case 22: case 23:
      if (first.type == WORK_OPERAND_GLOBAL) remap(first.value);
      break;
    case 18: case 19: case 20: case 21:
      RemapDbColumnVariables(second.value);
      break;
    default:
      break;
  }
}

void CVerraneDoc::RemapDbColumnVariables(std::wstring& value) {
  // Only the variables' names change; the rest stays as stored. From the
  // last part on, so the places of the earlier ones hold.
  const std::vector<DBColumnField> columns = ReadDBColumnFields(value, {});
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    if (column->sourceType != L"0" || column->condition != L"1") continue;
    const std::wstring renamed = GetNewGlobalVariableName(column->value);
    if (!renamed.empty()) value.replace(column->valueAt, column->valueLength, renamed);
  }
}

void CVerraneDoc::RemapWorkTables() {
  if (!g_pDBManager) return;
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    ForEachAction(work, [&](WorkAction& action) { RemapActionTable(action); });
  }
}

void CVerraneDoc::RemapActionTable(WorkAction& action) {
  if (!action.bUseAction || action.uiActionType < 18 || action.uiActionType > 21) return;
  // The head names the template's own tables: read against them, as the
  // script would have read it in the template's app.
  std::vector<DBTableColumns> tables;
  for (const TemplateTableItem& item : m_arrTemplateTables) tables.push_back({item.name, {}, item.oldBoardSeq});
  DBActionHeadFields head;
  std::wstring& value = action.params[0].value;
  if (!ReadDBActionHead(value, tables, &head)) return;
  const int old = ReadXmlInt(head.boardSeq);
  for (const TemplateTableItem& item : m_arrTemplateTables) {
    if (item.oldBoardSeq != old) continue;
    // The action's name and number stay as stored.
    value = templates::AppTableName(m_nProjectSeq, item.newBoardSeq) + L"#" + std::to_wstring(item.newBoardSeq) +
            L"#" + value.substr(head.actionNameAt);
    return;
  }
}
