// One work (an event action) of a screen. The server record holds the table
// of them (works/WorksTable.h); the works code fills, searches and rewrites
// it. A record is copied whole; its texts grow as needed (a stored name or
// literal is never cut).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "appbase/DisplayTexts.h"
#include "platform/wintypes.h"

// How an operand text is read.
enum WorkOperandType : int {
  WORK_OPERAND_GLOBAL = 0,     // name of a global variable of the app
  WORK_OPERAND_LOCAL = 1,      // name of a local variable of the screen
  WORK_OPERAND_COMPONENT = 2,  // a component property, as the text to use
  WORK_OPERAND_VALUE = 3,      // a literal; for event parameters: no variable
};

// The comparison of a condition row. 0-3 compare numbers, 4-5 texts.
enum WorkOperator : int {
  WORK_OP_LESS = 0,
  WORK_OP_LESS_EQUAL = 1,
  WORK_OP_GREATER = 2,
  WORK_OP_GREATER_EQUAL = 3,
  WORK_OP_EQUAL = 4,
  WORK_OP_NOT_EQUAL = 5,
  WORK_OP_INCLUDE = 6,  // the first operand contains the second
};

// Events of the screen itself: the number is the work's eventNumber, the
// text its componentId.
enum WorkScreenEvent : int {
  WORK_SCREEN_ON_LOAD = 0,
  WORK_SCREEN_ON_CLOSE = 1,
  WORK_SCREEN_ON_CLICK = 2,
  WORK_SCREEN_ON_LONG_CLICK = 3,
  WORK_SCREEN_ON_RESUME = 4,
  WORK_SCREEN_CALL_BY_WORK = 5,  // run only by other works' CALLBYWORK actions
};

// uiType of a work whose source is the screen, and of one that answers the
// screen's DB actions.
constexpr int WORK_SOURCE_SCREEN = -1;
constexpr int WORK_SOURCE_DB_RESULT = 37;

struct WorkActionParam {
  int type = 0;  // WorkOperandType where the action reads an operand
  std::wstring value;
  bool operator==(const WorkActionParam&) const = default;
};

struct WorkCondition {
  BYTE useStatement = 0;  // 1: the row is in use
  int type = 0;           // WorkOperator
  int firstOperandType = 0;
  std::wstring firstOperand;
  int secondOperandType = 0;
  std::wstring secondOperand;
  bool operator==(const WorkCondition&) const = default;
};

struct WorkAction {
  BYTE bUseAction = 0;  // 0 = not in use
  int uiActionType = 0;  // WorkActionType
  BYTE useParameter = 0;  // 1: the two parameters carry values
  std::array<WorkActionParam, 2> params;
  bool operator==(const WorkAction&) const = default;
};

struct WorkRecord {
  static constexpr int kMaxConditions = 3;
  static constexpr int kMaxActions = 5;

  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;
  int seq = 0;  // -1 marks a deleted work
  std::wstring name;
  std::wstring description;
  int uiType = 0;  // UIComponentType of the source, or a WORK_SOURCE_ value
  std::wstring componentId;
  int eventNumber = 0;
  int eventParam1Type = 0;  // WorkOperandType; 3: no variable receives it
  std::wstring eventParam1;
  int eventParam2Type = 0;
  std::wstring eventParam2;
  BYTE useIf = 0;
  int ifCount = 0;  // rows 0 .. ifCount-1 are in use
  std::array<WorkCondition, kMaxConditions> conditions;
  // Only the first count actions of each list are meaningful.
  int trueCount = 0;
  std::array<WorkAction, kMaxActions> trueActions;
  int falseCount = 0;
  std::array<WorkAction, kMaxActions> falseActions;
  bool operator==(const WorkRecord&) const = default;
};

