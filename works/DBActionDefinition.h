// The two texts that define a DB action (insert, select, update, delete),
// stored as the action's two parameter values. The format has no escaping:
// names and typed values must hold neither "#" nor ":". The screen's works
// section writes both texts with XML references (the names are the
// service's), so in the record they are as the service spelled them.
#pragma once

#include <string>

struct DBActionDefinition {
  // "table#boardSeq#actionName#number"
  std::wstring head;
  // One part per column, joined by "#": "name:sourceType:value:condition".
  std::wstring columns;

  static std::wstring MakeHead(const std::wstring& tableName, int boardSeq, const std::wstring& actionName,
                               int number);
  // Appends one column part (sourceType a WorkOperandType, condition 0 or 1).
  void AddColumn(const std::wstring& name, int sourceType, const std::wstring& value, int condition);
};

// The first and the last DB action number of each kind; the base is one
// below the first. 0 for an action type that is not a DB action.
int GetDbActionBase(int actionType);
int GetDbActionLast(int actionType);
