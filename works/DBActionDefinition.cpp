#include "works/DBActionDefinition.h"

#include "appbase/DisplayTexts.h"
#include "works/WorkText.h"

using works::Dec;

std::wstring DBActionDefinition::MakeHead(const std::wstring& tableName, int boardSeq,
                                          const std::wstring& actionName, int number) {
  return tableName + L"#" + Dec(boardSeq) + L"#" + actionName + L"#" + Dec(number);
}

void DBActionDefinition::AddColumn(const std::wstring& name, int sourceType, const std::wstring& value,
                                   int condition) {
  if (!columns.empty()) columns += L"#";
  columns += name + L":" + Dec(sourceType) + L":" + value + L":" + Dec(condition);
}

int GetDbActionBase(int actionType) {
  switch (actionType) {
    case WORK_ACTION_DB_INSERT: return -1;
    case WORK_ACTION_DB_SELECT: return 49;
    case WORK_ACTION_DB_UPDATE: return 99;
    case WORK_ACTION_DB_DELETE: return 149;
    default: return 0;
  }
}

int GetDbActionLast(int actionType) { return GetDbActionBase(actionType) + 50; }
