// One work (an event action) of a screen and the cached table of the works
// of every screen read so far. The server record holds the table; the works
// code fills, searches and rewrites it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/wintypes.h"

struct WorkActionParam {
  int type = 0;  // WorkOperandType
  std::wstring value;
};

struct WorkAction {
  BYTE bUseAction = 0;  // 0 = not in use
  int uiActionType = 0;  // WorkActionType
  BYTE useParameter = 0;
  std::array<WorkActionParam, 2> params;
};

struct WorkRecord {
  static constexpr int kMaxActions = 5;

  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;
  int seq = 0;  // -1 marks a deleted work
  std::wstring name;
  int uiType = 0;  // kind of the event's source (37: "DB Result")
  std::wstring componentId;
  int eventParam1Type = 0;  // WorkOperandType, 0 = global variable
  int eventParam2Type = 0;
  std::wstring eventParam1;
  std::wstring eventParam2;
  // Only the first count actions of each list are meaningful.
  int trueActionCount = 0;
  std::array<WorkAction, kMaxActions> trueActions;
  int falseActionCount = 0;
  std::array<WorkAction, kMaxActions> falseActions;
};

using WorksTable = std::vector<WorkRecord>;
